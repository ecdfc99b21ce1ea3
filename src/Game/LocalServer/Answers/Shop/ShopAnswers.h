/*
 * Answers three requests on the local side through overloads of one name, HandleLocal: the
 * request's type picks the overload at compile time, and each returns a shared response that
 * callers cannot modify.
 */
#pragma once

#include <memory>

#include "Game/Net/Requests/Shop/BuyShopItemRequest.h"
#include "Game/Net/Requests/Shop/TakeDailyTaskRewardRequest.h"
#include "Game/Net/Requests/Shop/TryGetNewDailyEventsRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"

// The local answers of the shop, the daily tasks and the daily events.

namespace Game {

// A forward declaration is enough because the context is only passed by reference.
class LocalAnswerContext;

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const BuyShopItemRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const TakeDailyTaskRewardRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const TryGetNewDailyEventsRequest& request);

} // namespace Game
