#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/Net/Events/Alerts/UserAlertDeletedProtoEvent.h"
#include "Game/Net/Events/RelatedEvents.h"

// The local server's builder of the alert deletion.

namespace Game {

class LocalAnswerContext;

template <>
struct RelatedEvents<UserAlertDeletedProtoEvent> {
    // The deletion alone. An arena reward alert logs that its reward is not granted locally; an alert the player
    // lacks is a KeyNotFoundException.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      std::int32_t alertId);
};

} // namespace Game
