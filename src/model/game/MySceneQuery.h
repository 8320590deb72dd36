#pragma once

// The two questions the model asks about scenes on every tick: which scene is shown (on the
// restaurant floor the figures drive the visitors and payments go to the wallet) and whether a
// scene change is running (then the visitors' timed steps wait). The framework's scene switcher
// answers them unless another answerer is installed, as tests do.
class MySceneQuery {
public:
    static constexpr int kSceneNone = -1;
    static constexpr int kSceneRestaurant = 4;

    virtual ~MySceneQuery() = default;
    virtual int getCurrentIndex() const = 0;
    virtual bool isTransitioning() const = 0;

    // The installed answerer, or the scene switcher.
    static const MySceneQuery& shared();
    // Not owned; null goes back to the scene switcher.
    static void install(const MySceneQuery* query);

    static bool isRestaurantShown() { return shared().getCurrentIndex() == kSceneRestaurant; }
};
