/*
 * Draws shop offers one at a time until the slots are full or too many draws miss in a row. An
 * offer starts with a weighted draw of a card type, which may come out as an unlock instead and
 * lead to a second draw over the unlockable types. The type selects a helper that picks a concrete
 * pet slot or skill, and then a count and a price are set. The helpers report that nothing fits by
 * an empty kind, which the loop treats as a miss and not as an error.
 */
#include "Game/LocalServer/Data/LocalSupplies.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Math/Random.h"
#include "Game/Extensions/MathUtils.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Shop.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

using ProtoEntitiesExtensions::CardGenerationInfoItem;

const Logger& Log()
{
    static const Logger& logger = Logger::Create("InitRequest");
    return logger;
}

// A missing type stands for the unlock outcome, printed as null in the error texts.
std::string TypeText(std::optional<PBaseCardType> type)
{
    return type ? ProtoEntitiesExtensions::EnumName(*type) : std::string("null");
}

// The first outcome whose running probability reaches a uniform draw in [0, 1].
const CardGenerationInfoItem& Draw(const std::vector<CardGenerationInfoItem>& items)
{
    const float r = Engine::Random::Range(0.0f, 1.0f);
    // Probability is compared as a running total, so the items must come in ascending order. With
    // totals 0.5, 0.8 and 1.0, a draw of 0.6 passes the first and returns the second. The result
    // refers into items and is valid only while that vector lives.
    for (const auto& item : items)
        if (MathUtils::IsLessOrEqual(r, item.Probability)) return item;
    // Reached when the list is empty or its last total lies below the draw, such as 0.9 against
    // 0.95.
    std::string text = fmt::format("not found cardGenerationInfo, cardProbability={0},", r);
    text += " cardGenerationInfoItems=\n";
    for (const auto& item : items)
        text += fmt::format("type={0}, IsUnlock={1}, Probability={2}, CardPrice={3}\n", TypeText(item.CardType),
                            item.IsUnlock ? "True" : "False", item.Probability,
                            item.CardPrice ? std::to_string(*item.CardPrice) : std::string());
    throw InvalidOperationException(text);
}

} // namespace

const std::vector<PBaseCardType>& LocalSupplies::AllUnlockableCardTypes()
{
    static const std::vector<PBaseCardType> types{PBaseCardType_Ability, PBaseCardType_Passive,
                                                  PBaseCardType_OnyraCard};
    return types;
}

std::vector<PSupply> LocalSupplies::Local_GenerateSupplies(std::int32_t userLevel,
                                                           const std::vector<std::shared_ptr<Pet>>& userPets,
                                                           const std::vector<std::shared_ptr<Skill>>& userSkills,
                                                           const std::vector<SkillInfo>& userLockedSkillInfoItems,
                                                           const GameDictionary& gameDictionary)
{
    const PSupplyGenerationInfo& info = gameDictionary.GetSupplyGenerationInfo(userLevel);
    std::vector<PSupply> supplies;
    int misses = 0;
    // The counter holds the misses since the last accepted offer, so a whole run can take more
    // than 124 draws. The cap ends the loop when too few distinct kinds exist, and the result is
    // then shorter than shopslots.
    while (static_cast<int>(supplies.size()) < info.shopslots() && misses < MaxMissesInARow) {
        std::string kind;
        std::int32_t count = 0;
        std::int32_t priceCount = 0;
        Local_GenerateCard(userPets, userSkills, userLockedSkillInfoItems, info, gameDictionary.ReferencesInfo(), kind,
                           count, priceCount);
        if (kind.empty()) {
            Log().LogWarning(
                fmt::format("null or empty kind, skip..., i={0}, supplies.Count={1}", misses, supplies.size()));
            ++misses;
            continue;
        }
        // Only the kind is compared, so the same card with another count is refused too.
        if (std::any_of(supplies.begin(), supplies.end(), [&](const PSupply& s) { return s.kind() == kind; })) {
            Log().LogWarning(fmt::format("supplies already contains kind='{0}', skip..., i={1}, supplies.Count={2}",
                                         kind, misses, supplies.size()));
            ++misses;
            continue;
        }
        supplies.push_back(ProtoEntitiesExtensions::PSupply(
            kind, count, ProtoEntitiesExtensions::CreatePriceString(PriceType::Coins, priceCount), false));
        misses = 0;
    }
    return supplies;
}

void LocalSupplies::Local_GenerateCard(const std::vector<std::shared_ptr<Pet>>& userPets,
                                       const std::vector<std::shared_ptr<Skill>>& userSkills,
                                       const std::vector<SkillInfo>& userLockedSkillInfoItems,
                                       const PSupplyGenerationInfo& supplyGenerationInfo,
                                       const PReferencesInfo& referencesInfo, std::string& kind, std::int32_t& count,
                                       std::int32_t& priceCount)
{
    const auto& types = supplyGenerationInfo.cardtypes();
    std::vector<PBaseCardType> unlockable;
    // Keeps the unlockable types that this level offers: with Star and Ability in the level, only
    // Ability remains.
    for (const PBaseCardType type : AllUnlockableCardTypes())
        if (std::find(types.begin(), types.end(), type) != types.end()) unlockable.push_back(type);

    // The last argument is true only if a second draw would have a type to choose from.
    const auto items = ProtoEntitiesExtensions::CalcCardGenerationInfoItems(referencesInfo, types, !unlockable.empty());
    CardGenerationInfoItem drawn = Draw(items);
    bool isUnlock = false;
    if (!drawn.CardType) {
        isUnlock = true;
        // The second draw replaces type and price together, so an unlock is priced from this list.
        // The switch below dereferences CardType, so this draw has to yield a real type. Copying
        // into drawn matters: the vector is a temporary that dies at the end of the statement.
        drawn = Draw(ProtoEntitiesExtensions::CalcCardGenerationInfoItems(referencesInfo, unlockable, false));
    }

    kind.clear();
    switch (*drawn.CardType) {
    // The two numbers are the slot id range of the type: 0 for the star card, 1 to 3 for
    // abilities, 4 to 6 for passives.
    case PBaseCardType_Star:
        Local_GeneratePetCard(userPets, isUnlock, 0, 0, kind);
        break;
    case PBaseCardType_Ability:
        Local_GeneratePetCard(userPets, isUnlock, 1, 3, kind);
        break;
    case PBaseCardType_Passive:
        Local_GeneratePetCard(userPets, isUnlock, 4, 6, kind);
        break;
    case PBaseCardType_OnyraCard:
        Local_GenerateOnyraCard(isUnlock, userSkills, userLockedSkillInfoItems, kind);
        break;
    default:
        throw InvalidOperationException(fmt::format("Unexpected {0}={1}", "cardType", TypeText(drawn.CardType)));
    }

    // The counts of the drawn type: the entry at the type's position in the level's card types.
    const auto position = std::find(types.begin(), types.end(), *drawn.CardType) - types.begin();
    // Counts are paired with types by index: with types Star, Passive a drawn Passive reads the
    // second entry. This also runs when kind is empty, and Local_GenerateSupplies then discards
    // the numbers.
    const auto& counts = supplyGenerationInfo.cardcounts();
    if (position >= counts.size() || counts.Get(static_cast<int>(position)).items().empty())
        throw InvalidOperationException(fmt::format("no card counts for cardType={0}", TypeText(drawn.CardType)));
    const auto& items2 = counts.Get(static_cast<int>(position)).items();
    count = items2.Get(Engine::Random::Range(0, items2.size()));
    // The price covers the whole offer: 3 cards at 100 give 300, and a missing price counts as 0.
    // The product is formed in 64 bits before the check because two 32-bit factors can exceed 32
    // bits, as 50000 × 50000 = 2500000000 does.
    priceCount =
        LocalAnswerContext::CheckedCount(static_cast<std::int64_t>(drawn.CardPrice.value_or(0)) * count, "priceCount");
}

void LocalSupplies::Local_GeneratePetCard(const std::vector<std::shared_ptr<Pet>>& userPets, bool isUnlock,
                                          std::int32_t minSlotId, std::int32_t maxSlotId, std::string& kind)
{
    std::vector<std::pair<std::string, int>> candidates;
    for (const auto& pet : userPets)
        for (const auto& slot : pet->Slots()) {
            const int id = slot->Id();
            if (id < minSlotId || id > maxSlotId || slot->IsMaxLevel()) continue;
            // Only an unlock draw filters on the lock; a normal draw does not look at it. Each
            // fitting slot is one candidate, so a pet with more of them is chosen more often.
            if (isUnlock && !slot->IsLocked()) continue;
            candidates.emplace_back(pet->Kind(), id);
        }
    if (candidates.empty()) {
        Log().LogError(fmt::format("no {0}, isUnlock={1}, minSlotId={2}, maxSlotId={3}", "candidates",
                                   isUnlock ? "True" : "False", minSlotId, maxSlotId));
        kind.clear();
        return;
    }
    const auto& chosen =
        candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    kind = ProtoEntitiesExtensions::CreatePetCardStringForSupplies(chosen.first, chosen.second);
}

void LocalSupplies::Local_GenerateOnyraCard(bool isUnlock, const std::vector<std::shared_ptr<Skill>>& userSkills,
                                            const std::vector<SkillInfo>& userLockedSkillInfoItems, std::string& kind)
{
    std::vector<std::string> candidates;
    // An unlock picks from the locked skill definitions, a normal draw from owned skills that are
    // still below their maximum level.
    if (isUnlock) {
        for (const auto& info : userLockedSkillInfoItems) candidates.push_back(info.Kind);
    } else {
        for (const auto& skill : userSkills)
            if (!skill->IsMaxLevel()) candidates.push_back(skill->Kind());
    }
    if (candidates.empty()) {
        Log().LogError(fmt::format("no {0}, user skills={1}, user locked skills={2}, isUnlock={3}", "candidateSkills",
                                   userSkills.size(), userLockedSkillInfoItems.size(), isUnlock ? "True" : "False"));
        kind.clear();
        return;
    }
    kind = ProtoEntitiesExtensions::CreateOnyraCardStringForSupplies(
        candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))]);
}

} // namespace Game
