#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Reactive/Event.h"
#include "Engine/UI/RectTransform.h"

namespace Game::Playables {

// The view of one special card inside its cast effect: its rectangle, and the end of the effect's UI part,
// after which the card stands as it did and its panel hears of it.
class SkillCard final : public Engine::Component {
public:
    struct EventArgs {
        SkillCard* Sender = nullptr;
    };

    // Null when the card's object has no rectangle.
    Engine::RectTransform* CardRectTransform() const;
    // Local position zero, rotation identity, scale one.
    void RestoreTransformToDefault();
    void OnUITimelineCompleted();

    Engine::Event<SkillCard&, const EventArgs&>& UITimelineCompleted() { return uiTimelineCompleted; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override { return target.AddComponent<SkillCard>(); }

private:
    Engine::Event<SkillCard&, const EventArgs&> uiTimelineCompleted;
};

} // namespace Game::Playables
