#pragma once

#include <string>

// The two facts about the device that the framework reads: the folder where it may write files
// and the language. They stand here until the engine's own file and language services are in
// place; the host sets them before the game starts.
class KDevice {
public:
    static constexpr int kLanguageJapanese = 9;

    // Ends with a separator; the working directory ("./") until set.
    static std::string writablePath();
    static void setWritablePath(std::string path);

    static int language();
    static void setLanguage(int code);
    static bool isJapanese() { return language() == kLanguageJapanese; }
};
