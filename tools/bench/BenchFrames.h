#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>

#include "SoftwareGl.h"
#include "engine/scene/Director.h"

// Times a case's frames twice over: the game's own CPU time, up to the draw list that goes to
// GL, and the same list drawn by the software GL driver, both as the time it takes and as the
// CPU time its threads spend on it (the first shrinks with the machine's cores, the second
// doesn't). Reports them, the game's share of each, and the draw calls.
inline void timeFramesAgainstSoftwareGl(benchmark::State& state,
                                        const std::function<void()>& beforeFrame) {
    static SoftwareGl gl;
    eng::Director& director = eng::Director::shared();
    const bool drawn = gl.open(int(director.frameSize().width), int(director.frameSize().height));
    auto cpuNow = [](clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
        timespec now{};
        clock_gettime(clock, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    };
    // The first drawing uploads the textures, which a steady frame doesn't.
    if (drawn) gl.draw(director.lastFrame(), director.viewport());
    double cpu = 0, software = 0, softwareCpu = 0;
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        beforeFrame();
        state.ResumeTiming();
        const double start = cpuNow();
        eng::Director::shared().drawFrame(1.0f / 60);
        cpu += cpuNow() - start;
        state.PauseTiming();
        if (drawn) {
            const double driverStart = cpuNow(CLOCK_PROCESS_CPUTIME_ID);
            software += gl.draw(director.lastFrame(), director.viewport());
            softwareCpu += cpuNow(CLOCK_PROCESS_CPUTIME_ID) - driverStart;
            drawCalls = std::max(drawCalls, gl.lastDrawCalls());
        }
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu ms"] = cpu / frames;
    if (drawn) {
        state.counters["software GL ms"] = software / frames;
        state.counters["share %"] = 100 * cpu / software;
        state.counters["software GL cpu ms"] = softwareCpu / frames;
        state.counters["share of its cpu %"] = 100 * cpu / softwareCpu;
        state.counters["GL draw calls"] = static_cast<double>(drawCalls);
    } else {
        state.SetLabel("no offscreen GL: the software driver not measured");
    }
}
