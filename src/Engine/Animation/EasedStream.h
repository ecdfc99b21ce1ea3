#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Object.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/IScheduler.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

// How an eased stream runs: through its points (at least two), in `duration` seconds a pass or at `speed` units
// a second along the way (one of the two, positive), each leg eased by `ease`, `repeat` passes (0: for ever).
// The time comes from `clock` (a tick group, so the stream follows its speed and pause) or, without one, from
// the scaled frame time. With a `lifetime` object the stream stops when that object is destroyed.
struct EasedStreamSettings {
    std::vector<float> points;
    float duration = 0.0f;
    float speed = 0.0f;
    Ease ease = Ease::Linear;
    int repeat = 1;
    const IEaseScheduler* clock = nullptr;
    Ref<Object> lifetime;
};

// Eased values as a stream. Each subscription is its own run: from the next animation phase on it sends the value
// at the time since it subscribed, once a frame, then the last point exactly and the completion. Disposing the
// subscription stops it; so does the end of its clock (a tick group that goes) or of its lifetime object, silently.
class EasedStream {
public:
    static Observable<float> Create(EasedStreamSettings settings);
    static Observable<float> FromTo(float from, float to, float duration, Ease ease = Ease::Linear,
                                    const IEaseScheduler* clock = nullptr);
    // The duration of a pass is the distance over the speed.
    static Observable<float> AtSpeed(float from, float to, float speed, Ease ease = Ease::Linear,
                                     const IEaseScheduler* clock = nullptr);
    // Each axis eased alike, in `duration` seconds.
    static Observable<Vector3> FromTo(Vector3 from, Vector3 to, float duration, Ease ease = Ease::Linear,
                                      const IEaseScheduler* clock = nullptr, Ref<Object> lifetime = {});
};

} // namespace Engine
