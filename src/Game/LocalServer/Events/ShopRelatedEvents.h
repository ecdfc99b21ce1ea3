#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/Net/Events/Shop/BottleChangedProtoEvent.h"
#include "Game/Net/Events/Shop/NewDailyChestReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/NewDailyTasksReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/NewSuppliesReceivedProtoEvent.h"
#include "Game/Net/Events/RelatedEvents.h"

// The local server's builders of the shop, daily and bottle events together with the events that go with them.

namespace Game {

class LocalAnswerContext;

template <>
struct RelatedEvents<BottleChangedProtoEvent> {
    // The bottle at `currentValue` as the answer leaves it: no recovery end time when full at the answer's
    // level, else the recovery already running, else one starting at `nowTime` (the answer's model time by default).
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      PBottleType bottleType, std::int32_t currentValue,
                                                                      std::optional<double> nowTime = std::nullopt);
    // `nowTime` plus the bottle's reset cooldown.
    static double Local_CalcRecoveryEndTime(const LocalAnswerContext& context, double nowTime, PBottleType bottleType);
};

template <>
struct RelatedEvents<NewDailyChestReceivedProtoEvent> {
    // The chest, then the shop's new-content mark.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      PDailyChest newDailyChest);
};

template <>
struct RelatedEvents<NewDailyTasksReceivedProtoEvent> {
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      std::vector<PDailyTask> newDailyTasks);
};

template <>
struct RelatedEvents<NewSuppliesReceivedProtoEvent> {
    // The supplies, then the shop's new-content mark.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      std::vector<PSupply> newSupplies);
};

} // namespace Game
