#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/Net/Events/Quests/ChangeBarksProtoEvent.h"
#include "Game/Net/Events/Quests/ChangeQuestGiverProtoEvent.h"
#include "Game/Net/Events/Quests/CloseQuestProtoEvent.h"
#include "Game/Net/Events/Quests/TalkWithQuestGiverCompleteProtoEvent.h"
#include "Game/Net/Events/RelatedEvents.h"

// The local server's builders of the quest events together with the events that go with them.

namespace Game {

class LocalAnswerContext;

template <>
struct RelatedEvents<ChangeBarksProtoEvent> {
    static std::vector<PProtoEventArgs>
    Local_CreateWithRelatedEvents(LocalAnswerContext& context, std::string questGiver, std::vector<std::string> barks);
};

template <>
struct RelatedEvents<ChangeQuestGiverProtoEvent> {
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      PQuestGiver questGiver);
};

template <>
struct RelatedEvents<CloseQuestProtoEvent> {
    // The closing with the prize booster (when the quest has one), then the experience it gives, then the shop
    // tutorial's stage after its quest. A kind without a definition is a KeyNotFoundException.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      const std::string& questKind);
};

template <>
struct RelatedEvents<TalkWithQuestGiverCompleteProtoEvent> {
    // A talk that moves quests: their progress, then their closings; a talk that moves none: this event alone.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      const std::string& questGiver);
};

} // namespace Game
