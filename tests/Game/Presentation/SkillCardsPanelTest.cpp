/*
 * Tests the row of skill cards, whose cards belong to pooled effects and are lent to the row while
 * it shows. Showing a row loads an effect for each card, puts the card in a container and gives it
 * the model, and closing returns card and effect. Since effects take frames to load, a second
 * showing or a close can overtake the first, and the tests check that nothing stays lent. The rest
 * covers when a tap casts, when a spent card leaves, how the row scrolls and which functions its
 * model demands. The battle's result, the pause and each card's energy live in the fixture, so a
 * test can change them under a shown row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Timeline/Director.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Playables/CastEffects/OnyraCardEffectPool.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/Overlay/SkillCardsPanel.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "OverlayTestSupport.h"
#include "Support/LogCapture.h"

namespace {

using Game::BattleLogic::BattleResult;
using Game::Playables::OnyraCardEffect;
using Game::Playables::SkillCard;
using Game::Presentation::SkillCardsPanel;
using ::testing::ElementsAre;

// The shipped row over test effects of one kind whose card has no parts of its own; the effects take frames
// to load. Cards cost no mana and hold 100 energy a charge.
class SkillCardsPanelTest : public TestSupport::OverlayTest {
protected:
    void SetUp() override
    {
        OverlayTest::SetUp();
        Game::Playables::RegisterPlayables(*runtime);
        panel = &Make<SkillCardsPanel>("SkillCardsPanel");
        // Set only after the row has been made. It is optional so that it can begin after the base
        // SetUp and end before the base TearDown.
        effects.emplace(std::filesystem::path(HM_TEST_FIXTURES_DIR) / "playables");
    }
    void TearDown() override
    {
        effects.reset();
        OverlayTest::TearDown();
    }
    SkillCard::ModelPtr Card(int index, int energyNow)
    {
        // Kept so that a test can change the energy of a card already shown. The index counts the
        // cards made in the whole test, not places in the row, so energies[0] is the first card of
        // the first row built.
        energies.push_back(std::make_shared<Engine::ReactiveProperty<int>>(energyNow));
        return std::make_shared<SkillCard::Model>(
            index, "oc_test", 0, mana, manaMax,
            Game::SimpleProgressbarView::Model(energies.back(), std::make_shared<Engine::ReactiveProperty<int>>(300),
                                               nullptr, {}),
            100, 3, true, info);
    }
    std::vector<SkillCard::ModelPtr> Cards(int count, int energyNow = 300)
    {
        std::vector<SkillCard::ModelPtr> cards;
        for (int i = 0; i < count; ++i) cards.push_back(Card(i, energyNow));
        return cards;
    }
    SkillCardsPanel::ModelPtr RowOf(std::vector<SkillCard::ModelPtr> cards, bool disabled = false, bool pre = false)
    {
        return std::make_shared<SkillCardsPanel::Model>(
            std::move(cards),
            [this](OnyraCardEffect& effect) {
                casts.push_back(&effect);
                return true;
            },
            [this] { return result; }, disabled, [this] { return paused; }, pre);
    }
    // The frames let the effects load. Without them the row would be checked while its run still
    // waits.
    void Settle()
    {
        for (int i = 0; i < 30; ++i) Frame();
    }
    // Pass false for isNew to refresh a row within the same showing, which keeps what was done to
    // its cards. True begins a new one.
    void Show(SkillCardsPanel::ModelPtr row, bool isNew = true)
    {
        panel->InitAndDisplay(std::move(row), isNew).Forget();
        Settle();
    }
    // Effects of the pool whose cards got a button of their own, so that their enabled state shows.
    void PoolEffectsWithButtons(int count)
    {
        std::vector<Engine::Ref<OnyraCardEffect>> got;
        // All are taken before the first is released. Releasing inside the loop would let the pool
        // hand out the same effect again, and fewer cards would get a button.
        for (int i = 0; i < count; ++i) {
            auto task = Pool().Get("oc_test");
            for (int f = 0; f < 30 && !task.IsCompleted(); ++f) Frame();
            got.push_back(task.GetResult());
            got.back()->GetSkillCard()->GetGameObject().AddComponent<Engine::Button>();
        }
        for (const auto& effect : got) Pool().Release(*effect);
    }
    static std::vector<std::string> Keys(const SkillCardsPanel& row)
    {
        std::vector<std::string> keys;
        for (SkillCard* card : row.SkillCards()) keys.push_back(card->CurrentModel()->ObjectKey);
        return keys;
    }
    static Game::Playables::OnyraCardEffectPool& Pool() { return SkillCardsPanel::OnyraCardEffectPool(); }
    // Raises the click event directly and so goes past the button. Whether a tap casts is then
    // decided by the row alone, not by an enabled state.
    static void Tap(SkillCard& card) { card.Clicked().Raise(card, SkillCard::EventArgs{&card, card.CurrentModel()}); }
    // Searches only effects in use, so it throws once the card's effect has gone back. Get the
    // effect before closing the row.
    OnyraCardEffect& EffectOf(SkillCard& card) const
    {
        for (const auto& [kind, effect] : Pool().InUseEffects())
            if (effect->GetSkillCard() == &card) return *effect;
        throw std::runtime_error("no effect lends this card");
    }

    SkillCardsPanel* panel = nullptr;
    std::optional<TestSupport::ScopedResourcesRoot> effects;
    std::shared_ptr<Engine::ReactiveProperty<float>> mana = std::make_shared<Engine::ReactiveProperty<float>>(0.0f);
    std::shared_ptr<Engine::ReactiveProperty<int>> manaMax = std::make_shared<Engine::ReactiveProperty<int>>(100);
    std::shared_ptr<Engine::ReactiveProperty<bool>> info = std::make_shared<Engine::ReactiveProperty<bool>>(false);
    std::vector<std::shared_ptr<Engine::ReactiveProperty<int>>> energies;
    std::vector<OnyraCardEffect*> casts;
    BattleResult result = BattleResult::None;
    bool paused = false;
};

TEST_F(SkillCardsPanelTest, CardsAreLentIntoContainersOfTheRowAndGoBackWithTheirEffectsAtTheClose)
{
    Show(RowOf(Cards(2)));
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    EXPECT_THAT(Keys(*panel), ElementsAre("i=0_kind=oc_test", "i=1_kind=oc_test"));
    ASSERT_EQ(panel->cardsContainer->ChildCount(), 2u);
    // Each card sits in a container of its own below the shared one, and leaving the row hides
    // that container rather than the card.
    for (SkillCard* card : panel->SkillCards()) {
        EXPECT_EQ(card->GetTransform().Parent()->GetGameObject().Name(), "cardContainer");
        EXPECT_EQ(card->GetTransform().Parent()->Parent(), panel->cardsContainer.Get());
    }
    EXPECT_EQ(Pool().InUseEffects().size(), 2u);
    SkillCard* first = panel->SkillCards().front();
    OnyraCardEffect& effect = EffectOf(*first);

    // The same keys again reuse the shown cards, refreshed with the new models.
    Show(RowOf(Cards(2, 100)), false);
    // The key is made of index and kind, so new models with the same two land on the same card.
    // The energy of 100 shows that the model was exchanged, and the pool still has just two
    // effects out.
    EXPECT_EQ(panel->SkillCards().front(), first);
    EXPECT_EQ(first->CurrentModel()->EnergyProgress.Progress.Cur(), 100);
    EXPECT_EQ(Pool().InUseEffects().size(), 2u);

    panel->CloseAndHide();
    Frame();
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->CurModel(), nullptr);
    EXPECT_TRUE(panel->SkillCards().empty());
    // The card is back below its own effect, so the pool holds complete effects that the next row
    // can use.
    EXPECT_EQ(first->GetTransform().Parent(), &effect.GetTransform());
    EXPECT_EQ(panel->cardsContainer->ChildCount(), 0u);
    EXPECT_TRUE(Pool().InUseEffects().empty());
    EXPECT_EQ(Pool().FreeEffects().size(), 2u);
}

// Each test starts with nothing loaded, so that the first run waits for its effect.
TEST_F(SkillCardsPanelTest, ARunOvertakenByAnotherGivesBackTheEffectItWaitedForAndOnlyTheLaterShows)
{
    TestSupport::LogCapture logs;
    panel->InitAndDisplay(RowOf(Cards(1)), true).Forget();
    // The first run is still waiting for its effect when this one starts. When it goes on it finds
    // that it is no longer the current run, warns and stops.
    panel->InitAndDisplay(RowOf({Card(5, 300), Card(6, 300)}), true).Forget();
    Settle();
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "stop because diff id's"));
    EXPECT_THAT(Keys(*panel), ElementsAre("i=5_kind=oc_test", "i=6_kind=oc_test"));
    // One effect was asked for by the first run and two by the second. Two in use, not three,
    // means that the first was returned.
    EXPECT_EQ(Pool().InUseEffects().size(), 2u) << "the first run's effect went back";
    for (SkillCard* card : panel->SkillCards()) EXPECT_NO_THROW(EffectOf(*card));
}

TEST_F(SkillCardsPanelTest, ARunOvertakenByACloseGivesBackTheEffectItWaitedForAndTheRowStaysClosed)
{
    TestSupport::LogCapture logs;
    panel->InitAndDisplay(RowOf(Cards(1)), true).Forget();
    // A close overtakes a waiting run just as a new showing does. Otherwise the load would finish
    // later and put a card into a closed row.
    panel->CloseAndHide();
    Settle();
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "stop because diff id's"));
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->CurModel(), nullptr);
    EXPECT_TRUE(Pool().InUseEffects().empty());
    EXPECT_EQ(panel->cardsContainer->ChildCount(), 0u);
}

TEST_F(SkillCardsPanelTest, ATapCastsOnlyACardWithAChargeWhileTheBattleRunsAndAPausedTapOnlyHints)
{
    struct Case {
        const char* name;
        bool paused;
        bool ignorePaused;
        BattleResult result;
        bool playing;
        int energy;
        bool casts;
    };
    // One charge is 100, so 100 and 99 lie on either side of the limit. The later cases have
    // energy to spare, so only the pause, the result or the playing effect can stop the cast.
    const Case cases[] = {
        {"a charge", false, false, BattleResult::None, false, 100, true},
        {"less than a charge", false, false, BattleResult::None, false, 99, false},
        {"paused", true, false, BattleResult::None, false, 300, false},
        {"paused but ignored", true, true, BattleResult::None, false, 300, true},
        {"a result", false, false, BattleResult::Win, false, 300, false},
        {"its effect playing", false, false, BattleResult::None, true, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(RowOf({Card(0, c.energy)}));
        SkillCard& card = *panel->SkillCards().front();
        OnyraCardEffect& effect = EffectOf(card);
        if (c.playing) {
            effect.Play(std::make_shared<Game::Playables::ShootArgs>());
            // Play alone is not relied on. The tick in the effect's own group brings the director
            // to the playing state that the case needs.
            Game::TickableManagerSingleton::Component()
                .GetOrCreateGroup(OnyraCardEffect::TickableGroupID)
                .SimpleTick(0.02f);
            ASSERT_EQ(effect.TotalPlayableDirector_State(), Engine::PlayState::Playing);
        }
        panel->SetIsIgnoreBattlePaused(c.ignorePaused);
        paused = c.paused;
        result = c.result;
        casts.clear();
        Tap(card);
        EXPECT_EQ(casts.size(), c.casts ? 1u : 0u);
        if (c.casts) {
            EXPECT_EQ(casts.front(), &effect);
        }
        // Stopped before the close, so that the effect does not return to the pool still playing.
        if (c.playing) effect.totalPlayableDirector->Stop();
        panel->CloseAndHide();
        // Closing clears the flag, so ignoring the pause has to be asked for again at each
        // showing.
        EXPECT_FALSE(panel->IsIgnoreBattlePaused());
        paused = false;
        result = BattleResult::None;
    }
}

TEST_F(SkillCardsPanelTest, ACardLeftWithoutAChargeLeavesTheRowAtItsEffectsEndAndTheLastTellsAllAreDischarged)
{
    Show(RowOf(Cards(2, 100)));
    int discharged = 0;
    const Engine::Subscription heard = panel->AllCardsDischarged().Subscribe([&](SkillCardsPanel&) { ++discharged; });
    SkillCard& first = *panel->SkillCards()[0];
    SkillCard& second = *panel->SkillCards()[1];

    // The end of the effect is reported by hand. At 100 the card stays, at 40 it is below a charge
    // and its container is hidden.
    first.OnUITimelineCompleted();
    EXPECT_TRUE(first.GetTransform().Parent()->GetGameObject().ActiveSelf()) << "still a charge";
    energies[0]->SetValue(40);
    first.OnUITimelineCompleted();
    EXPECT_FALSE(first.GetTransform().Parent()->GetGameObject().ActiveSelf());
    // Nothing is told yet, because the second card still has its 100. Only when that one ends at 0
    // does the event come, and just once.
    EXPECT_EQ(discharged, 0);
    energies[1]->SetValue(0);
    second.OnUITimelineCompleted();
    EXPECT_FALSE(second.GetTransform().Parent()->GetGameObject().ActiveSelf());
    EXPECT_EQ(discharged, 1);
}

TEST_F(SkillCardsPanelTest, TheRowIsCentredUntilItOverflowsAndAPreBattleRowOfMoreThanSixStartsScrolled)
{
    struct Case {
        const char* name;
        bool pre;
        int cards;
        float pivotX;
        float x;
    };
    // Six cards before a battle and four within it are the most that stay centred with a pivot of
    // 0.5. One more moves the pivot to the left edge, and only the row before a battle then starts
    // at -400.
    const Case cases[] = {
        {"pre-battle 6", true, 6, 0.5f, 0.0f},
        {"pre-battle 7", true, 7, 0.0f, -400.0f},
        {"battle 4", false, 4, 0.5f, 0.0f},
        {"battle 5", false, 5, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(RowOf(Cards(c.cards), false, c.pre));
        Engine::RectTransform& content = *panel->scrollRect->Content();
        // An x that no case expects and a y that must survive, since the reset may move the
        // content only sideways.
        content.SetAnchoredPosition({123.0f, 7.0f});
        panel->ResetScrollTo0();
        EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 7.0f);
        EXPECT_FLOAT_EQ(content.Pivot().x, c.pivotX);
        EXPECT_FLOAT_EQ(content.AnchoredPosition().x, c.x);
        panel->ResetScrollTo0(0.25f);
        // A factor that is passed in decides the position by itself: -300 in each case, whatever
        // the pivot, the number of cards or the phase.
        EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -300.0f) << "a battle phase's factor";
        panel->CloseAndHide();
    }
    TestSupport::LogCapture logs;
    // The last close left the row without a model, so the reset can only warn and return.
    panel->ResetScrollTo0();
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "stop, null model"));
}

TEST_F(SkillCardsPanelTest, ACardJoiningTheRowIsEnabledUnlessTheRowIsDisabledAndADisableWithinAShowingStays)
{
    // Without a button of its own a card's enabled state could not be read. A single effect in the
    // pool also makes sure that both showings use the same card.
    PoolEffectsWithButtons(1);
    Show(RowOf(Cards(1), true));
    SkillCard* card = panel->SkillCards().front();
    ASSERT_NE(card->Button(), nullptr);
    EXPECT_FALSE(card->Button()->IsInteractable()) << "a disabled row";
    panel->CloseAndHide();

    Show(RowOf(Cards(1)));
    ASSERT_EQ(panel->SkillCards().front(), card) << "the pooled effect's card again";
    // The card went back disabled by the row before it, so joining has to enable it actively and
    // not just leave it alone.
    EXPECT_TRUE(card->Button()->IsInteractable()) << "a card joining an enabled row";

    card->SetDisable(); // a tutorial's, within this showing
    // A refresh keeps cards that are already in the row as they are. Enabling them here would undo
    // the disable from outside.
    Show(RowOf(Cards(1)), false);
    EXPECT_FALSE(card->Button()->IsInteractable());
}

TEST_F(SkillCardsPanelTest, FunctionsHeldWeaklyCastNothingOnceTheirBattleIsGone)
{
    struct Battle {
        int casts = 0;
    };
    auto battle = std::make_shared<Battle>();
    const std::weak_ptr<Battle> weak = battle;
    using Model = SkillCardsPanel::Model;
    // The three functions hold the battle only weakly, so the shared pointer of the test stays the
    // sole owner and the reset below really destroys it.
    Show(std::make_shared<Model>(std::vector{Card(0, 300)},
                                 Model::CastWhileAlive(weak, [](Battle& b, OnyraCardEffect&) { return ++b.casts; }),
                                 Model::ResultWhileAlive(weak, [](Battle&) { return BattleResult::None; }), false,
                                 Model::PausedWhileAlive(weak, [](Battle&) { return false; }), false));
    SkillCard& card = *panel->SkillCards().front();
    Tap(card);
    EXPECT_EQ(battle->casts, 1);
    battle.reset();
    // The row still shows and still takes taps after its battle has gone. The cast then answers
    // false, and so does the pause query.
    EXPECT_NO_THROW(Tap(card));
    EXPECT_FALSE(panel->CurModel()->OnClickAction(EffectOf(card)));
    EXPECT_FALSE(panel->CurModel()->IsBattlePaused());
}

TEST_F(SkillCardsPanelTest, ARowNeedsItsCardsAndFunctionsAndACardOfNoChargeIsDischarged)
{
    const auto cast = [](OnyraCardEffect&) { return true; };
    const auto none = [] { return BattleResult::None; };
    using Model = SkillCardsPanel::Model;
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // Each case leaves out one argument and names the word that the exception has to contain. For
    // the cards the list itself is there, but it holds a null card.
    const Case cases[] = {
        {"cards", [&] { Model({nullptr}, cast, none, false, {}, false); }},
        {"onClickAction", [&] { Model({}, nullptr, none, false, {}, false); }},
        {"calcBattleResult", [&] { Model({}, cast, nullptr, false, {}, false); }},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            // Reached only if the model was accepted. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << c.name;
        } catch (const Game::ArgumentNullException& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.name));
        }
    }
    EXPECT_NO_THROW(Model({}, cast, none, false, {}, false)) << "a missing pause query is taken";

    struct Charge {
        int energy;
        int perCharge;
        bool discharged;
    };
    // 250 holds two charges and 100 exactly one, while 99 falls short. A charge size of 0 or below
    // counts as discharged even with 300 energy, so such a card cannot keep the row open.
    for (const Charge c : {Charge{250, 100, false}, Charge{100, 100, false}, Charge{99, 100, true},
                           Charge{300, 0, true}, Charge{300, -5, true}}) {
        SCOPED_TRACE(std::to_string(c.energy) + "/" + std::to_string(c.perCharge));
        const SkillCard::Model card(0, "oc_test", 0, mana, manaMax,
                                    Game::SimpleProgressbarView::Model(c.energy, 300, false, {}), c.perCharge, 3, true,
                                    info);
        EXPECT_EQ(SkillCardsPanel::IsCardDischarged(card), c.discharged);
    }
}

} // namespace
