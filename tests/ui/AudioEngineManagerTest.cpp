/*
 * Checks which background tune AudioEngineManager starts, skips, remembers and forgets, by reading
 * the calls that reach the recording audio engine. The manager is a singleton, while the record of
 * calls comes from the base fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/UiTest.h"
#include "ui/system/AudioEngineManager.h"

namespace {

class AudioEngineManagerTest : public uitest::UiTest {
protected:
    // Returns the tunes started since the last call and empties the whole record, so each check
    // sees only what is new.
    std::vector<std::string> music() {
        std::vector<std::string> heard;
        for (const eng::AudioCall& call : audio->calls()) {
            if (call.kind == eng::AudioCall::Kind::PlayMusic) {
                heard.push_back(call.path + (call.flag ? " loop" : " once"));
            }
        }
        audio->clearCalls();
        return heard;
    }
    AudioEngineManager& holder = *AudioEngineManager::getInstance();
};

TEST_F(AudioEngineManagerTest, TheSameTuneIsNotStartedTwice) {
    EXPECT_FALSE(holder.playBackgroundMusic(nullptr, true));
    EXPECT_TRUE(holder.playBackgroundMusic("sound/bgm.ogg", true));
    // Still answers true, though the tune is already playing and no second start is recorded.
    EXPECT_TRUE(holder.playBackgroundMusic("sound/bgm.ogg", true));
    EXPECT_EQ(music(), std::vector<std::string>{"sound/bgm.ogg loop"});
    // Another loop flag starts it again.
    EXPECT_TRUE(holder.playBackgroundMusic("sound/bgm.ogg", false));
    EXPECT_EQ(music(), std::vector<std::string>{"sound/bgm.ogg once"});
    EXPECT_EQ(holder.getBackgroundMusicFilePath(), "sound/bgm.ogg");
}

TEST_F(AudioEngineManagerTest, ItRemembersOnlyWhatItStarted) {
    // Relies on nothing being remembered when the test begins.
    EXPECT_FALSE(holder.replayBackgroundMusic(true));
    holder.playBackgroundMusic("sound/bgm.ogg", true);
    // A jingle played directly on the audio engine doesn't change what is remembered.
    eng::Audio::shared().playMusic("sound/tunefield_omocha.ogg", false);
    // Starts the manager's own tune, not the jingle that played last.
    EXPECT_TRUE(holder.replayBackgroundMusic(true));
    EXPECT_EQ(music(),
              (std::vector<std::string>{"sound/bgm.ogg loop", "sound/tunefield_omocha.ogg once",
                                        "sound/bgm.ogg loop"}));
    // Stopping also forgets the path, so the replay below has nothing to start and answers false.
    holder.stopBackgroundMusic(false);
    EXPECT_TRUE(holder.getBackgroundMusicFilePath().empty());
    EXPECT_FALSE(holder.isBackgroundMusicPlaying());
    EXPECT_FALSE(holder.replayBackgroundMusic(true));
    EXPECT_TRUE(music().empty());
}

}  // namespace
