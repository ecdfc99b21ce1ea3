#pragma once

#include <memory>
#include <string>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Model/User/CurMaxProgress.h"

namespace Game::SimpleProgressbarView {

// What a progress bar shows: a current value over a maximum, whether the bar counts as full at the maximum,
// and a filler sprite in place of the bar's own (empty: the bar's). Copies share the observables.
class Model {
public:
    Model(CurMaxProgress progress, bool isFullMax, std::string overrideDefaultFillerSprite)
        : Progress(std::move(progress)), IsFullMax(std::make_shared<Engine::ReactiveProperty<bool>>(isFullMax)),
          OverrideDefaultFillerSprite(std::move(overrideDefaultFillerSprite))
    {
    }

    CurMaxProgress Progress;
    std::shared_ptr<const Engine::IReadOnlyReactiveProperty<bool>> IsFullMax;
    std::string OverrideDefaultFillerSprite;
};

} // namespace Game::SimpleProgressbarView
