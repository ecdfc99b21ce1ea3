/*
 * Turns the flat line list of a dialogue file into separate walks, one per entry, and resolves
 * speakers through a table shared by all dialogues. A manager filters the file's lines by entry
 * into a new Dialogue, which copies them and so no longer depends on the file. From there the
 * caller alternates between asking for choices and picking one, with the current line id as the
 * only state that moves.
 */
#include "Game/Rooms/Dialogue/Dialogue.h"

#include <fmt/format.h>

#include "Engine/Resources/AssetCache.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Quests::UI::DialogueSystem {

std::string_view Name(QuestDialogKind kind)
{
    switch (kind) {
    case QuestDialogKind::Start:
        return "Start";
    case QuestDialogKind::Process:
        return "Process";
    case QuestDialogKind::Close:
        return "Close";
    case QuestDialogKind::Talk:
        return "Talk";
    }
    // Reached only by a value outside the enum; leaving out a default case lets compilers warn
    // when a new kind is not handled.
    return "Start";
}

void Dialogue::AddLine(const DialogueFile::DialogueLine& line)
{
    if (!lines.emplace(line.id, line).second)
        throw ArgumentException(fmt::format("An item with the same key has already been added. Key: {0}", line.id));
}

const DialogueFile::DialogueLine* Dialogue::CurrentLine() const
{
    auto it = lines.find(currentIndex);
    return it == lines.end() ? nullptr : &it->second;
}

// Choices follow the order of the line's output: with output {2, 5} they are 2, then 5, and
// picking the second makes 5 the current id. An empty output gives an empty list, not an error.
std::vector<Dialogue::Choice> Dialogue::GetChoices() const
{
    const DialogueFile::DialogueLine* current = CurrentLine();
    if (!current)
        throw KeyNotFoundException(fmt::format("The given key '{0}' was not present in the dictionary.", currentIndex));
    std::vector<Choice> choices;
    for (int id : current->output) {
        auto it = lines.find(id);
        if (it == lines.end())
            throw KeyNotFoundException(fmt::format("The given key '{0}' was not present in the dictionary.", id));
        const DialogueFile::DialogueLine& line = it->second;
        Choice& choice = choices.emplace_back();
        choice.id = line.id;
        choice.dialogue = line.dialogue;
        // An unknown speaker id just leaves the speaker empty, whereas an unknown line id throws.
        if (const DialogueSpeaker* speaker = GetSpeaker(line.speakerId)) choice.speaker = *speaker;
        choice.speakerAnimation = line.speakerTalkAnimation;
        choice.speakerPostTalkAnimation = line.speakerPostTalkAnimation;
        choice.speakerAnimationIsLoop = line.speakerLoopAnimation;
        choice.cameraState = line.cameraStateName;
        choice.userData = line.userData;
    }
    return choices;
}

// Hands out a reference into the table, not a copy, so it is valid only while the table itself is
// held.
const std::vector<DialogueSpeaker>& Dialogue::GetSpeakers()
{
    // The table is an asset of the runtime: a new runtime (a soft restart's, a test's) reads it again. A missing
    // one is remembered as empty, so that it is looked for once.
    const std::string path =
        fmt::format("{0}/{1}", DialogueConstants::FolderDialogs, DialogueConstants::SpeakersFileName);
    Engine::AssetCache& assets = Engine::Runtime::Current().Assets();
    std::shared_ptr<SpeakersFile> table = assets.IsLoaded(path) ? assets.Load<SpeakersFile>(path) : nullptr;
    // Asking again whether the path is loaded keeps an entry that yielded no table from being
    // looked up and added a second time.
    if (!table && !assets.IsLoaded(path)) {
        table = Engine::Resources::Load<SpeakersFile>(path);
        if (!table) {
            table = std::make_shared<SpeakersFile>();
            assets.Add(path, table);
        }
    }
    static const std::vector<DialogueSpeaker> none;
    return table ? table->speakers : none;
}

const DialogueSpeaker* Dialogue::GetSpeaker(int id)
{
    for (const DialogueSpeaker& speaker : GetSpeakers())
        if (speaker.Id == id) return &speaker;
    return nullptr;
}

std::shared_ptr<DialogueManager> DialogueManager::LoadDialogueFile(const std::shared_ptr<DialogueFile>& file)
{
    if (!file) throw ArgumentNullException("file");
    // The file holds the manager strongly, so the manager's link back must stay weak, or the two
    // would keep each other alive.
    if (!file->manager) file->manager = std::make_shared<DialogueManager>(file);
    return file->manager;
}

// The manager does not keep the file alive, so something else must hold it for later GetDialogue
// calls to find any lines.
std::shared_ptr<DialogueManager> DialogueManager::LoadDialogueFile(std::string_view path)
{
    std::shared_ptr<DialogueFile> file = Engine::Resources::Load<DialogueFile>(path);
    return file ? LoadDialogueFile(file) : nullptr;
}

std::unique_ptr<Dialogue> DialogueManager::GetDialogue(const std::string& entry) const
{
    // The lock keeps the file alive until the loop is done.
    const std::shared_ptr<const DialogueFile> held = file.lock();
    if (!held) return nullptr;
    auto dialogue = std::make_unique<Dialogue>();
    bool any = false;
    for (const DialogueFile::DialogueLine& line : held->lines) {
        if (line.dialogueEntry != entry) continue;
        dialogue->AddLine(line);
        any = true;
    }
    return any ? std::move(dialogue) : nullptr;
}

} // namespace Game::Quests::UI::DialogueSystem
