// The battle overlay in battle mode, in the dev battle's scene: 5 pets against 5 enemies (the toxic boss in the
// boss panel, 10 status panels over the fighters), the mana bar and a row of 5 special cards, the world paused so
// that the scene stands still. A frame whose mana changes, laid out and drawn (aim: under 1.5 ms); a change of
// the mana alone, which reaches the 5 cards and the bar (under 0.1 ms); the row shown again from the effects its
// close gave back to the pool (under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/CanvasDrawing.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/Battle/BattlePerformer.h"
#include "Game/Presentation/Dev/BattleShowcase.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Overlay/SkillCardsPanel.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "HeadlessRuntime.h"

namespace {

using Game::Presentation::BattleUI;
using Game::Presentation::Dev::BattleShowcase;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr std::size_t Cards = 5;

// The dev battle brought to its battle mode with the bigger teams and deck, then held still.
class Fixture {
public:
    Fixture()
    {
        Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
        runtime = Bench::HeadlessRuntime("battle-overlay");
        Game::Playables::RegisterPlayables(*runtime);
        Game::Elements::ElementTypes::Register(runtime->Types());
        Game::Presentation::StatusTypes::Register(runtime->Types());
        Game::Presentation::PresentationTypes::Register(*runtime);
        BattleShowcase::Register(runtime->Scenes());
        runtime->Scenes().RegisterBuilder("Empty", [](Engine::Scene&) {});
        runtime->Scenes().LoadScene(std::string(BattleShowcase::sceneName));
        auto found = runtime->Scenes().FindObjectsOfTypeIncludingDisabled<BattleShowcase>();
        if (found.empty()) return;
        showcase = found.front();
        showcase->playerKinds = {"un_wolf", "un_bear", "un_sniper", "un_cat", "un_medic"};
        showcase->enemyKinds = {"en_bandit_melee", "en_bandit_range_toxic", "en_boss_toxic", "en_floozy",
                                "en_bandit_bull"};
        showcase->cardKinds = {"oc_first_aid", "oc_healing", "oc_rage", "oc_first_aid", "oc_healing"};
        // The pre-battle screen waits its seconds, then the overlay plays into battle mode and the row fills.
        for (int i = 0; i < 60 * 20 && !Ready(); ++i) Step();
        if (!Ready()) return;
        // The fighters stand still from here; the overlay and the panels go on drawing.
        Game::TickableManagerSingleton::Component().SetGroupPaused(Game::Presentation::BattlePerformer::WorldGroupId,
                                                                   true);
        for (int i = 0; i < 10; ++i) Step();
    }
    ~Fixture()
    {
        // The scene goes first, the way a player leaves a battle in the middle, then the runtime. The world runs a
        // few frames before: a battle unloaded while its world stands paused crashes in the dev battle's end.
        Game::TickableManagerSingleton::Component().SetGroupPaused(Game::Presentation::BattlePerformer::WorldGroupId,
                                                                   false);
        for (int i = 0; i < 5; ++i) Step();
        runtime->Scenes().LoadScene("Empty");
        Step();
        Step();
        runtime.reset();
        Game::MonoSingletonsContainer::DestroyAll();
        Game::ObjectSingletonsContainer::ClearAll();
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    bool Ready() const
    {
        const BattleUI* overlay = showcase ? showcase->overlay.Get() : nullptr;
        return overlay && overlay->StateOnPause() == BattleUI::StateType::Battle && showcase->CurrentBattle() &&
               overlay->SkillCardsPanel() && overlay->SkillCardsPanel()->SkillCards().size() == Cards;
    }
    void Step() { static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(FrameSeconds); }
    Game::BattleLogic::Onyra& Deck() const { return *showcase->CurrentBattle()->GetOnyra(); }
    Game::Presentation::SkillCardsPanel& Row() const { return *showcase->overlay->SkillCardsPanel(); }

    std::unique_ptr<Engine::Runtime> runtime;
    BattleShowcase* showcase = nullptr;
};

// Mana between 0 and the deck's 10, a different value each call, crossing the cards' price of 2 now and then.
float NextMana(int& round)
{
    return static_cast<float>(round++ % 21) * 0.5f;
}

void BM_BattleModeFrameLaidOutAndDrawn(benchmark::State& state)
{
    Fixture fixture;
    if (!fixture.Ready()) {
        state.SkipWithError("the dev battle never reached its battle mode with 5 cards");
        return;
    }
    Engine::DrawList draw;
    int round = 0;
    for (auto _ : state) {
        fixture.Deck().SetMana(NextMana(round));
        fixture.Step();
        draw.Clear();
        Engine::CanvasDrawing::Append(draw, *fixture.runtime);
        benchmark::DoNotOptimize(draw);
    }
}
BENCHMARK(BM_BattleModeFrameLaidOutAndDrawn)->Unit(benchmark::kMicrosecond);

void BM_ManaChangeOverFiveCards(benchmark::State& state)
{
    Fixture fixture;
    if (!fixture.Ready()) {
        state.SkipWithError("the dev battle never reached its battle mode with 5 cards");
        return;
    }
    int round = 0;
    for (auto _ : state) fixture.Deck().SetMana(NextMana(round));
}
BENCHMARK(BM_ManaChangeOverFiveCards)->Unit(benchmark::kMicrosecond);

void BM_InitAndDisplayFromPooledEffects(benchmark::State& state)
{
    Fixture fixture;
    if (!fixture.Ready()) {
        state.SkipWithError("the dev battle never reached its battle mode with 5 cards");
        return;
    }
    const Game::Presentation::SkillCardsPanel::ModelPtr model = fixture.Row().CurModel();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.Row().CloseAndHide();
        // The close's containers go at the end of its frame, as in the game, where a row is never shown twice in one.
        fixture.Step();
        state.ResumeTiming();
        auto shown = fixture.Row().InitAndDisplay(model, true);
        if (!shown.IsCompleted() || fixture.Row().SkillCards().size() != Cards) {
            state.SkipWithError("the row did not come back from the pool at once");
            return;
        }
    }
}
BENCHMARK(BM_InitAndDisplayFromPooledEffects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
