#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Game::BattleLogic {

// A projectile's hit or miss handler, called with the projectile, in the place of a std::function. Every projectile's
// handlers are made, moved and let go at every shot (some 180 projectiles a battle), and nearly all of them are lambdas
// of a pointer or two: such a callable (trivially copyable, of at most two pointers) is kept in place and copied,
// moved and dropped as plain bytes, without the call of a manager that a std::function makes for each of those. Any
// other callable is held on the heap, as a std::function holds it, so that a callable takes the allocations it took.
// An empty handler (made empty, from nullptr or from an empty function) is false, and calling it throws
// std::bad_function_call.
template <class Projectile>
class ProjectileHandler {
public:
    ProjectileHandler() noexcept = default;
    ProjectileHandler(std::nullptr_t) noexcept {}
    template <class F, class Fn = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<Fn, ProjectileHandler> && std::is_invocable_v<Fn&, Projectile&>>>
    ProjectileHandler(F&& callable)
    {
        if constexpr (Nullable<Fn>::value) {
            if (!callable) return;
        }
        if constexpr (InPlace<Fn>) {
            ::new (static_cast<void*>(storage.bytes)) Fn(std::forward<F>(callable));
            invoke = &CallInPlace<Fn>;
        } else {
            storage.held = new Fn(std::forward<F>(callable));
            invoke = &CallHeld<Fn>;
            manage = &Manage<Fn>;
        }
    }
    ProjectileHandler(const ProjectileHandler& other)
        : storage(other.storage), invoke(other.invoke), manage(other.manage)
    {
        if (manage) manage(Operation::Copy, *this, other);
    }
    ProjectileHandler(ProjectileHandler&& other) noexcept
        : storage(other.storage), invoke(std::exchange(other.invoke, nullptr)),
          manage(std::exchange(other.manage, nullptr))
    {
    }
    ProjectileHandler& operator=(const ProjectileHandler& other)
    {
        if (this != &other) *this = ProjectileHandler(other);
        return *this;
    }
    ProjectileHandler& operator=(ProjectileHandler&& other) noexcept
    {
        if (this != &other) {
            Release();
            storage = other.storage;
            invoke = std::exchange(other.invoke, nullptr);
            manage = std::exchange(other.manage, nullptr);
        }
        return *this;
    }
    ProjectileHandler& operator=(std::nullptr_t) noexcept
    {
        Release();
        invoke = nullptr;
        manage = nullptr;
        return *this;
    }
    ~ProjectileHandler() { Release(); }

    explicit operator bool() const noexcept { return invoke != nullptr; }
    void operator()(Projectile& projectile) const
    {
        if (!invoke) ThrowEmpty();
        invoke(storage, projectile);
    }

private:
    union Storage {
        void* held;
        alignas(void*) unsigned char bytes[2 * sizeof(void*)];
    };
    enum class Operation { Copy, Destroy };
    using Invoker = void (*)(Storage&, Projectile&);
    using Manager = void (*)(Operation, ProjectileHandler&, const ProjectileHandler&);

    template <class Fn>
    static constexpr bool InPlace = std::is_trivially_copyable_v<Fn> && sizeof(Fn) <= sizeof(Storage) &&
                                    alignof(Storage) % alignof(Fn) == 0;
    // What may be empty itself: a function pointer, a member pointer, a std::function.
    template <class Fn>
    struct Nullable : std::bool_constant<std::is_pointer_v<Fn> || std::is_member_pointer_v<Fn>> {
    };
    template <class... Signature>
    struct Nullable<std::function<Signature...>> : std::true_type {
    };

    template <class Fn>
    static void CallInPlace(Storage& place, Projectile& projectile)
    {
        std::invoke(*std::launder(reinterpret_cast<Fn*>(place.bytes)), projectile);
    }
    template <class Fn>
    static void CallHeld(Storage& place, Projectile& projectile)
    {
        std::invoke(*static_cast<Fn*>(place.held), projectile);
    }
    template <class Fn>
    static void Manage(Operation operation, ProjectileHandler& handler, const ProjectileHandler& from)
    {
        if (operation == Operation::Copy)
            handler.storage.held = new Fn(*static_cast<const Fn*>(from.storage.held));
        else
            delete static_cast<Fn*>(handler.storage.held);
    }
    [[noreturn]] static void ThrowEmpty() { throw std::bad_function_call(); }

    void Release() noexcept
    {
        if (manage) manage(Operation::Destroy, *this, *this);
    }

    // Called as a std::function calls what it holds: a const handler calls it as it is.
    mutable Storage storage{};
    Invoker invoke = nullptr;
    Manager manage = nullptr;
};

} // namespace Game::BattleLogic
