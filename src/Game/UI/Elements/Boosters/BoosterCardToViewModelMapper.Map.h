#pragma once

#include <memory>

#include "Game/UI/Elements/Boosters/BoosterCardModels.h"
#include "Game/UIBase/BoosterCards/BoosterCardToViewModelMapper.h"

namespace Game {
class BoosterCard;
}

// The card mapping of the booster dialog, beside the names (which need only the translation tables).
namespace Game::BoosterCardToViewModelMapper {

inline constexpr const char* StubIcon = "alert_circle_red.common.ui";

// One booster card as the dialog shows it: closed until its reward is collected, then face up with a front of
// the reward's kind. A reward that cannot be shown (an unknown type, a slot the pet does not have) gets the
// stub front with an error, so that the rest of the booster still shows; a pet or special card the player
// lacks shows with an empty icon and a warning; a resource without a count icon shows none, with a warning.
Elements::BoosterActivationDialogTypes::BoosterCardModel Map(const BoosterCard& source);

// The front shown for a card that could not be mapped.
std::shared_ptr<const Elements::IBoosterCardFrontSideModel> CreateContentStub();

} // namespace Game::BoosterCardToViewModelMapper
