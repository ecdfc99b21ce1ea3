/*
 * Links listeners into an intrusive list and calls them in descending priority, while letting them
 * leave or join during a call. Each running `Raise` puts a `Walk` on a stack, and `Remove` repairs
 * those walks so that none follows an unlinked listener.
 */
#include "Game/Subsystems/Tickable/TickListener.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "Game/Utils/Logger.h"

namespace Game {

namespace {

constexpr int OpenBound = INT_MAX;

} // namespace

void TickListener::StopListening()
{
    if (list) list->Remove(*this);
    // `held` is emptied before `Dispose` runs, so a nested call finds nothing to dispose twice.
    if (held) std::exchange(held, nullptr)->Dispose();
}

void TickListener::Hold(std::shared_ptr<Engine::IDisposable> subscription)
{
    StopListening();
    held = std::move(subscription);
}

TickListenerList::~TickListenerList()
{
    // Listeners are not owned; clearing their links keeps a later `StopListening` from reaching
    // the dead list.
    for (TickListener* listener = head; listener;) {
        TickListener* const next = listener->next;
        listener->list = nullptr;
        listener->previous = nullptr;
        listener->next = nullptr;
        listener = next;
    }
}

void TickListenerList::Add(TickListener& listener, int priority)
{
    Logger::Assert(!listener.IsListening(), "a tick listener listens once at a time");
    // From the end: the list is sorted by descending priority and nearly every listener has the usual one.
    TickListener* after = tail;
    while (after && after->priority < priority) after = after->previous;
    // Equal priorities keep the order of joining: adding 5 to 10, 5, 0 puts it after the first 5.
    TickListener* const before = after ? after->next : head;
    listener.list = this;
    listener.priority = priority;
    listener.previous = after;
    listener.next = before;
    (after ? after->next : head) = &listener;
    (before ? before->previous : tail) = &listener;
}

void TickListenerList::Remove(TickListener& listener)
{
    for (Walk* walk = walks; walk; walk = walk->outer) {
        if (walk->anchor != &listener) continue;
        // The walk steps back to the predecessor and remembers the lowest priority removed, to
        // resume from there.
        walk->anchor = listener.previous;
        walk->bound = std::min(walk->bound, listener.priority);
    }
    (listener.previous ? listener.previous->next : head) = listener.next;
    (listener.next ? listener.next->previous : tail) = listener.previous;
    listener.list = nullptr;
    listener.previous = nullptr;
    listener.next = nullptr;
}

void TickListenerList::Raise(float seconds)
{
    Walk walk{nullptr, OpenBound, walks};
    walks = &walk;
    struct WalkEnd {
        TickListenerList& list;
        Walk& walk;
        ~WalkEnd() { list.walks = walk.outer; }
    } end{*this, walk};
    TickListener* listener = head;
    while (listener) {
        walk.anchor = listener;
        listener->OnTick(seconds);
        // Nearly every listener is still linked after its call: then it is still the anchor, the bound is open and
        // the next one is its successor.
        if (walk.anchor == listener) {
            listener = listener->next;
            continue;
        }
        // Skips newcomers that sort ahead of the removed one. With 10, 5, 0, if 5 leaves and adds
        // a 7 during its call, the walk resumes after 10, passes over 7 and calls 0.
        listener = walk.anchor ? walk.anchor->next : head;
        while (listener && listener->priority > walk.bound) listener = listener->next;
        walk.bound = OpenBound;
    }
}

} // namespace Game
