/*
 * Plays a scripted talk line by line in a speech bubble. init stores the id, makes the bubble and
 * sets up a record that holds the index of the last line; showOver then places the layer and
 * starts the talk. buildStep says the record's current line and moves the record on, while taps
 * and the end of the talk are passed to the listener. An explanation runs through the same path
 * and swaps in its own lines by overriding script.
 */
#include "ui/tutorial/MyTutorialSpeakLayer.h"

#include "engine/system/Language.h"
#include "ui/system/MySounds.h"

namespace {

constexpr int kLastTutorialId = 15;
constexpr eng::Vec2 kBubbleAt{0, 15};
constexpr int kBubbleZ = 1;

}  // namespace

MyTutorialSpeakLayer* MyTutorialSpeakLayer::create(MyTutorialSpeakLayerEventListener* listener,
                                                   TutorialId id, eng::Vec2 origin,
                                                   eng::Size size) {
    return eng::create<MyTutorialSpeakLayer>(listener, id, origin, size);
}

const char* MyTutorialSpeakLayer::getTutorialTitle(TutorialId id) {
    const eng::TextPair* title = MyTutorialScript::missionTitle(id);
    return title ? eng::Language::pick(*title) : "";
}

// The language is taken once here, so a talk keeps it to its end.
MyTutorialSpeakLayer::MyTutorialSpeakLayer() : m_language(eng::Language::current()) {}

void MyTutorialSpeakLayer::showOver(eng::Node* parent, float validBottom, int z) {
    setPosition(0, validBottom - kDrop);
    showText();
    parent->addChild(this, z);
}

bool MyTutorialSpeakLayer::init(MyTutorialSpeakLayerEventListener* listener, int id,
                                eng::Vec2 origin, eng::Size size) {
    if (!eng::Layer::init()) return false;
    m_listener = listener;
    m_id = id;
    // Id 8 passes this check and fails in makeNextAction, where its script turns out empty.
    if (id < 0 || id > kLastTutorialId) return false;
    if (!makeSpeakLayer(kBubbleAt, kBubbleZ)) return false;
    if (!makeNextAction()) return false;
    armDefaultActions(*m_record);
    return true;
}

bool MyTutorialSpeakLayer::makeNextAction() {
    const std::span<const MySpeakLine> lines = script();
    if (lines.empty()) return false;
    m_record = std::make_unique<MySpeakNextAction>();
    // Three lines give 2; the check for an empty script keeps this from becoming -1.
    m_record->lastStepIndex = static_cast<int>(lines.size()) - 1;
    return true;
}

std::span<const MySpeakLine> MyTutorialSpeakLayer::script() const {
    return MyTutorialScript::tutorial(m_id);
}

void MyTutorialSpeakLayer::buildStep(MySpeakNextAction& record) {
    if (record.isFinished()) return;
    script()[record.stepIndex].sayOn(*getSpeakLayer(), m_language);
    record.advance();
}

bool MyTutorialSpeakLayer::onTalkEnded() {
    MySounds::playEffect(MySounds::kCursor);
    getSpeakLayer()->setVisible(false);
    // The listener may remove the layer during this call, so it comes last and no member is read
    // after it.
    if (m_listener) m_listener->onHideTutorialLayer(this, m_id);
    return true;
}

void MyTutorialSpeakLayer::onTalkAdvanced(int nextIndex) {
    if (m_listener) m_listener->onChangeTalkIndex(this, m_id, nextIndex);
    MySounds::playEffect(MySounds::kCursor);
}

MyExplanationLayer* MyExplanationLayer::create(MyTutorialSpeakLayerEventListener* listener,
                                               ExplanationId id, eng::Vec2 origin, eng::Size size) {
    return eng::create<MyExplanationLayer>(listener, id, origin, size);
}

// init reaches this through makeNextAction, after construction, so the virtual call already picks
// the explanation's lines.
std::span<const MySpeakLine> MyExplanationLayer::script() const {
    return MyTutorialScript::explanation(getId());
}
