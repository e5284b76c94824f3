// What an Android view would give the Java host: a current OpenGL ES 2.0 context, here without a display.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdint>
#include <set>
#include <vector>

extern "C" {

// The context becomes current on the calling thread alone, so later GL calls must come from that
// thread. In the function's name, _1 is JNI's spelling of an underscore, so the class is
// Platform_android.
JNIEXPORT jboolean JNICALL Java_com_qz_android_platform_Platform_1android_makeContext(JNIEnv*, jclass, jint width,
                                                                                      jint height) {
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_STENCIL_SIZE,
                             8,
                             EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, wanted, &config, 1, &found))
        return false;
    const EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    // eglChooseConfig can succeed with no matching configuration, so the count is checked as well.
    return found > 0 && eglMakeCurrent(display, surface, surface, eglCreateContext(display, config, nullptr, version));
}

// Needs the context from makeContext to be current. Each RGBA pixel fills one 32-bit value, and
// the set keeps each distinct value once, so a blank frame counts as a single colour and fails.
JNIEXPORT jboolean JNICALL Java_com_qz_android_platform_Platform_1android_showsAPicture(JNIEnv*, jclass, jint width,
                                                                                        jint height) {
    constexpr std::size_t kColoursOfAPicture = 500;
    // Widening the width first makes the multiplication run in size_t, not in int.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return std::set(pixels.begin(), pixels.end()).size() > kColoursOfAPicture;
}

}  // extern "C"
