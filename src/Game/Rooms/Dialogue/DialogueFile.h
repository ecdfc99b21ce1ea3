#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Resources/Asset.h"

namespace Engine {
class Runtime;
}

namespace Game::Quests::UI::DialogueSystem {

class DialogueManager;

struct DialogueConstants {
    static constexpr std::string_view FolderDialogs = "Quests/Dialogs";
    static constexpr std::string_view SpeakersFileName = "Speakers";
    static constexpr std::string_view CameraStateResourcesFolder = "CameraAssets";
};

// The conversations of one file: each entry a graph of lines that starts at its line 0. A typed asset
// "dialogueFile": {"kind": "dialogueFile", "entries": [{"id": "Start"}], "lines": [{"id": 0, "dialogueEntry":
// "Start", "output": [1]}, ...]}; an absent member takes its default, a member of the wrong type makes the file
// broken (the error names its place), and a broken file loads as missing.
class DialogueFile final : public Engine::Asset {
public:
    static constexpr std::string_view kind = "dialogueFile";

    struct DialogueEntry {
        DialogueEntry() = default;
        explicit DialogueEntry(std::string id) : id(std::move(id)) {}
        std::string id = "Unknown";
        int maxLineId = 1;
    };

    struct DialogueLine {
        int id = 0;
        std::string dialogueEntry;
        std::string dialogue;
        std::vector<int> output;
        Engine::Vector2 position;
        std::string userData;
        std::string speaker;
        int speakerId = -1;
        std::string speakerTalkAnimation = "talk";
        std::string speakerPostTalkAnimation = "idle";
        bool speakerLoopAnimation = true;
        std::string cameraStateName;
    };

    std::vector<DialogueEntry> entries;
    std::vector<DialogueLine> lines;

    std::string_view Kind() const override { return kind; }

    // Throws Engine::AssetError naming `path` and the place of the first member that does not read.
    static std::shared_ptr<DialogueFile> FromJson(const nlohmann::json& document, const std::string& path);
    static void Register(Engine::Runtime& runtime);

private:
    friend class DialogueManager;
    // Made on the first request for this file's manager: one per loaded file, so it goes with the runtime's assets.
    std::shared_ptr<DialogueManager> manager;
};

// The speakers the lines refer to by number. A typed asset "speakersFile":
// {"kind": "speakersFile", "speakers": [{"Id": 1, "Kind": "ch_jess", "SpeakerView": "ch_jess"}]}.
class SpeakersFile final : public Engine::Asset {
public:
    static constexpr std::string_view kind = "speakersFile";

    struct DialogueSpeaker {
        int Id = 0;
        std::string Kind;
        std::string SpeakerView;
    };

    std::vector<DialogueSpeaker> speakers;

    std::string_view Kind() const override { return kind; }

    static std::shared_ptr<SpeakersFile> FromJson(const nlohmann::json& document, const std::string& path);
    static void Register(Engine::Runtime& runtime);
};

// Makes the conversations' assets known to the runtime: dialogue files, the speakers table and the lines' camera
// states.
void RegisterConversationAssets(Engine::Runtime& runtime);

} // namespace Game::Quests::UI::DialogueSystem
