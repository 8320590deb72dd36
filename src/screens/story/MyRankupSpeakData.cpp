/*
 * Picks the script for a rank and drives it through its table of steps. initialize runs the
 * script's own setUp, which calls begin for the stage and music; after that, each constructText
 * call plays one row, lets the script add to it through onStep, and moves on.
 */
#include "screens/story/MyRankupSpeakData.h"

#include "screens/story/MyRankupSpeakLayer.h"
#include "ui/system/AudioEngineManager.h"

std::unique_ptr<MyRankupSpeakData> MyRankupSpeakData::create(MyRankupSpeakLayer* layer, int rank) {
    // clang-format off
    switch (rank) {
        case 2: return std::make_unique<MyRankupSpeakDataRank2>(layer);
        case 3: return std::make_unique<MyRankupSpeakDataRank3>(layer);
        case 4: return std::make_unique<MyRankupSpeakDataRank4>(layer);
        case 5: return std::make_unique<MyRankupSpeakDataRank5>(layer);
        case 6: return std::make_unique<MyRankupSpeakDataRank6>(layer);
        case 7: return std::make_unique<MyRankupSpeakDataRank7>(layer);
        case 8: return std::make_unique<MyRankupSpeakDataRank8>(layer);
        case 9: return std::make_unique<MyRankupSpeakDataRank9>(layer);
        default: return nullptr;
    }
    // clang-format on
}

MyRankupSpeakData::MyRankupSpeakData(MyRankupSpeakLayer* layer, std::span<const MyStoryStep> steps,
                                     bool background)
    : MySpeakNextActionAtRankup(layer), m_steps(steps) {
    lastStepIndex = static_cast<int>(steps.size()) - 1;
    if (!background) return;
    layer->constructBackgroundImage(MyStorySpeakLayer::kBackground, [layer](eng::Sprite* picture) {
        layer->placeOnBottom(picture, MyStorySpeakLayer::kBackgroundY);
    });
}

// Kept out of the constructor: a virtual call made there wouldn't reach the derived class's setUp.
void MyRankupSpeakData::initialize() { setUp(); }

void MyRankupSpeakData::begin(const char* music, const MyStoryStep& setup) {
    layer()->playStage(setup, *this);
    AudioEngineManager::getInstance()->playBackgroundMusic(music, true);
}

void MyRankupSpeakData::constructText() {
    if (isFinished()) return;
    // Copied so that onStep gets the row just played, even if stepIndex changes during playStep.
    const int index = stepIndex;
    layer()->playStep(m_steps[index], *this);
    onStep(index);
    advance();
}
