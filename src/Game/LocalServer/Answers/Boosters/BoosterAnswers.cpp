/*
 * Answers the opening of a booster's cards and the dropping of a booster. Both hand the work to
 * event builders and turn a `LocalAnswerRefusal` into an error answer with the refusal's text; an
 * exception of an unrelated type passes through to the caller.
 */
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Boosters/BoosterOpening.h"
#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/Net/Events/Collection/BoosterRemovedProtoEvent.h"
#include "Game/Net/Requests/Boosters/DropBoosterRequest.h"
#include "Game/Net/Requests/Boosters/OpenBoosterCardRequest.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/Boosters/BoosterAnswers.h"
#include "Game/LocalServer/Events/CollectionRelatedEvents.h"

namespace Game {

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const OpenBoosterCardRequest& request)
{
    // Stays empty when the request carries no index, which keeps "no index given" apart from an
    // explicit index 0.
    std::optional<std::int32_t> cardIndex;
    if (request.ProtoData().has_cardindex()) cardIndex = request.ProtoData().cardindex().value();
    try {
        return PResponseUtils::Create(
            BoosterOpening::OpenCards(context.Tables(), context, request.ProtoData().boosterkind(), cardIndex),
            std::nullopt);
    } catch (const LocalAnswerRefusal& refusal) {
        return PResponseUtils::CreateError(refusal.what());
    }
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const DropBoosterRequest& request)
{
    // The events are built inside the try, since the refusal is thrown while they are being made.
    try {
        return PResponseUtils::Create(RelatedEvents<BoosterRemovedProtoEvent>::Local_CreateWithRelatedEvents(
            context, request.ProtoData().kind()));
    } catch (const LocalAnswerRefusal& refusal) {
        return PResponseUtils::CreateError(refusal.what());
    }
}

} // namespace Game
