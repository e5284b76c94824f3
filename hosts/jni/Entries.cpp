// Everything that libtide7.so exports. docs/hosting.md has the Java side. But for the load hook, all of it
// is called on the thread of the GL context.

#include <jni.h>

#include <chrono>
#include <memory>

#include "AppDelegate.h"
#include "Interface.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"
#include "hosts/jni/JavaBridge.h"

namespace tide7 {
namespace {

using Clock = std::chrono::steady_clock;

// Android's key codes.
constexpr jint kKeyBack = 4;
constexpr jint kKeyDelete = 67;
// In the order of Android's motion actions.
constexpr TouchPhase kTouchPhases[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Moved, TouchPhase::Cancelled};

// The game on its surface, from the first report of one to the end of the process.
class Surface {
public:
    // The order matters: connectRenderer reads the width back from the director, and the game
    // launches only once size, renderer, sound and keyboard hook are in place. The clock starts
    // last, so the time spent loading does not count as part of the first frame.
    Surface(int width, int height) : height_(height) {
        Director::instance()->setWindowSize({width, height});
        TextureCache::instance()->fitDrawable({width, height});
        connectRenderer();
        audio::open();
        Keyboard::instance()->setVisibilityHook(
            [](bool wanted) { Interface::callPlatformFunction("showKeyboard", wanted ? "1" : "0"); });
        app_.didFinishLaunching();
        lastFrame_ = Clock::now();
    }

    // A renderer that goes takes its context's objects with it; the next one uploads them again.
    void connectRenderer() {
        Director* director = Director::instance();
        // Without this line the new renderer would be built before the assignment destroyed the
        // old one.
        renderer_.reset();
        renderer_ = std::make_unique<Renderer>();
        renderer_->setViewport({0, 0, static_cast<int>(director->windowSize().width), height_});
        director->setRenderer(renderer_.get());
    }

    // Answers false once the game has ended, whether before this call or during the steps it runs.
    bool renderFrame() {
        Director* director = Director::instance();
        if (director->hasEnded()) return false;
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<double> passed = now - std::exchange(lastFrame_, now);
        // The host swaps buffers after every call, so each must leave a picture.
        if (director->advance(passed.count()) == 0) director->drawFrame();
        return !director->hasEnded();
    }

    void touch(TouchPhase phase, int id, float x, float y) const {
        // Android counts y down from the top, the game up from the bottom: on a surface 720 high,
        // a touch at y 100 becomes 620.
        Director::instance()->postTouch(phase, id, {x, static_cast<float>(height_) - y});
    }

    // A repeated pause or resume does nothing, so the game's two hooks alternate.
    void setPaused(bool paused) {
        if (std::exchange(paused_, paused) == paused) return;
        if (paused) {
            // Before the game goes to the background, so that no touch stays down across the
            // pause.
            TouchDispatcher::instance()->cancelAll();
            app_.didEnterBackground();
        } else {
            // Leaves the pause out of the game's time: after a minute away, the next frame would
            // otherwise pass some 60 seconds to advance.
            lastFrame_ = Clock::now();
            app_.willEnterForeground();
        }
    }

private:
    int height_;
    std::unique_ptr<Renderer> renderer_;
    AppDelegate app_;
    Clock::time_point lastFrame_;
    bool paused_ = false;
};

// Null until nativeInit first brings a size above zero. The entries that need it check for that,
// as the host may call them earlier.
Surface* g_surface = nullptr;

}  // namespace

// Java finds a native method by its exported name, made of package, class and method joined by
// underscores. Renaming any of these on one side alone breaks the link.
#define TIDE7_RENDERER(Result, name) JNIEXPORT Result JNICALL Java_com_qz_android_platform_GameRenderer_##name

extern "C" {

// Java calls this as it loads the library, so the bridge is in place in both directions before any
// other entry runs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    java::attach(machine);
    Interface::setHost(&java::callPlatform);
    return JNI_VERSION_1_4;
}

// The _1 in the name is how JNI writes an underscore that belongs to the Java name: the class is
// Platform_android.
JNIEXPORT jstring JNICALL Java_com_qz_android_platform_Platform_1android_CcallbackPlatformFunc(JNIEnv* env, jclass,
                                                                                               jstring name,
                                                                                               jstring argument) {
    return java::toJava(
        env, Interface::instance()->callbackPlatformFunction(java::toUtf8(env, name), java::toUtf8(env, argument)));
}

TIDE7_RENDERER(jboolean, nativeSetDevice)
(JNIEnv* env, jclass, jstring assetFolder, jstring writableFolder, jstring language) {
    // A null asset folder keeps the one already set.
    if (assetFolder) files::setAssetFolder(java::toUtf8(env, assetFolder));
    // Only the start counts, so "zh" and "zh-CN" both give Chinese, and everything else English.
    setDeviceLanguage(java::toUtf8(env, language).starts_with("zh") ? Language::Chinese : Language::English);
    // The answer tells the host whether the writable folder could be set.
    return files::setWritableFolder(java::toUtf8(env, writableFolder));
}

TIDE7_RENDERER(void, nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    if (width <= 0 || height <= 0) return;
    // The game keeps its layout; only the pictures follow the surface.
    if (g_surface) {
        TextureCache::instance()->fitDrawable({width, height});
    } else {
        g_surface = new Surface(width, height);
    }
}

TIDE7_RENDERER(void, nativeContextRecreated)(JNIEnv*, jclass) {
    if (g_surface) g_surface->connectRenderer();
}

TIDE7_RENDERER(jboolean, nativeRender)(JNIEnv*, jclass) {
    // True before there is a surface, since false means that the game has ended.
    return !g_surface || g_surface->renderFrame();
}

TIDE7_RENDERER(void, nativeTouch)(JNIEnv*, jclass, jint action, jint id, jfloat x, jfloat y) {
    // An action outside the table, below 0 or above 3, is dropped. Action 2 gives Moved.
    if (g_surface && action >= 0 && action < std::ssize(kTouchPhases)) g_surface->touch(kTouchPhases[action], id, x, y);
}

TIDE7_RENDERER(jboolean, nativeKeyDown)(JNIEnv*, jclass, jint keyCode) {
    if (keyCode == kKeyBack) Director::instance()->postBackKey();
    if (keyCode == kKeyDelete) Director::instance()->postInput([] { Keyboard::instance()->deleteBackward(); });
    // Tells the host whether the game took the key; other keys are left to it.
    return keyCode == kKeyBack || keyCode == kKeyDelete;
}

TIDE7_RENDERER(void, nativeInsertText)(JNIEnv* env, jclass, jstring text) {
    // Converted now rather than inside the callback, for the jstring is a local reference that
    // ends with this call, while the posted input may run later.
    Director::instance()->postInput([typed = java::toUtf8(env, text)] { Keyboard::instance()->insertText(typed); });
}

TIDE7_RENDERER(void, nativeOnPause)(JNIEnv*, jclass) {
    if (g_surface) g_surface->setPaused(true);
}

TIDE7_RENDERER(void, nativeOnResume)(JNIEnv*, jclass) {
    if (g_surface) g_surface->setPaused(false);
}

}  // extern "C"

}  // namespace tide7
