#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Game {

// Sets the anchored position of its rectangle, per axis, to a fixed value or to another rectangle's position
// when it is enabled. Following a target that is not there is a warning naming the object, and nothing moves.
class RectTransformAdjuster final : public Engine::Component {
public:
    enum class AnchoredPositionType { Unset = 0, None = 1, Value = 2, Target = 3 };

    AnchoredPositionType anchoredPositionType = AnchoredPositionType::None;
    Engine::Vector3 anchoredPositionValue;
    Engine::Ref<Engine::RectTransform> anchoredPositionTarget;
    bool isChangeAnchoredPositionX = false;
    bool isChangeAnchoredPositionY = false;
    bool isChangeAnchoredPositionZ = false;

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void MoveTo(Engine::Vector3 position);
};

} // namespace Game
