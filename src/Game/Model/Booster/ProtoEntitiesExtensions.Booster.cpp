/*
 * Answers for a booster by passing its view name to the overload that takes a name.
 */
#include "Game/Model/Booster/ProtoEntitiesExtensions.Booster.h"

#include "Game/Model/Booster/Booster.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"

namespace Game::ProtoEntitiesExtensions {

bool IsBoardChest(const Booster& booster)
{
    return IsBoardChest(booster.View());
}

} // namespace Game::ProtoEntitiesExtensions
