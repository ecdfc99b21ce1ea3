#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"
#include "game_proto.base_card.pb.h"

namespace Game::ProgressbarDelimiters {

// The ticks drawn over a progress bar.
struct Model {
    int DelimitersCount = 0;
};

} // namespace Game::ProgressbarDelimiters

namespace Game::CardView {

enum class StateType : int { Locked = 0, Unlocked = 1 };
enum class DisplayOpenPossibleMode : int { Nearly = 0, Fully = 1 };

// How a locked card looks.
struct LockedStateModel {
    LockedStateModel(std::optional<CardView::DisplayOpenPossibleMode> displayOpenPossibleMode, bool darkIcon,
                     bool displayLock)
        : DisplayOpenPossibleMode(displayOpenPossibleMode), DarkIcon(darkIcon), DisplayLock(displayLock)
    {
    }

    bool DisplayOpenPossible() const { return DisplayOpenPossibleMode.has_value(); }

    std::optional<CardView::DisplayOpenPossibleMode> DisplayOpenPossibleMode;
    bool DarkIcon;
    bool DisplayLock;
};

// The display data of one card tile (a pet's stars card, an ability, a passive, a special card), shared by
// every card list of the interface. An immutable value: the constructor stores its seventeen fields as given.
// The observables are held, so a model keeps what it shows alive (a pet's level stays readable after the pet
// has left the player's list).
class Model {
public:
    using IntRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;
    using OptionalIntRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<std::optional<int>>>;
    // Seconds until the progress is full, counted from the given value (none: the current one).
    using TimeToFull = std::function<double(std::optional<int>)>;
    using UpgradeCheck = std::function<BaseCard::UpgradeResult()>;

    // An empty card of no type, without observables: what a tile holds before its first display.
    Model()
        : Model(PBaseCardType_Unset, std::nullopt, std::string(), std::nullopt, std::string(), nullptr, nullptr,
                nullptr, std::nullopt, std::nullopt, std::nullopt, false, false, std::nullopt, nullptr, nullptr, false)
    {
    }

    Model(PBaseCardType cardType, std::optional<std::string> characterKind, std::string kind, std::optional<int> slotId,
          std::string icon, IntRP level, OptionalIntRP stars, OptionalIntRP notifications,
          std::optional<LockedStateModel> lockedState, std::optional<Game::SimpleProgressbarView::Model> progress,
          std::optional<Game::ProgressbarDelimiters::Model> progressbarDelimiters, bool displayProgressCardsIcon,
          bool isHealButtonSupported, std::optional<std::string> overrideHealButtonIcon,
          TimeToFull calcTimeToFullProgress, UpgradeCheck calcUpgradeResult, bool isShowIconBlackout)
        : CardType(cardType), CharacterKind(std::move(characterKind)), Kind(std::move(kind)), SlotId(slotId),
          Icon(std::move(icon)), Level(std::move(level)), Stars(std::move(stars)),
          Notifications(std::move(notifications)), LockedState(std::move(lockedState)), Progress(std::move(progress)),
          ProgressbarDelimiters(progressbarDelimiters), DisplayProgressCardsIcon(displayProgressCardsIcon),
          IsHealButtonSupported(isHealButtonSupported), OverrideHealButtonIcon(std::move(overrideHealButtonIcon)),
          CalcTimeToFullProgress(std::move(calcTimeToFullProgress)), CalcUpgradeResult(std::move(calcUpgradeResult)),
          IsShowIconBlackout(isShowIconBlackout)
    {
    }

    CardView::StateType StateType() const
    {
        return LockedState ? CardView::StateType::Locked : CardView::StateType::Unlocked;
    }

    PBaseCardType CardType;
    std::optional<std::string> CharacterKind;
    std::string Kind;
    std::optional<int> SlotId;
    std::string Icon;
    IntRP Level;
    OptionalIntRP Stars;
    OptionalIntRP Notifications;
    std::optional<LockedStateModel> LockedState;
    std::optional<Game::SimpleProgressbarView::Model> Progress;
    std::optional<Game::ProgressbarDelimiters::Model> ProgressbarDelimiters;
    bool DisplayProgressCardsIcon;
    bool IsHealButtonSupported;
    std::optional<std::string> OverrideHealButtonIcon;
    TimeToFull CalcTimeToFullProgress;
    UpgradeCheck CalcUpgradeResult;
    bool IsShowIconBlackout;
};

} // namespace Game::CardView
