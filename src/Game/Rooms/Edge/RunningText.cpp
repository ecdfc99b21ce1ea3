/*
 * Shifts a text left by a fixed step per update while it is too wide for its parent, then jumps
 * back to its resting x. Run measures and decides, Update only moves, so a changed text or parent
 * width has no effect until Run is called.
 */
#include "Game/Rooms/Edge/RunningText.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Game::Rooms::Edge {

Engine::Text* RunningText::Text()
{
    if (!text) {
        text = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
        // Read only when this lookup fills the reference; a text assigned beforehand leaves
        // initXPos at 0.
        if (text) initXPos = text->GetTransform().LocalPosition().x;
    }
    return text.Get();
}

float RunningText::ParentWidth() const
{
    const Engine::Transform* parent = GetTransform().Parent();
    const auto* rect = parent ? parent->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
    // Without a parent rect the last known width stays in use, 100 at first.
    return rect ? rect->GetRect().width : maxWidth;
}

void RunningText::Start()
{
    // Taken without its resting place: a first run after the start scrolls from x 0.
    if (!text) text = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
    maxWidth = ParentWidth();
}

float RunningText::TextX()
{
    Engine::Text* label = Text();
    return label ? label->GetTransform().LocalPosition().x : 0.0f;
}

void RunningText::SetTextX(float x)
{
    if (Engine::Text* label = Text()) {
        const Engine::Vector3 at = label->GetTransform().LocalPosition();
        label->GetTransform().SetLocalPosition({x, at.y, 0.0f});
    }
}

void RunningText::Run()
{
    Engine::Text* label = Text();
    widthText = label ? label->PreferredWidth() : 0.0f;
    maxWidth = ParentWidth();
    // A text of 150 in a parent of 100 gives -50, and -65 with the margin; an exact fit does not
    // run.
    diffX = maxWidth - widthText;
    isRun = diffX < 0.0f;
    if (isRun) diffX -= RunMargin;
    if (label) {
        // Done even when the text now fits, so one caught in mid-scroll does not stay shifted.
        const Engine::Vector3 at = label->GetTransform().LocalPosition();
        label->GetTransform().SetLocalPosition({initXPos, at.y, at.z});
    }
}

void RunningText::Update()
{
    if (!isRun) return;
    float x = TextX() - speed;
    // With diffX -65 and a resting x of 0, the restart comes once x is below -75.
    if (x - initXPos + RestartSlack < diffX) x = initXPos;
    SetTextX(x);
}

Engine::Component* RunningText::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<RunningText>();
    copy->speed = speed;
    copy->text = text;
    return copy;
}

void RunningText::RemapReferences(const Engine::CloneMap& map)
{
    text = map.Remap(text);
}

} // namespace Game::Rooms::Edge
