// The characters' conversation dialog as the game builds it: a tap that adds the 41st bubble to a conversation of
// 40 shown (a new bubble from the pool, its colours, the button and the opacities of all), and one frame of a
// pour's sums on a pet's heal button.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Global/Translator.h"
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialog.h"
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialogBuild.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dialogs/Patrol/PatrolSupplyRules.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "HeadlessRuntime.h"

namespace {

using MessageData = Game::ICharactersConversationDialog::MessageData;

std::vector<MessageData> Lines(int count)
{
    std::vector<MessageData> lines;
    for (int i = 0; i < count; ++i) {
        MessageData line;
        line.CharacterKind = i % 3 == 0 ? "ch_jess" : "ch_onyra";
        line.LangKind = "line";
        lines.push_back(std::move(line));
    }
    return lines;
}

void BM_TapWithFortyBubbles(benchmark::State& state)
{
    auto runtime = Bench::QuietShippedRuntime("conversation-dialog");
    // The translations and the atlases of the avatars, as in the game.
    Game::Translator::Singleton().Init(Game::Translator::LangRU);
    Game::Elements::ElementTypes::Register(runtime->Types());
    auto assets = runtime->AssetsByAddress().InitializeAsync();
    auto& backend = static_cast<Engine::HeadlessBackend&>(runtime->GetBackend());
    for (int i = 0; i < 50 && !assets.IsDone(); ++i) backend.Step(0.02f);
    Engine::GameObject* container = Engine::GameObject::Create("Dialogs");
    Game::Dialogs::CharactersConversationDialog& dialog =
        Game::Dialogs::CharactersConversationDialogBuild::Build(*container);
    for (auto _ : state) {
        state.PauseTiming();
        dialog.Hide();
        dialog.Display({"ch_onyra"}, {"ch_jess"}, Lines(42));
        for (int i = 0; i < 39; ++i) dialog.Tap();
        state.ResumeTiming();
        dialog.Tap();
    }
    benchmark::DoNotOptimize(dialog.Bubbles().size());
    Game::ObjectSingletonsContainer::ClearAll();
}
BENCHMARK(BM_TapWithFortyBubbles)->Unit(benchmark::kMicrosecond);

void BM_PourFrame(benchmark::State& state)
{
    Game::Dialogs::SupplyPour pour;
    int cur = 0;
    for (auto _ : state) {
        if (!pour.IsRunning()) {
            (void)pour.Begin("un_cat", 0, 1000, 100000);
            cur = 0;
        }
        benchmark::DoNotOptimize(pour.Frame(++cur % 900));
    }
}
BENCHMARK(BM_PourFrame);

} // namespace

BENCHMARK_MAIN();
