#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include <google/protobuf/repeated_ptr_field.h>

#include "Game/Utils/Exceptions.h"
#include "game_proto.user.pb.h"

namespace Game {

class UserEvents;
class UserRecordKeeper;

class RecordCellBase {
public:
    virtual ~RecordCellBase() = default;
};

// Ownership of one record that client objects wrap (a pet, a skill card, a booster). While the record sits
// in a list of a player's record, the list owns it and the cell keeps that player's record alive; when it
// leaves the list, the cell takes it over, so objects that still wrap it read and write valid memory (a
// detached record that nobody shows any more). A record made outside any player starts owned by its cell and
// moves into a list without being copied: its address, and so every object's hold on its parts, stays.
template <class T>
class RecordCell final : public RecordCellBase {
public:
    explicit RecordCell(std::unique_ptr<T> owned) : record(owned.get()), owned(std::move(owned)) {}
    RecordCell(T& element, std::shared_ptr<UserRecordKeeper> keeper) : record(&element), anchor(std::move(keeper)) {}

    T& Get() const { return *record; }
    // The player record whose list holds it, or null.
    UserRecordKeeper* Keeper() const { return anchor.get(); }

private:
    friend class UserRecordKeeper;
    T* record;
    std::unique_ptr<T> owned;
    std::shared_ptr<UserRecordKeeper> anchor;
};

// A shared handle on one record, or on a message inside one (then it keeps the whole record alive).
template <class T>
class RecordRef {
public:
    RecordRef() = default;
    explicit RecordRef(std::shared_ptr<RecordCell<T>> cell) : cell(std::move(cell)) {}

    // A record of its own, in no player's list.
    static RecordRef New(T value = T())
    {
        return RecordRef(std::make_shared<RecordCell<T>>(std::make_unique<T>(std::move(value))));
    }

    T& operator*() const { return cell->Get(); }
    T* operator->() const { return &cell->Get(); }
    T* Get() const { return cell ? &cell->Get() : nullptr; }
    explicit operator bool() const { return cell != nullptr; }
    const std::shared_ptr<RecordCell<T>>& Cell() const { return cell; }

    // A handle on a message inside the record that keeps the record alive.
    template <class U>
    std::shared_ptr<U> Part(U* part) const
    {
        return std::shared_ptr<U>(cell, part);
    }

private:
    std::shared_ptr<RecordCell<T>> cell;
};

// The player's record and what of the player model outlives the model for the objects that wrap parts of it:
// the model's events, and the cells of the records its client lists wrap. The model owns one; every cell of
// a record in its lists keeps it alive, so an object held past a refill, a removal or the model's
// replacement never reads freed memory.
//
// The lists of pets, skill cards, boosters and board chests change only through these operations.
class UserRecordKeeper final : public std::enable_shared_from_this<UserRecordKeeper> {
public:
    explicit UserRecordKeeper(PUser record) : record(std::move(record)) {}
    UserRecordKeeper(const UserRecordKeeper&) = delete;
    UserRecordKeeper& operator=(const UserRecordKeeper&) = delete;

    PUser record;
    std::shared_ptr<UserEvents> events;

    // The one handle of an element of one of the record's lists (every object over it shares its cell).
    template <class T>
    RecordRef<T> Wrap(T& element)
    {
        auto& slot = cells[&element];
        if (auto alive = std::static_pointer_cast<RecordCell<T>>(slot.lock())) return RecordRef<T>(alive);
        auto cell = std::make_shared<RecordCell<T>>(element, shared_from_this());
        slot = cell;
        return RecordRef<T>(cell);
    }

    // Puts a record of its own at the end of the list (or at `index`), without copying it. A record that is
    // in a player's list already is refused (InvalidOperationException).
    template <class T>
    void Insert(google::protobuf::RepeatedPtrField<T>& list, const RecordRef<T>& ref, int index)
    {
        auto& cell = *ref.Cell();
        if (!cell.owned) throw InvalidOperationException("the record is in a player's record already");
        list.AddAllocated(cell.owned.release());
        for (int i = list.size() - 1; i > index; --i) list.SwapElements(i, i - 1);
        cell.anchor = shared_from_this();
        cells[cell.record] = ref.Cell();
    }
    template <class T>
    void Append(google::protobuf::RepeatedPtrField<T>& list, const RecordRef<T>& ref)
    {
        Insert(list, ref, list.size());
    }

    // Takes the element out of the list. A cell still held takes the record over; otherwise it is freed.
    template <class T>
    void RemoveAt(google::protobuf::RepeatedPtrField<T>& list, int index)
    {
        const auto self = shared_from_this(); // the last cell to let go may be what keeps this alive
        T* removed = nullptr;
        list.ExtractSubrange(index, 1, &removed);
        std::unique_ptr<T> owned(removed);
        const auto found = cells.find(removed);
        if (found == cells.end()) return;
        if (auto alive = std::static_pointer_cast<RecordCell<T>>(found->second.lock())) {
            alive->owned = std::move(owned);
            alive->anchor.reset();
        }
        cells.erase(found);
    }

private:
    std::unordered_map<const void*, std::weak_ptr<RecordCellBase>> cells;
};

} // namespace Game
