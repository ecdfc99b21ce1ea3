#include "Game/Battle/BattleLogic/PriorityEvent.h"

namespace Game::BattleLogic::Detail {

PriorityHandlerList::Entry::~Entry()
{
    ReleaseHandler();
}

void PriorityHandlerList::Entry::Dispose()
{
    if (auto list = owner.lock()) list->Unsubscribe(*this);
}

void PriorityHandlerList::Entry::ReleaseHandler()
{
    if (destroy == nullptr) return;
    destroy(storage);
    destroy = nullptr;
}

void PriorityHandlerList::Insert(std::shared_ptr<Entry> entry)
{
    auto position = entries.begin();
    while (position != entries.end() && (*position)->priority >= entry->priority) ++position;
    Entry& inserted = *entry;
    inserted.position = entries.insert(position, std::move(entry));
    ++count;
}

void PriorityHandlerList::Unsubscribe(Entry& entry)
{
    if (entry.erased || entry.removed) return;
    if (raising)
        entry.removed = true;
    else
        Erase(entry);
}

void PriorityHandlerList::Clear()
{
    for (auto& entry : entries)
        if (!entry->erased) {
            entry->erased = true;
            ++erasedCount;
        }
    count = 0;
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
    entries.remove_if([](const std::shared_ptr<Entry>& entry) {
        if (!entry->erased) return false;
        entry->ReleaseHandler();
        return true;
    });
    erasedCount = 0;
}

} // namespace Game::BattleLogic::Detail
