#pragma once

#include <string>
#include <string_view>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Framework/Hints/Simple1ItemHint.h"

namespace Game {

// A popup shown for an item kind alone; the booster popup lives with the booster widgets, above this part.
class IKindItemHint {
public:
    virtual ~IKindItemHint() = default;
    virtual void DisplayKind(const Engine::RectTransform& rt, std::string_view kind, bool flipX, bool flipY,
                             float widthFactor, float heightFactor) = 0;
};

// The item popups of the main UI; the booster and special-card popups live above this part and join it.
class ItemHintsContainer final : public Engine::Component {
public:
    Simple1ItemHint* GetSimple1ItemHint() const { return simple1ItemHint.Get(); }
    void SetSimple1ItemHint(Simple1ItemHint* value) { simple1ItemHint = Engine::Ref<Simple1ItemHint>(value); }
    // Null while no booster popup has joined.
    IKindItemHint* GetBoosterHint() const { return dynamic_cast<IKindItemHint*>(boosterHint.Get()); }
    template <class THint>
    void SetBoosterHint(THint* value)
    {
        boosterHint = Engine::Ref<AbstractItemHintBase>(value);
    }
    // Null while no special-card popup has joined.
    IKindItemHint* GetOnyraSkillHint() const { return dynamic_cast<IKindItemHint*>(onyraSkillHint.Get()); }
    template <class THint>
    void SetOnyraSkillHint(THint* value)
    {
        onyraSkillHint = Engine::Ref<AbstractItemHintBase>(value);
    }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Ref<Simple1ItemHint> simple1ItemHint;
    Engine::Ref<AbstractItemHintBase> boosterHint;
    Engine::Ref<AbstractItemHintBase> onyraSkillHint;
};

// The container must sit on the holder's object already.
class ItemHintsContainerSingleton final
    : public ComponentMonoSingleton<ItemHintsContainerSingleton, ItemHintsContainer> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<ItemHintsContainerSingleton>();
    }
};

// The frame every item popup shares: a full-screen close button behind a panel of `width` beside the content's
// point, and the texts' object inside the panel, for the popup to fill. Nothing is hidden yet.
struct ItemHintFrame {
    Engine::GameObject* root = nullptr;
    AbstractItemHintBase::Parts parts;
    Engine::GameObject* texts = nullptr;
};
ItemHintFrame BuildItemHintFrame(Engine::GameObject& parent, std::string name, float width);

// Builds the container with its popups under `parent` (stretched over it), each hidden until displayed: the
// simple hint is a panel with a title and a description above a full-screen close button.
ItemHintsContainer& BuildItemHints(Engine::GameObject& parent);

} // namespace Game
