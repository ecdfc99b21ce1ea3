#include "Game/Net/Requests/IRequest.h"

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Boosters/BoosterUtils.h"
#include "Game/LocalServer/Data/LocalServerData.h"

namespace Game {

std::shared_ptr<const LocalResponse> IRequest::HandleLocal()
{
    LocalAnswerContext context;
    // Boosters granted inside the answer are generated from the local server's tables for the answer's player.
    context.SetBoosterMaker([](const LocalAnswerContext& answer, const std::string& kind, PBoosterSourceType source) {
        return BoosterUtils::CreateConcreteOrRandomBooster(LocalServerData::Singleton().Tables(), answer.User(), kind,
                                                           source)
            ->ProtoData();
    });
    return HandleLocal(context);
}

} // namespace Game
