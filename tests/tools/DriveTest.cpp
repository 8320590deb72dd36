// pomeldy-drive as a program: small scripts in, what it prints and its exit code out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/TempFolder.h"
#include "engine/render/Texture.h"

namespace {

// The exit code stays -1 for a run that did not end normally; a real exit code is 0 to 255, so the
// two cannot be confused.
struct DriveRun {
    int exitCode = -1;
    std::string out, err;
};

// A file that cannot be opened reads as an empty string, without an error of its own.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DriveTest : public ::testing::Test {
protected:
    // Runs the driver on the script with the options; the script goes in through a file.
    DriveRun drive(const std::string& script, const std::string& options = "") {
        // The three files have fixed names, so a second run in the same test overwrites those of
        // the first; the returned DriveRun holds copies of the output.
        const std::string scriptFile = folder.path() + "/script.txt";
        // The unnamed stream is closed at the end of this statement, so the script is completely
        // written before the driver opens it.
        std::ofstream(scriptFile) << script;
        const std::string out = folder.path() + "/out.txt", err = folder.path() + "/err.txt";
        // The shell splits the options at their spaces, so "--lang ja" arrives as two arguments,
        // and it sends the two outputs to separate files.
        const std::string command = std::string(POMELDY_DRIVE) + " " + options + " " + scriptFile +
                                    " >" + out + " 2>" + err;
        DriveRun run;
        const int status = std::system(command.c_str());
        // std::system gives a wait status and not the exit code; WEXITSTATUS has a meaning only
        // when WIFEXITED holds.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = readFile(out);
        run.err = readFile(err);
        return run;
    }

    testutil::TempFolder folder;
};

TEST_F(DriveTest, PlaysTheLogoAndTellsWhatTheHostAndTheSpeakersWereAsked) {
    // With calls in the script twice, a request printed both times would make find and rfind
    // disagree in the last check.
    DriveRun run = drive("wait 0.1\ntree\ncalls\nwait 1\ncalls\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("picture android/vornakest.png"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("host onRequestEvent(-1, 0, 1, 2)\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("audio musicVolume 0.8"), std::string::npos) << run.out;
    // Each `calls` prints only what came since the last.
    EXPECT_EQ(run.out.find("onRequestEvent"), run.out.rfind("onRequestEvent"));
}

TEST_F(DriveTest, ABadLineStopsTheRunBeforeItStartsAndNamesTheLine) {
    DriveRun run = drive("wait 1\n# a comment\njump 3 4\nshot x.png\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 3: unknown command \"jump\""), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(DriveTest, ACommandThatCannotBeCarriedOutEndsTheRunWithItsLine) {
    // Here the script reads well and fails only while running, which gives exit code 1 and not the
    // 2 of a bad line or option. The tree after the failing tap would print something if it still
    // ran.
    DriveRun run = drive("wait 0.1\ntap nowhere_to_be_seen.png\ntree\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("line 2 (tap nowhere_to_be_seen.png): nothing visible"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "") << "nothing after the failed line runs";

    // The folders in this path do not exist, so the picture cannot be written.
    run = drive("shot " + folder.path() + "/no/such/folder/x.png\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("line 1"), std::string::npos) << run.err;
}

TEST_F(DriveTest, TakesItsSizeForTheShotAndRefusesBadOptions) {
    const std::string shot = folder.path() + "/logo.png";
    DriveRun run = drive("wait 0.5\nshot " + shot + "\n",
                         "--size 270x480 --lang ja --seed 7 "
                         "--time 1700000000 --banner 50");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    eng::Image image = eng::Image::loadPng(shot);
    // The size is asserted because the pixel check below needs an image that was really loaded.
    ASSERT_EQ(image.width, 270);
    ASSERT_EQ(image.height, 480);
    // The logo scene is white around the logo.
    EXPECT_EQ(image.pixels[0], 255);

    // Each entry spoils one option: a width of zero, a language the driver does not take, a
    // negative time, a banner that is no number and an unknown name. The script itself is fine, so
    // exit code 2 comes from the option.
    for (const char* bad : {"--size 0x10", "--lang fr", "--time -5", "--banner lots", "--what"}) {
        run = drive("wait 1\n", bad);
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_NE(run.err.find("pomeldy-drive:"), std::string::npos) << bad << ": " << run.err;
    }
}

TEST_F(DriveTest, SetsUpTheGameForALookAtOneScreen) {
    // Before the save is loaded only the scene and the step can be set.
    DriveRun run = drive("set money 5\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the save is not loaded yet"), std::string::npos) << run.err;

    run = drive("wait 9\nset money 1234\nset step 16\nset scene 0\nset rank 3\nset rank 2\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("line 6 (set rank 2): the rank can only rise"), std::string::npos)
        << run.err;
    run = drive("wait 9\nset money -1\n");
    EXPECT_NE(run.err.find("the money can be 0 to 999,999,999"), std::string::npos) << run.err;

    // Past the first mission the game's clock runs, so what was set is saved as play goes on.
    const std::string data = folder.path() + "/data";
    // The two runs share only the data folder. A new game could rise to rank 2, so the refusal in
    // the second run shows that rank 3 was saved by the first and loaded again.
    run = drive("wait 9\nset step 16\nset rank 3\nwait 2\n", "--data-dir " + data);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    run = drive("wait 9\nset rank 2\n", "--data-dir " + data);
    EXPECT_NE(run.err.find("the rank can only rise"), std::string::npos) << run.err;
}

TEST_F(DriveTest, KeepsTheSaveInTheDataFolderItWasGiven) {
    const std::string data = folder.path() + "/data";
    DriveRun run = drive("wait 0.1\n", "--data-dir " + data);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::error_code ec;
    // The test never creates this folder itself, so finding it shows that the driver did. With the
    // error code a failed lookup gives false instead of an exception.
    EXPECT_TRUE(std::filesystem::is_directory(data, ec));
}

}  // namespace
