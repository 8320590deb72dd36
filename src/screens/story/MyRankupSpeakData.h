#pragma once

#include <memory>
#include <span>

#include "screens/story/MySpeakNextActionAtRankup.h"
#include "screens/story/MyStoryStep.h"

// A rank-up story told from its table of steps. Its stage: the background picture (all but the
// first story), the skeleton files named after the rank, and the music.
class MyRankupSpeakData : public MySpeakNextActionAtRankup {
public:
    // The script of a rank from 2 to 9; null for any other.
    static std::unique_ptr<MyRankupSpeakData> create(MyRankupSpeakLayer* layer, int rank);

    void initialize() override;
    void constructText() override;

protected:
    MyRankupSpeakData(MyRankupSpeakLayer* layer, std::span<const MyStoryStep> steps,
                      bool background);
    // Sets the music going and plays what the story shows before its first line.
    void begin(const char* music, const MyStoryStep& setup);
    // What a script adds to a step after its row has been played.
    virtual void onStep(int index) {}
    // The setup before the first line.
    virtual void setUp() = 0;

private:
    std::span<const MyStoryStep> m_steps;
};

// Name is a class name, which takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define RANKUP_SCRIPT(Name)                       \
    class Name : public MyRankupSpeakData {       \
    public:                                       \
        explicit Name(MyRankupSpeakLayer* layer); \
                                                  \
    protected:                                    \
        void setUp() override;                    \
    }
// NOLINTEND(bugprone-macro-parentheses)

RANKUP_SCRIPT(MyRankupSpeakDataRank2);
RANKUP_SCRIPT(MyRankupSpeakDataRank3);
RANKUP_SCRIPT(MyRankupSpeakDataRank4);
RANKUP_SCRIPT(MyRankupSpeakDataRank5);
RANKUP_SCRIPT(MyRankupSpeakDataRank7);
RANKUP_SCRIPT(MyRankupSpeakDataRank8);
RANKUP_SCRIPT(MyRankupSpeakDataRank9);

#undef RANKUP_SCRIPT

// Rank 6 also fries: a looping sound that the first "fry_start" event starts and step 5 stops.
class MyRankupSpeakDataRank6 : public MyRankupSpeakData {
public:
    explicit MyRankupSpeakDataRank6(MyRankupSpeakLayer* layer);
    ~MyRankupSpeakDataRank6() override;

    unsigned int getFryEffectId() const { return m_fryEffectId; }

protected:
    void setUp() override;
    void onStep(int index) override;

private:
    void stopFrying();

    unsigned int m_fryEffectId = 0;
};
