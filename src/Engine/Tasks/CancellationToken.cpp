#include "Engine/Tasks/CancellationToken.h"

#include <exception>
#include <utility>

#include "Engine/Tasks/FramePool.h"

namespace Engine {

namespace Detail {
// Counted in place, so that a link can hold it by a plain pointer (which std::function keeps without an
// allocation) and still keep it alive while it cancels. Its registrations form a list through the handles
// themselves, whose ends the head keeps.
struct CancellationState : CancellationStateHead {
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;
    // The handles still registered outlive the token: they are let go, and their callbacks with them, one at a
    // time, so a callback's capture that disposes another registration of this token finds a sound list.
    ~CancellationState()
    {
        while (CancellationTokenRegistration* registration = first) {
            Remove(*registration);
            registration->invoke = nullptr;
            if (!registration->callback) continue;
            const auto dropped = std::move(registration->callback);
            registration->callback = nullptr;
        }
    }

    // The handle at `from` has moved to `to`: its neighbours and the ends point at the new place.
    void Moved(CancellationTokenRegistration& from, CancellationTokenRegistration& to) noexcept
    {
        if (from.previous)
            from.previous->next = &to;
        else
            first = &to;
        if (from.next)
            from.next->previous = &to;
        else
            last = &to;
    }
};

namespace {
CancellationState& Full(CancellationStateHead* head)
{
    return *static_cast<CancellationState*>(head);
}

CancellationStateRef MakeCancellationState()
{
    void* block = FramePool::Allocate(sizeof(CancellationState));
    return CancellationStateRef(::new (block) CancellationState());
}

// A linked source's block: its state first, then the source (see CancellationTokenSource::MakeLinked).
constexpr std::size_t SourceOffset = (sizeof(CancellationState) + alignof(CancellationTokenSource) - 1) /
                                     alignof(CancellationTokenSource) * alignof(CancellationTokenSource);
constexpr std::size_t LinkedBlockSize = SourceOffset + sizeof(CancellationTokenSource);
} // namespace

void CancellationStateHead::DestroyCounted(CancellationStateHead* state) noexcept
{
    auto* full = static_cast<CancellationState*>(state);
    const std::size_t size = full->withSource ? LinkedBlockSize : sizeof(CancellationState);
    full->~CancellationState();
    FramePool::Deallocate(full, size);
}
} // namespace Detail

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
{
    if (other.owner) TakePlaceOf(other);
}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept
{
    if (this != &other) {
        Dispose();
        if (other.owner) TakePlaceOf(other);
    }
    return *this;
}

void CancellationTokenRegistration::TakePlaceOf(CancellationTokenRegistration& other) noexcept
{
    Detail::Full(other.owner).Moved(other, *this);
    owner = std::exchange(other.owner, nullptr);
    previous = std::exchange(other.previous, nullptr);
    next = std::exchange(other.next, nullptr);
    invoke = std::exchange(other.invoke, nullptr);
    context = std::exchange(other.context, nullptr);
    if (!other.callback) return;
    callback = std::move(other.callback);
    other.callback = nullptr;
}

void CancellationTokenRegistration::DropCallback() noexcept
{
    callback = nullptr;
}

void CancellationTokenRegistration::Fire()
{
    if (auto* plain = std::exchange(invoke, nullptr)) {
        plain(context);
        return;
    }
    auto taken = std::move(callback);
    callback = nullptr;
    taken();
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const
{
    // One handle on every way out, so that it is made in the caller's place.
    CancellationTokenRegistration registration;
    RegisterIn(registration, std::move(callback));
    return registration;
}

CancellationTokenSource::CancellationTokenSource() : state(Detail::MakeCancellationState()) {}

CancellationTokenSource::CancellationTokenSource(Detail::CancellationStateHead& blockState)
    : state(&blockState), inBlock(true)
{
}

void* CancellationTokenSource::operator new(std::size_t size)
{
    return Detail::FramePool::Allocate(size);
}

void CancellationTokenSource::operator delete(CancellationTokenSource* source, std::destroying_delete_t) noexcept
{
    if (!source->inBlock) {
        source->~CancellationTokenSource();
        Detail::FramePool::Deallocate(source, sizeof(CancellationTokenSource));
        return;
    }
    // The block's hold is taken out first: the source and its links go, then the block with the state's last handle
    // (now, unless a token still holds the state).
    const Detail::CancellationStateRef hold = std::move(source->state);
    source->~CancellationTokenSource();
}

void CancellationTokenSource::operator delete(void* source, std::size_t size) noexcept
{
    Detail::FramePool::Deallocate(source, size);
}

CancellationTokenSource::~CancellationTokenSource() = default;

std::unique_ptr<CancellationTokenSource> CancellationTokenSource::MakeLinked()
{
    // One block for the two, where a source and its state took one each (a battle links some fifty).
    void* block = Detail::FramePool::Allocate(Detail::LinkedBlockSize);
    auto* blockState = ::new (block) Detail::CancellationState();
    blockState->withSource = true;
    return std::unique_ptr<CancellationTokenSource>(::new (static_cast<char*>(block) + Detail::SourceOffset)
                                                        CancellationTokenSource(*blockState));
}

std::unique_ptr<CancellationTokenSource>
CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens)
{
    auto source = MakeLinked();
    // Nearly every linked source follows one token: linked here, without the general loop.
    if (tokens.size() == 1)
        tokens.begin()->RegisterIn(source->link, &CancelLinked, source->state.Get());
    else
        source->LinkTo(tokens.begin(), tokens.end());
    return source;
}

std::unique_ptr<CancellationTokenSource>
CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens)
{
    auto source = MakeLinked();
    source->LinkTo(tokens.data(), tokens.data() + tokens.size());
    return source;
}

void CancellationTokenSource::CancelLinked(void* state)
{
    CancelState(Detail::CancellationStateRef(static_cast<Detail::CancellationStateHead*>(state)));
}

void CancellationTokenSource::LinkTo(const CancellationToken* first, const CancellationToken* last)
{
    // A link lives in this source, which holds the state: while the link is registered the state is alive, and
    // the source unregisters its links before it lets the state go, so a parent cancelled after the child died
    // finds nothing to do.
    Detail::CancellationStateHead* child = state.Get();
    bool placed = false;
    for (; first != last; ++first) {
        if (!first->CanBeCanceled()) continue;
        if (!placed) {
            first->RegisterIn(link, &CancelLinked, child);
        } else {
            if (!moreLinks) moreLinks = std::make_unique<std::vector<CancellationTokenRegistration>>();
            first->RegisterIn(moreLinks->emplace_back(), &CancelLinked, child);
        }
        placed = true;
        if (IsCancellationRequested()) break;
    }
}

void CancellationTokenSource::MoveLinksToEnd() noexcept
{
    const auto moveToEnd = [](CancellationTokenRegistration& registration) {
        Detail::CancellationStateHead* owner = registration.owner;
        // Already at the end (nothing registered on that token since): where it would go.
        if (!owner || owner->last == &registration) return;
        owner->Remove(registration);
        owner->Append(registration);
    };
    moveToEnd(link);
    if (moreLinks)
        for (CancellationTokenRegistration& more : *moreLinks) moveToEnd(more);
}

void CancellationTokenSource::Cancel()
{
    CancelState(state);
}

void CancellationTokenSource::CancelState(Detail::CancellationStateRef held)
{
    Detail::CancellationState* s = &Detail::Full(held.Get());
    if (s->cancelled) return;
    s->cancelled = true;
    std::exception_ptr first;
    // Callbacks may dispose other registrations of this token while we run: take them one at a time
    // from the back, so a removed entry is simply never reached. A callback may also end its own handle.
    while (CancellationTokenRegistration* registration = s->last) {
        s->Remove(*registration);
        try {
            registration->Fire();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

} // namespace Engine
