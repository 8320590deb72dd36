#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

// The test program's one JVM, started with -Xcheck:jni over the activity stand-ins, which
// load the framework's test library. Everything the JVM prints is kept, so that a JNI warning
// (a leaked local reference, a call with an exception pending) fails the test.
class Jvm {
public:
    static Jvm& shared();

    JNIEnv* env();
    jclass jniInterface() const { return m_jniInterface; }
    jclass activityClass() const { return m_activityClass; }
    // An instance of the BaseGameActivity stand-in.
    jobject activity() const { return m_activity; }

    // What the JVM printed since the last call.
    std::string takeOutput();
    // The calls the library made to the JniInterface stand-in since the last call, one line
    // each: texts quoted, null as null.
    std::vector<std::string> takeCalls();

    // Turns one of the stand-in's behaviours on or off: "answerHandshake", "throwFromCalls".
    void setSwitch(const char* name, bool on);

private:
    Jvm();

    JavaVM* m_vm = nullptr;
    jclass m_jniInterface = nullptr;
    jclass m_activityClass = nullptr;
    jobject m_activity = nullptr;
};

// Fails on a pending Java exception, clearing it; answers whether there was none.
bool noJavaException(JNIEnv* env);

// A test that runs in the JVM: starts with empty records and ends by checking that the JVM
// had nothing to complain about.
class JvmTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Jvm& jvm = Jvm::shared();
    JNIEnv* env = nullptr;
};
