#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/Net/Events/Profile/UserExpChangedProtoEvent.h"
#include "Game/Net/Events/RelatedEvents.h"

// The local server's builder of the experience event together with the events that go with it.

namespace Game {

class LocalAnswerContext;

template <>
struct RelatedEvents<UserExpChangedProtoEvent> {
    // The events of gaining experience: the new total, then per level reached its level, patrol (when none is
    // held), chest and pet, then the quest progress and closings, the quests the level opens, and, when the level
    // changed, the refill of both bottles. Continues from the answer's experience and level.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      std::int64_t deltaExp);
};

} // namespace Game
