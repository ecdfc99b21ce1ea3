#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Rooms/Dialogue/DialogueFile.h"

namespace Game::Quests::UI::DialogueSystem {

using DialogueSpeaker = SpeakersFile::DialogueSpeaker;

// The conversations of a quest's own dialogue file; the name of each value is its entry.
enum class QuestDialogKind { Start = 0, Process = 1, Close = 2, Talk = 3 };
std::string_view Name(QuestDialogKind kind);

// One walk through an entry of a dialogue file: `Start` sets the current line to 0, `GetChoices` offers the
// lines that may follow it, `PickChoice` moves on to one of them.
class Dialogue {
public:
    // A line offered as the next step, copied from the line.
    struct Choice {
        int id = 0;
        std::string dialogue;
        std::optional<DialogueSpeaker> speaker;
        std::string speakerAnimation;
        std::string speakerPostTalkAnimation;
        bool speakerAnimationIsLoop = true;
        std::string userData;
        std::string cameraState;
    };

    // A second line with an id already held fails with an argument error.
    void AddLine(const DialogueFile::DialogueLine& line);
    void Start() { currentIndex = 0; }
    // A current line, or an output, that is no line of the entry fails with a key-not-found error.
    std::vector<Choice> GetChoices() const;
    void PickChoice(const Choice& choice) { currentIndex = choice.id; }
    int CurrentIndex() const { return currentIndex; }
    // The current line; null when the entry has none of that id.
    const DialogueFile::DialogueLine* CurrentLine() const;

    // The speakers table of the current runtime, read on first use; a missing table stays empty for that runtime.
    static const std::vector<DialogueSpeaker>& GetSpeakers();
    // The first speaker with that id.
    static const DialogueSpeaker* GetSpeaker(int id);

private:
    std::map<int, DialogueFile::DialogueLine> lines;
    int currentIndex = 0;
};

// The one manager of a loaded dialogue file: it makes the dialogues of the file's entries.
class DialogueManager {
public:
    // The file owns its manager, which only looks at it: once the file is gone the manager gives no dialogue.
    explicit DialogueManager(const std::shared_ptr<const DialogueFile>& file) : file(file) {}

    // The file's manager, made on the first request; the same one afterwards, for as long as the file is loaded.
    static std::shared_ptr<DialogueManager> LoadDialogueFile(const std::shared_ptr<DialogueFile>& file);
    // Loads the file at the resource path first; null when it cannot be loaded.
    static std::shared_ptr<DialogueManager> LoadDialogueFile(std::string_view path);

    // A new dialogue with every line of the entry, in file order; null when the entry has no line.
    std::unique_ptr<Dialogue> GetDialogue(const std::string& entry) const;

private:
    std::weak_ptr<const DialogueFile> file;
};

} // namespace Game::Quests::UI::DialogueSystem
