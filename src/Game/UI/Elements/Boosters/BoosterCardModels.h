#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/UI/Elements/Boosters/BoosterCardSides.h"
#include "Game/UI/Elements/Hints/CommonHintArgs.h"

namespace Game::Elements {

// The front of an opened booster card: whatever it shows, a tap on it shows these hint texts.
class IBoosterCardFrontSideModel {
public:
    virtual ~IBoosterCardFrontSideModel() = default;
    virtual const CommonHintTypes::DefaultArgs& HintArgs() const = 0;
};

namespace BoosterCardFrontSideTypes {
class BaseModel : public IBoosterCardFrontSideModel {
public:
    explicit BaseModel(CommonHintTypes::DefaultArgs hintArgs) : hintArgs(std::move(hintArgs)) {}
    const CommonHintTypes::DefaultArgs& HintArgs() const override { return hintArgs; }

private:
    CommonHintTypes::DefaultArgs hintArgs;
};
} // namespace BoosterCardFrontSideTypes

namespace ResourceBoosterCardFrontSideTypes {
// A resource, elixir or energy: the picture, the small count icon (none for a kind that has no count icon)
// and the count text.
class Model final : public BoosterCardFrontSideTypes::BaseModel {
public:
    Model(std::string kind, std::string icon, std::optional<std::string> countIcon, std::string countText,
          CommonHintTypes::DefaultArgs hintArgs)
        : BaseModel(std::move(hintArgs)), Kind(std::move(kind)), Icon(std::move(icon)), CountIcon(std::move(countIcon)),
          CountText(std::move(countText))
    {
    }
    std::string Kind;
    std::string Icon;
    std::optional<std::string> CountIcon;
    std::string CountText;
};
} // namespace ResourceBoosterCardFrontSideTypes

namespace BoosterCardFrontSideTypes {
// Cards of something the player collects: its name with the count, its icon, and whether the cards made an
// upgrade possible (the front then shows its mark).
class CardModel : public BaseModel {
public:
    CardModel(std::string name, std::string icon, bool isShowNotification, CommonHintTypes::DefaultArgs hintArgs)
        : BaseModel(std::move(hintArgs)), Name(std::move(name)), Icon(std::move(icon)),
          IsShowNotification(isShowNotification)
    {
    }
    std::string Name;
    std::string Icon;
    bool IsShowNotification;
};
} // namespace BoosterCardFrontSideTypes

namespace PetStarBoosterCardFrontSideTypes {
// Cards of a pet's stars.
class Model final : public BoosterCardFrontSideTypes::CardModel {
public:
    using CardModel::CardModel;
};
} // namespace PetStarBoosterCardFrontSideTypes

namespace PetSkillBoosterCardFrontSideTypes {
// Cards of a pet's ability or passive, with the pet's avatar beside the ability's icon.
class Model final : public BoosterCardFrontSideTypes::CardModel {
public:
    Model(std::string name, std::string icon, std::string petAvatar, bool isShowNotification,
          CommonHintTypes::DefaultArgs hintArgs)
        : CardModel(std::move(name), std::move(icon), isShowNotification, std::move(hintArgs)),
          PetAvatar(std::move(petAvatar))
    {
    }
    std::string PetAvatar;
};
} // namespace PetSkillBoosterCardFrontSideTypes

namespace OnyraSkillBoosterCardFrontSideTypes {
// Cards of a special (hero) card.
class Model final : public BoosterCardFrontSideTypes::CardModel {
public:
    using CardModel::CardModel;
};
} // namespace OnyraSkillBoosterCardFrontSideTypes

namespace BoosterActivationDialogTypes {
// A card of the booster dialog is closed until the server's answer to its opening, then face up.
enum class BoosterCardState : int { Unset = 0, IdleClosed = 1, Waiting = 2, Opening = 3, IdleOpened = 4 };

// One card of the booster dialog: its back always, its front once its reward is collected.
class BoosterCardModel {
public:
    BoosterCardModel() = default;
    BoosterCardModel(BoosterCardState state, int id, std::string kind, BoosterCardBackSideTypes::Model backSide,
                     std::shared_ptr<const IBoosterCardFrontSideModel> frontSide,
                     std::optional<std::string> description)
        : State(state), Id(id), Kind(std::move(kind)), BackSide(std::move(backSide)), FrontSide(std::move(frontSide)),
          Description(std::move(description))
    {
    }
    BoosterCardState State = BoosterCardState::Unset;
    int Id = 0;
    std::string Kind;
    BoosterCardBackSideTypes::Model BackSide;
    std::shared_ptr<const IBoosterCardFrontSideModel> FrontSide;
    // The reward's text, for debugging.
    std::optional<std::string> Description;
};
} // namespace BoosterActivationDialogTypes

} // namespace Game::Elements
