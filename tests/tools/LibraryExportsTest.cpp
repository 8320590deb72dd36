// libpomeldy.so shows the activity its load hook, the seventeen natives of the activity's two
// classes and the engine renderer's entries, and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

// The runtime binds a native by its symbol name alone, Java_ followed by package, class and method
// joined with underscores, so each string has to match the library's spelling letter for letter.
const std::set<std::string> kActivityNatives = {
    "Java_vornakest_kbase_activity_JniInterface_inittialize",
    "Java_vornakest_kbase_activity_JniInterface_completeInitialize",
    "Java_vornakest_kbase_activity_JniInterface_response",
    "Java_vornakest_kbase_activity_JniInterface_responseDialog",
    "Java_vornakest_kbase_activity_JniInterface_exitProcessed",
    "Java_vornakest_kbase_activity_BaseGameActivity_setFramesPerSecond",
    "Java_vornakest_kbase_activity_BaseGameActivity_setAdBannerHeight",
    "Java_vornakest_kbase_activity_BaseGameActivity_setOsVersion",
    "Java_vornakest_kbase_activity_BaseGameActivity_setFirstSceneIndex",
    "Java_vornakest_kbase_activity_BaseGameActivity_setEnableGameCenter",
    "Java_vornakest_kbase_activity_BaseGameActivity_setInstalledFacebook",
    "Java_vornakest_kbase_activity_BaseGameActivity_setInstalledLine",
    "Java_vornakest_kbase_activity_BaseGameActivity_getCurrentSceneIndex",
    "Java_vornakest_kbase_activity_BaseGameActivity_getScaleOnGameLayerX",
    "Java_vornakest_kbase_activity_BaseGameActivity_getScaleOnGameLayerY",
    "Java_vornakest_kbase_activity_BaseGameActivity_useCurrentSceneAdBannerTop",
    "Java_vornakest_kbase_activity_BaseGameActivity_useCurrentSceneAdBannerBottom",
};

// Kept apart from the activity's names so that the count of 17 in the test covers those alone.
const std::set<std::string> kEngineEntries = {
    "Java_vornakest_kbase_engine_KRenderer_nativeInit",
    "Java_vornakest_kbase_engine_KRenderer_nativeRender",
    "Java_vornakest_kbase_engine_KRenderer_nativeTouchesBegin",
    "Java_vornakest_kbase_engine_KRenderer_nativeTouchesEnd",
    "Java_vornakest_kbase_engine_KRenderer_nativeTouchesMove",
    "Java_vornakest_kbase_engine_KRenderer_nativeTouchesCancel",
    "Java_vornakest_kbase_engine_KRenderer_nativeKeyDown",
    "Java_vornakest_kbase_engine_KRenderer_nativeOnPause",
    "Java_vornakest_kbase_engine_KRenderer_nativeOnResume",
    "Java_vornakest_kbase_engine_KRenderer_nativeSetFolders",
    "Java_vornakest_kbase_engine_KRenderer_nativeSetLanguage",
};

// The names of the library's defined dynamic symbols, with their kinds.
std::set<std::string> exported(std::set<std::string>& notCode) {
    // Stays empty if the pipe can't be opened, which the caller treats as a failure.
    std::set<std::string> names;
    // -D reads the dynamic symbol table, the one the loader uses, and --defined-only leaves out
    // symbols the library merely imports.
    const std::string command = std::string("nm -D --defined-only ") + POMELDY_LIBRARY;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return names;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream words(line);
        std::string address, kind, name;
        // A defined symbol prints as three words, address, kind and name; a line with fewer is
        // skipped.
        if (!(words >> address >> kind >> name)) continue;
        names.insert(name);
        // nm marks a global function in the text section with T. Another kind, such as D for data
        // or W for weak, lands in both sets, so an expected name that isn't plain code still fails
        // the test.
        if (kind != "T") notCode.insert(name);
    }
    pclose(pipe);
    return names;
}

TEST(LibraryExports, AreTheLoadHookTheActivityNativesAndTheEngineEntriesOnly) {
    // A set swallows duplicates, so a name pasted twice in place of another shows here as 16.
    ASSERT_EQ(kActivityNatives.size(), 17u);
    std::set<std::string> expected = kActivityNatives;
    expected.insert(kEngineEntries.begin(), kEngineEntries.end());
    expected.insert("JNI_OnLoad");

    std::set<std::string> notCode;
    const std::set<std::string> names = exported(notCode);
    // Stops early, because an empty list would otherwise report each expected name as missing and
    // hide the real cause.
    ASSERT_FALSE(names.empty()) << "nm found nothing in " << POMELDY_LIBRARY;
    for (const std::string& name : expected) EXPECT_TRUE(names.count(name)) << "missing " << name;
    for (const std::string& name : names) EXPECT_TRUE(expected.count(name)) << "extra " << name;
    // The message is built only when the check fails, so begin() is read only from a set that has
    // an element.
    EXPECT_TRUE(notCode.empty()) << "not functions: " << *notCode.begin();
}

}  // namespace
