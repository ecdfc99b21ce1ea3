// The standalone battle's team composer as the scene lays it out, over the shipped design tables: a refresh of the
// whole dialog with 30 entries in its columns (aim: under 2 ms), and the add of one entry, which refreshes its
// column.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Game/BattleTools/Composer/DebugTeamSelectionPanel.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialog.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialogBuild.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "HeadlessRuntime.h"

namespace {

using Game::BattleTools::DebugTeamsSelectionDialog;
using Game::BattleTools::DebugTeamsSelectionModel;

// Sets up one dialog with its entries and holds the runtime it lives in. The dialog pointer owns
// nothing, so it is good only while the fixture lives.
class Fixture {
public:
    explicit Fixture(int entries)
    {
        runtime = Bench::QuietShippedRuntime("team-composer");
        Game::GameDictionaryHolder::Init(
            std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse().ProtoData()));
        Game::TickableManagerSingleton::Component();
        Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
        canvas.AddComponent<Engine::Canvas>();
        dialog = &Game::BattleTools::DebugTeamsSelectionDialogBuild::Build(canvas);
        dialog->dataFolder = runtime->Settings().dataPath;
        dialog->Display({}, {}, {});
        // A third of the entries in each column: pets and monsters among the fighters, cards for the hero.
        const auto cards = dialog->playerHero->CurrentKinds();
        // The entries are dealt out in turn by i % 3: of 30, numbers 0, 3, 6 up to 27 go to the
        // player, 1 to 28 to the enemy and 2 to 29 to the hero, ten each.
        for (int i = 0; i < entries; ++i) {
            const int column = i % 3;
            Game::BattleTools::DebugTeamSelectionPanel& panel = column == 0   ? *dialog->player
                                                                : column == 1 ? *dialog->enemy
                                                                              : *dialog->playerHero;
            // Only i = 2, 5, 8 and so on reach the card list, and the modulus wraps them round a
            // short one: with 7 cards the first picks are 2, 5 and 1. The list must not be empty,
            // since its size is the divisor.
            const std::string kind = column == 0   ? "un_dog"
                                     : column == 1 ? "en_bandit_melee"
                                                   : cards.at(static_cast<std::size_t>(i) % cards.size());
            panel.newCharacterInputField->SetText(kind);
            panel.addCharacterButton->Click();
        }
    }
    ~Fixture()
    {
        // Reset by hand, because a member is destroyed only after this body: left to itself, the
        // runtime would go after the singletons are cleared.
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    DebugTeamsSelectionDialog* dialog = nullptr;

private:
    std::unique_ptr<Engine::Runtime> runtime;
};

void BM_ComposerRefresh30Entries(benchmark::State& state)
{
    Fixture fixture(30);
    for (auto _ : state) fixture.dialog->Refresh();
}
BENCHMARK(BM_ComposerRefresh30Entries)->Unit(benchmark::kMicrosecond);

void BM_ComposerAddToAColumnOf10(benchmark::State& state)
{
    Fixture fixture(30);
    Game::BattleTools::DebugTeamSelectionPanel& enemy = *fixture.dialog->enemy;
    auto& items = fixture.dialog->Composition()->Enemy.Items;
    for (auto _ : state) {
        // No kind is typed here: the click works with what the fixture left in the enemy's field.
        enemy.addCharacterButton->Click();
        // Untimed, the last item is taken off and the column refreshed, so that each click starts
        // from ten entries again. This counts on the click appending at the end.
        state.PauseTiming();
        items.pop_back();
        enemy.Refresh();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ComposerAddToAColumnOf10)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
