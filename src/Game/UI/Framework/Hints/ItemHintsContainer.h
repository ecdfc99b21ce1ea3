#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Framework/Hints/Simple1ItemHint.h"

namespace Game {

// The item popups of the main UI. The special-skill and booster popups join it with their screens; until then
// their kinds show no hint.
class ItemHintsContainer final : public Engine::Component {
public:
    Simple1ItemHint* GetSimple1ItemHint() const { return simple1ItemHint.Get(); }
    void SetSimple1ItemHint(Simple1ItemHint* value) { simple1ItemHint = Engine::Ref<Simple1ItemHint>(value); }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Ref<Simple1ItemHint> simple1ItemHint;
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

// Builds the container with its popups under `parent` (stretched over it), each hidden until displayed: the
// simple hint is a panel with a title and a description above a full-screen close button.
ItemHintsContainer& BuildItemHints(Engine::GameObject& parent);

} // namespace Game
