#pragma once

#include <jni.h>

#include <string>
#include <vector>

// The framework's way to Java: the process's VM, the calling thread's environment, and text
// both ways with every character intact.
class KJni {
public:
    // The library's load hook hands the VM over.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment. A thread that Java didn't start is attached, and
    // detached again when it ends. Null without a VM or when attaching fails.
    static JNIEnv* getEnv();

    // A new local string; null for a null text, and null (the Java error cleared, one log
    // line) when Java can't make it.
    static jstring newString(JNIEnv* env, const char* utf8);
    static std::string toUtf8(JNIEnv* env, jstring text);
};

// One call of a static void Java method. A class or method that can't be found drops the call
// with one log line, and an exception thrown by the method is logged and cleared: no Java
// error is left pending. The call's class and texts are local references deleted with it.
class KJniStaticCall {
public:
    KJniStaticCall(const char* className, const char* methodName, const char* signature);
    ~KJniStaticCall();
    KJniStaticCall(const KJniStaticCall&) = delete;
    KJniStaticCall& operator=(const KJniStaticCall&) = delete;

    // Whether the method was found.
    explicit operator bool() const { return m_method != nullptr; }

    // A Java string argument, deleted with the call; null for a null text.
    jstring text(const char* utf8);

    // Calls the method with the arguments (jstring, jint, jfloat); false when the call was
    // dropped or the method threw.
    template <class... Args>
    bool invoke(Args... args) {
        if (!m_method || m_failed) return false;
        m_env->CallStaticVoidMethod(m_class, m_method, args...);
        return checkAfterCall();
    }

private:
    bool checkAfterCall();

    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
    const char* m_methodName;
    bool m_failed = false;
    std::vector<jobject> m_locals;
};
