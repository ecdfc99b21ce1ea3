#pragma once

#include <memory>

#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"

// The factories of the pets' basic attacks and ultimates, which the ability kind tables call. The classes
// are declared by family: Pets.Strikes.h, Pets.Bombs.h, Pets.Melee.h, Pets.Range.h, Pets.Single.h,
// Pets.Area.h and Pets.Special.h.
namespace Game::BattleLogic::Pets {

using DefaultPtr = std::unique_ptr<DefaultAbility>;
using UltimatePtr = std::unique_ptr<UltimateAbility>;
using Data = std::shared_ptr<const IAbilityData>;

// ---- basic attacks ----
DefaultPtr TurtleStrike(Data data, CFighter& owner);
DefaultPtr Djeb(Data data, CFighter& owner);
DefaultPtr Bomb(Data data, CFighter& owner);
DefaultPtr BowShot(Data data, CFighter& owner);
DefaultPtr AutomaticTurn(Data data, CFighter& owner);
DefaultPtr Punch(Data data, CFighter& owner);
DefaultPtr Razor(Data data, CFighter& owner);
DefaultPtr VampireBite(Data data, CFighter& owner);
DefaultPtr ElectroStick(Data data, CFighter& owner);
DefaultPtr Flamethrower(Data data, CFighter& owner);
DefaultPtr Blaster(Data data, CFighter& owner);
DefaultPtr SniperShot(Data data, CFighter& owner);
DefaultPtr PoisonShot(Data data, CFighter& owner);
DefaultPtr Shock(Data data, CFighter& owner);

// ---- ultimates ----
UltimatePtr TortoiseShell(Data data, CFighter& owner, int index);
UltimatePtr Taunt(Data data, CFighter& owner, int index);
UltimatePtr Uppercut(Data data, CFighter& owner, int index);
UltimatePtr Quake(Data data, CFighter& owner, int index);
UltimatePtr Fascination(Data data, CFighter& owner, int index);
UltimatePtr FireBomb(Data data, CFighter& owner, int index);
UltimatePtr FlashBomb(Data data, CFighter& owner, int index);
UltimatePtr ArmorpiercingBullets(Data data, CFighter& owner, int index);
UltimatePtr Crush(Data data, CFighter& owner, int index);
UltimatePtr Headshot(Data data, CFighter& owner, int index);
UltimatePtr KickButt(Data data, CFighter& owner, int index);
UltimatePtr Fatality(Data data, CFighter& owner, int index);
UltimatePtr CyberneticBat(Data data, CFighter& owner, int index);
UltimatePtr Discharge(Data data, CFighter& owner, int index);
UltimatePtr Petrification(Data data, CFighter& owner, int index);
UltimatePtr Anesthesia(Data data, CFighter& owner, int index);
UltimatePtr AirStrike(Data data, CFighter& owner, int index);
UltimatePtr BallLightning(Data data, CFighter& owner, int index);
UltimatePtr FirePurge(Data data, CFighter& owner, int index);
UltimatePtr LuckyWhirlwind(Data data, CFighter& owner, int index);
UltimatePtr PoisonCloud(Data data, CFighter& owner, int index);
UltimatePtr PunishingRazors(Data data, CFighter& owner, int index);
UltimatePtr RazorVortex(Data data, CFighter& owner, int index);
UltimatePtr FirstAid(Data data, CFighter& owner, int index);
UltimatePtr HandyLizard(Data data, CFighter& owner, int index);
UltimatePtr FlyingHammer(Data data, CFighter& owner, int index);
UltimatePtr TrueAppearence(Data data, CFighter& owner, int index);

// The naga's poison (the poison shot and the poison cloud): with "poison_probability" and a state try that
// succeeds, a poison; when it took and the naga has the slowing poison, that passive's slowdown may follow.
void ApplyNagaPoison(CFighter& naga, CFighter& target, const BattleCommon::VariadicArgs& args);
// The same with the args' "poison_probability" read before.
void ApplyNagaPoison(CFighter& naga, CFighter& target, const BattleCommon::VariadicArgs& args,
                     std::optional<float> probability);
// The same with the poison's numbers read into `read` at the first poison, kept by the caller for the next.
void ApplyNagaPoison(CFighter& naga, CFighter& target, const BattleCommon::VariadicArgs& args,
                     std::optional<float> probability, std::optional<StateUtils::Periodic>& read);

} // namespace Game::BattleLogic::Pets
