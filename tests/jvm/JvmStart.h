#pragma once

#include <jni.h>

#include <string>

// Starts the program's one JVM over the activity stand-ins and the library under test (both
// named by the build), with -Xcheck:jni. Everything the JVM prints goes on to stderr and is
// kept, so that a test can fail on a JNI warning. False when no JVM starts.
bool startTestJvm(JavaVM** vm, JNIEnv** env);

// What the JVM printed since the last call.
std::string takeJvmOutput();
