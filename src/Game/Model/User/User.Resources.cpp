/*
 * Counts the player's resources in the record's list and turns a new total into a single change.
 * ReplaceResource works out the difference from the current count and hands it to TrySpendResource
 * or AddResource, which write the record and raise the events. The currency observable follows
 * last, through TryRefreshCommonResource. The ownership checks and the booster charge calculations
 * read the same list by kind, and the first entry of a kind counts.
 */
#include <algorithm>
#include <cstdlib>

#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

void CheckKind(const std::string& kind)
{
    if (kind.empty()) throw ArgumentException("null or empty kind");
}

// The type of a kind, or none for a kind that names no resource type.
std::optional<PResourceType> TypeOf(const std::string& kind)
{
    try {
        return ProtoEntitiesExtensions::PResourceTypeFromString(kind);
    } catch (const ArgumentException&) {
        return std::nullopt;
    }
}

} // namespace

const PResource* User::GetResource(const std::string& kind) const
{
    CheckKind(kind);
    for (const auto& resource : ProtoData().resources())
        if (resource.kind() == kind) return &resource;
    return nullptr;
}

PResource* User::GetResource(const std::string& kind)
{
    CheckKind(kind);
    // Gives a pointer into the record itself, which is how AddResource and TrySpendResource change
    // a count in place.
    for (auto& resource : *ProtoData().mutable_resources())
        if (resource.kind() == kind) return &resource;
    return nullptr;
}

int User::GetResourceCount(const std::string& kind) const
{
    const PResource* resource = GetResource(kind);
    return resource ? resource->count() : 0;
}

bool User::HasResource(const std::string& kind, int amount) const
{
    // Checked before the shortcut for 0, so an empty kind throws whatever the amount.
    CheckKind(kind);
    if (amount == 0) return true;
    const PResource* resource = GetResource(kind);
    return resource && resource->count() >= amount;
}

bool User::HasResource(const PResource* resource) const
{
    if (!resource) throw ArgumentNullException("resource");
    return HasResource(resource->kind(), resource->count());
}

bool User::HasResources(const std::vector<PResource>* resources) const
{
    if (!resources) throw ArgumentNullException("resources");
    // An empty list holds, and the first missing resource ends the check.
    return std::all_of(resources->begin(), resources->end(), [this](const PResource& r) { return HasResource(&r); });
}

BaseCard::ExternalContext User::ResourcesContext() const
{
    // The context captures this User, so it must not be used after the User is gone.
    return BaseCard::ExternalContext(
        [this](const std::vector<PResource>& resources) { return HasResources(&resources); });
}

void User::ReplaceResource(const PResource* newResource)
{
    if (!newResource) throw ArgumentNullException("newResource");
    if (newResource->count() < 0) throw ArgumentException("Invalid amount:" + std::to_string(newResource->count()));
    CheckKind(newResource->kind());
    // The type is known before anything is written, so a kind without one leaves no half-made change.
    const auto type = TypeOf(newResource->kind());
    if (!type) logger().LogWarning("ReplaceResource: no resource type for kind '" + newResource->kind() + "'");

    // Going from 100 to 30 gives -70, a spend of 70. Setting the same count gives 0 and goes
    // through AddResource, which still raises ResourceChanged.
    const std::int64_t delta = static_cast<std::int64_t>(newResource->count()) - GetResourceCount(newResource->kind());
    const auto change = ProtoEntitiesExtensions::PResource(newResource->kind(), static_cast<int>(std::llabs(delta)));
    // The spend cannot fall short, because the new count is not negative and so the difference
    // never exceeds what is held. That is why the result is not looked at.
    if (delta < 0)
        TrySpendResource(change);
    else
        AddResource(change);
    if (type) TryRefreshCommonResource(*newResource);
}

void User::AddResource(const PResource& resource)
{
    if (resource.count() < 0) throw ArgumentException("Invalid Count:" + std::to_string(resource.count()));
    int previous = 0;
    // These values stand for a kind not yet in the list: nothing before, the added amount after.
    int current = resource.count();
    if (PResource* entry = GetResource(resource.kind())) {
        previous = entry->count();
        // The sum is made in 64 bits and stops at the int maximum: 2147483000 plus 1000 stores
        // 2147483647 instead of overflowing.
        current = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(previous) + resource.count(),
                                                          std::numeric_limits<int>::max()));
        entry->set_count(current);
    } else {
        *ProtoData().add_resources() = resource;
    }
    Events().OnResourceChanged(ResourceChangedEventArgs(current, previous, resource.kind()));
}

bool User::TrySpendResource(const PResource& resource)
{
    if (resource.count() < 0) throw ArgumentException("Invalid Count:" + std::to_string(resource.count()));
    // Spending nothing succeeds before the kind is looked up, with no event.
    if (resource.count() == 0) return true;
    PResource* entry = GetResource(resource.kind());
    if (entry && entry->count() >= resource.count()) {
        // Read before the write, since the event reports both the old and the new count.
        const int previous = entry->count();
        entry->set_count(previous - resource.count());
        Events().OnResourceChanged(ResourceChangedEventArgs(entry->count(), previous, resource.kind()));
        return true;
    }
    // A failed spend leaves the record as it was. The event carries the amount held, 0 for an
    // absent kind, and the amount wanted.
    logger().LogError("User -> Not enough resources:" + ProtoEntitiesExtensions::ToString(resource));
    Events().OnSpendResourceFailed(
        SpendResourceFailedEventArgs{resource.kind(), entry ? entry->count() : 0, resource.count()});
    return false;
}

void User::TryRefreshCommonResource(const PResource& originalResource)
{
    const auto type = TypeOf(originalResource.kind());
    if (!type) return;
    // A type that gets its own observable needs a case here and a starting value in the User
    // constructor.
    switch (*type) {
    case PResourceType_Gold:
        coinsRP.SetValue(originalResource.count());
        break;
    case PResourceType_Crystal:
        crystalsRP.SetValue(originalResource.count());
        break;
    case PResourceType_BoosterCharge:
        boosterChargesRP.SetValue(originalResource.count());
        break;
    case PResourceType_PetFragment:
        petFragmentRP.SetValue(originalResource.count());
        break;
    default:
        break;
    }
}

PResource User::BoosterChargesPrice() const
{
    return ProtoEntitiesExtensions::BoosterChargesPrice();
}

int User::BoosterChargesResourceAmount() const
{
    return GetResourceCount(BoosterChargesPrice().kind());
}

int User::BoosterChargesAmount() const
{
    const int price = BoosterChargesPrice().count();
    // Whole charges are counted: 35 held at a price of 10 gives 3. A price of 0 or less gives 0
    // and avoids the division.
    return price > 0 ? BoosterChargesResourceAmount() / price : 0;
}

int User::CalcAdditionalChargesCount(const Booster& booster) const
{
    // The inner max keeps the upper bound at 0 or above, as std::clamp requires bounds in order.
    // With 5 affordable and a limit of 3 the result is 3.
    return std::clamp(BoosterChargesAmount(), 0, std::max(0, booster.MaxAdditionalCharges()));
}

} // namespace Game
