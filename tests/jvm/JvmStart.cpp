/*
 * Starts a JVM inside the test process and gathers what it prints. startTestJvm registers
 * keepOutput as the JVM's print hook, keepOutput appends to one shared string, and takeJvmOutput
 * empties that string under the same mutex.
 */
#include "jvm/JvmStart.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <utility>

namespace {

std::mutex g_outputMutex;
std::string g_output;

jint JNICALL keepOutput(FILE*, const char* format, va_list args) {
    char line[4096];
    va_list copy;
    va_copy(copy, args);
    // A message of 4096 bytes or more is cut to 4095 in line, yet length still counts all of it.
    const int length = std::vsnprintf(line, sizeof line, format, copy);
    va_end(copy);
    std::fputs(line, stderr);
    std::lock_guard<std::mutex> hold(g_outputMutex);
    g_output += line;
    return length;
}

}  // namespace

bool startTestJvm(JavaVM** vm, JNIEnv** env) {
    // options holds raw pointers into these two strings, so both must live until JNI_CreateJavaVM
    // returns.
    std::string classPath = "-Djava.class.path=" POMELDY_TEST_CLASSES;
    std::string library = "-Dpomeldy.library=" POMELDY_TEST_LIBRARY;
    JavaVMOption options[] = {
        {classPath.data(), nullptr},
        {library.data(), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        // The interpreter and the serial collector start fewer threads, which keeps the
        // sanitizers' view of the process small.
        {const_cast<char*>("-Xint"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&keepOutput)},
    };
    // Zeroing leaves ignoreUnrecognized false, so an option the JVM does not know makes the start
    // fail.
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    return JNI_CreateJavaVM(vm, reinterpret_cast<void**>(env), &args) == JNI_OK;
}

std::string takeJvmOutput() {
    std::lock_guard<std::mutex> hold(g_outputMutex);
    return std::exchange(g_output, {});
}
