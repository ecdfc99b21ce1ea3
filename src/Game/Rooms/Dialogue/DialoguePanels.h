#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Rooms/Dialogue/Dialogue.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class ObjectTemplate;
class Text;
class Transform;
} // namespace Engine

namespace Game::Quests::UI::DialogueSystem {

// The line on screen: the speaker's picture ("story_<kind>") and name ("<kind>_name", as written) and the text.
class SubtitlePanel final : public Engine::Component {
public:
    struct Model {
        Model(std::string speaker, std::string subtitle) : Speaker(std::move(speaker)), Subtitle(std::move(subtitle)) {}
        std::string Speaker;
        std::string Subtitle;
    };

    Engine::Ref<Engine::Image> speakerImage;
    Engine::Ref<Engine::Text> speakerName;
    Engine::Ref<Engine::Text> subtitle;

    void SetModel(Model value);
    void Refresh();
    const std::optional<Model>& GetModel() const { return model; }

private:
    std::optional<Model> model;
};

// One answer of a branching line.
// kept-name: ResponceButton, spelled so on purpose.
class ResponceButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Button> button;

    void SetChoice(Dialogue::Choice value);
    void OnClick();
    const Dialogue::Choice& GetChoice() const { return choice; }
    Engine::Event<const Dialogue::Choice&>& OnSelectResponce() { return selectResponce; }

private:
    Dialogue::Choice choice;
    Engine::Event<const Dialogue::Choice&> selectResponce;
};

// The answers of a branching line, one button each from the template, under `buttonsPanel`.
// kept-name: ResponcePanel (and its OnSelectResponce, SelectResponce), spelled so on purpose.
class ResponcePanel final : public Engine::Component {
public:
    std::shared_ptr<const Engine::ObjectTemplate> responceButton;
    Engine::Ref<Engine::Transform> buttonsPanel;

    void ShowChoices(const std::vector<Dialogue::Choice>& choices);
    void SelectResponce(const Dialogue::Choice& choice) { selectResponce.Raise(choice); }
    Engine::Event<const Dialogue::Choice&>& OnSelectResponce() { return selectResponce; }

private:
    Engine::Event<const Dialogue::Choice&> selectResponce;
    std::vector<Engine::Subscription> buttonSubscriptions;
};

// A message with a button that closes it.
class QuestAlert final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> Bg;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Button> button;

    void ShowAlert(const std::string& message);
    void CloseAlert();

protected:
    void Start() override;
};

} // namespace Game::Quests::UI::DialogueSystem
