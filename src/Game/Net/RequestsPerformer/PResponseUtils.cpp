/*
 * Builds local answers: the other overloads reduce their input to one list of events with local
 * data, and the first Create turns that list into a LocalResponse. The events go into the protobuf
 * answer and their local data into a LocalDataDict, matched by position. The error builders take
 * the same path with an empty list.
 */
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> PResponseUtils::Create(std::vector<PProtoEventArgs> protoEvents,
                                                            std::optional<PError> error)
{
    // Built before the loop below moves the events out of the list. Both walk the list in the same
    // order, so index i means the same event in the answer and in the dictionary.
    LocalDataDict dict(protoEvents);
    PResponse answer;
    answer.mutable_protoevents()->Reserve(static_cast<int>(protoEvents.size()));
    for (auto& item : protoEvents) *answer.add_protoevents() = std::move(item.PProtoEvent);
    // Touched only when there is an error: calling mutable_error() alone would already make
    // has_error() true.
    if (error) *answer.mutable_error() = std::move(*error);
    return std::make_shared<const LocalResponse>(std::move(answer), std::move(dict));
}

std::shared_ptr<const LocalResponse> PResponseUtils::Create(std::vector<PProtoEvent> protoEvents,
                                                            std::optional<PError> error)
{
    std::vector<PProtoEventArgs> items;
    items.reserve(protoEvents.size());
    for (auto& event : protoEvents) items.emplace_back(std::move(event), nullptr);
    return Create(std::move(items), std::move(error));
}

std::shared_ptr<const LocalResponse> PResponseUtils::Create(PProtoEventArgs protoEventArgs, std::optional<PError> error)
{
    std::vector<PProtoEventArgs> items;
    items.push_back(std::move(protoEventArgs));
    return Create(std::move(items), std::move(error));
}

std::shared_ptr<const LocalResponse> PResponseUtils::Create(PProtoEvent protoEvent,
                                                            std::shared_ptr<const IProtoEventLocalData> localData,
                                                            std::optional<PError> error)
{
    return Create(PProtoEventArgs(std::move(protoEvent), std::move(localData)), std::move(error));
}

std::shared_ptr<const LocalResponse> PResponseUtils::CreateError(std::string error)
{
    PError value;
    value.set_type(PErrorType_Other);
    value.set_actiontype(PErrorActionType_None);
    value.set_text(std::move(error));
    return CreateError(std::move(value));
}

std::shared_ptr<const LocalResponse> PResponseUtils::CreateError(PError error)
{
    // The spelled-out vector type picks the overload; a bare {} would fit more than one.
    return Create(std::vector<PProtoEventArgs>{}, std::move(error));
}

} // namespace Game
