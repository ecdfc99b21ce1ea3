#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/BattleForward.h"
#include "Game/Tutorial/Lessons/LessonStage.h"
#include "Game/Tutorial/TutorialScript.h"

namespace Game::Tutorial {

// The special cards, inside a running battle: the mana bar explained while the battle stands still, the battle
// run on with every card greyed until the team's mana covers the lesson's card, then that card played on a paused
// battle, and a last message. The battle runs unpaused after it, also when the lesson stops early.
class TutorialOnyraCard final : public TutorialScript {
public:
    // A card of the battle overlay's special-card panel, in panel order.
    struct Card {
        std::string Kind;
        int UsagePrice = 0;
    };

    class Stage : public LessonStage, public TapStage, public BattleClockStage {
    public:
        // The battle the lesson runs in; the calls below read it.
        virtual void SetBattle(BattleLogic::Battle* battle) = 0;
        // The player team's mana (its special-card deck's); none without a deck.
        virtual std::optional<float> Mana() = 0;
        // The battle has its result, or has been stopped or torn down.
        virtual bool IsBattleOver() = 0;
        virtual Engine::Transform* ManaBar() = 0;
        virtual std::vector<Card> Cards() = 0;
        // The first card view of that kind; null when there is none.
        virtual Engine::Transform* CardView(const std::string& kind) = 0;
        // The card's taps, after the panel's own handler (which plays the card).
        virtual Engine::Subscription OnCardClicked(const std::string& kind, LessonHandler handler) = 0;
        virtual void SetCardsEnabled(bool enabled) = 0;
        // The panel plays a tapped card although the battle is paused.
        virtual void SetIgnoreBattlePaused(bool ignore) = 0;
    };

    static constexpr const char* LessonCardKind = "oc_finish_him";
    static constexpr const char* EnergyKey = "tutorial_onyra_spell_energy_msg";
    static constexpr const char* UseKey = "tutorial_onyra_spell_use_msg";
    static constexpr const char* LastKey = "tutorial_onyra_spell_last_msg";

    explicit TutorialOnyraCard(std::shared_ptr<Stage> stage);

    void SetBattle(BattleLogic::Battle* battle);

    // The lesson's card: the first of its kind, else the first card; the arrow points at -45 degrees when that is
    // the panel's first card (or the kind is absent), else at 45. None without cards.
    struct Choice {
        std::string Kind;
        int UsagePrice = 0;
        float Angle = -45.0f;
    };
    static std::optional<Choice> ChooseCard(const std::vector<Card>& cards);

protected:
    Engine::Task<bool> Steps() override;
    void OnDestroy() override;

private:
    // False when the battle ended before the lesson's card could be played.
    Engine::Task<bool> ShowEnergyMessage();
    Engine::Task<std::optional<Choice>> AwaitEnergy();
    Engine::Task<void> UseSpellMessage(const Choice& card);
    Engine::Task<void> ShowLastMessage();
    void Pause(bool paused);
    void EnableCards(bool enabled);
    void IgnorePause(bool ignore);
    // Gives the battle back as it was: running, its cards enabled, the panel's pause rule restored.
    void Release();

    std::shared_ptr<Stage> stage;
    bool paused = false;
    bool cardsDisabled = false;
    bool ignoringPause = false;
};

} // namespace Game::Tutorial
