#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

// Text and calls across JNI.
namespace tide7::java {

// Keeps the virtual machine, and finds the platform class while the application's class loader is at hand.
void attach(JavaVM* machine);

// True UTF-8, which JNI's own "UTF" functions do not speak: they garble emoji. A null string is empty.
std::string toUtf8(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, std::string_view text);

// Platform_android.callPlatformFunc. Nothing when it is absent, throws or answers null.
std::optional<std::string> callPlatform(const std::string& name, const std::string& argument);

}  // namespace tide7::java
