#pragma once

#include <any>
#include <cstddef>
#include <iterator>
#include <list>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"

namespace Game::Subsystems::Pools {

namespace Detail {
template <class T>
struct PoolEntry {
    T item;
    // The item's identity, taken while it was alive: it still finds the entry once the item is gone.
    const void* key;
};
} // namespace Detail

// The items of one of a pool's lists, in the list's order, read-only. Valid until the pool changes.
template <class T>
class PoolItems {
    using List = std::list<Detail::PoolEntry<T>>;

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        explicit Iterator(typename List::const_iterator at) : at(at) {}
        const T& operator*() const { return at->item; }
        const T* operator->() const { return &at->item; }
        Iterator& operator++()
        {
            ++at;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++at;
            return before;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        typename List::const_iterator at;
    };

    explicit PoolItems(const List& list) : list(&list) {}
    Iterator begin() const { return Iterator(list->begin()); }
    Iterator end() const { return Iterator(list->end()); }
    std::size_t Size() const { return list->size(); }
    bool Empty() const { return list->empty(); }
    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

private:
    const List* list;
};

// A pool whatever its item type: items pass as std::any, and an item of another type fails with
// InvalidCastException.
class IPoolBase {
public:
    virtual ~IPoolBase() = default;
    virtual std::any GetObject() = 0;
    virtual void ReleaseObject(const std::any& item) = 0;
    virtual void ReleaseAll() = 0;
    virtual void Clear() = 0;
    virtual std::vector<std::any> FreeObjects() = 0;
    virtual std::vector<std::any> InUseObjects() = 0;
    virtual int FreeCount() = 0;
    virtual int InUseCount() = 0;
    virtual int TotalCount() = 0;
};

// A pool of items of type T: a handle (a pointer, a shared pointer, an engine reference).
template <class T>
class IPool : public IPoolBase {
public:
    virtual T Get() = 0;
    virtual void Release(const T& item) = 0;
    // The items waiting for reuse, returned longest ago first.
    virtual PoolItems<T> Free() = 0;
    // The items handed out, in the order they were handed out.
    virtual PoolItems<T> InUse() = 0;
};

class IComponentPoolBase {
public:
    virtual ~IComponentPoolBase() = default;
    // The pool has been used (its inner pool is built), not merely given its prototype.
    virtual bool IsInitialized() const = 0;
    virtual Engine::Transform* ItemsContainer() const = 0;
};

template <class T>
class IComponentPool : public IComponentPoolBase {
public:
    virtual T* Prototype() const = 0;
    virtual void Initialize(const Engine::Ref<T>& prototype, const Engine::Ref<Engine::Transform>& itemsContainer) = 0;
};

} // namespace Game::Subsystems::Pools
