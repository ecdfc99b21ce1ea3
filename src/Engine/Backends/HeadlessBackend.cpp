/*
 * Drives a runtime without a window, either frame by frame on request or in a loop until it should
 * stop. Run watches for quit signals, asks ShouldStop before each frame, and shuts the runtime
 * down at the end. A signal only raises a flag; ShouldStop turns it into a quit request between
 * frames.
 */
#include "Engine/Backends/HeadlessBackend.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "Engine/Runtime/Runtime.h"

namespace Engine {

namespace {
// Signals are process-wide, so is the flag they raise.
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void OnQuitSignal(int)
{
    // A handler may interrupt any instruction, so it does no more than store to a volatile
    // sig_atomic_t.
    quitSignalled = 1;
}

// Routes SIGINT and SIGTERM to the flag while it lives, then puts the former handlers back.
class QuitSignalWatch {
public:
    explicit QuitSignalWatch(bool enabled) : enabled(enabled)
    {
        if (!enabled) return;
        // Cleared before the handlers go in, so a signal left from an earlier run does not end
        // this one.
        quitSignalled = 0;
        struct sigaction action {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previousInterrupt);
        sigaction(SIGTERM, &action, &previousTerminate);
    }
    QuitSignalWatch(const QuitSignalWatch&) = delete;
    QuitSignalWatch& operator=(const QuitSignalWatch&) = delete;
    ~QuitSignalWatch()
    {
        if (!enabled) return;
        sigaction(SIGINT, &previousInterrupt, nullptr);
        sigaction(SIGTERM, &previousTerminate, nullptr);
    }

private:
    bool enabled;
    struct sigaction previousInterrupt {};
    struct sigaction previousTerminate {};
};
} // namespace

void HeadlessBackend::Step(float deltaTime)
{
    runtime.RunFrame(deltaTime);
}

void HeadlessBackend::RunFrames(int count, float deltaTime)
{
    // Ends early once the runtime is shut down; a count of 0 or less runs nothing.
    for (int i = 0; i < count && !runtime.IsShutDown(); ++i) runtime.RunFrame(deltaTime);
}

bool HeadlessBackend::ShouldStop(std::int64_t framesRun) const
{
    if (quitSignalled) runtime.RequestQuit();
    // A limit of 0 stops before the first frame, as the check comes ahead of it.
    return runtime.QuitRequested() || (options.maxFrames && framesRun >= *options.maxFrames);
}

int HeadlessBackend::Run()
{
    using SteadyClock = std::chrono::steady_clock;
    QuitSignalWatch watch(options.quitOnSignals);
    std::int64_t framesRun = 0;
    if (options.clock == Clock::Virtual) {
        // Each frame gets the same delta and there is no sleep, so frames run as fast as they can.
        while (!ShouldStop(framesRun)) {
            runtime.RunFrame(options.virtualDelta);
            ++framesRun;
        }
    } else {
        auto last = SteadyClock::now();
        bool first = true;
        while (!ShouldStop(framesRun)) {
            // Read again each frame, so a changed rate applies from the next one; 50 gives an
            // interval of 20 ms.
            const int rate = runtime.TargetFrameRate() > 0 ? runtime.TargetFrameRate() : defaultFrameRate;
            const auto interval =
                std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / rate));
            const auto frameStart = SteadyClock::now();
            // The first frame has nothing to measure; it counts as one frame interval.
            const float delta = first ? std::chrono::duration<float>(interval).count()
                                      : std::chrono::duration<float>(frameStart - last).count();
            first = false;
            last = frameStart;
            runtime.RunFrame(delta);
            ++framesRun;
            // The wait counts from the start of the frame, so the work is included: 5 ms of work
            // in a 20 ms interval leaves 15 ms. A frame that overruns does not wait.
            std::this_thread::sleep_until(frameStart + interval);
        }
    }
    runtime.Shutdown();
    return runtime.ExitCode();
}

} // namespace Engine
