#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Tasks/Task.h"

namespace Game {

// The soft restart: tears every singleton down and loads the main scene again inside the running process, so the
// entry object runs the whole start-up again. Callers start it without awaiting it.
//
// A few services of later subsystems take part: the asset loader forgets its cached values (on a debug restart),
// the rooms controller stops its battle and the speech manager hides its bubbles. Each such subsystem fills its
// step here; the restart runs the steps that are filled, in the order below, and creates nothing to run them.
class GameRestarter {
public:
    enum class Step : std::size_t {
        // Before anything else, on a debug restart only.
        ClearAssetLoaderCache = 0,
        // Before the singletons go.
        StopRoomsBattle = 1,
        HideAllSpeeches = 2,
    };
    static constexpr std::size_t StepCount = 3;
    using StepAction = std::function<void()>;

    static int RestartCalls();
    static bool IsRestarting();

    // Runs, in order: the debug step; the refusal while a restart runs; the count and the flag; the battle and
    // speech steps; scene singletons destroyed, then plain ones cleared; the empty scene loaded in place of all,
    // then the main scene in place of all; the flag cleared. A restart that fails part way logs the failure and
    // clears the flag as well, so later restarts are not refused.
    static Engine::Task<> RestartGame(bool debug);

    // Installs the action of a step, replacing the one there; an empty action clears the step.
    static void SetStep(Step step, StepAction action);
    static bool HasStep(Step step);

private:
    static std::array<StepAction, StepCount>& Steps();
    static void RunStep(Step step);
    static Engine::Task<> LoadInPlaceOfAll(std::string_view sceneName);
};

} // namespace Game
