/*
 * Teaches playing a special card in a running battle: it explains the mana bar, waits until the
 * mana covers the card's price, has the player tap the card and closes with a last message. The
 * battle is paused while a message is up and runs in between. Pause, EnableCards and IgnorePause
 * record each change they make to the battle, so that Release can undo exactly what is still held.
 * If the battle ends during one of the first two steps, that step releases everything and Steps
 * returns false.
 */
#include "Game/Tutorial/Lessons/TutorialOnyraCard.h"

#include <utility>

#include "Game/Tutorial/Lessons/LessonTargets.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Tutorial {

namespace {

const Logger& log()
{
    static Logger& logger = Logger::Create("Game/Tutorial/TutorialOnyraCard");
    return logger;
}

} // namespace

TutorialOnyraCard::TutorialOnyraCard(std::shared_ptr<Stage> stage)
    : TutorialScript("TutorialOnyraCard"), stage(std::move(stage))
{
}

void TutorialOnyraCard::SetBattle(BattleLogic::Battle* battle)
{
    stage->SetBattle(battle);
}

// Prefers the lesson's card and falls back to the first one; an empty hand gives no choice. The
// angle follows the card's place counted from one: the lesson card in first place gives -45, in
// second or third place 45.
std::optional<TutorialOnyraCard::Choice> TutorialOnyraCard::ChooseCard(const std::vector<Card>& cards)
{
    if (cards.empty()) return std::nullopt;
    int position = 0;
    const Card* chosen = nullptr;
    for (const Card& card : cards) {
        ++position;
        if (card.Kind == LessonCardKind) {
            chosen = &card;
            break;
        }
    }
    if (!chosen) {
        // After a search without a match the count equals the number of cards, which would give 45
        // for two or more; zero gives the fallback the -45 of a first card.
        position = 0;
        chosen = &cards.front();
    }
    return Choice{chosen->Kind, chosen->UsagePrice, position < 2 ? -45.0f : 45.0f};
}

Engine::Task<bool> TutorialOnyraCard::Steps()
{
    const bool explained = co_await ShowEnergyMessage();
    if (!explained) co_return false;
    const std::optional<Choice> card = co_await AwaitEnergy();
    if (!card) co_return false;
    co_await UseSpellMessage(*card);
    co_await ShowLastMessage();
    stage->HidePanel();
    co_return true;
}

void TutorialOnyraCard::OnDestroy()
{
    Release();
}

// Keeps the flag in step with the stage, because Release goes by the flag alone; pausing the stage
// directly would leave a pause that nobody lifts.
void TutorialOnyraCard::Pause(bool value)
{
    paused = value;
    stage->SetBattlePaused(value);
}

void TutorialOnyraCard::EnableCards(bool enabled)
{
    cardsDisabled = !enabled;
    stage->SetCardsEnabled(enabled);
}

void TutorialOnyraCard::IgnorePause(bool ignore)
{
    ignoringPause = ignore;
    stage->SetIgnoreBattlePaused(ignore);
}

// Each setter clears its own flag, so a second call, such as OnDestroy after an early stop,
// changes nothing.
void TutorialOnyraCard::Release()
{
    if (paused) Pause(false);
    if (cardsDisabled) EnableCards(true);
    if (ignoringPause) IgnorePause(false);
}

Engine::Task<bool> TutorialOnyraCard::ShowEnergyMessage()
{
    co_await WaitFrames(2);
    EnableCards(false);
    // The battle goes on meanwhile; the lesson's clock is the frames', not the paused group's.
    co_await Delay(2000);
    if (stage->IsBattleOver()) {
        log().LogWarning("the battle ended before the special card could be shown, the lesson stops");
        Release();
        co_return false;
    }
    Pause(true);
    Engine::Transform& bar = Required(stage->ManaBar(), "mana bar of the battle overlay");
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(EnergyKey), false, TutorialTypeBlock::Selection, &bar,
                                           TutorialAlignMessage::Top, 200.0f, 45.0f, true));
    co_await TapAnywhere(*stage);
    co_return true;
}

// The cards stay disabled from the previous step while the mana builds up, so it cannot be spent
// on a card before the lesson asks for it.
Engine::Task<std::optional<TutorialOnyraCard::Choice>> TutorialOnyraCard::AwaitEnergy()
{
    stage->HidePanel();
    Pause(false);
    const std::optional<Choice> card = ChooseCard(stage->Cards());
    if (!card) throw NullReferenceException("Not found skill card of the battle overlay");
    if (!stage->Mana()) throw NullReferenceException("Not found Battle.Onyra");
    const int price = card->UsagePrice;
    // Mana is read anew at each check. With a price of 5, a mana of 4.5 keeps waiting and 5 ends
    // the wait; a finished battle or missing mana ends it too, which is why the cause is tested
    // again below.
    co_await WaitUntil([this, price] {
        const std::optional<float> mana = stage->Mana();
        return stage->IsBattleOver() || !mana || *mana - static_cast<float>(price) >= 0.0f;
    });
    if (stage->IsBattleOver() || !stage->Mana()) {
        // Nothing to play the card in: the battle is given back and the battle start that awaits the lesson goes on.
        log().LogWarning("the battle ended before the mana covered the special card, the lesson stops");
        Release();
        co_return std::nullopt;
    }
    co_return card;
}

Engine::Task<void> TutorialOnyraCard::UseSpellMessage(const Choice& card)
{
    EnableCards(true);
    Pause(true);
    Engine::Transform& view = Required(stage->CardView(card.Kind), "skill card " + card.Kind);
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(UseKey), false, TutorialTypeBlock::Selection, &view,
                                           TutorialAlignMessage::Top, 200.0f, card.Angle, true));
    // The panel's own handler, subscribed when the card was made, plays the card before this one clears the flag.
    bool tapped = false;
    // The handler writes to a local of this coroutine, so the subscription is a local as well:
    // declared after the flag, it is destroyed before it.
    Engine::Subscription tap = stage->OnCardClicked(card.Kind, [this, &tapped] {
        IgnorePause(false);
        tapped = true;
    });
    IgnorePause(true);
    co_await WaitUntil([&tapped] { return tapped; });
}

Engine::Task<void> TutorialOnyraCard::ShowLastMessage()
{
    Pause(false);
    stage->HidePanel();
    // Lets the battle run on for two seconds after the card is played before it is paused again
    // for the closing message.
    co_await Delay(2000);
    Pause(true);
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(LastKey), false, TutorialTypeBlock::All, {},
                                           TutorialAlignMessage::Top, 330.0f, 45.0f, true));
    co_await TapAnywhere(*stage);
    Pause(false);
}

} // namespace Game::Tutorial
