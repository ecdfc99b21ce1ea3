/*
 * Builds pet records from design data and turns them into Pet objects. Both Create overloads start
 * from PPetFromCharacterData, which fills in the class stats and slots; the one with stars then
 * adds star gains, sums the experience of the slots and adds the gains of the levels it reaches.
 * An upgrade instead starts from the old pet's totals, adds what the upgraded card and newly
 * reached levels bring, and writes a fresh record. Design data is looked up in the current
 * dictionary, which is held while its rows are in use.
 */
#include "Game/Model/Characters/PetUtils.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "Game/Model/CardEntities/PetSlotUtils.h"
#include "Game/Model/RegenerableValue/RegenerableValue.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

// The sum is made in 64 bits and clamped afterwards: 2147483647 plus 5 stays 2147483647 instead of
// wrapping to a negative stat.
int Add(int a, std::int64_t b)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The reference points into the dictionary, so the caller must keep that dictionary alive while
// using it.
const PCharacterData& ClassInfo(const GameDictionary& dictionary, const std::string& kind)
{
    const PCharacterData* classInfo = dictionary.GetPetClassInfo(kind);
    if (!classInfo) throw KeyNotFoundException("Not found pet class info, kind='" + kind + "'");
    return *classInfo;
}

const PPetStarInfo& StarInfo(const GameDictionary& dictionary, const std::string& kind, int stars)
{
    const PPetStarInfo* info = dictionary.GetPetStarInfo(kind, stars);
    if (!info)
        throw KeyNotFoundException("Not found pet star info, kind='" + kind + "', stars=" + std::to_string(stars));
    return *info;
}

// Increases collected before they are added to a stat, in 64 bits so that several levels can be
// summed before Add clamps the total. The star gains are filled by position, so the order of the
// fields matters.
struct Gains {
    std::int64_t strength = 0;
    std::int64_t health = 0;
    std::int64_t endurance = 0;
    std::int64_t intelligence = 0;
    std::int64_t lucky = 0;
    std::int64_t manaCapacity = 0;
};

} // namespace

const Logger& PetUtils::logger()
{
    // Bound on the first call, so it does not depend on the order in which static objects of other
    // files are made.
    static const Logger& instance = Logger::Create("PetUtils");
    return instance;
}

// Gives the class stats as they are: `stars` reaches the slots but adds nothing to the stats or
// the level. A caller that wants star or level gains adds them itself and must then set the health
// value again, since it is filled here from the class health.
PPet PetUtils::PPetFromCharacterData(const PCharacterData& characterData, int stars, PRegenerableValueMode healthMode,
                                     const std::optional<std::vector<int>>& abilitiesLevels,
                                     const std::optional<std::vector<int>>& passivesLevels)
{
    PPet pet;
    pet.set_kind(characterData.kind());
    pet.set_level(characterData.level());
    auto* health = pet.mutable_health();
    health->set_value(characterData.health());
    health->set_valuechangedtime(RegenerableValue::CalcValueChangedTimeForNew());
    health->set_valuemode(healthMode);
    pet.set_maxhealth(characterData.health());
    pet.set_strength(characterData.strength());
    pet.set_endurance(characterData.endurance());
    pet.set_endurancerefilltime(characterData.endurancerefilltime());
    pet.set_enduranceautorecovery(characterData.enduranceautorecovery());
    pet.set_intelligence(characterData.intelligence());
    pet.set_lucky(characterData.lucky());
    pet.set_manacapacity(characterData.manacapacity());
    for (auto& slot : PetSlotUtils::CreateSlots(characterData, stars, abilitiesLevels, passivesLevels))
        *pet.add_slots() = std::move(slot);
    pet.set_experience(0);
    pet.set_isnew(false);
    return pet;
}

std::shared_ptr<Pet> PetUtils::Create(double nowTime, const std::string& kind, bool locked)
{
    if (kind.empty()) throw ArgumentNullException("kind");
    auto dictionary = CurrentDictionary();
    const PCharacterData& classInfo = ClassInfo(*dictionary, kind);
    PPet pet = PPetFromCharacterData(classInfo, 0, PRegenerableValueMode_Regen, std::nullopt, std::nullopt);
    // Level 0 is what Pet::IsLocked tests; the stats of a locked pet are still those of its class.
    pet.set_level(locked ? 0 : classInfo.level());
    // Replaces the time the factory put there, so the caller's clock decides from when the health
    // counts.
    pet.mutable_health()->set_valuechangedtime(nowTime);
    return std::make_shared<Pet>(std::shared_ptr<const PCharacterData>(dictionary, &classInfo),
                                 RecordRef<PPet>::New(std::move(pet)));
}

int PetUtils::SlotExperience(int slotId, int level)
{
    if (level < 1) return 0;
    const PPetSlotInfo* info = CurrentDictionary()->GetPetSlotInfo(slotId);
    if (!info) return 0;
    std::int64_t experience = 0;
    for (const auto& entry : info->levelinfos()) {
        // Stopping at the first higher entry relies on the table being in ascending order of
        // level. With rewards of 10, 20 and 30 at levels 1, 2 and 3, level 2 is worth 30.
        if (entry.level() > level) break;
        if (entry.upgradereward().has_experience()) experience += entry.upgradereward().experience().value();
    }
    return Add(0, experience);
}

std::shared_ptr<Pet> PetUtils::Create(const std::string& kind, int stars,
                                      const std::optional<std::vector<int>>& abilitiesLevels,
                                      const std::optional<std::vector<int>>& passivesLevels)
{
    auto dictionary = CurrentDictionary();
    const PCharacterData& classInfo = ClassInfo(*dictionary, kind);
    PPet pet = PPetFromCharacterData(classInfo, stars, PRegenerableValueMode_Default, abilitiesLevels, passivesLevels);

    // Star rows hold increases, so each row up to `stars` is added: 3 stars add rows 1, 2 and 3. A
    // missing row throws, and 0 stars add nothing.
    for (int s = 1; s <= stars; ++s) {
        const PPetStarInfo& star = StarInfo(*dictionary, kind, s);
        pet.set_maxhealth(Add(pet.maxhealth(), star.health()));
        pet.set_strength(Add(pet.strength(), star.strength()));
        pet.set_endurance(Add(pet.endurance(), star.endurance()));
        pet.set_intelligence(Add(pet.intelligence(), star.intelligence()));
        pet.set_lucky(Add(pet.lucky(), star.lucky()));
        pet.set_manacapacity(Add(pet.manacapacity(), star.manacapacity()));
    }

    // A list left out adds nothing here, although the slots got the factory's default levels.
    std::int64_t slotExperience = SlotExperience(0, stars);
    // Slot 0 is the stars card, 1 to 3 are abilities and 4 to 6 passives. The limit of 3 keeps a
    // fourth ability level from being counted as the first passive slot.
    const auto addLevels = [&](const std::optional<std::vector<int>>& levels, int firstSlot) {
        if (!levels) return;
        for (std::size_t i = 0; i < levels->size() && i < 3; ++i)
            slotExperience += SlotExperience(firstSlot + static_cast<int>(i), (*levels)[i]);
    };
    addLevels(abilitiesLevels, 1);
    addLevels(passivesLevels, 4);

    int level = 1;
    for (const auto& promotion : dictionary->PetPromotionLevelInfoItems()) {
        // Relies on promotions being in ascending order of experience. With thresholds 0, 100 and
        // 250 for levels 1, 2 and 3, a total of 120 adds the gains of levels 1 and 2. A level
        // without a gains row for this kind adds nothing and does not become the pet's level.
        if (promotion.exp() > slotExperience) break;
        if (const PPetLevelInfo* gains = dictionary->TryGetPetLevelInfo(kind, promotion.level())) {
            pet.set_maxhealth(Add(pet.maxhealth(), gains->health()));
            pet.set_strength(Add(pet.strength(), gains->strength()));
            pet.set_endurance(Add(pet.endurance(), gains->endurance()));
            pet.set_intelligence(Add(pet.intelligence(), gains->intelligence()));
            pet.set_lucky(Add(pet.lucky(), gains->lucky()));
            level = promotion.level();
        }
    }
    pet.set_level(level);
    auto* health = pet.mutable_health();
    // Must follow all the gains: until here the value is still the class health, which would leave
    // the pet short of its raised maximum.
    health->set_value(pet.maxhealth());
    health->set_valuemode(PRegenerableValueMode_Default);
    health->set_valuechangedtime(RegenerableValue::CalcValueChangedTimeForNew());
    return std::make_shared<Pet>(std::shared_ptr<const PCharacterData>(dictionary, &classInfo),
                                 RecordRef<PPet>::New(std::move(pet)));
}

bool PetUtils::Pet_TryCreateNewWithUpgradedSlot(const std::shared_ptr<Pet>& oldPet, int slotId,
                                                std::shared_ptr<Pet>& newPet, int& deltaExperience,
                                                std::optional<PUpgradeCost>& upgradeCost)
{
    if (!oldPet) throw ArgumentNullException("oldPet");
    // The slot is found by its id, not by its place in the list; an id the pet lacks is an
    // exception, not a refused upgrade.
    const auto slot = oldPet->GetSlot(slotId);
    if (!slot)
        throw KeyNotFoundException("Not found slot, slotId:" + std::to_string(slotId) + ", pet:" + oldPet->ToString());

    // The upgrade runs on a copy of the slot: the player's pet changes only when the answer replaces it.
    PetSlot upgraded{PBaseCard(slot->ProtoData())};
    std::optional<PUpgradeReward> reward;
    const auto result = upgraded.TryToPerformUpgrade(nullptr, upgradeCost, reward);
    if (result.Type() != BaseCard::UpgradeResultType::Success) {
        logger().LogError(fmt::format("Invalid {}:{}", "upgradeResult", result.ToString()));
        newPet = oldPet;
        deltaExperience = 0;
        return false;
    }

    auto dictionary = CurrentDictionary();
    const std::string& kind = oldPet->ProtoData().kind();
    Gains star;
    if (upgraded.Type() == PBaseCardType_Star) {
        // One row is enough, that of the card's level after the upgrade, because the old pet's
        // stats already contain the earlier stars.
        const PPetStarInfo& info = StarInfo(*dictionary, kind, upgraded.Level());
        star = {info.strength(), info.health(), info.endurance(), info.intelligence(), 0, info.manacapacity()};
    }

    deltaExperience = reward && reward->has_experience() ? reward->experience().value() : 0;
    // The old total plus the reward, clamped; this sum, not the reward alone, is compared with the
    // promotion thresholds below.
    const int newExperience = Add(oldPet->ProtoData().experience(), deltaExperience);

    // Several levels may be gained at once; luck and mana capacity do not grow with levels.
    Gains levels;
    int level = oldPet->Level();
    int limit = std::numeric_limits<int>::min();
    // Finds the highest level in the table. An empty table leaves the limit at the lowest int, so
    // the loop below does not run and the level stays.
    for (const auto& promotion : dictionary->PetPromotionLevelInfoItems()) limit = std::max(limit, promotion.level());
    for (int next = level + 1; next <= limit; ++next) {
        const PPetPromotionLevelInfo* promotion = dictionary->GetPetPromotionLevelInfo(next);
        if (!promotion) throw KeyNotFoundException("Not found pet promotion level info, level=" + std::to_string(next));
        // At level 2 with 260 experience and thresholds of 250 for level 3 and 400 for level 4,
        // level 3 is gained and the loop ends.
        if (newExperience < promotion->exp()) break;
        if (const PPetLevelInfo* gains = dictionary->GetPetLevelInfo(kind, next)) {
            levels.strength += gains->strength();
            levels.health += gains->health();
            levels.endurance += gains->endurance();
            levels.intelligence += gains->intelligence();
        }
        // Reached even where the kind has no gains row; such a level just adds no stats.
        level = next;
    }

    const PPet& old = oldPet->ProtoData();
    PPet record;
    record.set_kind(old.kind());
    record.set_level(level);

    // The pet keeps its missing health; what regenerated until now is fixed into the stored value.
    const int healthValue = Add(oldPet->ExtrapolatedHealth(), star.health + levels.health);
    auto* health = record.mutable_health();
    health->set_value(healthValue);
    // An unchanged value keeps its old time, so regeneration already under way is not restarted. A
    // changed one needs the present time, because it already includes what regenerated since the
    // old time and would count that twice.
    health->set_valuechangedtime(healthValue == oldPet->Health().value_or(0)
                                     ? oldPet->GetHealthRVProto().valuechangedtime()
                                     : ModelTime::Singleton().Now().Value());
    health->set_valuemode(oldPet->GetHealthRVProto().valuemode());

    record.set_maxhealth(Add(old.maxhealth(), star.health + levels.health));
    record.set_strength(Add(old.strength(), star.strength + levels.strength));
    record.set_endurance(Add(old.endurance(), levels.endurance + star.endurance));
    record.set_intelligence(Add(old.intelligence(), levels.intelligence + star.intelligence));
    record.set_lucky(old.lucky());
    record.set_manacapacity(Add(old.manacapacity(), star.manaCapacity));
    record.set_endurancerefilltime(old.endurancerefilltime());
    record.set_enduranceautorecovery(old.enduranceautorecovery());
    // The upgraded copy takes the place of the card with the same id; the others are copied as
    // they are. The order is kept, since ability levels are matched to class entries by position.
    const std::string upgradedId = upgraded.UniqId();
    for (const auto& current : oldPet->Slots()) {
        const BaseCard& source = current->UniqId() == upgradedId ? static_cast<const BaseCard&>(upgraded) : *current;
        PBaseCard& copy = *record.add_slots();
        copy.set_type(source.Type());
        copy.set_kind(source.Kind());
        copy.set_level(source.Level());
        copy.set_cards(source.Cards());
        // An absent id stays absent, so that GetSlot does not take the card for slot 0.
        if (source.ProtoData().has_slotid()) *copy.mutable_slotid() = source.ProtoData().slotid();
    }
    record.set_experience(newExperience);
    record.set_isnew(oldPet->IsNew());

    // Assigned last, so an exception on the way leaves the caller's `newPet` as it was. This
    // constructor looks up the class record again in the current design data.
    newPet = std::make_shared<Pet>(std::move(record));
    return true;
}

} // namespace Game
