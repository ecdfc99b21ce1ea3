#include <algorithm>
#include <array>

#include "Game/Battle/BattleLogic/Passives/PassiveState.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

namespace {

// Every passive kind the design data may name. A kind without a factory is built like an unknown one until its
// class is written ("regeneration" builds VampireRegeneration).
constexpr std::array<PassiveStateCreator::PassiveKind, 44> passiveKinds{{
    {"analgesia", nullptr},
    {"aoe_resistance", nullptr},
    {"bandit_bull_taunt", nullptr},
    {"bandit_toxic_rage", nullptr},
    {"boss_toxic_immunity", nullptr},
    {"deadly_explosion", nullptr},
    {"deathproof", nullptr},
    {"debuffer", nullptr},
    {"deep_cleaning", nullptr},
    {"disguise", nullptr},
    {"dissection", nullptr},
    {"diversion", nullptr},
    {"dont_attack_sleeping", nullptr},
    {"dot_application", nullptr},
    {"dot_resistance", nullptr},
    {"electro_shield", nullptr},
    {"endurance_charge", nullptr},
    {"endurance_recovery", nullptr},
    {"fatal_shot", nullptr},
    {"feather_armor", nullptr},
    {"guardian", nullptr},
    {"habit_to_target", nullptr},
    {"melee_shield", nullptr},
    {"pet_protection", nullptr},
    {"protection", nullptr},
    {"pyromanie", nullptr},
    {"rabies", nullptr},
    {"rebound", nullptr},
    {"resurrection", nullptr},
    {"regeneration", nullptr},
    {"robot_resistance", nullptr},
    {"second_wind", nullptr},
    {"self_healing", nullptr},
    {"silence", nullptr},
    {"slowdown_bullets", nullptr},
    {"slowing_poison", nullptr},
    {"snake_agony", nullptr},
    {"sudden_blow", nullptr},
    {"superfatality", nullptr},
    {"superlucky", nullptr},
    {"taste_of_blood", nullptr},
    {"thick_skin", nullptr},
    {"thirst_revenge", nullptr},
    {"vivacity_charge", nullptr},
}};

} // namespace

std::span<const PassiveStateCreator::PassiveKind> PassiveStateCreator::Kinds()
{
    return passiveKinds;
}

std::unique_ptr<Passives::PassiveState> PassiveStateCreator::Create(std::shared_ptr<const IPassiveStateData> data,
                                                                    CFighter& owner, int index)
{
    const std::string kind = data ? data->Kind() : std::string();
    const auto it = std::find_if(passiveKinds.begin(), passiveKinds.end(),
                                 [&](const PassiveKind& entry) { return entry.Kind == kind; });
    if (it != passiveKinds.end() && it->Create) return it->Create(std::move(data), owner, index);
    Logger::LogErrorStatic("unknown passive " + kind);
    return Passives::PassiveState::Empty(std::move(data), owner, index);
}

} // namespace Game::BattleLogic
