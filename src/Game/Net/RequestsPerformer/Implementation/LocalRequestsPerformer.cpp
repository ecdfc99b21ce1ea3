/*
 * Answers requests on the device through an installed function, in a sequence like a server round
 * trip: check the request's bytes, wait, answer, check the answer's bytes, wait again. SendRequest
 * runs these steps as one coroutine and turns a failed check, a cut wait or a throwing answerer
 * into a RequestResult failure. The answerer is shared by the whole process, while the check
 * buffer belongs to the performer.
 */
#include "Game/Net/RequestsPerformer/Implementation/LocalRequestsPerformer.h"

#include <chrono>
#include <utility>

#include "Engine/Math/Random.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Game/Global/GameConfig.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Protocol/MessageParse.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {
Engine::TimeSpan Seconds(float seconds)
{
    return std::chrono::duration_cast<Engine::TimeSpan>(std::chrono::duration<double>(seconds));
}

LocalRequestsPerformer::Answerer& InstalledAnswerer()
{
    // Starts empty, so SendRequest fails until SetAnswerer has installed a function.
    static LocalRequestsPerformer::Answerer answerer;
    return answerer;
}
} // namespace

LocalRequestsPerformer::Answerer LocalRequestsPerformer::SetAnswerer(Answerer answerer)
{
    return std::exchange(InstalledAnswerer(), std::move(answerer));
}

FloatRange LocalRequestsPerformer::BeforeServerSimulatedDelay()
{
    return GameConfig::BeforeServerSimulatedDelay();
}

FloatRange LocalRequestsPerformer::AfterServerSimulatedDelay()
{
    return GameConfig::AfterServerSimulatedDelay();
}

void LocalRequestsPerformer::Local_CheckMessage(const google::protobuf::Message& message)
{
    // Nothing here suspends, so requests interleaved on one thread can share this buffer.
    localMemoryStream.clear();
    const bool written = message.SerializeToString(&localMemoryStream);
    // New makes an empty message of the same concrete type and passes ownership to the caller,
    // hence the unique_ptr.
    auto parsed = std::unique_ptr<google::protobuf::Message>(message.New());
    if (!written || !Protocol::ParseInto(*parsed, localMemoryStream)) {
        throw ArgumentException("The " + message.GetTypeName() +
                                " does not read back from its wire form (a text that is not UTF-8?)");
    }
}

Engine::Task<bool> LocalRequestsPerformer::Local_TrySimulateDelay(std::shared_ptr<IRequest>, FloatRange range)
{
    if (range.max <= 0.0f) co_return true;
    // A range of 2 to 2 waits 2 seconds without a random draw; 1 to 3 draws a time between them. A
    // negative minimum can still draw zero or less, which the next line treats as no wait.
    const float delay = range.max > range.min ? Engine::Random::Range(range.min, range.max) : range.min;
    if (delay <= 0.0f) co_return true;
    auto& group = TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::Default);
    co_return co_await group.ScheduleAsync(Seconds(delay));
}

Engine::Task<RequestResult> LocalRequestsPerformer::SendRequest(std::shared_ptr<IRequest> request)
{
    // Holds the performer through the waits, as the second check uses its buffer. It must
    // therefore be owned by a shared_ptr.
    auto self = shared_from_this();
    try {
        Local_CheckMessage(request->ProtoRequest());
    } catch (...) {
        co_return RequestResult::Failure(std::current_exception());
    }
    const bool waitedBefore = co_await Local_TrySimulateDelay(request, BeforeServerSimulatedDelay());
    if (!waitedBefore) co_return RequestResult::Failure(std::make_exception_ptr(Engine::OperationCanceledException()));
    std::shared_ptr<const LocalResponse> answer;
    try {
        // Looked up after the wait, so an answerer installed meanwhile is the one used.
        const Answerer& answerer = InstalledAnswerer();
        if (!answerer)
            throw InvalidOperationException("No local answers are installed: this client has no local server");
        answer = answerer(*request);
        if (!answer) throw InvalidOperationException(request->ClassName() + ".HandleLocal gave no answer");
        Local_CheckMessage(answer->PResponse());
    } catch (...) {
        co_return RequestResult::Failure(std::current_exception());
    }
    const bool waitedAfter = co_await Local_TrySimulateDelay(request, AfterServerSimulatedDelay());
    if (!waitedAfter) co_return RequestResult::Failure(std::make_exception_ptr(Engine::OperationCanceledException()));
    co_return RequestResult::Answer(std::move(answer));
}

} // namespace Game
