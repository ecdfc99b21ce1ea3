/*
 * Fills the widgets of the conversation panels and carries clicks back as events. An answer's
 * click runs from its Engine::Button through ResponceButton::OnClick to that button's event, and
 * ResponcePanel raises it again on its own, so a listener subscribes once however often the
 * buttons are rebuilt. Widget references are tested before use, and an unset one is skipped.
 */
#include "Game/Rooms/Dialogue/DialoguePanels.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/Subsystems/AddressableSpriteLoader/AddressableSpriteLoader.h"

namespace Game::Quests::UI::DialogueSystem {

void SubtitlePanel::SetModel(Model value)
{
    model = std::move(value);
    Refresh();
}

void SubtitlePanel::Refresh()
{
    // Nothing is drawn until the first SetModel.
    if (!model) return;
    if (Engine::Image* image = speakerImage.Get())
        AddressableSpriteLoader::Singleton().LoadAsync("story_" + model->Speaker, image);
    if (Engine::Text* name = speakerName.Get()) name->SetText(model->Speaker + "_name");
    if (Engine::Text* line = subtitle.Get()) line->SetText(model->Subtitle);
}

void ResponceButton::SetChoice(Dialogue::Choice value)
{
    choice = std::move(value);
    if (Engine::Text* text = label.Get()) text->SetText(choice.dialogue);
    if (Engine::Button* clicked = button.Get()) {
        // Setting a second choice would otherwise add a second listener, and one click would raise
        // the event twice.
        clicked->RemoveAllListeners();
        // The Ref is resolved at click time, so a click after the component is gone does nothing.
        clicked->OnClick().AddListener([self = Engine::Ref<ResponceButton>(this)] {
            if (ResponceButton* alive = self.Get()) alive->OnClick();
        });
    }
}

void ResponceButton::OnClick()
{
    selectResponce.Raise(choice);
}

void ResponcePanel::ShowChoices(const std::vector<Dialogue::Choice>& choices)
{
    Engine::Transform* parent = buttonsPanel.Get();
    // Returning here leaves the earlier buttons and their subscriptions as they were.
    if (!parent || !responceButton) return;
    // Subscriptions to the old buttons are dropped before the buttons themselves are destroyed.
    buttonSubscriptions.clear();
    TransformExtension::DestroyChilds(*parent);
    for (const Dialogue::Choice& choice : choices) {
        Engine::GameObject& made = responceButton->Instantiate(parent);
        auto* answer = made.GetComponent<ResponceButton>();
        if (!answer) continue;
        answer->SetChoice(choice);
        buttonSubscriptions.push_back(
            answer->OnSelectResponce().Subscribe([this](const Dialogue::Choice& picked) { SelectResponce(picked); }));
    }
}

void QuestAlert::Start()
{
    if (Engine::Button* close = button.Get())
        close->OnClick().AddListener([self = Engine::Ref<QuestAlert>(this)] {
            if (QuestAlert* alive = self.Get()) alive->CloseAlert();
        });
}

void QuestAlert::ShowAlert(const std::string& message)
{
    if (Engine::Text* label = text.Get()) label->SetText(message);
    if (Engine::GameObject* bg = Bg.Get()) bg->SetActive(true);
}

void QuestAlert::CloseAlert()
{
    if (Engine::GameObject* bg = Bg.Get()) bg->SetActive(false);
}

} // namespace Game::Quests::UI::DialogueSystem
