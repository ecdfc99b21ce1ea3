// The local server's builders of the collection events together with the events that go with them.
#include "Game/LocalServer/Events/CollectionRelatedEvents.h"

#include <optional>
#include <string>
#include <vector>

#include "Game/Model/Booster/Booster.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Events/Collection/BoosterRemovedProtoEvent.h"
#include "Game/Net/Events/Collection/PetAddedProtoEvent.h"
#include "Game/Net/Events/Collection/PetSlotCardsChangedProtoEvent.h"
#include "Game/Net/Events/Collection/UserSkillAddedProtoEvent.h"
#include "Game/Net/Events/Shop/HUDNotificationsChangedProtoEvent.h"
#include "Game/Net/Requests/Boosters/OpenBoosterCardRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/Utils/Exceptions.h"
#include "Game/LocalServer/Answers/Boosters/BoosterAnswers.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"

namespace Game {

namespace {

// Turns one change of the player's collection into an ordered list of events. A new pet, a new
// skill and a slot's new card count are also recorded in the LocalAnswerContext, and the slot
// builder looks there first, so a pet added earlier in the same answer can already get cards.
// Removing a board chest runs a whole card-opening request first and puts its events ahead of the
// removal. The two additions share the same pair of marks.
void AddNewCardMarks(std::vector<PProtoEventArgs>& events)
{
    events.push_back(HUDNotificationsChangedProtoEvent::Local_CreateProtoEvent(PHUDButtonType_CardsCollection, true));
    events.push_back(HUDNotificationsChangedProtoEvent::Local_CreateProtoEvent(PHUDButtonType_BattleCards, true));
}

bool IsAbilityOrPassive(PBaseCardType type)
{
    return type == PBaseCardType_Ability || type == PBaseCardType_Passive;
}

} // namespace

std::vector<PProtoEventArgs>
RelatedEvents<PetAddedProtoEvent>::Local_CreateWithRelatedEvents(LocalAnswerContext& context, PPet pet)
{
    // The pet is noted before the event takes it: the move two lines down may leave it empty.
    context.NotePetAdded(pet);
    std::vector<PProtoEventArgs> events;
    events.push_back(PetAddedProtoEvent::Local_CreateProtoEvent(std::move(pet)));
    AddNewCardMarks(events);
    return events;
}

std::vector<PProtoEventArgs>
RelatedEvents<UserSkillAddedProtoEvent>::Local_CreateWithRelatedEvents(LocalAnswerContext& context, PBaseCard skill)
{
    // The kind and the card count are read here because the skill is moved into its event below.
    context.NoteSkillAdded(skill.kind(), skill.cards());
    std::vector<PProtoEventArgs> events;
    events.push_back(UserSkillAddedProtoEvent::Local_CreateProtoEvent(std::move(skill)));
    AddNewCardMarks(events);
    return events;
}

std::vector<PProtoEventArgs> RelatedEvents<PetSlotCardsChangedProtoEvent>::Local_CreateWithRelatedEvents(
    LocalAnswerContext& context, const std::string& petKind, std::int32_t slotId, std::int32_t cards)
{
    // The slot as the player holds it, or as a pet added earlier in this answer has it.
    std::optional<PBaseCardType> type;
    int level = 0;
    // A pet added in this answer takes precedence: when it is found, the player's model is not
    // asked, even if the slot is missing from it.
    if (const PPet* added = context.AddedPet(petKind)) {
        for (const auto& slot : added->slots())
            if (slot.has_slotid() && slot.slotid().value() == slotId) {
                type = slot.type();
                level = slot.level();
                break;
            }
    } else if (const auto pet = context.User().GetPet(petKind)) {
        if (const auto slot = pet->GetSlot(slotId)) {
            type = slot->ProtoData().type();
            level = slot->Level();
        }
    }
    // An unknown pet and an unknown slot both end here, before the context is touched, so a failed
    // call leaves the counted cards as they were.
    if (!type) throw KeyNotFoundException("Not found slot " + std::to_string(slotId) + " of pet '" + petKind + "'");
    // The parameter is the slot's new total, while the context takes a difference: a total of 12
    // with 5 already counted adds 7, and a total of 3 would add -2. The cast makes the subtraction
    // 64-bit.
    context.AddPetSlotCards(petKind, slotId, static_cast<std::int64_t>(cards) - context.PetSlotCards(petKind, slotId));

    std::vector<PProtoEventArgs> events;
    events.push_back(PetSlotCardsChangedProtoEvent::Local_CreateProtoEvent(petKind, slotId, cards));
    // A level below 1 means a locked slot. Three cards on an ability slot of level 0 raise the
    // mark; the same cards at level 1, or a count of 0, do not.
    if (IsAbilityOrPassive(*type) && cards > 0 && level < 1)
        events.push_back(
            HUDNotificationsChangedProtoEvent::Local_CreateProtoEvent(PHUDButtonType_CardsCollection, true));
    return events;
}

std::vector<PProtoEventArgs>
RelatedEvents<BoosterRemovedProtoEvent>::Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                       const std::string& kind)
{
    std::vector<PProtoEventArgs> events;
    if (context.User().GetBoardChest(kind, true)) {
        // The chest's closed cards go into the collection before it disappears. A refused opening must not
        // let the chest go with its cards still closed.
        OpenBoosterCardRequest open(kind, std::nullopt);
        const auto answer = HandleLocal(context, open);
        if (answer->PResponse().has_error()) throw LocalAnswerRefusal(answer->PResponse().error().text());
        // The opening's events become the start of the list, so the client has the cards before
        // the chest goes. For an ordinary booster the list is still empty here.
        events = answer->CreateProtoEvents(open);
    }
    events.push_back(BoosterRemovedProtoEvent::Local_CreateProtoEvent(kind));
    return events;
}

} // namespace Game
