/*
 * Answers the debug panel's requests for pets, cards, boosters, resources, time, arena counters
 * and patrols. A handler reads the present state through the context, checks the request, and
 * builds either events or an error answer. The checks stand before the context's adding calls,
 * whose return values go into the events. Some changes are sent as one event, while those that can
 * bring further events go through `RelatedEvents`. An unexpected resource type is thrown instead
 * of answered.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Events/LocalServerEventData.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/Battle/ArenaPassedAttacksChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaPassedDefensesChangedProtoEvent.h"
#include "Game/Net/Events/Collection/BoosterAddedProtoEvent.h"
#include "Game/Net/Events/Collection/PetAddedProtoEvent.h"
#include "Game/Net/Events/Collection/PetRemovedProtoEvent.h"
#include "Game/Net/Events/Collection/PetSlotCardsChangedProtoEvent.h"
#include "Game/Net/Events/Collection/UserSkillAddedProtoEvent.h"
#include "Game/Net/Events/Collection/UserSkillCardsChangedProtoEvent.h"
#include "Game/Net/Events/Initialization/TimeChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserExpChangedProtoEvent.h"
#include "Game/Net/Events/Patrol/StartPatrolProtoEvent.h"
#include "Game/Net/Events/Profile/UserResourceChangedProtoEvent.h"
#include "Game/Net/Requests/Cheats/AddArenaAttacksRequest.h"
#include "Game/Net/Requests/Cheats/AddArenaDefensesRequest.h"
#include "Game/Net/Requests/Cheats/AddArenaPointsRequest.h"
#include "Game/Net/Requests/Cheats/AddBoosterRequest.h"
#include "Game/Net/Requests/Cheats/AddPetRequest.h"
#include "Game/Net/Requests/Cheats/AddPetSlotCardsRequest.h"
#include "Game/Net/Requests/Cheats/AddResourceRequest.h"
#include "Game/Net/Requests/Cheats/AddTimeRequest.h"
#include "Game/Net/Requests/Cheats/AddUserSkillCardsRequest.h"
#include "Game/Net/Requests/Cheats/AddUserSkillRequest.h"
#include "Game/Net/Requests/Cheats/AdminRegeneratePatrolRequest.h"
#include "Game/Net/Requests/Cheats/RemovePetRequest.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Utils/Logger.h"
#include "Game/LocalServer/Answers/Cheats/CheatAnswers.h"
#include "Game/LocalServer/Events/CollectionRelatedEvents.h"
#include "Game/LocalServer/Events/ProfileRelatedEvents.h"

// The debug panel's cheats. A cheat may push a count anywhere, so every count it sets is checked against what
// the protocol and the model can hold (0 .. the 32-bit maximum) and refused with an error answer otherwise:
// nothing of such an answer is applied. A cheat on a pet, card or slot the player does not own is refused by
// name the same way.

namespace Game {

namespace {

namespace Ext = ProtoEntitiesExtensions;

// Held as 64 bits so that sums compared with it are not narrowed first.
constexpr std::int64_t MaxCount = std::numeric_limits<std::int32_t>::max();

// Both ends are allowed. The caller must add in 64 bits before asking: 2147483647 + 1 arrives as
// 2147483648 and is refused, where a 32-bit sum would already have overflowed.
bool InCountRange(std::int64_t value)
{
    return value >= 0 && value <= MaxCount;
}

// Takes the count before the change and the change itself, so the text shows how the limit was
// passed: 5 cards and a change of -8 read as "5 + -8".
std::shared_ptr<const LocalResponse> OutOfRange(const std::string& what, std::int64_t now, std::int64_t delta)
{
    return PResponseUtils::CreateError(fmt::format("{0} would leave 0..{1}: {2} + {3}", what, MaxCount, now, delta));
}

// `what` is a ready phrase such as "pet '...'", since it is put straight after "the player has
// no".
std::shared_ptr<const LocalResponse> NotOwned(const std::string& what)
{
    return PResponseUtils::CreateError("the player has no " + what);
}

// A new special card at level 1 with no cards and full energy.
PBaseCard NewSkillRecord(const std::string& kind, double now)
{
    PBaseCard card;
    card.set_type(PBaseCardType_OnyraCard);
    card.set_kind(kind);
    card.set_level(1);
    card.set_cards(0);
    PRegenerableValue energy;
    // The level given here must agree with the level set above, or the card would start with the
    // energy of another level.
    energy.set_value(Skill::CalcMaxEnergy(kind, 1));
    // The time comes from the caller, so the energy is stamped with the context's clock.
    energy.set_valuechangedtime(now);
    energy.set_valuemode(PRegenerableValueMode_Regen);
    *card.mutable_energy() = energy;
    return card;
}

} // namespace

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddPetRequest& request)
{
    const std::string& kind = request.ProtoData().kind();
    // A second pet of one kind would leave the collection with two records the look-ups cannot tell apart.
    if (context.HasPet(kind)) return PResponseUtils::CreateError("the player already has pet '" + kind + "'");
    const auto pet = PetUtils::Create(context.Now(), kind, false);
    return PResponseUtils::Create(
        RelatedEvents<PetAddedProtoEvent>::Local_CreateWithRelatedEvents(context, pet->ProtoData()));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const RemovePetRequest& request)
{
    const std::string& kind = request.ProtoData().kind();
    if (!context.User().HasPet(kind)) return NotOwned("pet '" + kind + "'");
    // Only the removal event is sent; no related events are built for it.
    return PResponseUtils::Create(PProtoEventArgs(PetRemovedProtoEvent::Local_CreateProtoEvent(kind)));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddUserSkillRequest& request)
{
    const std::string& kind = request.ProtoData().kind();
    // Special cards are looked up by kind alone, so a second one of the same kind is refused, as
    // with pets.
    if (context.HasSkill(kind))
        return PResponseUtils::CreateError("the player already has special card '" + kind + "'");
    return PResponseUtils::Create(RelatedEvents<UserSkillAddedProtoEvent>::Local_CreateWithRelatedEvents(
        context, NewSkillRecord(kind, context.Now())));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddUserSkillCardsRequest& request)
{
    const std::string& kind = request.ProtoData().skillkind();
    if (!context.HasSkill(kind)) return NotOwned("special card '" + kind + "'");
    const std::int64_t now = context.SkillCards(kind);
    // Must come before `AddSkillCards`, so that a refused change never reaches the context. With 3
    // cards, a change of -3 gives 0 and passes, while -5 gives -2 and is refused.
    if (!InCountRange(now + request.ProtoData().cards()))
        return OutOfRange("the cards of '" + kind + "'", now, request.ProtoData().cards());
    return PResponseUtils::Create(UserSkillCardsChangedProtoEvent::Local_CreateProtoEvent(
        kind, context.AddSkillCards(kind, request.ProtoData().cards())));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddBoosterRequest& request)
{
    // The whole booster record is made from the kind and source and placed in the event; no count
    // is changed, so there is no range check.
    return PResponseUtils::Create(BoosterAddedProtoEvent::Local_CreateProtoEvent(
        context.CreateBooster(request.ProtoData().kind(), request.ProtoData().sourcetype())));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddPetSlotCardsRequest& request)
{
    const PAddPetSlotCardsRequest& message = request.ProtoData();
    // Built once because both the missing slot and the range refusal use the phrase.
    const std::string what = fmt::format("slot {0} of pet '{1}'", message.slotid(), message.petkind());
    // The pet is tested before the slot, so that a missing pet is named as such and the exception
    // caught below can be put down to the slot.
    if (!context.HasPet(message.petkind())) return NotOwned("pet '" + message.petkind() + "'");
    std::int64_t now = 0;
    try {
        now = context.PetSlotCards(message.petkind(), message.slotid());
    } catch (const KeyNotFoundException&) {
        return NotOwned(what);
    }
    const std::int64_t cards = now + message.deltacards();
    if (!InCountRange(cards)) return OutOfRange("the cards of " + what, now, message.deltacards());
    // This builder takes the new total, not the change: 10 cards and a change of 5 are passed as
    // 15. The narrowing cast is exact because the range was checked just before.
    return PResponseUtils::Create(RelatedEvents<PetSlotCardsChangedProtoEvent>::Local_CreateWithRelatedEvents(
        context, message.petkind(), message.slotid(), static_cast<std::int32_t>(cards)));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddResourceRequest& request)
{
    const PResource& resource = request.ProtoData().resource();
    const PResourceType type = Ext::PResourceTypeFromString(resource.kind());
    // The four counted resources share one path; experience has its own because it may bring
    // related events.
    switch (type) {
    case PResourceType_Gold:
    case PResourceType_Crystal:
    case PResourceType_BoosterCharge:
    case PResourceType_PetFragment: {
        const std::int64_t now = context.ResourceCount(resource.kind());
        // Checked before `AddResource`, which would otherwise already have applied the change to
        // the context.
        if (!InCountRange(now + resource.count()))
            return OutOfRange("'" + resource.kind() + "'", now, resource.count());
        return PResponseUtils::Create(UserResourceChangedProtoEvent::Local_CreateProtoEvent(
            Ext::PResource(resource.kind(), context.AddResource(resource.kind(), resource.count()))));
    }
    case PResourceType_Exp: {
        const std::int64_t now = context.Exp();
        if (!InCountRange(now + resource.count())) return OutOfRange("the experience", now, resource.count());
        // The total was needed only for the range check; the builder gets the change itself.
        return PResponseUtils::Create(
            RelatedEvents<UserExpChangedProtoEvent>::Local_CreateWithRelatedEvents(context, resource.count()));
    }
    default:
        // Thrown, not answered as an error: a type without a case above is taken as a wrong
        // argument.
        throw ArgumentException(
            fmt::format("Unexpected type:{0}, resource:{1}", Ext::EnumName(type), Ext::ToString(resource)));
    }
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddTimeRequest& request)
{
    // The delta is unsigned, so time only moves forward. Below, it is tested alone before the sum,
    // because a 64-bit unsigned sum can wrap: an offset of 10 and a delta of 2^64 - 5 would add up
    // to 5 and pass.
    const std::uint64_t delta = request.ProtoData().delta();
    const LocalServerUser* localUser = LocalServerUser::Singleton();
    // Without a local user the offset counts as 0, and only the delta limits the result.
    const std::uint64_t offset = localUser != nullptr ? localUser->ServerTimeOffset() : 0;
    // The offset is kept across saves as a count of seconds; past the 32-bit range it would no longer read back.
    if (delta > static_cast<std::uint64_t>(MaxCount) || offset + delta > static_cast<std::uint64_t>(MaxCount)) {
        return PResponseUtils::CreateError(
            fmt::format("the server time offset would leave 0..{0}: {1} + {2}", MaxCount, offset, delta));
    }
    // The event itself carries the new absolute time, while the local data attached to it carries
    // only the delta.
    return PResponseUtils::Create(TimeChangedProtoEvent::Local_CreateProtoEvent(
        context.Now() + static_cast<double>(delta), std::make_shared<const TimeChangedLocalServerData>(delta)));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const AddArenaPointsRequest&)
{
    static const Logger& logger = Logger::Create("AddArenaPointsRequest");
    // Arena points belong to the game server's arena; locally they never change.
    logger.LogError("not implemented");
    // The answer is an empty list of events, not an error answer.
    return PResponseUtils::Create(std::vector<PProtoEventArgs>{});
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddArenaAttacksRequest& request)
{
    const std::int64_t perDay = context.Dictionary().ReferencesInfo().arenabattleattacksperday();
    // Out-of-range results are clamped here, not refused. With 5 attacks per day and 3 passed, a
    // change of 4 gives 7 and is cut to 5, and a change of -9 ends at 0. `std::clamp` needs the
    // daily limit to be at least 0.
    const std::int64_t attacks = std::clamp<std::int64_t>(
        static_cast<std::int64_t>(context.User().ArenaPassedAttacks()) + request.ProtoData().delta(), 0, perDay);
    return PResponseUtils::Create(
        ArenaPassedAttacksChangedProtoEvent::Local_CreateProtoEvent(static_cast<std::uint32_t>(attacks)));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddArenaDefensesRequest& request)
{
    const std::int64_t now = context.User().ArenaPassedDefenses();
    // Only the upper end is refused; a result below zero becomes 0, so 2 passed defences and a
    // change of -5 give 0.
    const std::int64_t defenses = std::max<std::int64_t>(now + request.ProtoData().delta(), 0);
    if (defenses > MaxCount) return OutOfRange("the arena defences", now, request.ProtoData().delta());
    return PResponseUtils::Create(
        ArenaPassedDefensesChangedProtoEvent::Local_CreateProtoEvent(static_cast<std::uint32_t>(defenses)));
}

// The patrol after the current one with `GoToNext`, a fresh one of the same setting without; the first setting
// when the player has no patrol or its setting is gone.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const AdminRegeneratePatrolRequest& request)
{
    IPatrolController& patrols = GameControllers::Patrols();
    // Index 0 stands when the player has no current patrol.
    int index = 0;
    if (const PPatrol* current = context.User().CurrentPatrol()) {
        const int found = patrols.GetIndexPatrolInfo(current->kind());
        // A setting found at index 2 gives 3 with `GoToNext` and 2 without. A negative result
        // means the setting was not found, and gives 0 whatever the flag says.
        index = found < 0 ? 0 : found + (request.ProtoData().gotonext() ? 1 : 0);
    }
    // The index is not bounded here, so going on from the last setting asks for one past it; if
    // the controller makes no patrol, the error names the index.
    std::optional<PPatrol> patrol = patrols.CreatePatrol(index, context.User());
    if (!patrol) return PResponseUtils::CreateError(fmt::format("no patrol to make for index {0}", index));
    return PResponseUtils::Create(StartPatrolProtoEvent::Local_CreateProtoEvent(std::move(*patrol)));
}

} // namespace Game
