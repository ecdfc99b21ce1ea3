#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Game/Presentation/Battle/IBattleUIModeController.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/UI/Framework/Modes/BattleUIMode.h"

namespace Game::Presentation {

class BattlePerformer;
class SkillCardsPanel;

// The main UI's battle mode: the overlay in battle mode with the mana bar and the card row of the battle's
// special-card deck, the world paused while a dialog shows, the boss panel for the performer. One instance
// serves every battle; `Install` puts it on the UI modes.
//
// Nothing it hands out reaches into a battle that may be gone: the deck's mana and energies reach the views
// as mirrored values that stop following at deactivation, and the row's cast, result and pause calls hold a
// weak handle on the performer (gone: nothing is cast).
class BattleUIModeController final : public AbstractUIModeController<BattleModeActivationArgs>,
                                     public IBattleUIModeController {
public:
    using ActivationArgs = BattleModeActivationArgs;
    static constexpr int WorldGroupId = 1;
    static constexpr int WorldUltimaGroupId = 2;

    BattleUIModeController();
    ~BattleUIModeController() override;

    // Makes the one mode and installs it; the answer is the installed mode.
    static std::shared_ptr<BattleUIModeController> Install();
    // The performer's way to its mode: the installed battle mode made current, or null without one.
    static IBattleUIModeController* ActivateFor(BattlePerformer& performer);

    BossPanel* InitAndDisplayBossPanel(const std::string& kind, int level, const Engine::ReactiveProperty<int>& health,
                                       int maxHealth, const Engine::ReactiveProperty<int>& endurance,
                                       int maxEndurance) override;
    void ClearAndHideBossPanel() override;

    // The pre-battle card row for these arguments: the player's ready cards, a tap shows the card's hint.
    static void prebattle_refreshCards(const BattleUI::PreBattleArgs& args);
    // The same row on a given overlay's panel (none: nothing to fill).
    static void RefreshPrebattleCards(const BattleUI::PreBattleArgs& args, SkillCardsPanel* panel);

    // Whether the dialog rule holds the world paused now.
    bool IsWorldPausedByDialogs() const { return worldPausedByDialogs; }

protected:
    void InternalActivate(const ActivationArgs& args) override;
    void InternalDeactivate() override;

private:
    class Activation;

    void ApplyWorldPauseRule();
    void RefreshNotCards();
    void RefreshCards();

    // The current battle's state; none while inactive.
    std::shared_ptr<Activation> activation;
    bool worldPausedByDialogs = false;
    Engine::CompositeDisposable bossMirrors;
};

} // namespace Game::Presentation
