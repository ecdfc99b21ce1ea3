// The developer panel's costs on a debug device: the open gesture checked once a frame, a display of the panel
// with its refresh, and one log record while the debug console collects (and while it is off, when nothing may be
// allocated).
#include <benchmark/benchmark.h>

#include "CountingAllocator.h"
#include "HeadlessRuntime.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Debug/DebugConsole.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/DebugPanel/DebugPanelBuild.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace {

// Keeps records away from the terminal, so that the record's own cost is what is measured.
class SilentHandler final : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType, std::string_view) override {}
    void LogException(const std::exception_ptr&) override {}
};

struct Panel {
    Panel()
    {
        runtime = Bench::HeadlessRuntime("debug-panel");
        Engine::GameObject& root = *Engine::GameObject::Create("UI");
        root.AddComponent<Engine::RectTransform>();
        panel = &Game::DebugPanel::DebugPanelBuild::Build(root);
        Game::DebugPanel::DebugMainPanelServices services;
        services.cheatsEnabled = [] { return true; };
        services.sendRequest = [](std::shared_ptr<Game::IRequest>) -> Engine::Task<PResponse> {
            co_return PResponse{};
        };
        panel->SetServices(std::move(services));
        data = std::make_unique<Game::DebugConfig::Data>(false, std::vector<bool>{},
                                                         Game::GameConfig::ServerModeKind::Local, std::nullopt);
        panel->Initialize(*data);
    }
    ~Panel() { Game::ObjectSingletonsContainer::ClearAll(); }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Game::DebugConfig::Data> data;
    Game::DebugPanel::DebugMainPanel* panel = nullptr;
};

void BM_GestureCheck(benchmark::State& state)
{
    Panel built;
    for (auto _ : state) built.panel->CheckGesture();
}
BENCHMARK(BM_GestureCheck);

void BM_DisplayWithRefresh(benchmark::State& state)
{
    Panel built;
    for (auto _ : state) {
        built.panel->Display(true);
        state.PauseTiming();
        built.panel->Hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DisplayWithRefresh)->Unit(benchmark::kMicrosecond);

void BM_RecordWithConsole(benchmark::State& state)
{
    SilentHandler silent;
    Engine::ILogHandler* previous = Engine::Debug::SetHandler(&silent);
    Engine::DebugConsoleRecords records;
    records.SetEnabled(state.range(0) != 0);
    // The ring is full first, so that each record reuses a slot.
    for (std::size_t i = 0; i < Engine::DebugConsoleRecords::Capacity; ++i) Engine::Debug::Log("a record of the log");
    const long long before = Bench::allocations.load();
    for (auto _ : state) Engine::Debug::Log("a record of the log");
    state.counters["allocs/record"] =
        benchmark::Counter(static_cast<double>(Bench::allocations.load() - before), benchmark::Counter::kAvgIterations);
    Engine::Debug::SetHandler(previous);
}
BENCHMARK(BM_RecordWithConsole)->Arg(1)->Arg(0);

} // namespace

BENCHMARK_MAIN();
