#pragma once

// Told by the game clock once per new wall-clock second: delta whole seconds have passed since
// the previous tick (at least 1), now is the current second and previous the last one counted.
class MyTimeObjectUpdateEventListener {
public:
    virtual ~MyTimeObjectUpdateEventListener() = default;
    virtual void onUpdate(long delta, long now, long previous) = 0;
};
