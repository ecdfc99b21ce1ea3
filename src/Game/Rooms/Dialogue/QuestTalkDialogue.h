#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Rooms/Dialogue/Dialogue.h"

namespace Engine {
class Button;
}

namespace Game::Quests::UI::DialogueSystem {

class ResponcePanel;
class SubtitlePanel;

// The older conversation panel: its own queue of conversations, each walked line by line with the line's own
// text, a next button, and the answers of a branching line to pick from. Nothing in the game opens it.
class QuestTalkDialogue final : public Engine::Component {
public:
    using QuestDialogKind = DialogueSystem::QuestDialogKind;
    using Conversation = std::pair<std::string, std::string>;

    Engine::Ref<SubtitlePanel> subtitlePanel;
    Engine::Ref<Engine::Button> nextButton;
    // kept-name: responcePanel, spelled so on purpose.
    Engine::Ref<ResponcePanel> responcePanel;

    // `dialogFile` is the resource path of the file, as given.
    void ShowDialog(const std::string& dialogFile, QuestDialogKind kind);
    void ShowDialog(const std::string& dialogFile, const std::string& dialogKind);
    Engine::Event<>& OnClose() { return closeDialogEvent; }

    void Next();
    // kept-name: SelectResponce and ShowResponces, spelled so on purpose.
    void SelectResponce(const Dialogue::Choice& choice);
    void ShowSubtitle(const Dialogue::Choice& choice);
    void ShowResponces(const std::vector<Dialogue::Choice>& choices);
    void HideDialog();

    bool IsRunning() const { return currentDialogue != nullptr; }
    const std::deque<Conversation>& Queue() const { return currentDialogs; }
    const Dialogue::Choice& CurrentChoice() const { return currentChoice; }

protected:
    void Start() override;

private:
    void InternalShowDialog();
    void Close() { closeDialogEvent.Raise(); }
    void SetActive(Engine::Component* component, bool active);

    std::shared_ptr<DialogueManager> manager;
    std::unique_ptr<Dialogue> currentDialogue;
    Dialogue::Choice currentChoice;
    std::deque<Conversation> currentDialogs;
    Conversation currentDialogData;
    Engine::Event<> closeDialogEvent;
    Engine::Subscription responces;
};

} // namespace Game::Quests::UI::DialogueSystem
