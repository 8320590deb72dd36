#include "jvm/Jvm.h"

#include "framework/jni/KJni.h"
#include "jvm/JvmStart.h"

namespace {

jclass globalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (!local) {
        // Prints the pending exception and also clears it, so later JNI calls are allowed.
        env->ExceptionDescribe();
        ADD_FAILURE() << "stand-in class " << name << " not found";
        return nullptr;
    }
    // A local reference ends with its frame, while this class is used by later tests.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

}  // namespace

Jvm& Jvm::shared() {
    // A process can hold just one JVM, so it is created on first use and shared.
    static Jvm jvm;
    return jvm;
}

Jvm::Jvm() {
    JNIEnv* env = nullptr;
    if (!startTestJvm(&m_vm, &env)) {
        ADD_FAILURE() << "no JVM";
        return;
    }
    // Loading the stand-ins loads the library, whose load hook hands the VM to the framework.
    m_jniInterface = globalClass(env, "vornakest/kbase/activity/JniInterface");
    m_activityClass = globalClass(env, "vornakest/kbase/activity/BaseGameActivity");
    if (!m_activityClass) return;
    jmethodID construct = env->GetMethodID(m_activityClass, "<init>", "()V");
    jobject local = env->NewObject(m_activityClass, construct);
    m_activity = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
}

JNIEnv* Jvm::env() {
    JNIEnv* env = nullptr;
    // On a thread that is not attached GetEnv sets null, and that is what the caller gets.
    m_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env;
}

std::string Jvm::takeOutput() { return takeJvmOutput(); }

std::vector<std::string> Jvm::takeCalls() {
    JNIEnv* e = env();
    std::vector<std::string> calls;
    e->PushLocalFrame(16);
    jmethodID take = e->GetStaticMethodID(m_jniInterface, "takeCalls", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(m_jniInterface, take));
    if (noJavaException(e) && array) {
        const jsize count = e->GetArrayLength(array);
        for (jsize i = 0; i < count; ++i) {
            auto line = static_cast<jstring>(e->GetObjectArrayElement(array, i));
            calls.push_back(KJni::toUtf8(e, line));
            // Freed in the loop, so a long list does not outgrow the frame of 16.
            e->DeleteLocalRef(line);
        }
    }
    e->PopLocalFrame(nullptr);
    return calls;
}

void Jvm::setSwitch(const char* name, bool on) {
    JNIEnv* e = env();
    jmethodID method = e->GetStaticMethodID(m_jniInterface, name, "(Z)V");
    // A failed lookup leaves an exception pending, so it is checked and cleared before the method
    // is called.
    ASSERT_TRUE(noJavaException(e) && method) << name;
    e->CallStaticVoidMethod(m_jniInterface, method, on ? JNI_TRUE : JNI_FALSE);
    noJavaException(e);
}

bool noJavaException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return true;
    // Also clears the exception, so one failure does not spoil the JNI calls that follow.
    env->ExceptionDescribe();
    ADD_FAILURE() << "a Java exception was pending";
    return false;
}

void JvmTest::SetUp() {
    env = jvm.env();
    ASSERT_NE(env, nullptr);
    ASSERT_EQ(KJni::getJavaVM() != nullptr, true) << "the load hook did not run";
    // Throws away calls that an earlier test left behind.
    jvm.takeCalls();
    const std::string startOutput = jvm.takeOutput();
    EXPECT_EQ(startOutput.find("WARNING"), std::string::npos) << startOutput;
    env->PushLocalFrame(16);
}

void JvmTest::TearDown() {
    EXPECT_FALSE(env->ExceptionCheck());
    env->PopLocalFrame(nullptr);
    jvm.setSwitch("answerHandshake", false);
    jvm.setSwitch("throwFromCalls", false);
    // Read last, so that warnings from the steps above are caught too.
    const std::string output = jvm.takeOutput();
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
    EXPECT_EQ(output.find("FATAL"), std::string::npos) << output;
}
