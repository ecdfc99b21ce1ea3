// A quest conversation of 40 lines between two speakers turned into the conversation dialog's messages, shown and
// closed again: the file and the speakers table already loaded, as from the second conversation on.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Rooms/Dialogue/CharactersConversationDialog.h"
#include "Game/Rooms/Dialogue/DialogueFile.h"
#include "Game/Rooms/QuestScreen/QuestsDialogsController.h"

namespace {

// Stands in for the visible dialog: it keeps only the number of messages it was given and draws
// nothing. It never closes by itself, so the benchmark raises `hided` on its behalf.
class QuietDialog final : public Game::ICharactersConversationDialog {
public:
    void Display(std::vector<std::string>, std::vector<std::string>, std::vector<MessageData> allMessages) override
    {
        messages = allMessages.size();
    }
    bool IsShown() const override { return false; }
    Engine::Event<>& Hided() override { return hided; }
    std::size_t messages = 0;
    Engine::Event<> hided;
};

void WriteContent(const std::filesystem::path& root, int lines)
{
    std::filesystem::create_directories(root / "Quests/Dialogs");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before anything reads it.
    std::ofstream(root / "Quests/Dialogs/Speakers.json")
        << R"({"kind": "speakersFile", "speakers": [{"Id": 1, "Kind": "ch_onyra", "SpeakerView": "girl"},
              {"Id": 2, "Kind": "ch_jess", "SpeakerView": "ch_jess"}]})";
    std::string text = R"({"kind": "dialogueFile", "lines": [{"id": 0, "dialogueEntry": "Start", "output": [1]})";
    for (int id = 1; id <= lines; ++id)
        text += fmt::format(
            R"(, {{"id": {0}, "dialogueEntry": "Start", "speakerId": {1}, "dialogue": "line {0}", "output": [{2}]}})",
            id, id % 2 + 1, id < lines ? fmt::format("{0}", id + 1) : "");
    std::ofstream(root / "Quests/Dialogs/Long.json") << text << "]}";
}

void BM_FortyLineConversation(benchmark::State& state)
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "hm_bench_conversations";
    WriteContent(root, 40);
    Engine::Resources::SetRoot(root);
    Engine::RuntimeSettings settings;
    settings.dataPath = root / "data";
    auto runtime = std::make_unique<Engine::Runtime>(settings);
    Game::Quests::UI::DialogueSystem::RegisterConversationAssets(*runtime);
    auto dialog = std::make_shared<QuietDialog>();
    Game::CharactersConversationDialogSingleton::Singleton().Install(dialog);
    auto& controller = Game::Quests::QuestsDialogsController::Singleton();
    controller.SetScene({});
    for (auto _ : state) {
        benchmark::DoNotOptimize(controller.DisplayFromFile("Long", "Start", nullptr));
        // Signals the closing within the same iteration, so the next one does not begin with this
        // conversation still open.
        dialog->hided.Raise();
    }
    if (dialog->messages != 40) state.SkipWithError("the conversation did not give its 40 messages");
    // The singletons are cleared while the runtime still exists, and the runtime is gone before
    // its data directory, which lies under `root`, is deleted.
    Game::ObjectSingletonsContainer::ClearAll();
    runtime.reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_FortyLineConversation)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
