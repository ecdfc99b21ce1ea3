/*
 * Builds trees of animation items and plays one as an awaitable member of a tick group. A player
 * drives the root item, and its Start and Update calls pass down through sequences and parallels
 * to the leaves. A pending run ends in Tick when the root reports done, or in Finish on a stop or
 * cancellation; both go through TryInvokeContinuation, which ends the token registration and
 * resumes the waiter. GetResult then consumes the outcome held in status and result.
 */
#include "Game/Subsystems/AnimeTickable/Anime.h"

#include <cmath>

#include "Engine/Tasks/Task.h"
#include "Game/Utils/Logger.h"

namespace Game::AnimeTickable {

namespace {
std::vector<std::shared_ptr<Anime::IData>> Items(std::shared_ptr<Anime::IData> data,
                                                 std::vector<std::shared_ptr<Anime::IData>> datas)
{
    if (!data) throw ArgumentNullException("data");
    for (const auto& each : datas)
        if (!each) throw ArgumentNullException("datas");
    std::vector<std::shared_ptr<Anime::IData>> items;
    items.reserve(datas.size() + 1);
    items.push_back(std::move(data));
    for (auto& each : datas) items.push_back(std::move(each));
    return items;
}

const char* StatusName(Anime::AnimeTickableItem2::Status status)
{
    switch (status) {
    case Anime::AnimeTickableItem2::Status::Pending:
        return "Pending";
    case Anime::AnimeTickableItem2::Status::Succeeded:
        return "Succeeded";
    case Anime::AnimeTickableItem2::Status::Faulted:
        return "Faulted";
    case Anime::AnimeTickableItem2::Status::Canceled:
        return "Canceled";
    }
    return "?";
}
} // namespace

std::shared_ptr<Anime::IData> Anime::CreateInterval(float duration)
{
    return std::make_shared<IntervalData>(duration);
}

std::shared_ptr<Anime::IContainer> Anime::CreateSequence(std::shared_ptr<IData> data,
                                                         std::vector<std::shared_ptr<IData>> datas)
{
    return std::make_shared<Sequence>(Items(std::move(data), std::move(datas)));
}

std::shared_ptr<Anime::IContainer> Anime::CreateParallel(std::shared_ptr<IData> data,
                                                         std::vector<std::shared_ptr<IData>> datas)
{
    return std::make_shared<Parallel>(Items(std::move(data), std::move(datas)));
}

std::shared_ptr<IPlayer> Anime::CreatePlayer(std::shared_ptr<IData> animation,
                                             Engine::CancellationToken cancellationToken)
{
    return std::make_shared<AnimeTickableItem2>(std::move(animation), std::move(cancellationToken));
}

Anime::Sequence::Sequence(std::vector<std::shared_ptr<IData>> sequence) : sequence(std::move(sequence))
{
    // Start reads item 0 without a check, so an empty list is refused here. The member is tested
    // through this-> because the parameter of the same name has been moved from.
    if (this->sequence.empty()) throw ArgumentException("A sequence needs at least one item (Parameter 'sequence')");
}

void Anime::Sequence::Add(std::shared_ptr<IData> data)
{
    if (!data) throw ArgumentNullException("data");
    sequence.push_back(std::move(data));
}

void Anime::Sequence::Start()
{
    index = 0;
    sequence[0]->Start();
}

bool Anime::Sequence::Update(float deltaTime)
{
    // Past its last item (a parallel updates finished items too): done again, nothing to update.
    if (index >= static_cast<int>(sequence.size())) return true;
    if (!sequence[static_cast<std::size_t>(index)]->Update(deltaTime)) return false;
    // Two waits of 0.5 s with a delta of 0.3: the first ends at the second update (0.6), which
    // starts the other and returns false; that one ends at the fourth, so the whole takes 1.2 s,
    // not 1.0.
    ++index;
    if (index >= static_cast<int>(sequence.size())) return true;
    sequence[static_cast<std::size_t>(index)]->Start();
    return false;
}

Anime::Parallel::Parallel(std::vector<std::shared_ptr<IData>> list) : list(std::move(list))
{
    if (this->list.empty()) throw ArgumentException("A parallel needs at least one item (Parameter 'list')");
}

void Anime::Parallel::Add(std::shared_ptr<IData> data)
{
    if (!data) throw ArgumentNullException("data");
    list.push_back(std::move(data));
}

void Anime::Parallel::Start()
{
    for (const auto& data : list) data->Start();
}

bool Anime::Parallel::Update(float deltaTime)
{
    bool allDone = true;
    for (const auto& data : list) {
        // Update runs in its own statement, ahead of the &&: folded into that expression,
        // short-circuiting would skip the items after the first unfinished one.
        const bool done = data->Update(deltaTime);
        allDone = allDone && done;
    }
    return allDone;
}

Anime::IntervalData::IntervalData(float duration) : duration(duration)
{
    // The negated comparison also catches NaN, which fails every ordered comparison; isfinite then
    // refuses infinity, a wait with no end.
    if (!(duration >= 0.0f) || !std::isfinite(duration))
        throw ArgumentOutOfRangeException("duration", "must be a number of seconds, 0 or more");
}

Anime::AnimeTickableItem2::AnimeTickableItem2(std::shared_ptr<IData> animation,
                                              Engine::CancellationToken cancellationToken)
    : cancellationToken(std::move(cancellationToken)), animation(std::move(animation))
{
    if (!this->animation) throw ArgumentNullException("animation");
    // A token cancelled already: the player is over before it ever runs.
    if (this->cancellationToken.IsCancellationRequested()) {
        status = Status::Succeeded;
        result = false;
        return;
    }
    RegisterCancellation();
}

void Anime::AnimeTickableItem2::RegisterCancellation()
{
    // One registration at a time, whether made by the constructor or by Play. A token that can
    // never be cancelled leaves registered false, which TakeStrandedWaiter reads.
    if (registered || !cancellationToken.CanBeCanceled()) return;
    cancellationTokenRegistration = cancellationToken.Register([this] { OnCancelled(); });
    registered = true;
}

Engine::Awaitable<bool> Anime::AnimeTickableItem2::Play(TickableManager::Group& tickableGroup,
                                                        TickableManager::Group::Priority playPriority)
{
    if (Index >= 0) throw InvalidOperationException("Try to play alredy started anime");
    if (cancellationToken.IsCancellationRequested()) {
        if (status == Status::Pending) {
            status = Status::Succeeded;
            result = false;
        }
        return Wait();
    }
    const auto previous = priority;
    // Set before Add so that Priority() answers with the new value while the group takes the
    // player in; if Add throws, the old one is put back.
    priority = playPriority;
    try {
        tickableGroup.Add(*this);
    } catch (...) {
        priority = previous;
        throw;
    }
    // The registration ends with each run; every run stops on the token.
    RegisterCancellation();
    return Wait();
}

Engine::Awaitable<bool> Anime::AnimeTickableItem2::Wait()
{
    // The awaitable shares ownership of the player. shared_from_this() throws std::bad_weak_ptr
    // when no shared_ptr owns it.
    return Engine::Awaitable<bool>(std::shared_ptr<Engine::IAwaiter<bool>>(shared_from_this()));
}

void Anime::AnimeTickableItem2::Stop()
{
    Logger::Assert(status == Status::Pending, "AnimeTickableItem2.Stop: the player is not pending");
    Finish(false);
}

void Anime::AnimeTickableItem2::OnCancelled()
{
    // Inside the token's Cancel(): never an assertion. A player whose last result is still unread only
    // stops running.
    if (status == Status::Pending)
        Finish(false);
    else
        Dispose();
}

void Anime::AnimeTickableItem2::Start()
{
    animation->Start();
}

void Anime::AnimeTickableItem2::Tick(float deltaTime)
{
    if (!animation->Update(deltaTime)) return;
    // The awaiting code may drop the last reference to this player.
    const auto self = weak_from_this().lock();
    Dispose();
    // A result already settled and still unread is kept, such as the false of a Stop called from
    // within the update.
    if (status == Status::Pending) {
        status = Status::Succeeded;
        result = true;
    }
    TryInvokeContinuation();
}

void Anime::AnimeTickableItem2::Finish(bool value)
{
    // Keeps the player alive to the end of the call, as in Tick; lock() gives null where
    // shared_from_this() would throw. Status and result are set before the waiter resumes, because
    // GetResult reads them.
    const auto self = weak_from_this().lock();
    status = Status::Succeeded;
    result = value;
    Dispose();
    TryInvokeContinuation();
}

std::coroutine_handle<> Anime::AnimeTickableItem2::TakeStrandedWaiter()
{
    if (registered && cancellationToken.CanBeCanceled()) return {};
    return std::exchange(continuation, {});
}

void Anime::AnimeTickableItem2::TryInvokeContinuation()
{
    cancellationTokenRegistration.Dispose();
    registered = false;
    // The exchange empties the field before resuming: the resumed code may await the player again
    // and store a new handle, which clearing afterwards would wipe out.
    if (continuation) Engine::ResumeContinuation(std::exchange(continuation, {}));
}

bool Anime::AnimeTickableItem2::GetResult()
{
    // A player running again keeps its registration.
    if (Index < 0) {
        cancellationTokenRegistration.Dispose();
        registered = false;
    }
    if (status == Status::Succeeded) {
        // A result can be read once: a second read with no new end in between finds Pending and
        // throws "Invalid Status:Pending".
        status = Status::Pending;
        return result;
    }
    if (status == Status::Canceled) throw Engine::OperationCanceledException();
    throw InvalidOperationException(std::string("Invalid Status:") + StatusName(status));
}

} // namespace Game::AnimeTickable
