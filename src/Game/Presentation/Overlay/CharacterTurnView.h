/*
 * Declares the data, the view and the pool type of one queue entry. The framework's base view
 * holds the current Model, and InternalRefresh reads it to paint the widgets. A click runs from
 * OnPointerClick through OnClicked to the clicked event, which hands subscribers the view and the
 * character's id. Views are pooled, so an owner calls ClearEvents before it subscribes to one
 * again.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Game::Presentation {

// The look of one side's entries in the turns queue.
struct CharacterTurnViewSkin {
    // The team-type sprite's full name.
    std::string TeamTypeIcon;
};

namespace CharacterTurnViewTypes {

struct Model {
    Model() = default;
    Model(int characterId, std::string avatar, bool isEnemy, float initiative, int index, int turns,
          std::shared_ptr<const CharacterTurnViewSkin> skin, Engine::Color avatarBlackoutColor);

    int CharacterId = 0;
    // The avatar sprite's full name.
    std::string Avatar;
    bool IsEnemy = false;
    // Goes unscaled into the progress bar's fill amount, so it is a fraction, with 1 for a full
    // bar, and not a raw initiative value.
    float Initiative = 0.0f;
    int Index = 0;
    // Length of the run this entry stands for; the view prints it from 2 upwards.
    int Turns = 0;
    // Shared and read-only, so many entries can point at one skin. Null is allowed and means no
    // team icon.
    std::shared_ptr<const CharacterTurnViewSkin> Skin;
    Engine::Color AvatarBlackoutColor;
};

struct ClickedEventArgs {
    int CharacterId = 0;
};

} // namespace CharacterTurnViewTypes

// One entry of the turns queue: a run of turns of one character, with its avatar, side, initiative and count.
class CharacterTurnView final : public AbstractView<CharacterTurnViewTypes::Model>,
                                public Engine::IPointerClick,
                                public Engine::IPointerDown,
                                public Engine::IPointerUp,
                                public Engine::IPointerExit {
public:
    using Model = CharacterTurnViewTypes::Model;
    using ClickedEventArgs = CharacterTurnViewTypes::ClickedEventArgs;

    // Half-bright grey at full opacity; white is the avatar's resting colour.
    static constexpr Engine::Color PressedColor{0.5f, 0.5f, 0.5f, 1.0f};

    Engine::Ref<Engine::Image> teamTypeIcon;
    Engine::Ref<Engine::Image> avatar;
    Engine::Ref<Engine::Image> avatarBlackout;
    Engine::Ref<Engine::Text> turns;
    Engine::Ref<Engine::Image> initiativeProgressbarFiller;

    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;

    void RefreshAvatarColor(bool highlight);
    void RefreshTurns();
    // Drops the subscribers of an earlier use, which would otherwise still hear the clicks of a
    // reused view.
    void ClearEvents() { clicked.Clear(); }
    Engine::Event<CharacterTurnView&, const ClickedEventArgs&>& Clicked() { return clicked; }

protected:
    // An entry has no default content: its model has to be supplied, as the queue panel does
    // through Refresh.
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    virtual void OnClicked(const ClickedEventArgs& args) { clicked.Raise(*this, args); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Elements::LatestSpriteRequest avatarRequest;
    Engine::Event<CharacterTurnView&, const ClickedEventArgs&> clicked;
};

class CharacterTurnViewPool final : public Subsystems::Pools::ComponentPool<CharacterTurnView> {};

} // namespace Game::Presentation
