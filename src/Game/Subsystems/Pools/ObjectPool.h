#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/Object.h"
#include "Engine/Objects/Ref.h"
#include "Game/Subsystems/Pools/IPool.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/TypeName.h"

namespace Game::Subsystems::Pools {

// How a pool tells items apart, tells an empty one, and writes one in its error texts. Items are handles:
// raw pointers, shared pointers and engine references are supported; an engine reference to a destroyed
// object counts as empty.
template <class T>
struct PoolItemTraits;

namespace Detail {
template <class X>
std::string PointeeText(const X* item)
{
    if (!item) return "null";
    if constexpr (std::is_base_of_v<Engine::Object, X>) {
        return fmt::format("{0} ({1})", item->Name(), SimpleTypeName<X>());
    } else if constexpr (requires { item->ToString(); }) {
        return std::string(item->ToString());
    } else {
        return TypeName<X>();
    }
}
} // namespace Detail

template <class X>
struct PoolItemTraits<X*> {
    static const void* Key(X* item) { return item; }
    static std::string Text(X* item) { return Detail::PointeeText<X>(item); }
};

template <class X>
struct PoolItemTraits<std::shared_ptr<X>> {
    static const void* Key(const std::shared_ptr<X>& item) { return item.get(); }
    static std::string Text(const std::shared_ptr<X>& item) { return Detail::PointeeText<X>(item.get()); }
};

template <class X>
struct PoolItemTraits<Engine::Ref<X>> {
    static const void* Key(const Engine::Ref<X>& item) { return item.Get(); }
    static std::string Text(const Engine::Ref<X>& item) { return Detail::PointeeText<X>(item.Get()); }
};

// A pool of any objects. `Get` hands out the free item returned longest ago, or a new one; `Release` takes an
// item back. Items in use are kept in hand-out order, free ones in return order. Every operation finds an
// item in constant time, so a pool of many items costs no list scans. A failed call changes nothing.
// An item that has gone meanwhile (a destroyed object behind an engine reference) leaves the pool at the
// next `Get` or `ReleaseAll` that reaches it; it is never handed out or given to `released`.
template <class T>
class ObjectPool final : public IPool<T> {
public:
    using Traits = PoolItemTraits<T>;
    using Callback = std::function<void(const T&)>;

    explicit ObjectPool(std::function<T()> createNewInstance, Callback got = {}, Callback released = {},
                        int capacity = 10, std::vector<T> existingInUseItems = {},
                        std::vector<T> existingFreeItems = {})
        : createNewInstance(std::move(createNewInstance)), got(std::move(got)), released(std::move(released))
    {
        if (!this->createNewInstance) throw ArgumentNullException("createNewInstance");
        where.reserve(static_cast<std::size_t>(std::max(capacity, 0)) * 2);
        for (const T& item : existingInUseItems) Adopt(item, inUse, false, "existingInUseItems");
        for (const T& item : existingFreeItems) Adopt(item, free, true, "existingFreeItems");
    }

    T Get() override
    {
        while (!free.empty()) {
            auto first = free.begin();
            if (!Traits::Key(first->item)) {
                Forget(free, first);
                continue;
            }
            inUse.splice(inUse.end(), free, first);
            where.at(first->key).isFree = false;
            T item = first->item;
            if (got) got(item);
            return item;
        }
        T item = createNewInstance();
        const void* key = Traits::Key(item);
        if (!key) throw InvalidOperationException("ObjectPool: createNewInstance gave no item");
        if (where.contains(key))
            throw InvalidOperationException("ObjectPool: createNewInstance gave an item of the pool");
        inUse.push_back({item, key});
        where.emplace(key, Location{std::prev(inUse.end()), false});
        if (got) got(item);
        return item;
    }

    void Release(const T& item) override
    {
        const void* key = Traits::Key(item);
        if (!key) throw ArgumentNullException("item");
        auto found = where.find(key);
        if (found != where.end() && found->second.isFree)
            throw InvalidOperationException(fmt::format("{0} contains item, \n item:{1}", "free", Traits::Text(item)));
        if (found == where.end())
            throw InvalidOperationException(
                fmt::format("{0} not contains item, \n item:{1}", "inUse", Traits::Text(item)));
        MoveToFree(found->second);
    }

    // Releases the first item in use until none is left, so items go back in the order they were handed out.
    void ReleaseAll() override
    {
        while (!inUse.empty()) {
            auto first = inUse.begin();
            if (!Traits::Key(first->item)) {
                Forget(inUse, first);
                continue;
            }
            MoveToFree(where.at(first->key));
        }
    }

    // Releases everything, then forgets the free items (they are not destroyed).
    void Clear() override
    {
        ReleaseAll();
        for (const auto& entry : free) where.erase(entry.key);
        free.clear();
    }

    PoolItems<T> Free() override { return PoolItems<T>(free); }
    PoolItems<T> InUse() override { return PoolItems<T>(inUse); }
    int FreeCount() override { return static_cast<int>(free.size()); }
    int InUseCount() override { return static_cast<int>(inUse.size()); }
    int TotalCount() override { return FreeCount() + InUseCount(); }

    std::any GetObject() override { return Get(); }
    void ReleaseObject(const std::any& item) override
    {
        const T* typed = std::any_cast<T>(&item);
        if (!typed) throw InvalidCastException("ObjectPool: the item is not of the pool's item type");
        Release(*typed);
    }
    std::vector<std::any> FreeObjects() override { return Objects(free); }
    std::vector<std::any> InUseObjects() override { return Objects(inUse); }

private:
    using List = std::list<Detail::PoolEntry<T>>;
    struct Location {
        typename List::iterator at;
        bool isFree;
    };

    void Adopt(const T& item, List& list, bool isFree, const char* listName)
    {
        const void* key = Traits::Key(item);
        if (!key) throw ArgumentException(fmt::format("ObjectPool: an empty item (Parameter '{0}')", listName));
        if (where.contains(key))
            throw ArgumentException(fmt::format("ObjectPool: an item given twice (Parameter '{0}')", listName));
        list.push_back({item, key});
        where.emplace(key, Location{std::prev(list.end()), isFree});
    }

    void MoveToFree(Location& location)
    {
        free.splice(free.end(), inUse, location.at);
        location.isFree = true;
        T item = location.at->item;
        if (released) released(item);
    }

    void Forget(List& list, typename List::iterator at)
    {
        where.erase(at->key);
        list.erase(at);
    }

    static std::vector<std::any> Objects(const List& list)
    {
        std::vector<std::any> objects;
        objects.reserve(list.size());
        for (const auto& entry : list) objects.emplace_back(entry.item);
        return objects;
    }

    std::function<T()> createNewInstance;
    Callback got;
    Callback released;
    List inUse;
    List free;
    std::unordered_map<const void*, Location> where;
};

} // namespace Game::Subsystems::Pools
