/*
 * Gives answers their text form and keeps the link between a local answer's events and their local
 * data. That link is the position alone: LocalDataDict stores one entry per event, and
 * CreateProtoEvents joins both sides again by index.
 */
#include "Game/Net/RequestsPerformer/Response.h"

#include <fmt/format.h>

#include "Game/Net/Requests/IRequest.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

std::string Response::GetFormattedInfo() const
{
    return fmt::format("[{0}: \n proto:\n{1}\n]", ClassName(), ProtoTexts::ToFormattedString(pResponse));
}

LocalDataDict::LocalDataDict(const std::vector<PProtoEventArgs>& items)
{
    dict.reserve(items.size());
    // Null entries are kept as well; skipping one would shift the data of the events after it.
    for (const auto& item : items) dict.push_back(item.ProtoEventLocalData);
}

std::shared_ptr<const IProtoEventLocalData> LocalDataDict::TryGetValue(int evIndex, const PProtoEvent&) const
{
    // With 3 events, 0 to 2 are valid, while -1 and 3 throw.
    if (evIndex < 0 || static_cast<std::size_t>(evIndex) >= dict.size()) {
        throw ArgumentOutOfRangeException(
            "evIndex", fmt::format("Index {0} is outside the {1} events of the answer.", evIndex, dict.size()));
    }
    return dict[static_cast<std::size_t>(evIndex)];
}

std::vector<PProtoEventArgs> LocalResponse::CreateProtoEvents(const IRequest& request) const
{
    std::vector<PProtoEventArgs> events;
    if (PResponse().has_error()) {
        Logger::Create("LocalResponse")
            .LogError(fmt::format("Has response.Error='{0}', request={1}",
                                  ProtoTexts::ToMaskedString(PResponse().error()), request.GetFormattedInfo()));
        // An error wins over events: even if the answer carries some, the caller gets an empty
        // list.
        return events;
    }
    const int count = PResponse().protoevents_size();
    events.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const PProtoEvent& event = PResponse().protoevents(i);
        // The event is read through a const reference, so the answer keeps its own.
        events.emplace_back(event, localDataDict.TryGetValue(i, event));
    }
    return events;
}

} // namespace Game
