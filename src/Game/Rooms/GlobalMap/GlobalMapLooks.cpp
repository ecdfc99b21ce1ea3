/*
 * Each getter reads its constant in this unit and returns it by value, the scene name as a fresh
 * string, so callers compile without the constants' header.
 */
#include "Game/Rooms/GlobalMap/GlobalMapLooks.h"

#include "Game/Global/GlobalConst.h"

namespace Game::Rooms::GlobalMap {

std::string GlobalMapLooks::SceneName()
{
    return std::string(GlobalConst::GlobalMapScene);
}

int GlobalMapLooks::Label3dLayer()
{
    return Layers::GlobalMap3dLabel;
}

Engine::Color32 GlobalMapLooks::WaitNextPatrolColor()
{
    return GlobalConst::WaitNextPatrolColor;
}

Engine::Color32 GlobalMapLooks::InPatrolColor()
{
    return GlobalConst::InPatrolColor;
}

} // namespace Game::Rooms::GlobalMap
