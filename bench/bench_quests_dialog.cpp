// The quests dialog over the shipped texts with 20 active quests of 4 sub-tasks each (a main quest among them): a
// refresh with its layout and draw list (aim: under 4 ms in a release build), and the refresh alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasDrawing.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/UI/Dev/FixtureQuests.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dialogs/Quests/QuestsDialog.h"
#include "Game/UI/Dialogs/Quests/QuestsDialogBuild.h"
#include "Game/Utils/Logger.h"
#include "HeadlessRuntime.h"

namespace {

// Measures how long the quests dialog takes to fill itself again, with and without canvas layout
// and drawing. Fixture puts up the runtime, the texts, the quests and a canvas, then shows the
// dialog; the benchmarks alternate a timed refresh with an untimed frame of frameTime seconds.
constexpr float frameTime = 1.0f / 60.0f;

// Twenty processed quests of four kill sub-tasks in two locations, the first a main quest.
std::shared_ptr<Game::Dev::FixtureQuests> BenchQuests()
{
    auto quests = std::make_shared<Game::Dev::FixtureQuests>();
    for (int q = 0; q < 20; ++q) {
        // A new vector for each quest, as the last one was moved into Add. Sub-tasks 0 and 2 lie
        // in city1_loc1, 1 and 3 in city1_loc2.
        std::vector<PQuestSubTask> subTasks;
        for (int s = 0; s < 4; ++s)
            subTasks.push_back(
                Game::Dev::FixtureQuests::Kill("en_bandit_melee", 3, s % 2 == 0 ? "city1_loc1" : "city1_loc2"));
        quests->Add("q_bench_" + std::to_string(q), std::move(subTasks), q == 0, "city1_loc1", {0, 1, 2, 3});
    }
    return quests;
}

class Fixture {
public:
    Fixture()
    {
        // Comes first, since the objects below are created in this runtime; the quests are set
        // before the dialog is built and shown.
        runtime = Bench::QuietShippedRuntime("quests-dialog");
        Game::Translator::Singleton().Init("RU");
        Game::GameControllers::SetQuests(BenchQuests());
        Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
        canvas.AddComponent<Engine::Canvas>();
        dialog = &Game::QuestViews::QuestsDialogBuild::Build(canvas.GetTransform());
        dialog->Display();
        dialog->ShowCommonQuests(false);
        // Ten frames, a sixth of a second, so that work left over from the first showing is done
        // before a clock runs.
        for (int i = 0; i < 10; ++i) Step();
    }
    ~Fixture()
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    void Step() { static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(frameTime); }

    std::size_t Draw()
    {
        // Layout is brought up to date before the commands are gathered, so they describe the
        // refreshed dialog. The list is local and starts empty, so the count belongs to this call
        // alone.
        Engine::Canvas::ForceUpdateCanvases();
        Engine::DrawList list;
        Engine::CanvasDrawing::Append(list, *runtime);
        return list.Commands().size();
    }

    // Points into the scene and owns nothing; not to be used once runtime is reset.
    Game::QuestViews::QuestsDialog* dialog = nullptr;
    std::unique_ptr<Engine::Runtime> runtime;
};

void BM_QuestsDialogRefreshLayoutAndDraw(benchmark::State& state)
{
    Fixture fixture;
    std::size_t commands = 0;
    for (auto _ : state) {
        fixture.dialog->Refresh();
        commands = fixture.Draw();
        // The old views go at the end of a frame.
        state.PauseTiming();
        fixture.Step();
        state.ResumeTiming();
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_QuestsDialogRefreshLayoutAndDraw)->Unit(benchmark::kMillisecond);

void BM_QuestsDialogRefresh(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) {
        fixture.dialog->Refresh();
        // The frame that drops the old views runs off the clock; without it they would pile up
        // from round to round.
        state.PauseTiming();
        fixture.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuestsDialogRefresh)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
