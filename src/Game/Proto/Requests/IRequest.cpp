/*
 * Answers a request locally with a fresh context made for that one call.
 */
#include "Game/Proto/Requests/IRequest.h"

#include "Game/LocalServer/Answers/LocalAnswerContext.h"

namespace Game {

std::shared_ptr<const LocalResponse> IRequest::HandleLocal()
{
    LocalAnswerContext context;
    return HandleLocal(context);
}

} // namespace Game
