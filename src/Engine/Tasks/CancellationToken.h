#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "Engine/Tasks/CountedRef.h"

namespace Engine {

// Thrown by operations that end early because their token was cancelled (never by the waits that complete
// with false on cancellation).
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

class CancellationTokenRegistration;

namespace Detail {
struct CancellationState;

// What a token's handles read inline: the count of the tokens and sources that hold the state (a plain one, see
// PlainCounted: a token, its sources and its registrations belong to the thread that uses them, as the list of
// its registrations does), whether it is cancelled, and the ends of the list of its registrations (through the
// handles themselves, oldest first), so that a wait registers and lets go without a call.
struct CancellationStateHead : PlainCounted {
    bool cancelled = false;
    // Made in one block with the linked source it belongs to (see CancellationTokenSource::CreateLinkedTokenSource):
    // the block goes with the state's last handle.
    bool withSource = false;
    CancellationTokenRegistration* first = nullptr;
    CancellationTokenRegistration* last = nullptr;

    void Append(CancellationTokenRegistration& registration) noexcept;
    void Remove(CancellationTokenRegistration& registration) noexcept;
    static void DestroyCounted(CancellationStateHead* state) noexcept;
};

using CancellationStateRef = CountedRef<CancellationStateHead>;
} // namespace Detail

class CancellationTokenSource;

// Unregisters its callback when disposed or destroyed, so no callback outlives its owner. The handle is itself
// the entry of its token's list, linked in place and moved along with the handle: registering and unregistering
// allocate nothing beyond the callback's own capture, and a disposal unlinks without a search (a battle
// registers and drops a few hundred of them).
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration() { Dispose(); }

    void Dispose() noexcept
    {
        if (owner) Unlink();
    }

private:
    friend class CancellationToken;
    friend class CancellationTokenSource;
    friend struct Detail::CancellationStateHead;
    friend struct Detail::CancellationState;

    void Unlink() noexcept;
    void DropCallback() noexcept;
    void TakePlaceOf(CancellationTokenRegistration& other) noexcept;

    // Runs the callback once, after the handle let go of it.
    void Fire();

    // Set while the callback is registered; a token's state that ends or cancels clears it first.
    Detail::CancellationStateHead* owner = nullptr;
    CancellationTokenRegistration* previous = nullptr;
    CancellationTokenRegistration* next = nullptr;
    // Either a plain call (`invoke` with its context) or a callback object.
    void (*invoke)(void*) = nullptr;
    void* context = nullptr;
    std::function<void()> callback;
};

// A view of a source's cancellation. The default token can never be cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    CancellationToken(const CancellationToken&) = default;
    CancellationToken(CancellationToken&&) noexcept = default;
    CancellationToken& operator=(const CancellationToken&) = default;
    CancellationToken& operator=(CancellationToken&&) noexcept = default;
    // Forced inline as its state's handle is: a routine's frame that ends drops its tokens through it.
    [[gnu::always_inline]] ~CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state.Get() && state.Get()->cancelled; }
    bool CanBeCanceled() const { return state.Get() != nullptr; }
    void ThrowIfCancellationRequested() const;

    // Runs the callback when the token is cancelled, synchronously inside `Cancel()`; at once when the
    // token is already cancelled. Callbacks run in reverse order of registration.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;
    // The same into a handle the caller holds (what it held before is unregistered first): the callback is made
    // in the handle and the handle is not moved, which is what a wait that registers at every scheduling wants.
    template <class Callback>
    void RegisterIn(CancellationTokenRegistration& handle, Callback&& callback) const
    {
        handle.Dispose();
        if (!state.Get()) return;
        if (IsCancellationRequested()) {
            callback();
            return;
        }
        handle.callback = std::forward<Callback>(callback);
        Attach(handle);
    }
    // The same with a plain call of `invoke(context)` for the callback: nothing is made or destroyed for it, which
    // is what the waits of a battle, registering and dropping a few hundred of them, want.
    void RegisterIn(CancellationTokenRegistration& handle, void (*invoke)(void*), void* context) const
    {
        handle.Dispose();
        if (!state.Get()) return;
        if (IsCancellationRequested()) {
            invoke(context);
            return;
        }
        handle.invoke = invoke;
        handle.context = context;
        Attach(handle);
    }

    bool operator==(const CancellationToken& other) const { return state.Get() == other.state.Get(); }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(Detail::CancellationStateRef state) : state(std::move(state)) {}
    void Attach(CancellationTokenRegistration& handle) const noexcept { state.Get()->Append(handle); }

    Detail::CancellationStateRef state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    // Sources made on the heap come from the thread's pool of small blocks. A linked one is made in one block with its
    // state, which may outlive it (a token still held): its deletion drops the source and the block's hold only.
    static void* operator new(std::size_t size);
    static void operator delete(CancellationTokenSource* source, std::destroying_delete_t) noexcept;
    // For a constructor that throws inside `new`.
    static void operator delete(void* source, std::size_t size) noexcept;

    // A source that is cancelled when any of the given tokens is, or by its own `Cancel()`.
    static std::unique_ptr<CancellationTokenSource>
    CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
    static std::unique_ptr<CancellationTokenSource>
    CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(state); }
    bool IsCancellationRequested() const { return state.Get()->cancelled; }
    // Makes this source serve again as a new source linked to the same tokens, for an owner that would otherwise
    // drop it and link a new one (a fighter does so for every action): only when nothing can tell the two apart,
    // that is when it is not cancelled and no token of it nor any registration on it is left anywhere. Its links
    // then move to the end of their tokens' lists, where a new source's links would stand, so the callbacks of a
    // cancellation still run in the same order. False, with nothing changed, otherwise. Inline up to the move: the
    // one link of nearly every renewal is still the last of its token's list.
    bool TryRenew() noexcept
    {
        if (!CanRenew()) return false;
        if (!moreLinks && (!link.owner || link.owner->last == &link)) return true;
        MoveLinksToEnd();
        return true;
    }
    // Whether TryRenew would succeed now (a token anywhere holds the state, so a count of one is this source
    // alone). Inline: a fighter asks at the end of every action.
    bool CanRenew() const noexcept { return !state.Get()->cancelled && state.UseCount() == 1 && !state.Get()->first; }
    // Runs every registered callback before it returns. A second call does nothing. When callbacks throw,
    // all still run and the first exception is rethrown afterwards.
    void Cancel();

private:
    // A linked source in its block, on the state made there.
    explicit CancellationTokenSource(Detail::CancellationStateHead& blockState);
    static void CancelState(Detail::CancellationStateRef state);
    // A link's call: cancels the linked source's state.
    static void CancelLinked(void* state);
    static std::unique_ptr<CancellationTokenSource> MakeLinked();
    void LinkTo(const CancellationToken* first, const CancellationToken* last);
    void MoveLinksToEnd() noexcept;

    // First, so that it goes last: a linked source's block may go with it.
    Detail::CancellationStateRef state;
    // Most sources follow one token: its link is kept in place, further ones in the list.
    CancellationTokenRegistration link;
    std::unique_ptr<std::vector<CancellationTokenRegistration>> moreLinks;
    bool inBlock = false;
};

inline void Detail::CancellationStateHead::Append(CancellationTokenRegistration& registration) noexcept
{
    registration.owner = this;
    registration.previous = last;
    registration.next = nullptr;
    if (last)
        last->next = &registration;
    else
        first = &registration;
    last = &registration;
}

inline void Detail::CancellationStateHead::Remove(CancellationTokenRegistration& registration) noexcept
{
    if (registration.previous)
        registration.previous->next = registration.next;
    else
        first = registration.next;
    if (registration.next)
        registration.next->previous = registration.previous;
    else
        last = registration.previous;
    registration.owner = nullptr;
    registration.previous = nullptr;
    registration.next = nullptr;
}

inline void CancellationTokenRegistration::Unlink() noexcept
{
    owner->Remove(*this);
    invoke = nullptr;
    if (callback) DropCallback();
}

} // namespace Engine
