#pragma once

#include <memory>
#include <vector>

#include "Game/Net/Requests/Cards/ActivateAltarRequest.h"
#include "Game/Net/Requests/Cards/ObtainAltarRequest.h"
#include "Game/Net/Requests/Cards/UpgradeCardEntityRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/Model/CardEntities/BaseCard.h"

// The local answers of the card upgrades and the altars.

namespace Game {

class LocalAnswerContext;

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const ActivateAltarRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const ObtainAltarRequest& request);
// Checks the upgrade again against the player and answers the changed card, the experience it brings and
// the price; a refused upgrade answers the result's text and no events.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const UpgradeCardEntityRequest& request);
// Checks and performs the upgrade of `oldCard` (a slot of `oldPet`, or a special card with no pet) into
// `protoEvents`: the changed card, then the experience events, then one resource event per price entry.
BaseCard::UpgradeResult Local_TryCreateNewWithUpgradedSlot(LocalAnswerContext& context,
                                                           const std::shared_ptr<BaseCard>& oldCard,
                                                           std::vector<PProtoEventArgs>& protoEvents,
                                                           const std::shared_ptr<Pet>& oldPet);

} // namespace Game
