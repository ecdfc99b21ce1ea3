#pragma once

// Design data for the benchmarks that need a player with many pets: pet classes with their abilities and
// passives, and the slot and regeneration tables every pet needs. Each benchmark adds what else it measures.

#include <string>

#include "Game/GameData/GameDictionary.h"

namespace Bench {

inline std::string PetKind(int i)
{
    return "un_pet" + std::to_string(i);
}

inline void Step(google::protobuf::RepeatedPtrField<PLevelIntData>& table, int level, int value)
{
    auto* step = table.Add();
    step->set_level(level);
    step->set_value(value);
}

// `count` pet classes (PetKind 0 on) of level 1 and 100 health, each with the three melee abilities "ab_a",
// "ab_b", "ab_c" and the three passives "pas_a", "pas_b", "pas_c" (3 armor), which are added too.
inline void AddPets(PGameDictionary& data, int count)
{
    for (const char* kind : {"ab_a", "ab_b", "ab_c"}) {
        auto* ability = data.add_fighterabilityconfigitems();
        ability->set_kind(kind);
        ability->set_abilitytype(PFighterAbilityType::Melee);
        Step(*ability->mutable_requiredendurance(), 1, 5);
        Step(*ability->mutable_mana(), 1, 0);
    }
    for (const char* kind : {"pas_a", "pas_b", "pas_c"}) {
        auto* passive = data.add_fighterpassiveconfigitems();
        passive->set_kind(kind);
        auto* step = passive->add_args();
        step->set_level(1);
        auto* arg = step->add_args();
        arg->set_key("armor");
        arg->mutable_value()->set_i(3);
    }
    for (int i = 0; i < count; ++i) {
        auto* pet = data.add_petclassinfoitems();
        pet->set_kind(PetKind(i));
        pet->set_level(1);
        pet->set_health(100);
        for (const char* kind : {"ab_a", "ab_b", "ab_c"}) {
            auto* ability = pet->add_abilities();
            ability->set_abilitykind(kind);
            ability->set_abilitylevel(1);
        }
        for (const char* kind : {"pas_a", "pas_b", "pas_c"}) {
            auto* passive = pet->add_passives();
            passive->set_abilitykind(kind);
            passive->set_abilitylevel(1);
        }
    }
}

// The seven pet slots of three levels (a level's upgrade costs as many cards), and the pets' health
// regeneration: 10 every 60 seconds at level 1.
inline void AddPetSlotsAndRegeneration(PGameDictionary& data)
{
    data.mutable_referencesinfo()->set_petshpregentimeinterval(60);
    for (int id = 0; id < 7; ++id) {
        auto* slot = data.add_petslotinfoitems();
        slot->set_id(id);
        for (int level = 1; level <= 3; ++level) {
            auto* info = slot->add_levelinfos();
            info->set_level(level);
            info->mutable_upgradecost()->set_cards(level);
        }
    }
    auto* health = data.add_pethealthregeninfoitems();
    health->set_level(1);
    health->set_valueregen(10);
}

} // namespace Bench
