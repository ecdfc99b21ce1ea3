#include "Engine/Tasks/CancellationToken.h"

#include <algorithm>
#include <exception>

namespace Engine {

namespace Detail {
struct CancellationState {
    struct Entry {
        std::uint64_t id;
        std::function<void()> callback;
    };
    bool cancelled = false;
    std::uint64_t nextId = 1;
    std::vector<Entry> callbacks;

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
    state->callbacks.push_back({id, std::move(callback)});
    return CancellationTokenRegistration(state, id);
}

CancellationTokenSource::CancellationTokenSource() : state(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() = default;

std::unique_ptr<CancellationTokenSource>
CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens)
{
    return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

std::unique_ptr<CancellationTokenSource>
CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens)
{
    auto source = std::make_unique<CancellationTokenSource>();
    // The links hold the child's state weakly: a parent cancelled after the child died finds nothing to do.
    std::weak_ptr<Detail::CancellationState> child = source->state;
    for (const auto& token : tokens) {
        if (!token.CanBeCanceled()) continue;
        auto registration = token.Register([child] {
            if (auto s = child.lock()) {
                CancellationTokenSource::CancelState(s);
            }
        });
        source->links.push_back(std::move(registration));
        if (source->IsCancellationRequested()) break;
    }
    return source;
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
