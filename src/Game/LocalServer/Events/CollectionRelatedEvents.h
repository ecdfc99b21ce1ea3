#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/Net/Events/Collection/BoosterRemovedProtoEvent.h"
#include "Game/Net/Events/Collection/PetAddedProtoEvent.h"
#include "Game/Net/Events/Collection/PetSlotCardsChangedProtoEvent.h"
#include "Game/Net/Events/Collection/UserSkillAddedProtoEvent.h"
#include "Game/Net/Events/RelatedEvents.h"

// The local server's builders of the collection events together with the events that go with them.

namespace Game {

class LocalAnswerContext;

template <>
struct RelatedEvents<BoosterRemovedProtoEvent> {
    // A board chest is opened into the collection first (every closed card), then removed; an ordinary booster
    // is removed unopened. A refused opening is a LocalAnswerRefusal: the chest is not removed.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      const std::string& kind);
};

template <>
struct RelatedEvents<PetAddedProtoEvent> {
    // The pet, then the new-content marks of the collection and the battle cards.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context, PPet pet);
};

template <>
struct RelatedEvents<PetSlotCardsChangedProtoEvent> {
    // The slot's new count, then the collection's mark when a locked ability or passive slot gets cards.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      const std::string& petKind, std::int32_t slotId,
                                                                      std::int32_t cards);
};

template <>
struct RelatedEvents<UserSkillAddedProtoEvent> {
    // The special card, then the new-content marks of the collection and the battle cards.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context, PBaseCard skill);
};

} // namespace Game
