// Under the leak checker: the JVM keeps its start-up allocations and its method ids for the
// life of the process by design. Nothing of ours is excused. The reserved name is the checker's
// own hook.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:JNI_CreateJavaVM\n"
           "leak:InstanceKlass::get_jmethod_id\n";
}
