#pragma once

#include "Game/Utils/UnixTimeUtils.h"

namespace Game {

// The conversions of UnixTimeUtils under the name older callers use.
class UnixTime {
public:
    static double FromDateTime(const DateTime& dateTime) { return UnixTimeUtils::FromDateTime(dateTime); }
    static DateTime ToDateTime(double seconds) { return UnixTimeUtils::ToDateTime(seconds); }

    // The wall clock as a local date-time. Game code should follow the model clock instead, so each call
    // leaves a warning in the engine's log.
    static DateTime Now();
};

} // namespace Game
