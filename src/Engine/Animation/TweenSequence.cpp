/*
 * Plays its members in order by mapping one progress onto their start times and durations. Append
 * lays out the timeline; Apply first undoes members ahead of the current time, then drives those
 * reached. Of a member's settings only the duration and ease count.
 */
#include "Engine/Animation/TweenSequence.h"

#include <algorithm>

#include "Engine/Tween/Ease.h"

namespace Engine {

std::shared_ptr<TweenSequence> TweenSequence::Create(const Object* lifetime)
{
    auto sequence = std::make_shared<TweenSequence>(Ref<Object>(const_cast<Object*>(lifetime)), lifetime != nullptr);
    Join(sequence, lifetime);
    return sequence;
}

TweenSequence& TweenSequence::Append(const std::shared_ptr<Tween>& tween)
{
    if (!tween || tween.get() == this) return *this;
    tween->inSequence = true;
    tween->sequence = weak_from_this();
    // Durations of 0.5 and 1 give starts 0 and 0.5 and a total of 1.5.
    parts.push_back(Part{tween, total, false});
    total += tween->Duration();
    SetDurationInternal(total);
    return *this;
}

void TweenSequence::Apply(float progress)
{
    const float time = progress * total;
    // Back to the start, latest first, for the members not reached (again) yet.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        const bool reached = time > part->start || (part->start == 0.0f && progress > 0.0f);
        if (!reached && part->captured) part->tween->Apply(0.0f);
    }
    for (Part& part : parts) {
        const bool reached = time > part.start || (part.start == 0.0f && progress > 0.0f);
        // Starts do not decrease, so the later members are not reached either.
        if (!reached) break;
        Tween& member = *part.tween;
        if (member.TargetGone()) continue;
        if (!part.captured) {
            // Earlier members have just been applied, so this start value includes their end.
            member.Capture();
            part.captured = true;
        }
        const float duration = member.Duration();
        const float local = duration > 0.0f ? std::clamp((time - part.start) / duration, 0.0f, 1.0f) : 1.0f;
        member.Apply(local >= 1.0f ? 1.0f : EvaluateEase(member.ease, local));
    }
}

} // namespace Engine
