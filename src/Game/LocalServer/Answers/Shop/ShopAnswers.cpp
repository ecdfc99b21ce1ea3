/*
 * Answers shop purchases, and the two daily requests that local mode doesn't fulfil. A purchase
 * first resolves the kind to an offer, then settles the price, then builds the goods according to
 * the offer's tab, and each step adds its events to one list. Refusals a player can run into come
 * back as error answers, while kinds or tabs that don't fit the data are thrown as exceptions. The
 * price must be settled before the goods are built, because building them already works on the
 * context.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Shop.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/Collection/BoosterAddedProtoEvent.h"
#include "Game/Net/Events/Collection/PetAddedProtoEvent.h"
#include "Game/Net/Events/Collection/PetSlotCardsChangedProtoEvent.h"
#include "Game/Net/Events/Collection/UserSkillAddedProtoEvent.h"
#include "Game/Net/Events/Collection/UserSkillCardsChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserResourceChangedProtoEvent.h"
#include "Game/Net/Events/Shop/BottleChangedProtoEvent.h"
#include "Game/Net/Events/Shop/ConsumablePurchasesChangedProtoEvent.h"
#include "Game/Net/Events/Shop/DailyChestTakenProtoEvent.h"
#include "Game/Net/Events/Shop/SupplyPurchasedProtoEvent.h"
#include "Game/Net/Requests/Shop/BuyShopItemRequest.h"
#include "Game/Net/Requests/Shop/TakeDailyTaskRewardRequest.h"
#include "Game/Net/Requests/Shop/TryGetNewDailyEventsRequest.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Utils/Logger.h"
#include "Game/LocalServer/Answers/Shop/ShopAnswers.h"
#include "Game/LocalServer/Events/CollectionRelatedEvents.h"
#include "Game/LocalServer/Events/ShopRelatedEvents.h"

namespace Game {

namespace {

namespace Ext = ProtoEntitiesExtensions;

const Logger& ShopLogger()
{
    static const Logger& logger = Logger::Create("BuyShopItemRequest");
    return logger;
}

// Takes the source by value, so a temporary list can be passed and its events moved over in their
// order.
void Append(std::vector<PProtoEventArgs>& to, std::vector<PProtoEventArgs> from)
{
    for (auto& item : from) to.push_back(std::move(item));
}

// The event holds what AddResource returns for the kind, not the delta itself. A negative delta
// spends, as the price step does.
PProtoEventArgs ResourceEvent(LocalAnswerContext& context, const std::string& kind, std::int64_t delta)
{
    return UserResourceChangedProtoEvent::Local_CreateProtoEvent(
        Ext::PResource(kind, context.AddResource(kind, delta)));
}

// What the kind names, as found in the player's offers or the shop table.
struct Offer {
    // Kept as a float because it may be a share instead of a number of pieces; isCountAsFactor
    // tells which.
    float count = 0;
    bool isCountAsFactor = false;
    // The unparsed price text; it is parsed only once the number of earlier purchases is known.
    std::string price;
    PShopTabType tab = PShopTabType_Unset;
    // Set for supplies and the daily chest, which must also record that the offer was used up;
    // empty for rows of the shop table.
    std::optional<PProtoEventArgs> extraEvent;
};

PShopTabType TabFromText(const std::string& text)
{
    return Ext::PShopTabTypeFromString(text);
}

// Shared by the supply and consumable goods for a kind that matches none of their cases.
std::string UnexpectedGoods(const std::string& kind, PShopTabType tab, int count)
{
    return fmt::format("Unexpected kind='{0}', tab={1}, count={2}", kind, ProtoTexts::EnumText(tab), count);
}

// Creates a single booster whatever amount was bought, since no count is passed in.
std::vector<PProtoEventArgs> BoosterGoods(LocalAnswerContext& context, const std::string& kind)
{
    if (kind.empty()) throw ArgumentNullException("boosterKind");
    std::vector<PProtoEventArgs> events;
    events.push_back(
        BoosterAddedProtoEvent::Local_CreateProtoEvent(context.CreateBooster(kind, PBoosterSourceType_ShopPurchased)));
    return events;
}

// A special card the player lacks, as a purchase brings it: new at level 1 without cards, whatever the count,
// with full energy from now.
PBaseCard NewSkillCard(const LocalAnswerContext& context, const std::string& cardKind)
{
    PBaseCard card;
    card.set_type(PBaseCardType_OnyraCard);
    card.set_kind(cardKind);
    card.set_level(1);
    card.set_cards(0);
    PRegenerableValue energy;
    // The level here must match the one set on the card above, or the energy would not be full for
    // it.
    energy.set_value(Skill::CalcMaxEnergy(cardKind, 1));
    energy.set_valuechangedtime(context.Now());
    energy.set_valuemode(PRegenerableValueMode_Regen);
    *card.mutable_energy() = energy;
    return card;
}

// The goods of the Supplies tab: a booster, cards of a slot of the player's pet, or special cards.
std::vector<PProtoEventArgs> SupplyGoods(LocalAnswerContext& context, const std::string& kind, int amount)
{
    if (Ext::IsBoosterKind(kind)) return BoosterGoods(context, kind);
    if (Ext::IsPetCardSupplyKind(kind)) {
        std::string petKind;
        std::int32_t slotId = 0;
        Ext::ParsePetCardStringForSupplies(kind, petKind, slotId);
        // Widened before the addition so that the sum can't overflow: 2147483000 cards plus 1000
        // is 2147484000, beyond a 32-bit int. CheckedCount thus gets the true total.
        const std::int64_t cards = static_cast<std::int64_t>(context.PetSlotCards(petKind, slotId)) + amount;
        return RelatedEvents<PetSlotCardsChangedProtoEvent>::Local_CreateWithRelatedEvents(
            context, petKind, slotId, LocalAnswerContext::CheckedCount(cards, "slot cards"));
    }
    if (Ext::IsOnyraCardSupplyKind(kind)) {
        const std::string cardKind = Ext::ParseOnyraCardStringForSupplies(kind);
        // Decides between two events: a missing card is added as new and the amount is not used,
        // while an owned one has its card count raised by the amount.
        if (!context.HasSkill(cardKind))
            return RelatedEvents<UserSkillAddedProtoEvent>::Local_CreateWithRelatedEvents(
                context, NewSkillCard(context, cardKind));
        std::vector<PProtoEventArgs> events;
        events.push_back(
            UserSkillCardsChangedProtoEvent::Local_CreateProtoEvent(cardKind, context.AddSkillCards(cardKind, amount)));
        return events;
    }
    throw ArgumentException(UnexpectedGoods(kind, PShopTabType_Supplies, amount));
}

// The goods of the Consumables tab: a bottle's share (of the row's factor or count) or booster charges.
std::vector<PProtoEventArgs> ConsumableGoods(LocalAnswerContext& context, const std::string& kind, bool isCountAsFactor,
                                             float count, int amount)
{
    ShopLogger().Log(
        fmt::format("kind='{0}', tab={1}, count={2}", kind, ProtoTexts::EnumText(PShopTabType_Consumables), amount));
    // One test admits both bottle kinds; the elixir test is then repeated to pick which bottle is
    // meant.
    if (Ext::IsShopElixirKind(kind) || Ext::IsShopEnergyKind(kind)) {
        const User& user = context.User();
        const PBottleType bottle = Ext::IsShopElixirKind(kind) ? PBottleType_Elixir : PBottleType_EnergyCrystal;
        // All three are filled by Get_ShopItem_Info, but only delta is used. The total starts from
        // the context's bottle value instead of the returned current one: a value of 40 with a
        // delta of 25 gives 65.
        int current = 0;
        int delta = 0;
        int totalInModel = 0;
        user.Get_ShopItem_Info(bottle, user.Get_ShopItem_CountFactor(isCountAsFactor, count, kind), current, delta,
                               totalInModel);
        const std::int64_t total = static_cast<std::int64_t>(context.BottleValue(bottle)) + delta;
        return RelatedEvents<BottleChangedProtoEvent>::Local_CreateWithRelatedEvents(
            context, bottle, LocalAnswerContext::CheckedCount(total, "bottle"));
    }
    // Booster charges are an ordinary resource, so here the whole amount is added directly and no
    // bottle is involved.
    if (Ext::IsShopBoosterChargesKind(kind))
        return {ResourceEvent(context, Ext::StringValue(PResourceType_BoosterCharge), amount)};
    throw ArgumentException(UnexpectedGoods(kind, PShopTabType_Consumables, amount));
}

// The goods of a kind bought on a tab, `count` of them (or, as a factor, the share the player's values give).
std::vector<PProtoEventArgs> CreateRewardProtoEvents(LocalAnswerContext& context, const std::string& kind,
                                                     bool isCountAsFactor, float count, PShopTabType tab)
{
    // Turns the count or factor into whole pieces once for all tabs. Containers and pets ignore
    // it, and a bottle works out its own delta from the original factor and count.
    const int amount = context.User().Get_ShopItem_CountValue(isCountAsFactor, count, kind);
    switch (tab) {
    case PShopTabType_Supplies:
        return SupplyGoods(context, kind, amount);
    case PShopTabType_Containers:
        return BoosterGoods(context, kind);
    case PShopTabType_Credits:
        return {ResourceEvent(context, Ext::StringValue(PResourceType_Gold), amount)};
    case PShopTabType_Crystals:
        return {ResourceEvent(context, Ext::StringValue(PResourceType_Crystal), amount)};
    case PShopTabType_Consumables:
        return ConsumableGoods(context, kind, isCountAsFactor, count, amount);
    case PShopTabType_Pets: {
        // A pet can be owned only once, so a second purchase of the same kind throws instead of
        // adding a duplicate.
        if (context.HasPet(kind)) throw ArgumentException("user already contains pet with kind='" + kind + "'");
        const auto pet = PetUtils::Create(context.Now(), kind, false);
        return RelatedEvents<PetAddedProtoEvent>::Local_CreateWithRelatedEvents(context, pet->ProtoData());
    }
    default:
        // Also reached by an offer whose tab was left at Unset.
        throw ArgumentException(fmt::format("Unexpected tab={0}, kind='{1}'", ProtoTexts::EnumText(tab), kind));
    }
}

// The spending of the price step, or the refusal's text.
std::optional<std::string> TryCreateSpendPriceProtoEvent(LocalAnswerContext& context, const std::string& priceStr,
                                                         const Price& price, const std::string& itemKind,
                                                         std::optional<PProtoEventArgs>& spendPriceProtoEvent)
{
    // The shop tutorial's purchase is free whatever its price.
    if (context.User().Stage() == PStage_ShopTutorial) return std::nullopt;
    // An empty return value means the purchase may go on, and the event is filled only if
    // something was really spent. The caller therefore has to check both.
    switch (price.PriceType) {
    case PriceType::Coins:
    case PriceType::Crystals:
    case PriceType::PetFragments: {
        const std::string kind = Ext::StringValue(Ext::PriceType_PResourceType_Dict().at(price.PriceType));
        // Checked before the resource is touched, so a refusal leaves the balance as it was. With
        // 30 held and a price of 50, the text says that 50 are required.
        if (!context.HasResource(kind, price.Count))
            return fmt::format("not enough, required={0} '{1}'", price.Count, kind);
        spendPriceProtoEvent = ResourceEvent(context, kind, -static_cast<std::int64_t>(price.Count));
        return std::nullopt;
    }
    case PriceType::Currency:
        // A real-money price on a kind that is not an IAP kind is a fault in the shop data, so it
        // throws instead of answering with a refusal.
        if (!Ext::IsFullIAPKind(itemKind)) {
            throw InvalidOperationException(
                fmt::format("need IAP kind for priceType={0}, itemKind='{1}'", ToString(price.PriceType), itemKind));
        }
        // Real money is charged by the store, which local mode has not: granting the goods would make them
        // free, so the purchase is refused.
        return fmt::format("purchases for real money are not available in local mode, itemKind='{0}'", itemKind);
    case PriceType::Free:
        return std::nullopt;
    default:
        throw ArgumentException(fmt::format("Unexpected priceType={0}, itemKind='{1}', priceStr='{2}'",
                                            ToString(price.PriceType), itemKind, priceStr));
    }
}

} // namespace

// Looks for the kind in the player's supplies, then in the daily chest, and last in the shop
// table. The first match wins, so a supply hides a table row of the same kind, along with that
// row's price and minimum level.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const BuyShopItemRequest& request)
{
    const std::string& kind = request.ProtoData().itemkind();
    const User& user = context.User();

    Offer offer;
    // An empty kind is never looked up as a supply and falls through to the later sources.
    const PSupply* supply = kind.empty() ? nullptr : user.GetSupply(kind, false, true);
    const PDailyChest* dailyChest = user.DailyChest();
    if (supply != nullptr) {
        offer.count = static_cast<float>(supply->count());
        offer.price = supply->price();
        offer.tab = PShopTabType_Supplies;
        offer.extraEvent = SupplyPurchasedProtoEvent::Local_CreateProtoEvent(kind);
    } else if (dailyChest != nullptr && dailyChest->info().kind() == kind) {
        // Refused here, before the price step, so a second take has changed nothing.
        if (dailyChest->istaken()) {
            return PResponseUtils::CreateError(
                fmt::format("dailyChest already taken, dailyChest='{0}'", ProtoTexts::ToMaskedString(*dailyChest)));
        }
        offer.count = 1;
        // Written as price text so that the chest goes through the same parsing and price step as
        // the other offers.
        offer.price = "free";
        offer.tab = PShopTabType_Supplies;
        offer.extraEvent = DailyChestTakenProtoEvent::Local_CreateProtoEvent();
    } else {
        const PShopItemInfo& row = context.Dictionary().GetShopItemInfoItem(kind);
        // Only table rows carry a minimum level. A row with minimum level 5 refuses a player at
        // level 4 and accepts one at level 5.
        if (context.Level() < row.minlevel())
            return PResponseUtils::CreateError(fmt::format("MinLevel={0}, You={1}", row.minlevel(), context.Level()));
        offer.count = row.count();
        offer.isCountAsFactor = row.iscountasfactor();
        offer.price = row.price();
        offer.tab = TabFromText(row.tab());
    }

    // Read once and used twice: it selects the step of a progressive price now, and the count
    // stored at the end is this value plus one.
    const int purchases = user.GetConsumablePurchasesCount(kind);
    const Price price = Ext::GetProgressiveValue(Ext::ParsePriceString(kind, offer.price, true), purchases);
    std::optional<PProtoEventArgs> spend;
    // Returns before any goods are created, so a purchase that can't be paid for grants nothing.
    if (auto refusal = TryCreateSpendPriceProtoEvent(context, offer.price, price, kind, spend))
        return PResponseUtils::CreateError(std::move(*refusal));

    // The events go out in a fixed order: the spending, the mark on the supply or chest, the
    // goods, then the purchase count.
    std::vector<PProtoEventArgs> events;
    if (spend) events.push_back(std::move(*spend));
    if (offer.extraEvent) events.push_back(std::move(*offer.extraEvent));
    Append(events, CreateRewardProtoEvents(context, kind, offer.isCountAsFactor, offer.count, offer.tab));
    // Only consumable kinds have their purchases counted here. After two earlier purchases the
    // event carries 3, which the next price is then worked out from.
    if (Ext::IsShopConsumableKind(kind))
        events.push_back(ConsumablePurchasesChangedProtoEvent::Local_CreateProtoEvent(kind, purchases + 1));
    return PResponseUtils::Create(std::move(events));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const TakeDailyTaskRewardRequest& request)
{
    // Daily tasks exist only on the game server. An error answer ends the call; a thrown error would be offered
    // for a try-again that can never succeed.
    return PResponseUtils::CreateError("not available in local mode: " + request.ClassName());
}

// An empty event list is still a success, unlike the error answer for daily task rewards, so the
// caller sees a completed request that changed nothing.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const TryGetNewDailyEventsRequest&)
{
    // No day change is made locally: no new daily chest, supplies, prices or arena day arrive.
    return PResponseUtils::Create(std::vector<PProtoEventArgs>{});
}

} // namespace Game
