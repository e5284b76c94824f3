/*
 * Carries text and one static call between C++ and Java. attach() must run first, since it stores
 * the machine and the class that callPlatform() needs; until then callPlatform() answers nothing.
 * Java exceptions are cleared where they arise and turned into empty results. Text crosses as byte
 * arrays through Java's own String methods, which codec() looks up once.
 */
#include "hosts/jni/JavaBridge.h"

namespace tide7::java {
namespace {

constexpr const char* kPlatformClass = "com/qz/android/platform/Platform_android";
constexpr const char* kCallSignature = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

JavaVM* g_machine = nullptr;
jclass g_platform = nullptr;

// Releases every local reference that was made during its life.
class LocalFrame {
public:
    // PushLocalFrame can fail, and then there is no frame of ours to pop: popping anyway would
    // free the caller's references.
    explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(8) == JNI_OK) {}
    ~LocalFrame() {
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};

// True when there was an exception, which is then gone.
bool caught(JNIEnv* env) {
    // Few JNI functions may be called while an exception is pending, so each call that can throw
    // is followed by this.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

JNIEnv* currentEnv() {
    void* env = nullptr;
    // GetEnv fails on a thread that is not attached to the machine, so such a thread gets null
    // here.
    return g_machine && g_machine->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// Java's own UTF-8 codec, which is the true one.
struct Codec {
    jclass stringClass;
    jobject utf8;
    jmethodID fromBytes;
    jmethodID getBytes;
};

const Codec& codec(JNIEnv* env) {
    // Built on the first call and kept for the life of the process. The class and the charset name
    // are global references because local ones would die with the frame; the class reference also
    // keeps the method ids valid.
    static const Codec only = [env] {
        const LocalFrame frame(env);
        const auto string = static_cast<jclass>(env->NewGlobalRef(env->FindClass("java/lang/String")));
        return Codec{string, env->NewGlobalRef(env->NewStringUTF("UTF-8")),
                     env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V"),
                     env->GetMethodID(string, "getBytes", "(Ljava/lang/String;)[B")};
    }();
    return only;
}

}  // namespace

void attach(JavaVM* machine) {
    g_machine = machine;
    JNIEnv* env = currentEnv();
    if (!env) return;
    const LocalFrame frame(env);
    const jclass platform = env->FindClass(kPlatformClass);
    // The exception must go before NewGlobalRef is called. Without the class, g_platform stays
    // null.
    if (!caught(env)) g_platform = static_cast<jclass>(env->NewGlobalRef(platform));
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const LocalFrame frame(env);
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, codec(env).getBytes, codec(env).utf8));
    if (caught(env)) return {};
    const jsize length = env->GetArrayLength(bytes);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    const auto length = static_cast<jsize>(text.size());
    // There is no LocalFrame here because its end would also release the string that is returned.
    // The array is deleted by hand, and the caller owns the result as a local reference.
    const jbyteArray bytes = env->NewByteArray(length);
    if (caught(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const jobject string = env->NewObject(codec(env).stringClass, codec(env).fromBytes, bytes, codec(env).utf8);
    env->DeleteLocalRef(bytes);
    return caught(env) ? nullptr : static_cast<jstring>(string);
}

std::optional<std::string> callPlatform(const std::string& name, const std::string& argument) {
    JNIEnv* env = currentEnv();
    if (!env || !g_platform) return std::nullopt;
    const LocalFrame frame(env);
    const jmethodID call = env->GetStaticMethodID(g_platform, "callPlatformFunc", kCallSignature);
    if (caught(env)) return std::nullopt;
    const jobject answer = env->CallStaticObjectMethod(g_platform, call, toJava(env, name), toJava(env, argument));
    // caught() stands first so that a pending exception is cleared even when the answer is null.
    if (caught(env) || !answer) return std::nullopt;
    return toUtf8(env, static_cast<jstring>(answer));
}

}  // namespace tide7::java
