#pragma once

#include <memory>
#include <optional>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/ReactiveProperty.h"

namespace Game {

// A progress value for bars: a current value and a maximum, both constant observables. Copies share them.
class CurMaxProgress {
public:
    CurMaxProgress(int cur, int max)
        : cur(std::make_shared<Engine::ReactiveProperty<int>>(cur)),
          max(std::make_shared<Engine::ReactiveProperty<int>>(max))
    {
    }

    const Engine::IReadOnlyReactiveProperty<int>& Cur() const { return *cur; }
    const Engine::IReadOnlyReactiveProperty<int>& Max() const { return *max; }

    // The progress within a group (a level of experience): curProgress - curGroupProgress against
    // nextGroupProgress - curGroupProgress, or a full bar (the current value again) without a next group.
    static CurMaxProgress CalcRelativeProgress(int curProgress, int curGroupProgress,
                                               std::optional<int> nextGroupProgress)
    {
        const int current = curProgress - curGroupProgress;
        return CurMaxProgress(current, nextGroupProgress ? *nextGroupProgress - curGroupProgress : current);
    }

private:
    std::shared_ptr<Engine::ReactiveProperty<int>> cur;
    std::shared_ptr<Engine::ReactiveProperty<int>> max;
};

} // namespace Game
