/*
 * Holds the process's VM, finds or makes the calling thread's JNI environment, and converts text
 * through UTF-16. KJniStaticCall builds on this: its constructor looks up class and method, text()
 * makes the arguments, invoke() calls, and the destructor deletes the local references. A failed
 * step leaves a null or a flag that makes the later steps do nothing.
 */
#include "framework/jni/KJni.h"

#include <atomic>

#include "engine/base/Log.h"
#include "framework/jni/KUtf16.h"

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

std::atomic<JavaVM*> g_vm{nullptr};

// Detaches, when its thread ends, a thread that getEnv attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
// One per thread; its vm stays null, and its destructor idle, on threads that Java started or
// other code attached.
thread_local AttachedThread t_attached;

// Clears a pending Java exception; answers whether there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

void KJni::setJavaVM(JavaVM* vm) { g_vm = vm; }

JavaVM* KJni::getJavaVM() { return g_vm; }

JNIEnv* KJni::getEnv() {
    JavaVM* vm = g_vm;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
    if (state == JNI_OK) return env;
    // Any other state, such as an unsupported JNI version, can't be cured by attaching.
    if (state != JNI_EDETACHED) return nullptr;
    char name[] = "pomeldy native";
    JavaVMAttachArgs args{kJniVersion, name, nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        eng::log("JNI: could not attach this thread to Java");
        return nullptr;
    }
    // Recorded only after a successful attach, so that the thread detaches as it ends; Android
    // aborts when a native thread exits while still attached.
    t_attached.vm = vm;
    return env;
}

jstring KJni::newString(JNIEnv* env, const char* utf8) {
    if (!utf8) return nullptr;
    // Goes through UTF-16 because JNI's NewStringUTF expects modified UTF-8, which encodes
    // characters beyond U+FFFF, such as emoji, differently.
    const std::u16string utf16 = KUtf16::fromUtf8(utf8);
    jstring text = env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                                  static_cast<jsize>(utf16.size()));
    // The exception check stands first so that it runs even when the string is null; most JNI
    // calls aren't allowed while an exception is pending.
    if (clearException(env) || !text) {
        eng::log("JNI: could not make a Java string of %zu characters", utf16.size());
        return nullptr;
    }
    return text;
}

std::string KJni::toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        clearException(env);
        return {};
    }
    std::string out =
        KUtf16::toUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(chars), length));
    env->ReleaseStringChars(text, chars);
    return out;
}

// The method name is kept as a pointer for later logging, so it must outlive this object; a
// literal does.
KJniStaticCall::KJniStaticCall(const char* className, const char* methodName, const char* signature)
    : m_env(KJni::getEnv()), m_methodName(methodName) {
    if (!m_env) return;
    m_class = m_env->FindClass(className);
    if (clearException(m_env) || !m_class) {
        m_class = nullptr;
        eng::log("JNI: class %s not found; %s dropped", className, methodName);
        return;
    }
    m_method = m_env->GetStaticMethodID(m_class, methodName, signature);
    if (clearException(m_env) || !m_method) {
        m_method = nullptr;
        eng::log("JNI: method %s%s not found in %s; call dropped", methodName, signature,
                 className);
    }
}

KJniStaticCall::~KJniStaticCall() {
    if (!m_env) return;
    for (jobject local : m_locals) m_env->DeleteLocalRef(local);
    if (m_class) m_env->DeleteLocalRef(m_class);
}

jstring KJniStaticCall::text(const char* utf8) {
    if (!m_method || !utf8) return nullptr;
    jstring text = KJni::newString(m_env, utf8);
    if (!text) {
        // Makes invoke drop the call, so that Java isn't given null for a text that did exist. A
        // null input doesn't set it.
        m_failed = true;
        return nullptr;
    }
    m_locals.push_back(text);
    return text;
}

bool KJniStaticCall::checkAfterCall() {
    if (!clearException(m_env)) return true;
    eng::log("JNI: %s threw; the exception was cleared", m_methodName);
    return false;
}
