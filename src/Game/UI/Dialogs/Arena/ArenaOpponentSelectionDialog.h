/*
 * Declares the opponent dialog, the model it reads and the singleton that hosts it. The model is a
 * bundle of shared handles to live properties plus two callbacks, checked at construction, so the
 * dialog follows changes without copying the player's state. Callers open the dialog with a battle
 * delegate and CreateModel supplies the rest. Subscriptions are split by lifetime: one for the
 * time text, one set for the current rows and one for the button listeners.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Dialogs/Arena/ArenaMainDialog.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"

namespace Game::Dialogs {

namespace ArenaOpponentSelectionDialogTypes {
// The opponents, the day's attempts and the player's crystals, as the player model holds them.
class Model {
public:
    using DoubleRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<double>>;
    using IntRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;
    using UIntRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<std::uint32_t>>;
    using UsersRP =
        std::shared_ptr<const Engine::IReadOnlyReactiveProperty<std::shared_ptr<const PArenaUsersContainer>>>;

    // A missing reference is an ArgumentNullException naming it.
    Model(DoubleRP nowTimeRP, IntRP userCrystalsRP, int updateOpponentsPriceCrystals, UIntRP passedAttemptsRP,
          std::function<int()> remainingAttemptsFunc, std::uint32_t totalAttempts, DoubleRP newAttemptsTimeRP,
          UsersRP usersContainerRP, ArenaBattleClicked onBattleClicked);

    DoubleRP NowTimeRP;
    IntRP UserCrystalsRP;
    // A plain number taken when the model is built; unlike the crystals it does not change while
    // the dialog is open.
    int UpdateOpponentsPriceCrystals;
    UIntRP PassedAttemptsRP;
    // Called anew for each text update and each battle click, so the answer is current and not a
    // stored count.
    std::function<int()> RemainingAttemptsFunc;
    std::uint32_t TotalAttempts;
    DoubleRP NewAttemptsTimeRP;
    UsersRP UsersContainerRP;
    // Receives the opponent's id, and only after the team and attempts checks have passed.
    ArenaBattleClicked OnBattleClicked;
};
} // namespace ArenaOpponentSelectionDialogTypes

// The earlier form of the Attack tab, which no screen of the game opens: the opponents with a battle button each,
// the attempts, the crystals, an update button for new opponents and the attack team's editor. A row's battle
// button hands the opponent to the delegate at once and the dialog stays open.
class ArenaOpponentSelectionDialog final
    : public BaseGameDialog<std::shared_ptr<const ArenaOpponentSelectionDialogTypes::Model>> {
    using Base = BaseGameDialog<std::shared_ptr<const ArenaOpponentSelectionDialogTypes::Model>>;

public:
    using Model = ArenaOpponentSelectionDialogTypes::Model;

    // References to the layout's widgets, filled through GetParts. The buttons, the toggle and the
    // pool are tested before use, so one that is absent just loses its function. Buttons must be
    // set before OnInitialization, which is where their listeners are attached.
    struct Parts {
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Text> attemptsCountText;
        Engine::Ref<Engine::Text> attemptsTimeText;
        Engine::Ref<Engine::Text> userResourceCountText;
        Engine::Ref<Engine::Button> updateOpponentsButton;
        Engine::Ref<Engine::Text> updateOpponentsButtonText;
        Engine::Ref<Engine::Text> updateOpponentsPriceCountText;
        Engine::Ref<ArenaUserInfoPanelPool> userInfoPanelPool;
        Engine::Ref<Engine::Text> noUsersText;
        Engine::Ref<Engine::Button> teamSetupButton;
        Engine::Ref<Engine::Text> teamSetupButtonText;
        Engine::Ref<Engine::Toggle> debugShowDebugToggle;
    };
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return true; }

    using Base::Display;
    void Display(bool refresh) override;
    // Throws for any model; a caller with its own delegate uses the overload below.
    void Display(std::shared_ptr<const Model> model) override;
    void Display(ArenaBattleClicked onBattleClicked);
    static std::shared_ptr<const Model> CreateModel(const std::shared_ptr<Game::User>& user,
                                                    ArenaBattleClicked onBattleClicked);

    // Pass true to ask for new opponents, false to ask for them without regeneration. Either way
    // the current rows vanish at once.
    void GetArenaOpponents(bool isNeedOpponentsRegeneration);
    void RowBattle_Clicked(const std::string& userId);

protected:
    // No default can be made up, since a model needs a battle delegate from the caller.
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void PostDisplay(bool refresh) override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;

private:
    // The container is borrowed for the call. The text is used only when no row could be shown.
    void RefreshUsers(const PArenaUsersContainer* usersContainer, const std::optional<std::string>& overrideNoUsersStr);
    void SetRowsDebugPanels(bool value);

    Parts parts;
    Engine::Subscription attemptsTimeTextDisposable;
    // Two subscriptions for each shown row, replaced as a whole by RefreshUsers: five opponents
    // give ten entries.
    std::vector<Engine::Subscription> rows;
    // Listeners of the close, update and team buttons, kept from initialization to destruction.
    std::vector<Engine::Subscription> wiring;
    // True only during the base display started by the delegate overload.
    bool showing = false;
};

// Gives the dialog its single shared instance, reached through Component() by code that opens it.
class ArenaOpponentSelectionDialogSingleton final
    : public ComponentMonoSingleton<ArenaOpponentSelectionDialogSingleton, ArenaOpponentSelectionDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    // Adds this same singleton type to the target, so the copy is again a singleton and not a bare
    // dialog.
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<ArenaOpponentSelectionDialogSingleton>();
    }
};

} // namespace Game::Dialogs
