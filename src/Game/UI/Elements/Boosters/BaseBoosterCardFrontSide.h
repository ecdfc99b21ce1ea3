#pragma once

#include "Game/UI/Elements/Boosters/BoosterCardModels.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Game::Elements {

// The base of the fronts of opened booster cards: each shows a model that the booster card mapping builds,
// and none has a model of its own.
template <class TModel>
class BaseBoosterCardFrontSide : public AbstractView<TModel> {
public:
    using BaseModel = BoosterCardFrontSideTypes::BaseModel;

protected:
    bool IsDefaultModelSupported() const override { return false; }
};

} // namespace Game::Elements
