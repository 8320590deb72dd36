#pragma once

#include <functional>

#include "engine/action/IntervalAction.h"

// An action step that calls a function object; an empty one does nothing.
class KCallStdFunc : public eng::InstantAction {
public:
    static KCallStdFunc* create(std::function<void()> fn);
    bool init() { return initWithFunction(nullptr); }
    bool init(std::function<void()> fn) { return initWithFunction(std::move(fn)); }
    virtual bool initWithFunction(std::function<void()> fn);
    virtual void execute();

    eng::Action* clone() const override { return create(m_function); }

protected:
    void run() override { execute(); }

private:
    std::function<void()> m_function;
};
