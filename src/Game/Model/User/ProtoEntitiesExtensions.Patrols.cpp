/*
 * Builds a patrol record by copying the generated patrol's fields and rooms, then adding the
 * team's pets and cards. Everything goes into a local message, so an exception part way discards
 * it.
 */
#include "Game/Model/User/ProtoEntitiesExtensions.Patrols.h"

#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/GameData/ProtoEntitiesExtensions.Data.h"
#include "Game/Utils/Exceptions.h"

namespace Game::ProtoEntitiesExtensions {

::PPatrol PPatrol(const GameDictionary& dictionary, const PatrolInfo& patrolInfo,
                  const std::vector<std::shared_ptr<Pet>>& pets, const std::vector<std::shared_ptr<Skill>>& skills,
                  double finishTime)
{
    ::PPatrol patrol;
    // The message type is written with a leading :: because this function has the same name and
    // hides it.
    patrol.set_kind(patrolInfo.kind);
    patrol.set_mapkind(patrolInfo.mapKind);
    patrol.set_prize(patrolInfo.patrolPrize);
    patrol.set_finihedtime(finishTime);
    for (const PatrolRoom& room : patrolInfo.rooms) *patrol.add_rooms() = PPatrolRoom(room, dictionary);
    for (const auto& pet : pets) {
        // Checked before the entry is added and the pet is read.
        if (!pet) throw ArgumentNullException("pets");
        auto* health = patrol.add_pets();
        health->set_kind(pet->Kind());
        health->set_health(pet->MaxHealth());
    }
    for (const auto& skill : skills) {
        if (!skill) throw ArgumentNullException("skills");
        auto* energy = patrol.add_spells();
        // Only kind and maximum are copied, so later changes to the card do not reach the record.
        energy->set_kind(skill->Kind());
        energy->set_energy(skill->MaxEnergy());
    }
    return patrol;
}

} // namespace Game::ProtoEntitiesExtensions
