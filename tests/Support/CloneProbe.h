#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/ObjectCloner.h"

namespace TestSupport {

// A component with a setting and a reference, copied by clones, that notes what it held when it woke.
class Probe : public Engine::Component {
public:
    int value = 0;
    Engine::Ref<Engine::GameObject> target;

    int awakes = 0;
    int valueAtAwake = -1;
    Engine::GameObject* targetAtAwake = nullptr;

protected:
    void Awake() override
    {
        ++awakes;
        valueAtAwake = value;
        targetAtAwake = target.Get();
    }
    Engine::Component* CopyTo(Engine::GameObject& to) const override
    {
        auto* copy = to.AddComponent<Probe>();
        copy->value = value;
        copy->target = target;
        return copy;
    }
    void RemapReferences(const Engine::CloneMap& map) override { target = map.Remap(target); }
};

// A type with no copy of its own.
class Uncopyable final : public Engine::Component {};

// A type that would only get its base type's copy.
class DerivedProbe final : public Probe {};

} // namespace TestSupport
