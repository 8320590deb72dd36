#pragma once

// What the platform side asks of the scene switcher through the natives. The scene switcher
// answers these once it exists; until then a host (or a test) installs its own answerer, and
// without one the natives answer as if no scene were running.
class ISceneQueries {
public:
    virtual ~ISceneQueries() = default;
    virtual int getCurrentIndex() = 0;
    virtual bool useCurrentSceneAdBannerTop() = 0;
    virtual bool useCurrentSceneAdBannerBottom() = 0;
};

// The one place the natives find the scene switcher: the seam where KSceneManager plugs in.
class KSceneQueries {
public:
    // The answerer, or null. The native initialisation asks for it first, which is where the
    // scene switcher will be made (and register itself as the connector's response listener).
    static ISceneQueries* current();
    static void install(ISceneQueries* queries);
};
