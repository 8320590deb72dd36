/*
 * Drives a talk as a loop between the script record and the speech bubble, through the three
 * callbacks handed over in adoptSpeakLayer. A tap starts the fade-out, its end builds the next
 * line, and the fade-in's end runs the action that lets the next tap through.
 */
#include "ui/speak/MySpeakDialogueLayer.h"

bool MySpeakDialogueLayer::adoptSpeakLayer(MySpeakLayer* bubble, eng::Vec2 position, int z) {
    if (bubble == nullptr) return false;
    const bool made = bubble->init([this] { return onTouchHandler(); },
                                   [this] { onCompleteFadeIn(); }, [this] { onCompleteFadeOut(); });
    if (!made) {
        delete bubble;
        return false;
    }
    // Autorelease comes after a successful init, so the failure path above can still delete the
    // bubble directly.
    bubble->autorelease();
    m_speakLayer = bubble;
    bubble->setVisible(false);
    bubble->setPosition(position);
    addChild(bubble, z);
    return true;
}

void MySpeakDialogueLayer::armDefaultActions(MySpeakNextAction& record) {
    record.defaultFadeInAction = [this] {
        if (m_speakLayer) m_speakLayer->waitUserInput();
    };
    record.defaultAnimationEndAction = [](int, int) {};
}

void MySpeakDialogueLayer::releaseSpeakLayer() {
    if (!m_speakLayer) return;
    m_speakLayer->setVisible(false);
    m_speakLayer->removeFromParent();
    m_speakLayer = nullptr;
}

void MySpeakDialogueLayer::showText() {
    constructText();
    m_speakLayer->setVisible(true);
    m_speakLayer->start();
    m_speakLayer->fadeIn();
}

void MySpeakDialogueLayer::constructText() {
    MySpeakNextAction* record = speakNextAction();
    if (record == nullptr) return;
    record->prepareStep();
    buildStep(*record);
}

bool MySpeakDialogueLayer::onTouchHandler() {
    // The owner may remove this layer when it hears that the talk has ended.
    eng::Ref<MySpeakDialogueLayer> alive = eng::keepAlive(this);
    MySpeakNextAction* record = speakNextAction();
    if (record == nullptr || record->isFinished()) return onTalkEnded();
    m_speakLayer->fadeOut();
    onTalkAdvanced(record->stepIndex);
    return true;
}

void MySpeakDialogueLayer::onCompleteFadeIn() {
    if (MySpeakNextAction* record = speakNextAction()) record->runFadeInAction();
}

void MySpeakDialogueLayer::onCompleteFadeOut() {
    constructText();
    // Building the line may have released the bubble.
    if (m_speakLayer) m_speakLayer->fadeIn();
}
