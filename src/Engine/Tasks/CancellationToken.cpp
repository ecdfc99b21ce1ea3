#include "Engine/Tasks/CancellationToken.h"

#include <algorithm>
#include <exception>

#include "Engine/Tasks/FramePool.h"

namespace Engine {

namespace Detail {
// Shared from itself so that a link can hold it by a plain pointer (which std::function keeps without an
// allocation) and still keep it alive while it cancels.
struct CancellationState : std::enable_shared_from_this<CancellationState> {
    struct Entry {
        std::uint64_t id;
        std::function<void()> callback;
    };
    bool cancelled = false;
    std::uint64_t nextId = 1;
    // A battle makes a few of these per action and drops them again: their room comes from the thread's pool.
    std::vector<Entry, FramePoolAllocator<Entry>> callbacks;

    void Remove(std::uint64_t id)
    {
        auto it = std::find_if(callbacks.begin(), callbacks.end(), [id](const Entry& e) { return e.id == id; });
        if (it != callbacks.end()) callbacks.erase(it);
    }
};
} // namespace Detail

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : state(std::move(other.state)), id(other.id)
{
    other.id = 0;
}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept
{
    if (this != &other) {
        Dispose();
        state = std::move(other.state);
        id = other.id;
        other.id = 0;
    }
    return *this;
}

void CancellationTokenRegistration::Dispose()
{
    if (id == 0) return;
    if (auto s = state.lock()) s->Remove(id);
    state.reset();
    id = 0;
}

bool CancellationToken::IsCancellationRequested() const
{
    return state && state->cancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const
{
    if (!state) return {};
    if (state->cancelled) {
        callback();
        return {};
    }
    const std::uint64_t id = state->nextId++;
    // A token rarely has more than a few callbacks at once: room for them comes in one allocation.
    if (state->callbacks.capacity() == 0) state->callbacks.reserve(4);
    state->callbacks.push_back({id, std::move(callback)});
    return CancellationTokenRegistration(state, id);
}

CancellationTokenSource::CancellationTokenSource()
    : state(std::allocate_shared<Detail::CancellationState>(Detail::FramePoolAllocator<Detail::CancellationState>{}))
{
}

void* CancellationTokenSource::operator new(std::size_t size)
{
    return Detail::FramePool::Allocate(size);
}

void CancellationTokenSource::operator delete(void* source, std::size_t size) noexcept
{
    Detail::FramePool::Deallocate(source, size);
}

CancellationTokenSource::~CancellationTokenSource() = default;

std::unique_ptr<CancellationTokenSource>
CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens)
{
    auto source = std::make_unique<CancellationTokenSource>();
    source->LinkTo(tokens.begin(), tokens.end());
    return source;
}

std::unique_ptr<CancellationTokenSource>
CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens)
{
    auto source = std::make_unique<CancellationTokenSource>();
    source->LinkTo(tokens.data(), tokens.data() + tokens.size());
    return source;
}

void CancellationTokenSource::LinkTo(const CancellationToken* first, const CancellationToken* last)
{
    // A link lives in this source, which holds the state: while the link is registered the state is alive, and
    // the source unregisters its links before it lets the state go, so a parent cancelled after the child died
    // finds nothing to do.
    Detail::CancellationState* child = state.get();
    bool placed = false;
    for (; first != last; ++first) {
        if (!first->CanBeCanceled()) continue;
        auto registration =
            first->Register([child] { CancellationTokenSource::CancelState(child->shared_from_this()); });
        if (!placed)
            link = std::move(registration);
        else
            moreLinks.push_back(std::move(registration));
        placed = true;
        if (IsCancellationRequested()) break;
    }
}

bool CancellationTokenSource::IsCancellationRequested() const
{
    return state->cancelled;
}

void CancellationTokenSource::Cancel()
{
    CancelState(state);
}

void CancellationTokenSource::CancelState(std::shared_ptr<Detail::CancellationState> s)
{
    if (s->cancelled) return;
    s->cancelled = true;
    std::exception_ptr first;
    // Callbacks may dispose other registrations of this token while we run: take them one at a time
    // from the back, so a removed entry is simply never reached.
    while (!s->callbacks.empty()) {
        auto callback = std::move(s->callbacks.back().callback);
        s->callbacks.pop_back();
        try {
            callback();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

} // namespace Engine
