/*
 * Keeps an event's handlers and listeners in one ordered list and lets them be added or taken out
 * while the list is being walked. With no walk running a removal is immediate; during one, the
 * place stays so that the walk's iterators remain valid, and ReleaseErased sweeps it later.
 * `count` and `erasedCount` must move together with these steps, since they decide whether a raise
 * or a sweep has work to do.
 */
#include "Game/Battle/BattleLogic/PriorityEvent.h"

#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::Detail {

PriorityHandlerList::Entry::~Entry()
{
    ReleaseHandler();
}

void PriorityHandlerList::Entry::Dispose()
{
    // The handle may outlive the event; the lock then fails and nothing is done.
    if (auto list = owner.lock()) list->Unsubscribe(*this);
}

void PriorityHandlerList::Entry::ReleaseHandler()
{
    if (destroy == nullptr) return;
    destroy(storage);
    destroy = nullptr;
}

PriorityHandlerList::~PriorityHandlerList()
{
    // Listeners are not owned, so their back pointers are cleared to keep them from calling into a
    // destroyed list later.
    for (Slot& slot : entries)
        if (slot.listener) slot.listener->list = nullptr;
}

PriorityHandlerList::Entries::iterator PriorityHandlerList::PlaceFor(int priority)
{
    // Stepping past equal priorities keeps subscription order: a new 100 joining 200, 100, 50 goes
    // between 100 and 50.
    auto position = entries.begin();
    while (position != entries.end() && position->priority >= priority) ++position;
    return position;
}

void PriorityHandlerList::Insert(std::shared_ptr<Entry> entry)
{
    // Priority and reference are taken first because the entry pointer is moved into the slot.
    const int priority = entry->priority;
    Entry& inserted = *entry;
    inserted.position = entries.insert(PlaceFor(priority), Slot{std::move(entry), nullptr, priority});
    ++count;
}

void PriorityHandlerList::Listen(PriorityListenerBase& listener, int priority)
{
    Logger::Assert(!listener.IsListening(), "a listener listens to one event at a time");
    listener.position = entries.insert(PlaceFor(priority), Slot{nullptr, &listener, priority});
    listener.list = this;
    ++count;
}

void PriorityHandlerList::StopListening(PriorityListenerBase& listener)
{
    // As an entry's unsubscription: taken out at once when no walk holds a place in the list; otherwise the place
    // is emptied, and during a raise still counted until a walk reaches it.
    listener.list = nullptr;
    if (walks == 0) {
        entries.erase(listener.position);
        --count;
        return;
    }
    Slot& slot = *listener.position;
    slot.listener = nullptr;
    if (raising) {
        slot.pending = true;
        return;
    }
    // Reached when a nested raise has ended and cleared `raising` while an outer walk goes on: the
    // place is uncounted now but kept for that walk.
    --count;
    ++erasedCount;
}

void PriorityHandlerList::TakeOutPending(Slot& slot)
{
    slot.pending = false;
    --count;
    ++erasedCount;
}

void PriorityHandlerList::Unsubscribe(Entry& entry)
{
    // A repeated disposal stops here, so the entry is not counted out twice.
    if (entry.erased || entry.removed) return;
    if (raising)
        entry.removed = true;
    else
        Erase(entry);
}

void PriorityHandlerList::Clear()
{
    for (Slot& slot : entries) {
        if (slot.listener) {
            slot.listener->list = nullptr;
            slot.listener = nullptr;
            ++erasedCount;
        } else if (slot.entry && !slot.entry->erased) {
            slot.entry->erased = true;
            ++erasedCount;
        } else if (slot.pending) {
            slot.pending = false;
            ++erasedCount;
        }
    }
    count = 0;
    // Does nothing during a walk; the last walk to end then does the sweep.
    ReleaseErased();
}

void PriorityHandlerList::Erase(Entry& entry)
{
    entry.erased = true;
    --count;
    if (walks == 0) {
        // No walk holds a place in the list, and none left an entry to release: this one goes at once.
        entry.ReleaseHandler();
        entries.erase(entry.position);
        return;
    }
    ++erasedCount;
}

void PriorityHandlerList::ReleaseErased()
{
    if (walks != 0 || erasedCount == 0) return;
    entries.remove_if([](const Slot& slot) {
        if (slot.listener) return false;
        // A pending place is still counted, so it stays until a walk takes it out.
        if (!slot.entry) return !slot.pending;
        if (!slot.entry->erased) return false;
        slot.entry->ReleaseHandler();
        return true;
    });
    erasedCount = 0;
}

} // namespace Game::BattleLogic::Detail
