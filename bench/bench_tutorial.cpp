// The tutorial controller and its overlay on the headless runtime: a dispatcher pass for a player between lessons
// (aim: under 5 us), a pass that reaches the table and runs nothing, the overlay's display of a selection
// round a control (under 50 us), and a frame while a lesson waits under the overlay's highlight with its arrow
// (under 30 us; the headless runtime makes no draw list).
#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Tutorial/TutorialController.h"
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

} // namespace

BENCHMARK_MAIN();
