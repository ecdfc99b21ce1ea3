/*
 * Ties a wait to its subscription and its token; whichever ending comes first sets finished, and
 * later ones do nothing.
 */
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"

namespace Engine::Detail {

ValueChangeWaitBase::~ValueChangeWaitBase() = default;

void ValueChangeWaitBase::Watch(Subscription made, const CancellationToken& token)
{
    subscription = std::move(made);
    subscribing = false;
    if (finished) {
        subscription.Dispose(); // the source ended while we subscribed
        return;
    }
    registration = token.Register([weak = weak_from_this()] {
        if (auto wait = weak.lock()) wait->Cancel();
    });
}

bool ValueChangeWaitBase::Close()
{
    if (finished) return false;
    finished = true;
    // If the source ends during subscribing, the handle is not stored yet, so Watch disposes it
    // afterwards.
    subscription.Dispose();
    return true;
}

} // namespace Engine::Detail
