#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/ReactiveProperty.h"

namespace Game {

// A progress value for bars: a current value and a maximum, both observables, live (following the properties
// given) or constant. Copies share them; the progress owns nothing else.
class CurMaxProgress {
public:
    using IntRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;

    CurMaxProgress(int cur, int max)
        : cur(std::make_shared<Engine::ReactiveProperty<int>>(cur)),
          max(std::make_shared<Engine::ReactiveProperty<int>>(max))
    {
    }
    // Null properties read as constant zeros.
    CurMaxProgress(IntRP cur, IntRP max)
        : cur(cur ? std::move(cur) : std::make_shared<Engine::ReactiveProperty<int>>(0)),
          max(max ? std::move(max) : std::make_shared<Engine::ReactiveProperty<int>>(0))
    {
    }

    const IntRP& CurRP() const { return cur; }
    const IntRP& MaxRP() const { return max; }
    int Cur() const { return cur->Value(); }
    int Max() const { return max->Value(); }

    // Cur over Max in single precision, clamped to 0..1; 0 over 0 (not a number) is a full bar.
    float Normalized() const;
    // The normalized value as a whole percentage, halves to the even neighbour (1/8 is 12, 3/8 is 38).
    int Percent() const;
    bool IsMax() const { return Cur() >= Max(); }
    std::string ToString() const;

    // The progress within a group (a level of experience): curProgress - curGroupProgress against
    // nextGroupProgress - curGroupProgress, or a full bar (the current value again) without a next group.
    static CurMaxProgress CalcRelativeProgress(int curProgress, int curGroupProgress,
                                               std::optional<int> nextGroupProgress)
    {
        const int current = curProgress - curGroupProgress;
        return CurMaxProgress(current, nextGroupProgress ? *nextGroupProgress - curGroupProgress : current);
    }

private:
    IntRP cur;
    IntRP max;
};

} // namespace Game
