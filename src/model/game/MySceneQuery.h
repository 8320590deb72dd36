#pragma once

// The two questions the model asks the scene switcher on every tick: which scene is shown (on
// the restaurant floor the figures drive the visitors and payments go to the wallet) and
// whether a scene change is running (then the visitors' timed steps wait). The app installs
// the switcher's answers; until then no scene is shown and none is changing.
class MySceneQuery {
public:
    static constexpr int kSceneNone = -1;
    static constexpr int kSceneRestaurant = 4;

    virtual ~MySceneQuery() = default;
    virtual int getCurrentIndex() const = 0;
    virtual bool isTransitioning() const = 0;

    // The installed answerer, or the idle one.
    static const MySceneQuery& shared();
    // Not owned; null goes back to the idle answerer.
    static void install(const MySceneQuery* query);

    static bool isRestaurantShown() { return shared().getCurrentIndex() == kSceneRestaurant; }
};
