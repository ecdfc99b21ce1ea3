#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Ref.h"

namespace Engine {

class Transform;

// A shake of a local position about where it stood at the start: `vibrato` jolts a second, each of up to
// `strength` units in the x-y plane, every one turned about half a turn from the last give or take up to
// `randomness` degrees (from `Engine::Random`), fading to nothing by the end when asked, and back at the start
// exactly when it completes. With `snapping` every position is rounded to whole units.
class ShakeTween final : public Tween {
public:
    static std::shared_ptr<Tween> ShakePosition(Transform& target, float duration, float strength, int vibrato = 10,
                                                float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

    ShakeTween(Transform& target, float duration, float strength, int vibrato, float randomness, bool snapping,
               bool fadeOut);

protected:
    void Capture() override;
    void Apply(float progress) override;

private:
    Ref<Transform> transform;
    float strength;
    int vibrato;
    float randomness;
    bool snapping;
    bool fadeOut;
    Vector3 from;
    // The offsets the shake passes through, the first and last none.
    std::vector<Vector3> points;
};

} // namespace Engine
