// Under the leak checker: the JVM keeps its start-up allocations and its method ids for the
// life of the process by design. Nothing of ours is excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:JNI_CreateJavaVM\n"
           "leak:InstanceKlass::get_jmethod_id\n";
}
