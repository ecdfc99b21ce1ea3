#pragma once

#include <any>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>

namespace Game::BattleLogic {

// What a shooter hands along with a fighter projectile for its hit to read back (the part of a split blow, the
// kind of a flame, a mark): a small trivially copyable value held in place with the tag of its type, or nothing.
// Every shot's data is moved into its projectile, and from there into the projectile renewed by the next shot:
// as bytes, without the calls of a manager that a std::any makes to move and to drop its value. Reading it as
// another type than it holds fails as std::any_cast fails.
class ShotData {
public:
    static constexpr std::size_t Size = 8;

    ShotData() noexcept = default;
    template <class T, class V = std::decay_t<T>>
    requires(!std::is_same_v<V, ShotData> && std::is_trivially_copyable_v<V> && sizeof(V) <= Size && alignof(V) <= Size)
        ShotData(const T& value)
    noexcept : type(&typeTag<V>) { std::memcpy(bytes, &value, sizeof(V)); }

    bool has_value() const noexcept { return type != nullptr; }
    // The value when it is a T, else null.
    template <class T>
    const T* TryGet() const noexcept
    {
        return type == &typeTag<T> ? std::launder(reinterpret_cast<const T*>(bytes)) : nullptr;
    }
    template <class T>
    T Get() const
    {
        if (type != &typeTag<T>) throw std::bad_any_cast();
        return *std::launder(reinterpret_cast<const T*>(bytes));
    }

private:
    // One address per type (an inline variable): the tag of what the data holds.
    template <class T>
    static constexpr char typeTag = 0;

    alignas(Size) unsigned char bytes[Size]{};
    const void* type = nullptr;
};

} // namespace Game::BattleLogic
