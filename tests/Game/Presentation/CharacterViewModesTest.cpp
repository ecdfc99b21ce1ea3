/*
 * Checks what a character view shows over its character in fight mode and in quest mode, and who
 * owns the status panels used for it. Each test makes a view through the fixture, switches a mode
 * on with hand-made arguments or with a fighter of a prepared battle, then reads the model of the
 * status panel or the counts of the panel pool. Game mode and user are global state that decides
 * whether mana is shown, so they are set before the mode is built and put back after each test.
 * Panels come from one shared pool, and its in-use count shows whether a mode gave its panel back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/GameConfig.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Overlay/FighterHint.h"
#include "Game/Presentation/Overlay/OverlayTypes.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/Presentation/Status/WorldCanvasCharacterStatusPool.h"
#include "Game/Presentation/Views/CharacterViewModes.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/Utils/Logger.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"
#include "CharacterViewFixture.h"
#include "OverlayTestSupport.h"
#include "StateIconsTestSupport.h"

namespace {

using Game::Presentation::BossPanel;
using Game::Presentation::WorldCanvasCharacterStatusPoolSingleton;
using Game::Presentation::CharacterStateIconTypes::StateBaseInfo;
using Game::Presentation::Views::FighterArgs;
using Game::Presentation::Views::FightMode;
using PresentationTest::CharacterView;
using ::testing::HasSubstr;

// Views made in code under the shipped status panel, a dictionary whose health-bar rows start at level 1 (50 a
// bar) and give 100 a bar from level 10, and a main camera.
class CharacterViewModesTest : public PresentationTest::CharacterViewFixture {
protected:
    // The base SetUp comes first because the registrations go to its runtime. The dictionary and
    // the main camera are in place before a test builds its first mode.
    void SetUp() override
    {
        CharacterViewFixture::SetUp();
        Game::Elements::ElementTypes::Register(runtime->Types());
        Game::Presentation::StatusTypes::Register(runtime->Types());
        PGameDictionary design;
        // Two rows are enough to tell levels apart: level 1 gives 50 a bar, level 12 falls to the
        // row of level 10 and gives 100, and level 0 lies below both.
        for (auto [level, capacity] : {std::pair{1, 50}, std::pair{10, 100}}) {
            auto* row = design.add_fightersstatuspanelinfoitems();
            row->set_level(level);
            row->set_divcapacity(capacity);
        }
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(design));
        Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>()->SetMainCamera(true);
    }
    // User and game mode outlive the fixture object, so they are reset here; otherwise the next
    // test would start with this one's stage or battle mode.
    void TearDown() override
    {
        Game::UserHolder::ResetUser();
        Game::GameConfig::SetGameMode(Game::GameMode::Default);
        CharacterViewFixture::TearDown();
    }
    // The prefix "en_" alone decides the side: the hint gets true for such a kind and the fighter
    // arguments get the opposite flag. Level 12 is the default so that the health bar uses the
    // upper dictionary row unless a test asks for another.
    FighterArgs Args(std::string kind, int level = 12, std::vector<StateBaseInfo> states = {})
    {
        // Each call makes a new property, so the 30 given to the hint and the 30 given to the
        // fighter arguments are separate objects. The copy kept in values holds each one alive
        // until the fixture goes.
        auto value = [this](int v) {
            values.push_back(std::make_shared<Engine::ReactiveProperty<int>>(v));
            return values.back();
        };
        auto hint = std::make_shared<Game::Widgets::CommonHintTypes::FighterArgs>(
            kind.starts_with("en_"), kind, level, 1, value(30), 5, 1, 3,
            Game::Widgets::CommonHintTypes::FighterArgs::States{}, nullptr);
        return FighterArgs(!kind.starts_with("en_"), level, value(30), 40, value(5), value(3), 5, value(2), 3,
                           std::make_shared<FighterArgs::States>(std::move(states)), hint, false, false, nullptr);
    }
    // Replaces the whole held user with one built from a minimal record, so nothing carries over
    // from a stage set earlier in the same test. The number is cast straight to the enum, which
    // lets a test give stages as plain integers.
    static void StageOfPlayer(int stage)
    {
        PUser record;
        record.mutable_userbase()->set_id("me");
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        record.set_stage(static_cast<PStage>(stage));
        Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
    }
    static Game::Presentation::WorldCanvasCharacterStatusPool& Panels()
    {
        return WorldCanvasCharacterStatusPoolSingleton::Component();
    }
    // Follows pointers from the view to its current model without a check, so the view must be in
    // fight mode with a status already shown. The reference points into that status and must not
    // be used after the view is destroyed.
    static const Game::Presentation::CharacterStatus::Model& ModelOf(const CharacterView& view)
    {
        return *view.FightMode()->Status()->characterStatus->CurrentModel();
    }

    // As a member this is set when the fixture is constructed, before SetUp runs, and it holds
    // until the fixture is destroyed.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
    std::vector<std::shared_ptr<Engine::ReactiveProperty<int>>> values;
};

// The cases pin both ways to get mana and the one exception. In the default mode stage 604 is
// still too early, 610 is enough, and having no user counts as no mana. A standalone battle shows
// mana even without a user, while the enemy gets none although both its mode and its stage would
// allow it.
TEST_F(CharacterViewModesTest, ManaShowsFromTheStageOfTheSpecialCardsOnOrInTheBattleModesButNeverOverAnEnemy)
{
    const struct {
        const char* kind;
        Game::GameMode mode;
        std::optional<int> stage;
        bool mana;
    } cases[] = {{"un_fox", Game::GameMode::Default, 600, false},
                 {"un_fox", Game::GameMode::Default, 604, false},
                 {"un_fox", Game::GameMode::Default, 610, true},
                 {"un_fox", Game::GameMode::Default, std::nullopt, false},
                 {"un_fox", Game::GameMode::StandaloneBattle, std::nullopt, true},
                 {"en_bandit", Game::GameMode::StandaloneBattle, 610, false}};
    for (const auto& [kind, mode, stage, mana] : cases) {
        SCOPED_TRACE(std::string(kind) + " " + std::to_string(static_cast<int>(mode)) + " " +
                     std::to_string(stage.value_or(-1)));
        Game::GameConfig::SetGameMode(mode);
        if (stage)
            StageOfPlayer(*stage);
        else
            Game::UserHolder::ResetUser();
        // Without an id the view is not registered in the container, so the passes of the loop
        // cannot collide over one.
        auto pet = Pet(std::nullopt);
        pet->ShowFightMode(Args(kind));
        ASSERT_TRUE(pet->InFightMode());
        const auto& model = ModelOf(*pet);
        EXPECT_EQ(model.ManaProgressbarModel.has_value(), mana);
        ASSERT_TRUE(model.HealthProgressbarModel.has_value());
        EXPECT_EQ(model.HealthProgressbarModel->SingleBarSize, 100); // level 12: the row of level 10
        EXPECT_TRUE(model.EnduranceProgressbarModel.has_value());
        EXPECT_EQ(pet->Status(), pet->FightMode()->Status());
        // Destroying the view returns its panel, which is why the count after the loop is zero and
        // not six.
        pet->Destroy();
    }
    EXPECT_EQ(Panels().InUseCount(), 0);
}

// Outside a paused battle a tap shows the hint only of a character made to show it on a tap; a kind the hints do
// not know is said and shows nothing.
TEST_F(CharacterViewModesTest, ATapShowsTheHintOnlyOfACharacterMadeToShowItOnATap)
{
    Game::Presentation::OverlayTypes::Register(runtime->Types());
    const auto made = Engine::ObjectTemplate::Load("UI/Battle/FighterHint");
    ASSERT_NE(made, nullptr);
    Engine::GameObject& hintObject = made->Instantiate();
    auto* hint = hintObject.GetComponent<Game::Presentation::FighterHint>();
    ASSERT_NE(hint, nullptr);
    TestSupport::OnScreen(*hint);
    // The singleton component goes on the instance held by this test, so the object whose active
    // state is read below is the one a tap brings up.
    hintObject.AddComponent<Game::Presentation::FighterHintSingleton>();
    const struct {
        const char* kind;
        bool showInfoOnTap;
        bool shown;
        const char* error;
    } cases[] = {{"un_fox", true, true, nullptr},
                 {"un_fox", false, false, nullptr},
                 {"zz_crate", true, false, "stop, unexpected kind='zz_crate'"}};
    for (const auto& [kind, showInfoOnTap, shown, error] : cases) {
        SCOPED_TRACE(std::string(kind) + (showInfoOnTap ? " shows on a tap" : " shows nothing"));
        // The first case leaves the hint on the screen, so it is hidden again here; without this
        // the second case would find it active and fail.
        hint->Hide(false);
        TestSupport::LogCapture log;
        FighterArgs args = Args(kind);
        args.ShowInfoOnTap = showInfoOnTap;
        auto pet = Pet(std::nullopt);
        pet->ShowFightMode(args);
        pet->Tapped().Raise(*pet);
        EXPECT_EQ(hintObject.ActiveSelf(), shown);
        if (error)
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, error));
        else
            EXPECT_FALSE(log.Contains(Engine::LogType::Error, "unexpected kind"));
        pet->Destroy();
        pet->Tapped().Raise(*pet); // a destroyed mode hears no more taps
    }
}

// The bar depends on the maximum alone: 0 and -1 give none, and 1 is the smallest value that gives
// one. A fighter without endurance is a normal case, so no error may be logged for it either.
TEST_F(CharacterViewModesTest, AFighterWithoutEnduranceShowsNoEnduranceBar)
{
    const struct {
        int maxEndurance;
        bool bar;
    } cases[] = {{0, false}, {-1, false}, {1, true}, {5, true}};
    for (const auto& [maxEndurance, bar] : cases) {
        SCOPED_TRACE(maxEndurance);
        TestSupport::LogCapture log;
        FighterArgs args = Args("un_fox");
        args.MaxEndurance = maxEndurance;
        auto pet = Pet(std::nullopt);
        pet->ShowFightMode(args);
        ASSERT_TRUE(pet->InFightMode());
        EXPECT_EQ(ModelOf(*pet).EnduranceProgressbarModel.has_value(), bar);
        EXPECT_FALSE(log.Contains(Engine::LogType::Error, ""));
        pet->Destroy();
    }
}

// The status of a battle fighter follows its live values; its mana in whole units.
TEST_F(CharacterViewModesTest, ABattleFighterShowsItsLiveValues)
{
    // In this mode mana is shown without a user, so the test needs no stage.
    Game::GameConfig::SetGameMode(Game::GameMode::StandaloneBattle);
    TestSupport::BattleFixtures fixtures;
    TestSupport::PreparedBattle battle(
        fixtures.Config({fixtures.Fighter("melee", 1, {1, 1})}, {fixtures.Fighter("enemy_melee", 2, {5, 5})}, 5));
    Game::BattleLogic::CFighter& fighter = battle.Fighter(1);
    auto pet = Pet(1);
    // The cast picks the overload that takes a battle fighter, so the status is bound to the
    // fighter itself and not to a set of prepared arguments.
    pet->ShowFightMode(static_cast<const Game::BattleLogic::Fighter&>(fighter));
    ASSERT_TRUE(pet->InFightMode());
    const auto& model = ModelOf(*pet);
    EXPECT_EQ(model.HealthProgressbarModel->CurValue->Value(), fighter.Health());
    EXPECT_EQ(model.HealthProgressbarModel->MaxValue, fighter.MaxHealth);
    ASSERT_TRUE(model.ManaProgressbarModel.has_value());
    // The mode is not shown again after this call, so the new value can reach the model only
    // through the live property. The fraction is cut off, not rounded: a capacity of 1.75 would
    // show as 1.
    fighter.AddMana(1.75f, false);
    EXPECT_EQ(model.ManaProgressbarModel->CurValue->Value(), static_cast<int>(fighter.ManaCapacity()));
    EXPECT_EQ(model.EnduranceProgressbarModel->CurValue->Value(), fighter.Endurance());
}

// The boss panel has to be displayed and handed to the view before the fight mode is built,
// because the first states are placed during the build. They go to one place only: with a boss
// panel the character's own status stays empty, and without one the icon lands on the character.
TEST_F(CharacterViewModesTest, ABossShowingOnTheBossPanelGetsItsFirstStatesThere)
{
    auto boss = Pet();
    auto* panel = Engine::GameObject::Create("BossPanel")->AddComponent<BossPanel>();
    panel->stateIconsPanel = TestSupport::MakeStateIconsPanel(panel->GetTransform());
    panel->InitAndDisplay(BossPanel::Model("toxic_boss", 3, {}, {}));
    boss->SetBossPanel(panel);
    boss->ShowFightMode(Args("en_toxic_boss", 3, {StateBaseInfo("poison", std::make_shared<int>(1))}));
    EXPECT_EQ(panel->StateIcons().size(), 1u);
    EXPECT_TRUE(boss->FightMode()->Status()->characterStatus->StateIcons().empty());

    // The boss still holds the default id 4 in the container, so the second view needs another id;
    // a duplicate would throw.
    auto pet = Pet(5);
    pet->ShowFightMode(Args("un_fox", 3, {StateBaseInfo("stun", std::make_shared<int>(2))}));
    EXPECT_EQ(pet->FightMode()->Status()->characterStatus->StateIcons().size(), 1u);
}

// Two kinds of hiding are kept apart. HideFightMode marks the mode itself hidden, and activating
// the view again does not undo that; deactivating the view only takes the panel off the screen and
// leaves the mark unset. The next ShowFightMode clears the mark and brings back the same panel.
TEST_F(CharacterViewModesTest, AHiddenFightModeStaysHiddenThroughDeactivationUntilShownAgain)
{
    auto pet = Pet();
    pet->ShowFightMode(Args("un_fox"));
    auto* panel = pet->FightMode()->Status();
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    pet->HideFightMode();
    pet->Deactivate();
    pet->Activate();
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(pet->FightMode()->IsHidden());
    pet->ShowFightMode(Args("un_other", 1)); // an existing mode is shown, not rebuilt
    EXPECT_EQ(pet->FightMode()->Status(), panel);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    // The second call asked for level 1, which would give 50 a bar; 100 proves that the model
    // built for level 12 is kept and the new arguments are not applied.
    EXPECT_EQ(ModelOf(*pet).HealthProgressbarModel->SingleBarSize, 100);

    pet->Deactivate(); // hides the panel without marking the mode hidden
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(pet->FightMode()->IsHidden());
}

// The two refusals differ. Empty arguments are logged as an error and the call returns, while an
// inactive view makes the call throw. Neither may leave a half-built mode behind, so InFightMode
// is checked after both.
TEST_F(CharacterViewModesTest, WithoutArgumentsOrOnAHiddenViewNoFightModeIsBuilt)
{
    auto pet = Pet();
    {
        TestSupport::LogCapture log;
        pet->ShowFightMode(std::optional<FighterArgs>());
        EXPECT_THAT(log.Messages(Engine::LogType::Error), ::testing::Contains(HasSubstr("null fighterArgs")));
    }
    EXPECT_FALSE(pet->InFightMode());
    pet->Deactivate();
    EXPECT_THROW(pet->ShowFightMode(Args("un_fox")), Game::Logger::AssertException);
    EXPECT_FALSE(pet->InFightMode());
}

// A level the dictionary has no row for fails the build: the panel it took goes back and no mode is left.
TEST_F(CharacterViewModesTest, AFailedFightModeBuildGivesItsPanelBack)
{
    auto pet = Pet();
    // Level 0 is below the lowest row. One free panel and none in use afterwards show that a panel
    // had been taken before the build failed and was then returned.
    EXPECT_ANY_THROW(pet->ShowFightMode(Args("un_fox", 0)));
    EXPECT_FALSE(pet->InFightMode());
    EXPECT_EQ(Panels().InUseCount(), 0);
    EXPECT_EQ(Panels().FreeCount(), 1);
    // The same view must still be able to build a mode after the failure, this time with a level
    // that has a row.
    pet->ShowFightMode(Args("un_fox", 1));
    EXPECT_TRUE(pet->InFightMode());
    EXPECT_EQ(Panels().InUseCount(), 1);
}

TEST_F(CharacterViewModesTest, AFightModeFollowsANewObjectWithTheSamePanel)
{
    auto pet = Pet(4);
    auto other = Pet(5);
    // The mode is built directly, not through ShowFightMode, so ReplaceView can be tried alone. It
    // is declared after both views and is therefore destroyed before them.
    FightMode mode(*pet, Args("un_fox"));
    auto* panel = mode.Status();
    EXPECT_EQ(panel->StatusAligner().Target().Get(), pet->StatusTarget());
    // Only the target that the panel follows changes. Building a new panel here would fail the
    // pointer comparison below.
    mode.ReplaceView(*other);
    EXPECT_EQ(mode.Status(), panel);
    EXPECT_EQ(panel->StatusAligner().Target().Get(), other->StatusTarget());
}

// The quest mode is not dropped when the fight mode starts: two panels are in use at that point,
// and Status simply answers with the fight mode's one. Destroying the view therefore has to return
// both.
TEST_F(CharacterViewModesTest, TheQuestModeGivesWayToTheFightModeAndBothGoBackWithTheView)
{
    auto giver = Pet();
    giver->ActivateQuestMode();
    ASSERT_NE(giver->QuestMode(), nullptr);
    EXPECT_EQ(giver->Status(), giver->QuestMode()->Status());
    EXPECT_TRUE(giver->QuestMode()->Status()->GetGameObject().ActiveSelf());
    giver->QuestMode()->Hide();
    // Activating a quest mode that already exists shows it again after Hide.
    giver->ActivateQuestMode();
    EXPECT_TRUE(giver->QuestMode()->Status()->GetGameObject().ActiveSelf());
    giver->ShowFightMode(Args("un_fox"));
    EXPECT_EQ(giver->Status(), giver->FightMode()->Status());
    EXPECT_EQ(Panels().InUseCount(), 2);
    giver->Destroy();
    EXPECT_EQ(Panels().InUseCount(), 0);
    EXPECT_FALSE(giver->InFightMode());
}

} // namespace
