#pragma once

#include <memory>
#include <string>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Model/User/CurMaxProgress.h"

namespace Game {
class BaseCard;
}

namespace Game::SimpleProgressbarView {

// What a progress bar shows: a current value over a maximum, whether the item is at its final level (the bar
// reads "Max" and never looks upgradable), and a filler sprite in place of the bar's own (empty: the bar's).
// Copies share the observables.
class Model {
public:
    using BoolRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<bool>>;

    // The stub bar: 0 over 0, not at the final level.
    Model() : Model(0, 0, false, std::string()) {}
    Model(CurMaxProgress progress, bool isFullMax, std::string overrideDefaultFillerSprite)
        : Progress(std::move(progress)), IsFullMaxRP(std::make_shared<Engine::ReactiveProperty<bool>>(isFullMax)),
          OverrideDefaultFillerSprite(std::move(overrideDefaultFillerSprite))
    {
    }
    // Live in all three values; a null flag reads as a constant false.
    Model(CurMaxProgress::IntRP cur, CurMaxProgress::IntRP max, BoolRP isFullMax,
          std::string overrideDefaultFillerSprite)
        : Progress(std::move(cur), std::move(max)),
          IsFullMaxRP(isFullMax ? std::move(isFullMax) : std::make_shared<Engine::ReactiveProperty<bool>>(false)),
          OverrideDefaultFillerSprite(std::move(overrideDefaultFillerSprite))
    {
    }
    Model(int cur, int max, bool isFullMax, std::string overrideDefaultFillerSprite)
        : Model(CurMaxProgress(cur, max), isFullMax, std::move(overrideDefaultFillerSprite))
    {
    }

    // The bar of owned cards over the cards the next level costs. At the maximum level both are the card's live
    // count (always full); below it the cost is read now, and a card without one takes MaxCards (a warning).
    // The final-level flag is frozen now. No card: the stub bar at its final level, with an error.
    static Model CreateFromCard(const std::shared_ptr<const BaseCard>& card);

    bool IsFullMax() const { return IsFullMaxRP->Value(); }
    bool UpgradePossible() const { return Progress.Cur() >= Progress.Max() && !IsFullMax(); }
    std::string ToString() const;

    CurMaxProgress Progress;
    BoolRP IsFullMaxRP;
    std::string OverrideDefaultFillerSprite;
};

} // namespace Game::SimpleProgressbarView
