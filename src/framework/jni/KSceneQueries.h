#pragma once

// What the platform side asks of the scene switcher through the natives. The scene switcher
// answers them unless a host (or a test) installs its own answerer; before any scene runs it
// answers as if none were running.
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
    // The installed answerer, else the scene switcher. The native initialisation asks for it
    // first, which is where the scene switcher is made (and registers itself as the
    // connector's response listener).
    static ISceneQueries* current();
    static void install(ISceneQueries* queries);
};
