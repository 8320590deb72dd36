// The test library's load hook: hands the VM to the framework, as the game's library does.

#include <jni.h>

#include "framework/jni/KJni.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    KJni::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
