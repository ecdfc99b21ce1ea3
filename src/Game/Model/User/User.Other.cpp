/*
 * Manages the player's teams of pets and skills for battle, patrol and arena. A team is stored in
 * the record as a list of kinds, and the objects are looked up anew whenever a team is asked for.
 * The setters share SetTeam, and those for battle and patrol raise an event afterwards, while the
 * arena ones do not. A patrol without a team of its own uses the battle team.
 */
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

const google::protobuf::RepeatedPtrField<std::string>& User::PatrolPets() const
{
    // The fallback hands out the battle list itself, so a later change of the battle team also
    // shows in the patrol team until the patrol gets its own.
    return ProtoData().patrolpets().empty() ? ProtoData().battlepets() : ProtoData().patrolpets();
}

const google::protobuf::RepeatedPtrField<std::string>& User::PatrolSkills() const
{
    return ProtoData().patrolskills().empty() ? ProtoData().battleskills() : ProtoData().patrolskills();
}

// Kinds the player does not own are logged and still stored, so readers of a team have to expect a
// kind without an object behind it.
void User::SetTeam(google::protobuf::RepeatedPtrField<std::string>& list, std::vector<std::string> items, bool petList)
{
    for (const auto& kind : items) {
        if (petList && !HasPet(kind)) logger().LogError("Not found '" + kind + "' in user pets");
        if (!petList && !GetSkill(kind)) logger().LogError("Not found '" + kind + "' in user skills");
    }
    // `items` is a copy of its own, so even the record's own list can be given.
    list.Clear();
    for (auto& kind : items) list.Add(std::move(kind));
}

void User::SetBattlePets(std::vector<std::string> items)
{
    SetTeam(*ProtoData().mutable_battlepets(), std::move(items), true);
    Events().BattlePetsChangedSubject.OnNext(Engine::Unit{});
}

void User::SetPatrolPets(std::vector<std::string> items)
{
    // Takes the patrol's own list from the record; PatrolPets could give the battle list here.
    // Setting an empty team brings the fallback back.
    SetTeam(*ProtoData().mutable_patrolpets(), std::move(items), true);
    Events().PatrolPetsChangedSubject.OnNext(Engine::Unit{});
}

void User::SetBattleSkills(std::vector<std::string> items)
{
    SetTeam(*ProtoData().mutable_battleskills(), std::move(items), false);
    Events().BattleSkillsChangedSubject.OnNext(Engine::Unit{});
}

void User::SetPatrolSkills(std::vector<std::string> items)
{
    SetTeam(*ProtoData().mutable_patrolskills(), std::move(items), false);
    Events().PatrolSkillsChangedSubject.OnNext(Engine::Unit{});
}

void User::SetArenaAttackPets(std::vector<std::string> items)
{
    SetTeam(*ProtoData().mutable_arenaattackpets(), std::move(items), true);
}

void User::SetArenaDefensePets(std::vector<std::string> items)
{
    SetTeam(*ProtoData().mutable_arenadefensepets(), std::move(items), true);
}

// Keeps the order and length of the stored list: a kind the player does not own yields a null
// entry, which callers have to check for.
std::vector<std::shared_ptr<Pet>> User::GetTeam(bool isPatrol) const
{
    std::vector<std::shared_ptr<Pet>> team;
    for (const auto& kind : isPatrol ? PatrolPets() : BattlePets()) team.push_back(GetPet(kind));
    return team;
}

// Ignores the skill's own present energy. If the patrol recorded 2 for a card that holds 10, the
// result is 2; with no patrol or no entry it is 10.
int User::EnergyForPatrol(const Skill& skill) const
{
    // The patrol's record of the card, else a full card (the patrol has not used it yet).
    if (const PPatrol* patrol = CurrentPatrol())
        for (const auto& spell : patrol->spells())
            if (spell.kind() == skill.Kind()) return spell.energy();
    return skill.MaxEnergy();
}

std::vector<std::string> User::GetReadyToBattleSkills(bool isPatrol) const
{
    std::vector<std::string> ready;
    for (const auto& kind : isPatrol ? PatrolSkills() : BattleSkills()) {
        const auto skill = GetSkill(kind);
        // Unlike GetTeam, a missing skill is left out, so the result can be shorter than the team
        // and its positions need not match.
        if (!skill) {
            logger().LogError("GetReadyToBattleSkills: not found '" + kind + "' in user skills, skipped");
            continue;
        }
        // In a patrol the energy is the recorded one, while in battle the skill works out its
        // present value.
        const int energy = isPatrol ? EnergyForPatrol(*skill) : skill->ExtrapolatedEnergy();
        // Exactly one charge is enough: with a charge of 3, energy 3 is ready and 2 is not.
        if (energy >= skill->EnergyInCharge()) ready.push_back(kind);
    }
    return ready;
}

std::vector<std::shared_ptr<Pet>> User::GetArenaPets(PArenaTeamType teamType) const
{
    // A pointer lets both team types share the loop below, and since any other type throws, it is
    // set by the time it is read. Here too an unowned kind gives a null entry.
    const google::protobuf::RepeatedPtrField<std::string>* kinds = nullptr;
    if (teamType == PArenaTeamType_Attack)
        kinds = &ArenaAttackPets();
    else if (teamType == PArenaTeamType_Defense)
        kinds = &ArenaDefensePets();
    else
        throw ArgumentException("Unexpected teamType=" + ProtoEntitiesExtensions::EnumName(teamType));
    std::vector<std::shared_ptr<Pet>> team;
    for (const auto& kind : *kinds) team.push_back(GetPet(kind));
    return team;
}

} // namespace Game
