#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Text.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/Presentation/Status/WorldCanvasCharacterStatus.h"
#include "Game/UI/Elements/Cards/PointerRelay.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/Elements/Speech/CharacterQuestIconPanel.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::WorldCanvasCharacterStatus;
using Game::Elements::CharacterProgressbar;
using Game::Presentation::CharacterStatus;
namespace Icons = Game::Presentation::CharacterStateIconTypes;

// The shipped panel over a hero, seen by a camera.
class CharacterStatusTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::Elements::ElementTypes::Register(Engine::Runtime::Current().Types());
        Game::Presentation::StatusTypes::Register(Engine::Runtime::Current().Types());
        prefab = Engine::ObjectTemplate::Load("UI/Status/WorldCanvasCharacterStatus");
        panel = prefab->Instantiate().GetComponent<WorldCanvasCharacterStatus>();
        hero = &Engine::GameObject::Create("Hero")->GetTransform();
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    }
    std::shared_ptr<const WorldCanvasCharacterStatus::AlignerArgs> Args()
    {
        return std::make_shared<WorldCanvasCharacterStatus::AlignerArgs>(hero, Engine::Vector3{0, 2, 0}, camera);
    }
    CharacterProgressbar::Model Bar(int value, int max)
    {
        values.push_back(std::make_shared<Engine::ReactiveProperty<int>>(value));
        return CharacterProgressbar::Model(values.back(), nullptr, max, 0, false, {});
    }
    CharacterStatus& Content() const { return *panel->characterStatus; }
    std::vector<Game::Presentation::CharacterStateIcon*> Marks() const
    {
        return Content().stateIconsPanel->ActiveIcons();
    }
    // The sprites the mark's images show, an active image's in capitals ("-" for none).
    static std::vector<std::string> Images(Game::Presentation::CharacterStateIcon& mark)
    {
        std::vector<std::string> shown;
        for (const auto& image : mark.Icons()) {
            const auto& sprite = image->OverrideSprite();
            std::string name = sprite ? sprite->FullName() : "-";
            if (image->GetGameObject().ActiveSelf())
                for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            shown.push_back(name);
        }
        return shown;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame();
    }
    bool Shown(const char* part) const { return Content().GetTransform().Find(part)->GetGameObject().ActiveSelf(); }

    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
    std::shared_ptr<const Engine::ObjectTemplate> prefab;
    WorldCanvasCharacterStatus* panel = nullptr;
    Engine::Transform* hero = nullptr;
    Engine::Camera* camera = nullptr;
    std::vector<std::shared_ptr<Engine::ReactiveProperty<int>>> values;
};

TEST_F(CharacterStatusTest, OnlyTheBarsOfTheModelShowAndTheSpacerGoesWithTheMana)
{
    panel->Init({Bar(30, 100), std::nullopt, std::nullopt, false}, Args());
    EXPECT_TRUE(Shown("Health"));
    EXPECT_FALSE(Shown("Endurance"));
    EXPECT_FALSE(Shown("Mana"));
    EXPECT_FALSE(Shown("PreManaSpacer"));
    EXPECT_FALSE(Shown("MiniBossBg"));
    EXPECT_TRUE(Content().healthProgressbar->CurrentModel().has_value());

    panel->Init({Bar(30, 100), Bar(1, 5), Bar(2, 6), true}, Args());
    EXPECT_TRUE(Shown("Endurance"));
    EXPECT_TRUE(Shown("Mana"));
    EXPECT_TRUE(Shown("PreManaSpacer"));
    EXPECT_TRUE(Shown("MiniBossBg"));

    panel->Clear();
    EXPECT_FALSE(Content().CurrentModel().has_value());
    EXPECT_FALSE(Content().healthProgressbar->CurrentModel().has_value());
    EXPECT_FALSE(panel->StatusAligner().IsAligning());
}

TEST_F(CharacterStatusTest, ABarWithNothingToMeasureStaysAwayQuietly)
{
    TestSupport::LogCapture logs;
    panel->Init({Bar(30, 100), Bar(0, 0), Bar(0, 0), false}, Args());
    EXPECT_TRUE(Shown("Health"));
    EXPECT_FALSE(Shown("Endurance"));
    EXPECT_FALSE(Shown("Mana"));
    EXPECT_FALSE(Shown("PreManaSpacer"));
    EXPECT_FALSE(Content().enduranceProgressbar->CurrentModel().has_value());
    EXPECT_TRUE(logs.Messages(Engine::LogType::Error).empty());
}

TEST_F(CharacterStatusTest, DisplayFloatsThePanelOverItsTargetAndHideStopsIt)
{
    hero->SetPosition({3, 0, 1});
    panel->Init({Bar(1, 2), std::nullopt, std::nullopt, false}, Args());
    panel->Hide();
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    panel->Display();
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Content().GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->StatusAligner().IsAligning());
    EXPECT_FLOAT_EQ(panel->GetTransform().Position().y, 2.0f);
    EXPECT_FLOAT_EQ(panel->GetTransform().Position().x, 3.0f);
    panel->Hide();
    EXPECT_FALSE(panel->StatusAligner().IsAligning());
    EXPECT_FALSE(Content().GetGameObject().ActiveSelf());
}

TEST_F(CharacterStatusTest, TheScaleFactorAppliesToTheTemplatesScaleEveryTime)
{
    const Engine::Vector3 start = panel->GetTransform().LocalScale();
    panel->Init({Bar(1, 2), std::nullopt, std::nullopt, false}, Args(), 2.0f);
    panel->Init({Bar(1, 2), std::nullopt, std::nullopt, false}, Args(), 2.0f);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, start.x * 2.0f);
    panel->Init({Bar(1, 2), std::nullopt, std::nullopt, false}, Args());
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, start.x);
}

TEST_F(CharacterStatusTest, AReusedPanelGivesOneValuePerTapOfItsQuestMark)
{
    int taps = 0;
    auto counting = panel->OnTouchedQuestIcon().Subscribe([&](const Engine::Unit&) { ++taps; });
    for (int use = 0; use < 3; ++use) panel->Init({Bar(1, 2), std::nullopt, std::nullopt, false}, Args());
    panel->SetQuestIcon("quest.quests.ui");
    Engine::GameObject& icon = Content().questIconPanel->icon->GetGameObject();
    icon.GetComponent<Game::Elements::PointerRelay>()->down();
    icon.GetComponent<Game::Elements::PointerRelay>()->down();
    EXPECT_EQ(taps, 2);
    panel->SetQuestIcon("");
    EXPECT_FALSE(Shown("Quest"));
}

TEST_F(CharacterStatusTest, StatesShareTheMarkOfTheirKindAndAreTakenOutByKindAndObject)
{
    auto a1 = std::make_shared<int>(1), a2 = std::make_shared<int>(2), a3 = std::make_shared<int>(3);
    auto b1 = std::make_shared<int>(4);
    for (const auto& object : {a1, a2, a3}) panel->AddStateIcon(Icons::State({"burn", object}, nullptr));
    panel->AddStateIcon(Icons::State({"stun", b1}, nullptr));
    ASSERT_EQ(Content().StateIcons().size(), 2u);
    EXPECT_EQ(Content().StateIcons()[0].StatesCount(), 3u);

    panel->RemoveStateIcon({"burn", a2});
    panel->RemoveStateIcon({"stun", a1}); // right object, wrong kind: nobody holds it
    EXPECT_EQ(Content().StateIcons()[0].StatesCount(), 2u);
    EXPECT_FALSE(Content().StateIcons()[0].ContainsStateBaseInfo({"burn", a2}));
    panel->RemoveStateIcon({"stun", b1});
    ASSERT_EQ(Content().StateIcons().size(), 1u);
    EXPECT_EQ(Content().StateIcons()[0].StateKind, "burn");
    panel->ClearStateIcons();
    EXPECT_TRUE(Content().StateIcons().empty());
}

TEST_F(CharacterStatusTest, MarksLieAlongAnArcWhoseOuterEndsStayAtTheLastOffset)
{
    const std::vector<std::vector<int>> expected{
        {0},
        {0, 0},
        {-25, 0, -25},
        {-25, 0, 0, -25},
        {-100, -25, 0, -25, -100},
        {-100, -25, 0, 0, -25, -100},
        {-100, -100, -25, 0, -25, -100, -100},
        {-100, -100, -25, 0, 0, -25, -100, -100},
    };
    for (std::size_t count = 1; count <= expected.size(); ++count) {
        SCOPED_TRACE(count);
        for (std::size_t kind = 0; kind < count; ++kind)
            panel->AddStateIcon(Icons::State({"kind" + std::to_string(kind), std::make_shared<int>(1)}, nullptr));
        EXPECT_EQ(Content().StateIconOffsets(), expected[count - 1]);
        panel->ClearStateIcons();
    }
    EXPECT_TRUE(Icons::ArcOffsets(0, {0, -25, -100}).empty());
    EXPECT_EQ(Icons::ArcOffsets(3, {}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Icons::ArcOffsets(5, {-7}), (std::vector<int>{-7, -7, -7, -7, -7}));
}

TEST_F(CharacterStatusTest, AStatesTurnsComeFromItsSourceAndItsSubscriptionsEndWithClear)
{
    auto turns = std::make_shared<Engine::ReactiveProperty<int>>(3);
    Icons::State state({"burn", std::make_shared<int>(1)}, turns);
    Icons::Model icon("burn");
    icon.AddState(state);
    icon.AddState(Icons::State({"burn", std::make_shared<int>(2)}, nullptr));
    EXPECT_EQ(icon.MaxTurnsCount(), 3);
    EXPECT_EQ(Icons::Model("burn").MaxTurnsCount(), 0);
    int seen = 0;
    state.SubscribeToTurnsCount([&](int value) { seen = value; });
    turns->SetValue(4);
    EXPECT_EQ(seen, 4);
    icon.FindState(state.BaseInfo).Clear(); // a copy shares the subscriptions
    turns->SetValue(5);
    EXPECT_EQ(seen, 4);
    EXPECT_TRUE(icon.RemoveState({"burn", nullptr}).IsEmpty());
    EXPECT_EQ(Icons::StateBaseInfo("burn", nullptr).ToString(), "[StateBaseInfo: Kind=burn, StateObject=null]");
}

TEST_F(CharacterStatusTest, ASelectedLevelGrowsFromTheSizeAtInitAndUnselectingGivesBackItsColour)
{
    Content().selectedLevelTextColor = Engine::Color{0, 1, 0, 1};
    panel->Init({Bar(1, 2), std::nullopt, std::nullopt, true}, Args());
    Engine::Text& value = *Content().levelValueText;
    const float size = value.FontSize();
    panel->DisplayLevel(12);
    EXPECT_EQ(value.GetText(), "12");
    EXPECT_TRUE(Shown("Level"));
    EXPECT_EQ(value.GetColor(), Content().miniBossLevelColor);
    panel->SelectLevel();
    panel->SelectLevel();
    EXPECT_FLOAT_EQ(value.FontSize(), size * 1.5f);
    EXPECT_EQ(value.GetColor(), (Engine::Color{0, 1, 0, 1}));
    panel->UnselectLevel();
    EXPECT_FLOAT_EQ(value.FontSize(), size);
    EXPECT_EQ(value.GetColor(), Content().miniBossLevelColor);
    panel->HideLevel();
    EXPECT_FALSE(Shown("Level"));
}

TEST_F(CharacterStatusTest, BeforeInitSelectingTheLevelChangesOnlyItsColourAndWarns)
{
    Content().selectedLevelTextColor = Engine::Color{0, 1, 0, 1};
    Engine::Text& value = *Content().levelValueText;
    const float size = value.FontSize();
    TestSupport::LogCapture logs;
    panel->SelectLevel();
    EXPECT_FLOAT_EQ(value.FontSize(), size);
    EXPECT_EQ(value.GetColor(), (Engine::Color{0, 1, 0, 1}));
    panel->UnselectLevel();
    EXPECT_FLOAT_EQ(value.FontSize(), size);
    EXPECT_EQ(value.GetColor(), Content().enemyLevelColor);
    EXPECT_EQ(logs.Count(Engine::LogType::Warning, "before Init"), 2);
}

} // namespace

namespace {

using Strings = std::vector<std::string>;

TEST_F(CharacterStatusTest, EachKindStacksAnImagePerStateAndAnEmptiedMarkGoesBackToThePool)
{
    auto a1 = std::make_shared<int>(1), a2 = std::make_shared<int>(2), a3 = std::make_shared<int>(3);
    auto b1 = std::make_shared<int>(4);
    for (const auto& object : {a1, a2, a3}) panel->AddStateIcon(Icons::State({"burn", object}, nullptr));
    panel->AddStateIcon(Icons::State({"stun", b1}, nullptr));
    Frames(5);
    ASSERT_EQ(Marks().size(), 2u);
    EXPECT_EQ(Images(*Marks()[0]), (Strings{"BURN.STATES.UI", "BURN.STATES.UI", "BURN.STATES.UI"}));
    EXPECT_EQ(Images(*Marks()[1]), (Strings{"STUN.STATES.UI", "-", "-"}));
    EXPECT_EQ(Content().StateIconOffsets(), (std::vector<int>{0, 0}));
    EXPECT_FALSE(Marks()[0]->countTextContainer->GetGameObject().ActiveSelf()) << "one turn a state";

    panel->RemoveStateIcon({"burn", a1});
    EXPECT_EQ(Images(*Marks()[0]), (Strings{"BURN.STATES.UI", "BURN.STATES.UI", "burn.states.ui"}));
    Game::Presentation::CharacterStateIcon* stun = Marks()[1];
    panel->RemoveStateIcon({"stun", b1});
    ASSERT_EQ(Marks().size(), 1u);
    EXPECT_FALSE(stun->CurrentModel().has_value());
    EXPECT_FALSE(stun->GetGameObject().ActiveSelf());
    EXPECT_EQ(Content().stateIconsPanel->pool->InUseCount(), 1);

    panel->ClearStateIcons();
    EXPECT_EQ(Content().stateIconsPanel->pool->InUseCount(), 0);
}

TEST_F(CharacterStatusTest, MoreStatesThanImagesStayCountedAndTheCounterShowsTheMostTurnsAboveOne)
{
    TestSupport::LogCapture logs;
    for (int i = 0; i < 4; ++i) panel->AddStateIcon(Icons::State({"burn", std::make_shared<int>(i)}, nullptr));
    ASSERT_EQ(Marks().size(), 1u);
    Game::Presentation::CharacterStateIcon& mark = *Marks()[0];
    EXPECT_EQ(mark.CurrentModel()->StatesCount(), 4u);
    EXPECT_EQ(
        std::ranges::count_if(mark.Icons(), [](const auto& image) { return image->GetGameObject().ActiveSelf(); }), 3);
    EXPECT_THAT(logs.Messages(Engine::LogType::Warning),
                ::testing::Contains(::testing::HasSubstr("Big statesCount:4, this:Icon (burn)")));

    auto turns = std::make_shared<Engine::ReactiveProperty<int>>(3);
    panel->AddStateIcon(Icons::State({"burn", std::make_shared<int>(9)}, turns));
    EXPECT_TRUE(mark.countTextContainer->GetGameObject().ActiveSelf());
    EXPECT_EQ(mark.countText->GetText(), "3");
    turns->SetValue(1);
    EXPECT_FALSE(mark.countTextContainer->GetGameObject().ActiveSelf());
}

TEST_F(CharacterStatusTest, ASpriteArrivingAfterItsMarkWasReleasedOrGivenAnotherKindIsDropped)
{
    const auto burn = std::make_shared<int>(1), stun = std::make_shared<int>(2);
    panel->AddStateIcon(Icons::State({"burn", burn}, nullptr));
    panel->AddStateIcon(Icons::State({"stun", stun}, nullptr));
    Game::Presentation::CharacterStateIcon* first = Marks()[0];
    Game::Presentation::CharacterStateIcon* second = Marks()[1];
    panel->RemoveStateIcon({"burn", burn});
    panel->ClearStateIcons();
    panel->AddStateIcon(Icons::State({"poison", std::make_shared<int>(3)}, nullptr));
    ASSERT_EQ(Marks(), (std::vector{first})) << "the mark released first comes back first";
    Frames(5);
    EXPECT_EQ(Images(*first), (Strings{"POISON.STATES.UI", "-", "-"}));
    EXPECT_EQ(Images(*second), (Strings{"-", "-", "-"}));
}

} // namespace
