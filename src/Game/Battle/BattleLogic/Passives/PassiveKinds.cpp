/*
 * Turns the kind named in a passive's data into a passive object bound to its owner. A constant
 * table pairs each kind's exact name with a pointer to an instantiation of Make, and Create
 * searches it and calls the factory it finds. A name without a usable factory is logged and
 * answered with the empty passive, so a battle can go on with data that names an unknown kind.
 * Kinds() shows the same table to callers.
 */
#include <algorithm>
#include <array>

#include "Game/Battle/BattleLogic/Passives/AbilityPassives.h"
#include "Game/Battle/BattleLogic/Passives/AllyPassives.h"
#include "Game/Battle/BattleLogic/Passives/DamagePassives.h"
#include "Game/Battle/BattleLogic/Passives/DeathPassives.h"
#include "Game/Battle/BattleLogic/Passives/FighterPassives.h"
#include "Game/Battle/BattleLogic/Passives/GuardPassives.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

namespace {

// Each instantiation has the same signature, so its address fits the table's Factory pointer
// whatever T is. T must derive from PassiveState and take these three arguments; the base's
// virtual destructor lets the result be deleted as a PassiveState.
template <class T>
std::unique_ptr<Passives::PassiveState> Make(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
{
    return std::make_unique<T>(std::move(data), owner, index);
}

// Every passive kind the design data may name; "regeneration" builds VampireRegeneration. FireImmunity and
// ManaBoost have no kind.
constexpr std::array<PassiveStateCreator::PassiveKind, 44> passiveKinds{{
    {"analgesia", &Make<Passives::Analgesia>},
    {"aoe_resistance", &Make<Passives::AoeResistance>},
    {"bandit_bull_taunt", &Make<Passives::BanditBullTaunt>},
    {"bandit_toxic_rage", &Make<Passives::BanditToxicRage>},
    {"boss_toxic_immunity", &Make<Passives::BossToxicImmunity>},
    {"deadly_explosion", &Make<Passives::DeadlyExplosion>},
    {"deathproof", &Make<Passives::Deathproof>},
    {"debuffer", &Make<Passives::Debuffer>},
    {"deep_cleaning", &Make<Passives::DeepCleaning>},
    {"disguise", &Make<Passives::Disguise>},
    {"dissection", &Make<Passives::Dissection>},
    {"diversion", &Make<Passives::Diversion>},
    {"dont_attack_sleeping", &Make<Passives::DontAttackSleeping>},
    {"dot_application", &Make<Passives::DotApplication>},
    {"dot_resistance", &Make<Passives::DotResistance>},
    {"electro_shield", &Make<Passives::ElectroShield>},
    {"endurance_charge", &Make<Passives::EnduranceCharge>},
    {"endurance_recovery", &Make<Passives::EnduranceRecovery>},
    {"fatal_shot", &Make<Passives::FatalShot>},
    {"feather_armor", &Make<Passives::FeatherArmor>},
    {"guardian", &Make<Passives::Guardian>},
    {"habit_to_target", &Make<Passives::HabitToTarget>},
    {"melee_shield", &Make<Passives::MeleeShield>},
    {"pet_protection", &Make<Passives::PetProtection>},
    {"protection", &Make<Passives::Protection>},
    {"pyromanie", &Make<Passives::Pyromanie>},
    {"rabies", &Make<Passives::Rabies>},
    {"rebound", &Make<Passives::Rebound>},
    {"resurrection", &Make<Passives::Resurrection>},
    {"regeneration", &Make<Passives::VampireRegeneration>},
    {"robot_resistance", &Make<Passives::RobotResistance>},
    {"second_wind", &Make<Passives::SecondWind>},
    {"self_healing", &Make<Passives::SelfHealing>},
    {"silence", &Make<Passives::Silence>},
    {"slowdown_bullets", &Make<Passives::SlowdownBullets>},
    {"slowing_poison", &Make<Passives::SlowingPoison>},
    {"snake_agony", &Make<Passives::SnakeAgony>},
    {"sudden_blow", &Make<Passives::SuddenBlow>},
    {"superfatality", &Make<Passives::SuperFatality>},
    {"superlucky", &Make<Passives::SuperLucky>},
    {"taste_of_blood", &Make<Passives::TasteOfBlood>},
    {"thick_skin", &Make<Passives::ThickSkin>},
    {"thirst_revenge", &Make<Passives::ThirstRevenge>},
    {"vivacity_charge", &Make<Passives::VivacityCharge>},
}};

} // namespace

// The span views the constant table itself, so nothing is copied and it stays valid for the whole
// run.
std::span<const PassiveStateCreator::PassiveKind> PassiveStateCreator::Kinds()
{
    return passiveKinds;
}

std::unique_ptr<Passives::PassiveState> PassiveStateCreator::Create(std::shared_ptr<const IPassiveStateData> data,
                                                                    CFighter& owner, int index)
{
    // Null data gives an empty name, which matches no row. It is then logged as unknown, and the
    // constructor reached through Empty throws ArgumentNullException.
    const std::string kind = data ? data->Kind() : std::string();
    // A linear search, since the rows are not strictly sorted: "resurrection" stands before
    // "regeneration", which would mislead a binary search. Case counts, so "Rabies" does not find
    // "rabies".
    const auto it = std::find_if(passiveKinds.begin(), passiveKinds.end(),
                                 [&](const PassiveKind& entry) { return entry.Kind == kind; });
    // A row with a null factory is treated like a missing one. The data is moved only on the path
    // that returns here, so the fallback below still owns it.
    if (it != passiveKinds.end() && it->Create) return it->Create(std::move(data), owner, index);
    Logger::LogErrorStatic("unknown passive " + kind);
    return Passives::PassiveState::Empty(std::move(data), owner, index);
}

} // namespace Game::BattleLogic
