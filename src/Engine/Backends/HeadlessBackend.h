#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Backends/Backend.h"

namespace Engine {

class Runtime;

// The backend without window or input, for tests, tools and servers. `Run` drives frames either on the
// real clock (measured deltas, sleeping to the target frame rate, 60 per second when the application sets
// none) or on a virtual clock (a fixed delta per frame, as fast as it goes). Tests step the frames by hand
// instead, with `Step` and `RunFrames`. While `Run` runs, SIGINT and SIGTERM ask the application to quit.
class HeadlessBackend final : public Backend {
public:
    enum class Clock { Real, Virtual };
    struct Options {
        Clock clock = Clock::Real;
        float virtualDelta = 1.0f / 60.0f;
        // Ends the run after this many frames, as a quit would.
        std::optional<std::int64_t> maxFrames;
        bool quitOnSignals = true;
    };

    static constexpr int defaultFrameRate = 60;

    explicit HeadlessBackend(Runtime& runtime) : HeadlessBackend(runtime, Options{}) {}
    HeadlessBackend(Runtime& runtime, Options options) : runtime(runtime), options(options) {}

    std::string_view Name() const override { return "headless"; }
    int Run() override;

    void Step(float deltaTime);
    void RunFrames(int count, float deltaTime);

private:
    bool ShouldStop(std::int64_t framesRun) const;

    Runtime& runtime;
    Options options;
};

} // namespace Engine
