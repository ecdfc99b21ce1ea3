#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <unordered_map>
#include <vector>

#include "Engine/Objects/GameObject.h"

namespace Engine {

// Remembers, per dynamic component type, whether (and where) it holds a given base or interface, so that the hot
// paths of the UI (hit tests, layout, drawing) find their components without a dynamic_cast each time. The facts
// are those of the type hierarchy, the same for every object; component types use no virtual inheritance.
class CastCache {
public:
    template <class T>
    T* Cast(Component& component)
    {
        const Key key{&typeid(component), &typeid(T)};
        auto it = entries.find(key);
        if (it == entries.end()) {
            T* cast = dynamic_cast<T*>(&component);
            std::optional<std::ptrdiff_t> offset;
            if (cast) offset = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&component);
            it = entries.emplace(key, offset).first;
        }
        if (!it->second) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + *it->second);
    }

    // Several casts with one lookup: the component as each of `Ts` (null where it is not one).
    template <class... Ts>
    std::tuple<Ts*...> CastAll(Component& component)
    {
        const Key key{&typeid(component), &typeid(Pack<Ts...>)};
        auto it = several.find(key);
        if (it == several.end())
            it = several.emplace(key, std::vector<std::ptrdiff_t>{OffsetOf<Ts>(component)...}).first;
        const std::vector<std::ptrdiff_t>& offsets = it->second;
        return [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            return std::tuple<Ts*...>{At<Ts>(component, offsets[I])...};
        }
        (std::index_sequence_for<Ts...>{});
    }

private:
    template <class...>
    struct Pack {
    };
    static constexpr std::ptrdiff_t notOne = std::numeric_limits<std::ptrdiff_t>::min();
    template <class T>
    static std::ptrdiff_t OffsetOf(Component& component)
    {
        T* cast = dynamic_cast<T*>(&component);
        return cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&component) : notOne;
    }
    template <class T>
    static T* At(Component& component, std::ptrdiff_t offset)
    {
        return offset == notOne ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
    }

    struct Key {
        const std::type_info* from;
        const std::type_info* to;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            return std::hash<const void*>()(key.from) * 31u ^ std::hash<const void*>()(key.to);
        }
    };
    std::unordered_map<Key, std::optional<std::ptrdiff_t>, KeyHash> entries;
    std::unordered_map<Key, std::vector<std::ptrdiff_t>, KeyHash> several;
};

// The cache of the runtime the object lives in; null for a destroyed object.
CastCache* CastCacheOf(const GameObject& object);

// Calls `visit(T&)` for every component of the object that is a T (not destroyed), in component order, without
// allocating. `visit` may return true to stop; the result says whether it stopped.
template <class T, class Visit>
bool ForEachComponentOf(const GameObject& object, Visit&& visit)
{
    CastCache* cache = CastCacheOf(object);
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (component->IsDestroyed()) continue;
        T* cast = cache ? cache->Cast<T>(*component) : dynamic_cast<T*>(component);
        if (!cast) continue;
        if constexpr (std::is_same_v<decltype(visit(*cast)), bool>) {
            if (visit(*cast)) return true;
        } else {
            visit(*cast);
        }
    }
    return false;
}

template <class T>
T* FirstComponentOf(const GameObject& object)
{
    T* found = nullptr;
    ForEachComponentOf<T>(object, [&found](T& each) {
        found = &each;
        return true;
    });
    return found;
}

} // namespace Engine
