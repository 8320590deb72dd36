#pragma once

namespace desktop {

// What the desktop does when a scene asks for a platform event. Event ids are per scene.
enum class EventReply {
    Answer,         // answers with the result, in a later frame
    ChatNotice,     // the chat belongs to the phone version
    PrivacyDialog,  // says that nothing leaves the computer
};

struct EventRule {
    int scene;
    int event;
    EventReply reply;
    int result = 0;
};

// Scene indices that ask for events.
enum SceneIndex : int {
    kSceneLogo = -1,
    kSceneLoading = 0,
    kSceneFloor = 4,
    kSceneFarm = 7,
    kSceneCreateResult = 10,
    kSceneSetting = 16,
};

// The logo goes on at once; there are no ads and no reward videos on a computer, so the
// loading scene and the floor hear "no"; the farm only waits for any answer.
constexpr EventRule kEventRules[] = {
    {kSceneLogo, 0, EventReply::Answer, 1},          {kSceneLoading, 0, EventReply::Answer, 0},
    {kSceneLoading, 1, EventReply::Answer, 0},       {kSceneLoading, 2, EventReply::Answer, 0},
    {kSceneFloor, 0, EventReply::Answer, 0},         {kSceneFloor, 1, EventReply::Answer, 0},
    {kSceneFloor, 2, EventReply::ChatNotice},        {kSceneFarm, 0, EventReply::Answer, 0},
    {kSceneCreateResult, 1, EventReply::ChatNotice}, {kSceneSetting, 0, EventReply::PrivacyDialog},
};

// Null for an event the desktop leaves alone (the floor's "no video" notice, for one).
constexpr const EventRule* findEventRule(int scene, int event) {
    for (const EventRule& rule : kEventRules) {
        if (rule.scene == scene && rule.event == event) return &rule;
    }
    return nullptr;
}

}  // namespace desktop
