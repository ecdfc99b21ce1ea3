/*
 * Answers the two booster requests on the local server: one opens cards through BoosterOpening,
 * the other builds the removal event together with its related events. Both read their own
 * message, hand the answer context on, and turn a LocalAnswerRefusal into an error response
 * carrying its text. Exceptions of other types are not caught here and reach the caller.
 */
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Boosters/BoosterOpening.h"
#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/Net/Events/Collection/BoosterRemovedProtoEvent.h"
#include "Game/Net/Requests/Boosters/DropBoosterRequest.h"
#include "Game/Net/Requests/Boosters/OpenBoosterCardRequest.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> OpenBoosterCardRequest::HandleLocal(LocalAnswerContext& context)
{
    std::optional<std::int32_t> cardIndex;
    // Presence is tested before the value is read, so position 0 stays a real index and a missing
    // field stays nullopt, which means all closed cards.
    if (ProtoData().has_cardindex()) cardIndex = ProtoData().cardindex().value();
    try {
        return PResponseUtils::Create(BoosterOpening::OpenCards(LocalServerData::Singleton().Tables(), context,
                                                                ProtoData().boosterkind(), cardIndex),
                                      std::nullopt);
    } catch (const LocalAnswerRefusal& refusal) {
        return PResponseUtils::CreateError(refusal.what());
    }
}

std::shared_ptr<const LocalResponse> DropBoosterRequest::HandleLocal(LocalAnswerContext& context)
{
    try {
        return PResponseUtils::Create(
            BoosterRemovedProtoEvent::Local_CreateWithRelatedEvents(context, ProtoData().kind()));
    } catch (const LocalAnswerRefusal& refusal) {
        return PResponseUtils::CreateError(refusal.what());
    }
}

} // namespace Game
