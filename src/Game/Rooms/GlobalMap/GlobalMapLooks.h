#pragma once

#include <string>

#include "Engine/Math/Color32.h"

namespace Game::Rooms::GlobalMap {

// The game's constants the map's labels use, read where the player model is not included: the constants' header
// and the player model's header cannot meet in one unit (a concept and a class share the name OnyraCardData).
struct GlobalMapLooks {
    static std::string SceneName();
    static int Label3dLayer();
    static Engine::Color32 WaitNextPatrolColor();
    static Engine::Color32 InPatrolColor();
};

} // namespace Game::Rooms::GlobalMap
