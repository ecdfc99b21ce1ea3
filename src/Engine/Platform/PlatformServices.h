#pragma once

#include "Engine/Platform/Analytics.h"
#include "Engine/Platform/GameServiceSignIn.h"
#include "Engine/Platform/LocalNotifications.h"

namespace Engine {

// The device services a phone offers the game, one set per runtime. On this build they are stand-ins that
// record what they get and never reach a device (Runtime::Platform).
struct PlatformServices {
    LocalNotifications notifications;
    GameServiceSignIn gameService;
    Analytics analytics;
};

} // namespace Engine
