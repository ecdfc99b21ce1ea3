/*
 * Plays queued conversations one at a time. ShowDialog appends a file and entry pair,
 * InternalShowDialog opens the front one, Next steps through it, and HideDialog removes it and
 * opens the following one. A set currentDialogue marks a running conversation, during which new
 * requests only wait in the queue. At a branch the next button is hidden until SelectResponce
 * picks an answer and moves on.
 */
#include "Game/Rooms/Dialogue/QuestTalkDialogue.h"

#include <algorithm>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Game/Rooms/Dialogue/DialoguePanels.h"
#include "Game/Utils/Logger.h"

namespace Game::Quests::UI::DialogueSystem {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("QuestTalkDialogue");
    return instance;
}

} // namespace

void QuestTalkDialogue::Start()
{
    if (Engine::Button* next = nextButton.Get())
        next->OnClick().AddListener([self = Engine::Ref<QuestTalkDialogue>(this)] {
            if (QuestTalkDialogue* alive = self.Get()) alive->Next();
        });
    if (ResponcePanel* panel = responcePanel.Get())
        responces =
            panel->OnSelectResponce().Subscribe([this](const Dialogue::Choice& choice) { SelectResponce(choice); });
}

void QuestTalkDialogue::ShowDialog(const std::string& dialogFile, QuestDialogKind kind)
{
    ShowDialog(dialogFile, std::string(DialogueSystem::Name(kind)));
}

void QuestTalkDialogue::ShowDialog(const std::string& dialogFile, const std::string& dialogKind)
{
    currentDialogs.emplace_back(dialogFile, dialogKind);
    InternalShowDialog();
}

void QuestTalkDialogue::InternalShowDialog()
{
    if (currentDialogue || currentDialogs.empty()) return;
    // Copied because HideDialog later looks the pair up in the queue by value.
    currentDialogData = currentDialogs.front();
    const auto& [file, entry] = currentDialogData;
    manager = DialogueManager::LoadDialogueFile(file);
    if (!manager) {
        // Logging comes before HideDialog, which may open the next conversation and overwrite
        // currentDialogData, to which `file` and `entry` refer. Going through HideDialog also
        // takes the failed request off the queue, so it can't block those behind it.
        logger().LogError("Not Found dialogs for quest : " + file);
        HideDialog();
        return;
    }
    currentDialogue = manager->GetDialogue(entry);
    if (!currentDialogue) {
        logger().LogError("Not found dialog " + entry + " in dialogs " + file);
        HideDialog();
        return;
    }
    currentDialogue->Start();
    GetGameObject().SetActive(true);
    Next();
}

// The number of choices decides the step: several are answers to pick from, one is a line to show,
// none ends the conversation.
void QuestTalkDialogue::Next()
{
    if (!currentDialogue) return;
    const std::vector<Dialogue::Choice> choices = currentDialogue->GetChoices();
    if (choices.size() > 1)
        ShowResponces(choices);
    else if (choices.size() == 1)
        ShowSubtitle(choices[0]);
    else
        HideDialog();
}

void QuestTalkDialogue::ShowResponces(const std::vector<Dialogue::Choice>& choices)
{
    SetActive(responcePanel.Get(), true);
    SetActive(nextButton.Get(), false);
    if (ResponcePanel* panel = responcePanel.Get()) panel->ShowChoices(choices);
}

void QuestTalkDialogue::SelectResponce(const Dialogue::Choice& choice)
{
    if (!currentDialogue) return;
    SetActive(responcePanel.Get(), false);
    SetActive(nextButton.Get(), true);
    currentDialogue->PickChoice(choice);
    Next();
}

// The choice is picked as soon as it is shown, so the second GetChoices looks one step ahead. If
// two answers follow, their buttons appear while this line is still on screen; if one line or
// nothing follows, it waits for the next call of Next.
void QuestTalkDialogue::ShowSubtitle(const Dialogue::Choice& choice)
{
    if (SubtitlePanel* panel = subtitlePanel.Get())
        panel->SetModel({choice.speaker ? choice.speaker->Kind : std::string(), choice.dialogue});
    currentChoice = choice;
    currentDialogue->PickChoice(choice);
    const std::vector<Dialogue::Choice> following = currentDialogue->GetChoices();
    if (following.size() > 1) ShowResponces(following);
}

void QuestTalkDialogue::HideDialog()
{
    // Only the first equal pair goes: with A, B, A queued and A running, B, A remain.
    if (auto it = std::find(currentDialogs.begin(), currentDialogs.end(), currentDialogData);
        it != currentDialogs.end())
        currentDialogs.erase(it);
    // Must be cleared before InternalShowDialog, which returns at once while a dialogue is set.
    // The close event is raised after each conversation, even when another one follows directly.
    currentDialogue.reset();
    GetGameObject().SetActive(false);
    Close();
    if (!currentDialogs.empty()) InternalShowDialog();
}

void QuestTalkDialogue::SetActive(Engine::Component* component, bool active)
{
    if (component) component->GetGameObject().SetActive(active);
}

} // namespace Game::Quests::UI::DialogueSystem
