// The main screen's HUD over the shipped template, design tables and texts, for a player with every feature
// unlocked, a daily chest to take, the shipped pets and daily tasks: a refresh of the shown HUD (aim: under 1 ms),
// a frame with the HUD shown, its once-a-second notification tick included (under 50 us averaged), and the
// notification pass alone (under 50 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/HUD/HUD.h"
#include "Game/UI/HUD/HudBuild.h"
#include "Game/UI/HUD/HudServices.h"
#include "Game/UI/HUD/HudTypes.h"
#include "Game/Utils/Logger.h"
#include "HeadlessRuntime.h"

namespace {

using Game::HUD::HUD;

constexpr float frameTime = 1.0f / 60.0f;

// The world the HUD asks about, without the stand-in's warning for the energy notification.
class QuietWorld final : public Game::HUD::IHudWorld {
public:
    bool IsGlobalMapLoaded() override { return false; }
    bool IsQuestTasksActive() override { return false; }
    void DisplayQuestTasks(bool) override {}
    void HideQuestTasks(bool) override {}
    Engine::Observable<Engine::Unit> QuestTasksHidden() override { return {}; }
    void ScheduleRecoverEnergy(double) override {}
};

class Fixture {
public:
    Fixture()
    {
        runtime = Bench::QuietShippedRuntime("hud");
        // The HUD's template names the elements' types and its own.
        Game::Elements::ElementTypes::Register(runtime->Types());
        Game::HUD::HudTypes::Register(runtime->Types());
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse()));
        Game::Translator::Singleton().Init("RU");
        // The model clock follows the frames, so the once-a-second tick comes every 60 frames.
        previousClock = Game::ModelTime::SetDeviceClock([this] { return deviceClock; });
        Game::ModelTime::Singleton().Init(deviceClock);
        Game::HUD::HudServices::SetWorld(std::make_shared<QuietWorld>());
        Game::UserHolder::ReplaceUser(MakeUser());

        Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
        canvas.AddComponent<Engine::Canvas>();
        hud = Game::HUD::HudBuild::Build(canvas.GetTransform());
        if (!hud) throw std::runtime_error("the HUD's template does not load");
        hud->GetGameObject().SetActive(true);
        hud->Display();
        // The sprites' atlases come in over the first frames.
        for (int i = 0; i < 30; ++i) Step();
        seconds = Game::ModelTime::Singleton().Now().Subscribe([this](double) { ++ticks; });
        ticks = 0;
    }
    ~Fixture()
    {
        runtime.reset();
        Game::ModelTime::SetDeviceClock(previousClock);
        Game::ObjectSingletonsContainer::ClearAll();
    }

    void Step()
    {
        deviceClock += frameTime;
        static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(frameTime);
    }

    HUD* hud = nullptr;
    // The model clock's publications, each of which runs the HUD's notification tick.
    int ticks = 0;

private:
    static std::shared_ptr<Game::User> MakeUser()
    {
        const Game::GameDictionary& data = *Game::GameDictionaryHolder::GameDictionary();
        PUser record;
        record.mutable_userbase()->set_id("bench");
        record.set_stage(static_cast<PStage>(600));
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        if (!data.ProtoData().boosterinfoitems().empty()) {
            record.mutable_dailychest()->mutable_info()->set_kind(data.ProtoData().boosterinfoitems(0).kind());
        }
        for (int i = 0; i < 4; ++i) {
            PDailyTask& task = *record.add_dailytasks();
            task.set_kind("task_" + std::to_string(i));
            task.set_countcurrent(i);
            task.set_countrequired(3);
        }
        auto user = std::make_shared<Game::User>(std::move(record));
        for (const auto& info : data.PetClassInfoItems())
            if (auto pet = Game::PetUtils::Create(0.0, info.kind(), false)) user->AddPet(pet);
        return user;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    double deviceClock = 1'700'000'000.0;
    Game::ModelTime::DeviceClock previousClock;
    Engine::Subscription seconds;
};

void BM_HudRefresh(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) fixture.hud->Refresh();
}
BENCHMARK(BM_HudRefresh)->Unit(benchmark::kMicrosecond);

void BM_HudShownFrame(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) fixture.Step();
    state.counters["ticks/frame"] =
        benchmark::Counter(static_cast<double>(fixture.ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HudShownFrame)->Unit(benchmark::kMicrosecond);

void BM_HudNotificationPass(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) fixture.hud->IsZeroTimer();
}
BENCHMARK(BM_HudNotificationPass)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
