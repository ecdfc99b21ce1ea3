#include <algorithm>
#include <array>

#include "Game/Battle/BattleLogic/Abilities/AbilityCreator.h"
#include "Game/Battle/BattleLogic/Abilities/BossToxic.h"
#include "Game/Battle/BattleLogic/Abilities/Enemies.h"
#include "Game/Battle/BattleLogic/Abilities/EnemiesToxic.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.h"
#include "Game/Battle/BattleLogic/Abilities/Simple.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

namespace {

Logger& logger = Logger::Create("AbilityCreator");

// Every basic-attack kind the design data may name.
constexpr std::array<AbilityCreator::DefaultKind, 30> defaultKinds{{
    {"turtle_strike", &Pets::TurtleStrike},
    {"djeb", &Pets::Djeb},
    {"bomb", &Pets::Bomb},
    {"bow_shot", &Pets::BowShot},
    {"automatic_turn", &Pets::AutomaticTurn},
    {"punch", &Pets::Punch},
    {"blaster", &Pets::Blaster},
    {"poison_shot", &Pets::PoisonShot},
    {"flamethrower", &Pets::Flamethrower},
    {"razor", &Pets::Razor},
    {"sniper_shot", &Pets::SniperShot},
    {"shock", &Pets::Shock},
    {"vampire_bite", &Pets::VampireBite},
    {"electro_stick", &Pets::ElectroStick},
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
    {"tortoise_shell", &Pets::TortoiseShell},
    {"taunt", &Pets::Taunt},
    {"uppercut", &Pets::Uppercut},
    {"quake", &Pets::Quake},
    {"fire_bomb", &Pets::FireBomb},
    {"flash_bomb", &Pets::FlashBomb},
    {"fascination", &Pets::Fascination},
    {"armorpiercing_bullets", &Pets::ArmorpiercingBullets},
    {"air_strike", &Pets::AirStrike},
    {"crush", &Pets::Crush},
    {"flying_hammer", &Pets::FlyingHammer},
    {"first_aid", &Pets::FirstAid},
    {"anesthesia", &Pets::Anesthesia},
    {"poison_cloud", &Pets::PoisonCloud},
    {"petrification", &Pets::Petrification},
    {"handy_lizard", &Pets::HandyLizard},
    {"fire_purge", &Pets::FirePurge},
    {"razor_vortex", &Pets::RazorVortex},
    {"punishing_razors", &Pets::PunishingRazors},
    {"headshot", &Pets::Headshot},
    {"kick_butt", &Pets::KickButt},
    {"discharge", &Pets::Discharge},
    {"ball_lightning", &Pets::BallLightning},
    {"cybernetic_bat", &Pets::CyberneticBat},
    {"true_appearence", &Pets::TrueAppearence},
    {"lucky_whirlwind", &Pets::LuckyWhirlwind},
    {"fatality", &Pets::Fatality},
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
