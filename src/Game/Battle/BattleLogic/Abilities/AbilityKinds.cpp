#include <algorithm>
#include <array>

#include "Game/Battle/BattleLogic/Abilities/AbilityCreator.h"
#include "Game/Battle/BattleLogic/Abilities/BossToxic.h"
#include "Game/Battle/BattleLogic/Abilities/Enemies.h"
#include "Game/Battle/BattleLogic/Abilities/EnemiesToxic.h"
#include "Game/Battle/BattleLogic/Abilities/Simple.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

namespace {

Logger& logger = Logger::Create("AbilityCreator");

// Every basic-attack kind the design data may name. A kind without a factory is built like an unknown one
// until its class is written.
constexpr std::array<AbilityCreator::DefaultKind, 30> defaultKinds{{
    {"turtle_strike", nullptr},
    {"djeb", nullptr},
    {"bomb", nullptr},
    {"bow_shot", nullptr},
    {"automatic_turn", nullptr},
    {"punch", nullptr},
    {"blaster", nullptr},
    {"poison_shot", nullptr},
    {"flamethrower", nullptr},
    {"razor", nullptr},
    {"sniper_shot", nullptr},
    {"shock", nullptr},
    {"vampire_bite", nullptr},
    {"electro_stick", nullptr},
    {"bandit_melee", &Enemies::BanditMelee},
    {"bandit_range", &Enemies::BanditRange},
    {"bandit_bull", &Enemies::BanditBullAttack},
    {"robodog", &Enemies::Robodog},
    {"robospider", &Enemies::Robospider},
    {"dron", &Enemies::Dron},
    {"alien", &Enemies::Alien},
    {"floozy", &Enemies::Floozy},
    {"bandit_melee_toxic", &EnemiesToxic::BanditMeleeToxic},
    {"bandit_range_toxic", &EnemiesToxic::BanditRangeToxic},
    {"babdit_bull_toxic", &EnemiesToxic::BanditBullToxic},
    {"floozy_toxic", &EnemiesToxic::FloozyToxic},
    {"boss_toxic", &BossToxic::Default},
    {"simple_melee", &Simple::Melee},
    {"simple_range", &Simple::Range},
    {"do_nothing", &Simple::DoNothing},
}};

// Every ultimate kind.
constexpr std::array<AbilityCreator::UltimateKind, 38> ultimateKinds{{
    {"tortoise_shell", nullptr},
    {"taunt", nullptr},
    {"uppercut", nullptr},
    {"quake", nullptr},
    {"fire_bomb", nullptr},
    {"flash_bomb", nullptr},
    {"fascination", nullptr},
    {"armorpiercing_bullets", nullptr},
    {"air_strike", nullptr},
    {"crush", nullptr},
    {"flying_hammer", nullptr},
    {"first_aid", nullptr},
    {"anesthesia", nullptr},
    {"poison_cloud", nullptr},
    {"petrification", nullptr},
    {"handy_lizard", nullptr},
    {"fire_purge", nullptr},
    {"razor_vortex", nullptr},
    {"punishing_razors", nullptr},
    {"headshot", nullptr},
    {"kick_butt", nullptr},
    {"discharge", nullptr},
    {"ball_lightning", nullptr},
    {"cybernetic_bat", nullptr},
    {"true_appearence", nullptr},
    {"lucky_whirlwind", nullptr},
    {"fatality", nullptr},
    {"bandit_bull_stun", &Enemies::BanditBullStun},
    {"dron_burst", &Enemies::DronBurst},
    {"alien_flash", &Enemies::AlienFlash},
    {"floozy_undercut", &Enemies::FloozyUndercut},
    {"bandit_toxic_impale", &EnemiesToxic::BaditToxicImpale},
    {"bandit_toxic_vomit", &EnemiesToxic::BaditToxicVomit},
    {"bandit_toxic_sledgehammer", &EnemiesToxic::BanditToxicSledgeHammer},
    {"floozy_toxic_scream", &EnemiesToxic::FloozyToxicScream},
    {"boss_toxic_aoe", &BossToxic::AOEUltimate},
    {"boss_toxic_kill", &BossToxic::BuffKillUltimate},
    {"random_movement", &Summons::RandomMovement},
}};

} // namespace

std::span<const AbilityCreator::DefaultKind> AbilityCreator::DefaultKinds()
{
    return defaultKinds;
}

std::span<const AbilityCreator::UltimateKind> AbilityCreator::UltimateKinds()
{
    return ultimateKinds;
}

std::unique_ptr<DefaultAbility> AbilityCreator::CreateDefault(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    const std::string kind = data->Kind();
    const auto it = std::find_if(defaultKinds.begin(), defaultKinds.end(),
                                 [&](const DefaultKind& entry) { return entry.Kind == kind; });
    if (it != defaultKinds.end() && it->Create) return it->Create(std::move(data), owner);
    logger.LogWarning("not found ability " + kind);
    if (data->AbilityType() == AbilityType::Melee) return Simple::Melee(std::move(data), owner);
    return Simple::Range(std::move(data), owner);
}

std::unique_ptr<UltimateAbility> AbilityCreator::CreateUltimate(std::shared_ptr<const IAbilityData> data,
                                                                CFighter& owner, int index)
{
    const std::string kind = data->Kind();
    const auto it = std::find_if(ultimateKinds.begin(), ultimateKinds.end(),
                                 [&](const UltimateKind& entry) { return entry.Kind == kind; });
    if (it != ultimateKinds.end() && it->Create) return it->Create(std::move(data), owner, index);
    logger.LogError("Not found ulimateAbility '" + kind + "'");
    return std::make_unique<EmptyUltimate>(std::move(data), owner, index);
}

} // namespace Game::BattleLogic
