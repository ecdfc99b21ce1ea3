/*
 * Performs card upgrades on the local side and refuses the altar requests. An upgrade request is
 * resolved to a special card or to a pet's slot, checked against the player's resources, and
 * turned into events for the changed card, the experience and the price. The check runs before the
 * upgrade, and the price is taken last, so a refused upgrade costs nothing.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/Collection/PetChangedProtoEvent.h"
#include "Game/Net/Events/Collection/SkillChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserExpChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserResourceChangedProtoEvent.h"
#include "Game/Net/Requests/Cards/ActivateAltarRequest.h"
#include "Game/Net/Requests/Cards/ObtainAltarRequest.h"
#include "Game/Net/Requests/Cards/UpgradeCardEntityRequest.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Utils/Logger.h"
#include "Game/LocalServer/Answers/Cards/CardAnswers.h"
#include "Game/LocalServer/Events/ProfileRelatedEvents.h"

namespace Game {

namespace {

// The logger is created on the first call and held by reference, so later calls reuse it.
const Logger& UpgradeLogger()
{
    static const Logger& logger = Logger::Create("UpgradeCardEntityRequest");
    return logger;
}

const Logger& AltarLogger()
{
    static const Logger& logger = Logger::Create("Altar");
    return logger;
}

// The altars exist only on the game server. An error answer ends the call; a thrown error would be offered
// for a try-again that can never succeed.
std::shared_ptr<const LocalResponse> NotAvailableLocally(const std::string& className)
{
    AltarLogger().LogWarning("not available in local mode: " + className);
    return PResponseUtils::CreateError("not available in local mode: " + className);
}

} // namespace

// `oldCard` must not be null, and `oldPet` must match it: the pet that owns the slot, or null for
// a special card.
BaseCard::UpgradeResult Local_TryCreateNewWithUpgradedSlot(LocalAnswerContext& context,
                                                           const std::shared_ptr<BaseCard>& oldCard,
                                                           std::vector<PProtoEventArgs>& protoEvents,
                                                           const std::shared_ptr<Pet>& oldPet)
{
    // Whatever the caller had in the list is dropped, so a refused upgrade leaves it empty.
    protoEvents.clear();
    const BaseCard::ExternalContext resources = context.User().ResourcesContext();
    const BaseCard::UpgradeResult result = oldCard->IsUpgradePossible(&resources);
    if (result.Type() != BaseCard::UpgradeResultType::Success) {
        UpgradeLogger().LogWarning("Failed Upgrade Request, result:" + result.ToString());
        return result;
    }

    int deltaExperience = 0;
    std::optional<PUpgradeCost> upgradeCost;
    bool created = false;
    // The pet pointer, not the card's own type, picks the branch; the cast in each branch relies
    // on the caller having paired the two rightly.
    if (oldPet == nullptr) {
        const auto oldSkill = std::dynamic_pointer_cast<Skill>(oldCard);
        std::shared_ptr<Skill> newSkill;
        created = Skill::Skill_TryCreateNewWithUpgradedSlot(oldSkill, newSkill, deltaExperience, upgradeCost);
        // `newSkill` is still null if no new card was made; the event then carries the old card's
        // record.
        protoEvents.push_back(
            SkillChangedProtoEvent::Local_CreateProtoEvent((newSkill ? newSkill : oldSkill)->ProtoData()));
    } else {
        const auto slot = std::dynamic_pointer_cast<PetSlot>(oldCard);
        std::shared_ptr<Pet> newPet;
        created = PetUtils::Pet_TryCreateNewWithUpgradedSlot(oldPet, slot->Id(), newPet, deltaExperience, upgradeCost);
        protoEvents.push_back(
            PetChangedProtoEvent::Local_CreateProtoEvent((newPet ? newPet : oldPet)->ProtoData(), slot->Id()));
    }
    // Leaving here skips the experience and the price, so an upgrade that was not created takes no
    // resources.
    if (!created) {
        UpgradeLogger().LogError("Failed Upgrade Request, TryCreateNew... = false, result:" + result.ToString());
        return result;
    }

    // The builder gets the experience gained, not the new total.
    for (auto& item : RelatedEvents<UserExpChangedProtoEvent>::Local_CreateWithRelatedEvents(context, deltaExperience))
        protoEvents.push_back(std::move(item));
    // The cost is optional; without one no resource event is added.
    if (upgradeCost) {
        for (const PResource& cost : upgradeCost->resources()) {
            // The count is widened to 64 bits before its sign is turned, so negating a 32-bit
            // count cannot overflow or wrap. A price of 50 reaches `AddResource` as -50, and the
            // event carries the value that call gives back, not the price.
            protoEvents.push_back(
                UserResourceChangedProtoEvent::Local_CreateProtoEvent(ProtoEntitiesExtensions::PResource(
                    cost.kind(), context.AddResource(cost.kind(), -static_cast<std::int64_t>(cost.count())))));
        }
    }
    return result;
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const UpgradeCardEntityRequest& request)
{
    const PUpgradeCardEntityRequest& message = request.ProtoData();
    const User& user = context.User();
    const std::shared_ptr<BaseCard> card = user.GetCard(message.type(), message.kind(), message.petkind());
    std::shared_ptr<Pet> pet;
    // A dynamic cast of a null pointer gives null, so a card that was not found fails both tests
    // and ends in the exception, with "null" in its text.
    if (std::dynamic_pointer_cast<PetSlot>(card)) {
        pet = user.GetPet(message.petkind());
    } else if (!std::dynamic_pointer_cast<Skill>(card)) {
        throw ArgumentException(fmt::format("Unexpected value={0}", card ? card->UniqId() : std::string("null")));
    }

    std::vector<PProtoEventArgs> events;
    const BaseCard::UpgradeResult result = Local_TryCreateNewWithUpgradedSlot(context, card, events, pet);
    // The events are empty on this path, because the list was cleared before the check refused the
    // upgrade.
    if (result.Type() != BaseCard::UpgradeResultType::Success) {
        PError error;
        error.set_type(PErrorType_Other);
        error.set_actiontype(PErrorActionType_None);
        error.set_text(result.ToString());
        return PResponseUtils::Create(std::move(events), std::move(error));
    }
    return PResponseUtils::Create(std::move(events));
}

// Only the request's class name is used; it appears in both the warning and the error text.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const ActivateAltarRequest& request)
{
    return NotAvailableLocally(request.ClassName());
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const ObtainAltarRequest& request)
{
    return NotAvailableLocally(request.ClassName());
}

} // namespace Game
