/*
 * Pins down the tutorial's script: how many lines each speech has, the exact words in both
 * languages, who speaks, and which speeches carry a mission title. It also lays out the lines and
 * titles in boxes of fixed size, to show that they can be displayed without shrinking. A change to
 * the script that alters a count or a checked text has to be matched here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Label.h"
#include "ui/tutorial/MyTutorialScript.h"

namespace {

// Lines per speech (-1: none), as the screens count on them.
constexpr int kTalkLines[] = {9, 3, 4, 2, 6, 1, 9, 7, -1, 2, 3, 1, 8, 2, 3, 14};
// These add up to the total of 10 checked below, as the talk lines add up to 74 with the -1
// counted as 0.
constexpr int kExplanationLines[] = {2, 2, 3, 1, 1, 1};

TEST(TutorialScript, EverySpeechHasItsLines) {
    int total = 0;
    for (int id = 0; id < 16; ++id) {
        const auto lines = MyTutorialScript::tutorial(id);
        EXPECT_EQ(static_cast<int>(lines.size()), kTalkLines[id] < 0 ? 0 : kTalkLines[id]) << id;
        total += static_cast<int>(lines.size());
    }
    EXPECT_EQ(total, 74);
    int explained = 0;
    for (int id = 0; id < 6; ++id) {
        EXPECT_EQ(static_cast<int>(MyTutorialScript::explanation(id).size()),
                  kExplanationLines[id]);
        explained += static_cast<int>(MyTutorialScript::explanation(id).size());
    }
    EXPECT_EQ(explained, 10);
    // Id 8 lies inside the range but has no speech, and it gives the same empty result as ids
    // outside the range.
    for (int id : {-1, 8, 16, 99}) EXPECT_TRUE(MyTutorialScript::tutorial(id).empty()) << id;
    for (int id : {-1, 6}) EXPECT_TRUE(MyTutorialScript::explanation(id).empty()) << id;
}

TEST(TutorialScript, WordsStandAsPlayersReadThem) {
    const MySpeakLine& first = MyTutorialScript::tutorial(0)[0];
    EXPECT_STREQ(first.text.ja, "だりー\nなんで私まで手伝わないといけないんだよ");
    EXPECT_STREQ(first.text.en, "Oh, I'm tired,\nWhy do I have to help you??");
    EXPECT_EQ(first.keeps, MySpeakKeep::kName);
    EXPECT_EQ(first.speaker.feel, 0);
    // The apply member tells which character speaks, and feel holds the expression apart from it.
    // That is why comparing with feel 0 is enough to identify the speaker.
    EXPECT_EQ(first.speaker.apply, reika(0).apply);

    const MySpeakLine& typo = MyTutorialScript::tutorial(1)[0];
    // The words are compared as they stand, odd grammar included, so even a corrected letter fails
    // here.
    EXPECT_STREQ(typo.text.en, "Oink oink, Food in of the bowl is very hot!!.");
    EXPECT_EQ(typo.keeps, MySpeakKeep::kFaceAndName);
    EXPECT_EQ(typo.speaker.apply, narrator(0).apply);

    const MySpeakLine& quoted = MyTutorialScript::tutorial(2)[3];
    EXPECT_STREQ(quoted.text.en,
                 "After you close this dialogue balloon, adjust the units of the \"beaten egg on "
                 "the rice\", then press\"OK\".\nOink oink...");

    const MySpeakLine& last = MyTutorialScript::tutorial(15)[13];
    EXPECT_STREQ(last.text.ja,
                 "麗華が思い出したヒントと\n役立ちそうな食材をいくつか追加しておいたブー！\n"
                 "試しに使ってみてくれブー！");
    EXPECT_EQ(last.keeps, MySpeakKeep::kNone);

    const MySpeakLine& grandpa = MyTutorialScript::tutorial(6)[5];
    // The leading :: is needed because the local variable of the same name hides the function.
    EXPECT_EQ(grandpa.speaker.apply, ::grandpa(0).apply);
    EXPECT_STREQ(grandpa.text.en, "Reika, you are full of beans!");

    EXPECT_STREQ(MyTutorialScript::explanation(5)[0].text.en,
                 "Here, you can purchase hints for menu creation!\nSome need special equipment, "
                 "so choose wisely!");
    for (int id = 0; id < 6; ++id) {
        for (const MySpeakLine& line : MyTutorialScript::explanation(id)) {
            EXPECT_EQ(line.speaker.apply, narrator(0).apply);
        }
    }
}

TEST(TutorialScript, MissionTitlesBelongToFourSpeeches) {
    // Runs one past each end of the ids 0 to 15, so that ids outside the range are shown to give
    // null as well.
    for (int id = -1; id <= 16; ++id) {
        const bool titled = id == 1 || id == 6 || id == 9 || id == 13;
        EXPECT_EQ(MyTutorialScript::missionTitle(id) != nullptr, titled) << id;
    }
    EXPECT_STREQ(MyTutorialScript::missionTitle(9)->ja, "新メニューを考えよう！");
    EXPECT_STREQ(MyTutorialScript::missionTitle(13)->en, "Let's go pick up the table set.");
}

// A text set in its box at its size without being shrunk to fit.
::testing::AssertionResult fits(const char* text, float size, eng::Size box) {
    // The label reduces its font size when the text is too big for the box, so didShrink reveals a
    // bad fit. A character the font lacks fails the check too, even if the size was kept.
    eng::Label* label = eng::Label::create(text, "", size, box);
    if (label == nullptr) return ::testing::AssertionFailure() << "no label";
    if (label->didShrink() || !label->missingCharacters().empty()) {
        return ::testing::AssertionFailure()
               << "\"" << text << "\" needs size " << label->usedFontSize();
    }
    return ::testing::AssertionSuccess();
}

TEST(TutorialScript, EveryLineFitsTheSpeechBubble) {
    constexpr eng::Size kBubbleText{338, 243};
    const std::string tooLong(40, 'W');
    // Proves first that the check can fail. Forty wide letters at size 24 cannot fit a width of
    // 338, and if they passed, the loops below would prove nothing.
    ASSERT_FALSE(fits((tooLong + "\n" + tooLong + "\n" + tooLong).c_str(), 24, kBubbleText));
    for (int id = 0; id < 16; ++id) {
        for (const MySpeakLine& line : MyTutorialScript::tutorial(id)) {
            EXPECT_TRUE(fits(line.text.ja, 24, kBubbleText)) << "speech " << id;
            EXPECT_TRUE(fits(line.text.en, 24, kBubbleText)) << "speech " << id;
        }
    }
    for (int id = 0; id < 6; ++id) {
        for (const MySpeakLine& line : MyTutorialScript::explanation(id)) {
            EXPECT_TRUE(fits(line.text.ja, 24, kBubbleText)) << "explanation " << id;
            EXPECT_TRUE(fits(line.text.en, 24, kBubbleText)) << "explanation " << id;
        }
    }
}

TEST(TutorialScript, MissionTitlesFitThePanelAndTheCaption) {
    constexpr eng::Size kStartPanel{322, 187};
    constexpr eng::Size kClearCaption{466, 59};
    // These are the four ids with a title, so the pointer can be dereferenced. Each title has to
    // fit two places: the start panel at size 24, and the wider but much lower clear caption at
    // size 20.
    for (int id : {1, 6, 9, 13}) {
        const eng::TextPair& title = *MyTutorialScript::missionTitle(id);
        for (const char* text : {title.ja, title.en}) {
            EXPECT_TRUE(fits(text, 24, kStartPanel)) << id;
            EXPECT_TRUE(fits(text, 20, kClearCaption)) << id;
        }
    }
}

}  // namespace
