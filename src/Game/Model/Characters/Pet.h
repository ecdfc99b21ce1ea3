#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/Characters/Character.h"
#include "Game/Model/User/UserRecordKeeper.h"
#include "game_proto.pet.pb.h"

namespace Game {

// A pet of the player (or a locked pet shown before the player owns it): its record `PPet` from the player's
// record, its class record from the design data. Stats come from the record; ability and passive levels
// from its slot cards. A pet whose slots change is replaced by a new object, so the cached abilities never
// go stale.
class Pet final : public Character {
public:
    // The class record of the record's kind from the current design data; a kind it lacks is a
    // KeyNotFoundException naming the kind.
    explicit Pet(RecordRef<PPet> protoData);
    explicit Pet(PPet protoData);
    Pet(std::shared_ptr<const PCharacterData> classInfo, RecordRef<PPet> protoData);

    const PPet& ProtoData() const { return *record; }
    // The record itself, for the owner of a non-const object; a const one hands out the record read-only.
    PPet& ProtoData() { return *record; }
    const RecordRef<PPet>& Record() const { return record; }

    int Level() const override { return record->level(); }
    int Strength() const override { return record->strength(); }
    int Endurance() const override { return record->endurance(); }
    int EnduranceAutoRecovery() const override { return record->enduranceautorecovery(); }
    int EnduranceRefillTime() const override { return record->endurancerefilltime(); }
    int Intelligence() const override { return record->intelligence(); }
    int Lucky() const override { return record->lucky(); }
    int ManaCapacity() const override { return record->manacapacity(); }
    int MaxHealth() const override { return record->maxhealth(); }
    bool IsPet() const override { return true; }

    const std::vector<std::shared_ptr<PetSlot>>& Slots() const { return slots; }
    // The single stars slot; a record without exactly one is an InvalidOperationException.
    const std::shared_ptr<PetSlot>& StarsSlot() const;
    // The number of stars.
    const Engine::IReadOnlyReactiveProperty<int>& StarsRP() const { return StarsSlot()->LevelRP(); }
    std::vector<std::shared_ptr<PetSlot>> AbilitySlots() const;
    std::vector<std::shared_ptr<PetSlot>> PassiveSlots() const;
    std::vector<int> AbilitiesLevels() const;
    std::vector<int> PassivesLevels() const;
    std::shared_ptr<PetSlot> GetSlot(int slotId) const;
    std::shared_ptr<PetSlot> GetAbilitySlot(const std::string& abilityKind, bool passive) const;

    bool IsUnlocked() const { return Level() > 0; }
    bool IsLocked() const { return Level() < 1; }
    bool IsNew() const { return record->isnew(); }
    void SetIsNew(bool value);

    const Engine::IReadOnlyReactiveProperty<int>& LevelRP() const { return levelRP; }
    const Engine::IReadOnlyReactiveProperty<int>& MaxHealthRP() const { return maxHealthRP; }
    const Engine::IReadOnlyReactiveProperty<int>& StrengthRP() const { return strengthRP; }
    const Engine::IReadOnlyReactiveProperty<int>& EnduranceRP() const { return enduranceRP; }
    const Engine::IReadOnlyReactiveProperty<int>& IntelligenceRP() const { return intelligenceRP; }
    const Engine::IReadOnlyReactiveProperty<int>& LuckyRP() const { return luckyRP; }
    const Engine::IReadOnlyReactiveProperty<int>& ManaCapacityRP() const { return manaCapacityRP; }
    const Engine::IReadOnlyReactiveProperty<int>& ExperienceRP() const { return experienceRP; }
    const Engine::IReadOnlyReactiveProperty<bool>& IsNewRP() const { return isNewRP; }

    // The slots that could be upgraded now, leaving resources out: abilities, passives and 1 for the stars.
    static int CalcPetNotificationsCount(const Pet& pet);

    // "[Pet: Kind={0}, Level={1}, IsDisposed={2}]"
    std::string ToString() const override;

protected:
    // Kinds from the class record, levels from the slots; an ability or passive beyond the slots is at
    // level 1.
    std::vector<std::shared_ptr<const FighterAbilityData>> CreateAbilities() const override;
    std::vector<std::shared_ptr<const FighterPassiveData>> CreatePassives() const override;

private:
    RecordRef<PPet> record;
    std::vector<std::shared_ptr<PetSlot>> slots;
    Engine::ReactiveProperty<int> levelRP;
    Engine::ReactiveProperty<int> maxHealthRP;
    Engine::ReactiveProperty<int> strengthRP;
    Engine::ReactiveProperty<int> enduranceRP;
    Engine::ReactiveProperty<int> intelligenceRP;
    Engine::ReactiveProperty<int> luckyRP;
    Engine::ReactiveProperty<int> manaCapacityRP;
    Engine::ReactiveProperty<int> experienceRP;
    Engine::ReactiveProperty<bool> isNewRP;
};

} // namespace Game
