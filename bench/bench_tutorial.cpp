// The tutorial controller and its overlay on the headless runtime: a dispatcher pass for a player between lessons
// (aim: under 5 us), a pass that reaches the table and runs nothing, the overlay's display of a selection
// round a control (under 50 us), and a frame while a lesson waits under the overlay's highlight with its arrow
// (under 30 us; the headless runtime makes no draw list), and a frame while the special-card lesson waits for the
// team's mana (its share: under 5 us, nothing allocated per frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/Tutorial/Lessons/TutorialOnyraCard.h"
#include "Game/Tutorial/TutorialScript.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Tutorial/TutorialPanel.h"
#include "Game/UI/Tutorial/TutorialPanelBuild.h"
#include "Game/Utils/Logger.h"
#include "HeadlessRuntime.h"

namespace {

using Game::Tutorial::TutorialController;
using Game::Tutorial::TutorialPanel;

class Fixture {
public:
    explicit Fixture(PStage stage)
    {
        // The seams' stand-ins warn at each pass: the figures are the controller's, not the console's.
        Game::Logger::LogEnabled = false;
        Game::Logger::WarningsEnabled = false;
        runtime = Bench::HeadlessRuntime("tutorial");
        PUser record;
        record.mutable_userbase()->set_id("bench");
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        record.set_stage(stage);
        Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
        TutorialController::Singleton().Init();
        Engine::GameObject& root = *Engine::GameObject::Create("Canvas");
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Engine::Canvas>();
        panel = &Game::Tutorial::TutorialPanelBuild::Create(root);
        Engine::GameObject& control = Game::UiBuild::Child(
            root, "Control", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 300.0f}, {200.0f, 100.0f}});
        target = &control.GetTransform();
        static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(1.0f / 60.0f);
    }
    ~Fixture()
    {
        Game::ObjectSingletonsContainer::ClearAll();
        runtime.reset();
    }

    std::unique_ptr<Engine::Runtime> runtime;
    TutorialPanel* panel = nullptr;
    Engine::Transform* target = nullptr;
};

void BM_PassBetweenLessons(benchmark::State& state)
{
    Fixture fixture(PStage_FinishHeal);
    TutorialController& controller = TutorialController::Singleton();
    for (auto _ : state) controller.Run().Forget();
}
BENCHMARK(BM_PassBetweenLessons);

void BM_PassThatRunsNothing(benchmark::State& state)
{
    Fixture fixture(PStage_DocCutsceneEnd);
    TutorialController& controller = TutorialController::Singleton();
    for (auto _ : state) controller.Run().Forget();
}
BENCHMARK(BM_PassThatRunsNothing);

void BM_DisplaySelection(benchmark::State& state)
{
    Fixture fixture(PStage_FinishHeal);
    auto model = std::make_shared<const TutorialPanel::Model>("Tap here", true, TutorialPanel::TypeBlock::Selection,
                                                              fixture.target);
    for (auto _ : state) fixture.panel->Display(model);
}
BENCHMARK(BM_DisplaySelection);

// A lesson at one of its waits: tested once a frame until the player does something.
class WaitingLesson final : public Game::Tutorial::TutorialScript {
public:
    WaitingLesson() : TutorialScript("WaitingLesson") {}

protected:
    Engine::Task<bool> Steps() override
    {
        co_await WaitUntil([] { return false; });
        co_return true;
    }
};

void BM_FrameWithAWaitingLesson(benchmark::State& state)
{
    Fixture fixture(PStage_FinishHeal);
    fixture.panel->Display(std::make_shared<const TutorialPanel::Model>(
        "Tap here", true, TutorialPanel::TypeBlock::Selection, fixture.target));
    WaitingLesson lesson;
    Engine::Task<bool> run = lesson.Run();
    auto& frames = static_cast<Engine::HeadlessBackend&>(fixture.runtime->GetBackend());
    for (auto _ : state) frames.Step(1.0f / 60.0f);
    lesson.Destroy();
}
BENCHMARK(BM_FrameWithAWaitingLesson);

// The special-card lesson's battle as its wait for mana reads it: the mana grows but never covers the card.
class ManaStage final : public Game::Tutorial::TutorialOnyraCard::Stage {
public:
    void SetStage(PStage) override {}
    void BlockTouches() override {}
    void DisplayPanel(const Game::Tutorial::TutorialPanelModel&) override {}
    void HidePanel() override {}
    std::string Translate(const std::string& key) override { return key; }
    void ShowAvatarSpeech(const std::string&, float, std::optional<float>) override {}
    void HideAvatarSpeech() override {}
    void SetAllScreenButtonActive(bool) override {}
    Engine::Subscription OnAllScreenClicked(Game::Tutorial::LessonHandler handler) override
    {
        // The mana bar's message goes on at once.
        handler();
        return {};
    }
    void SetBattlePaused(bool) override {}
    void SetBattle(Game::BattleLogic::Battle*) override {}
    std::optional<float> Mana() override
    {
        mana = mana < 4.0f ? mana + 0.001f : 0.0f;
        return mana;
    }
    bool IsBattleOver() override { return false; }
    Engine::Transform* ManaBar() override { return target; }
    std::vector<Game::Tutorial::TutorialOnyraCard::Card> Cards() override { return {{"oc_finish_him", 5}}; }
    Engine::Transform* CardView(const std::string&) override { return target; }
    Engine::Subscription OnCardClicked(const std::string&, Game::Tutorial::LessonHandler) override { return {}; }
    void SetCardsEnabled(bool) override {}
    void SetIgnoreBattlePaused(bool) override {}

    Engine::Transform* target = nullptr;
    float mana = 0.0f;
};

void BM_FrameWithTheSpecialCardLessonWaitingForMana(benchmark::State& state)
{
    Fixture fixture(PStage_StartOnyraCardTutorial);
    auto stage = std::make_shared<ManaStage>();
    stage->target = fixture.target;
    Game::Tutorial::TutorialOnyraCard lesson(stage);
    Engine::Task<bool> run = lesson.Run();
    auto& frames = static_cast<Engine::HeadlessBackend&>(fixture.runtime->GetBackend());
    // Past the two frames and the two seconds before the mana bar's message.
    for (int i = 0; i < 200; ++i) frames.Step(1.0f / 60.0f);
    for (auto _ : state) frames.Step(1.0f / 60.0f);
    lesson.Destroy();
}
BENCHMARK(BM_FrameWithTheSpecialCardLessonWaitingForMana);

} // namespace

BENCHMARK_MAIN();
