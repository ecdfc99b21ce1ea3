// The steps of the patrol events, which hand their payload to the patrol controller.
#include "Engine/Debug/Debug.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Events/Patrol/ApplySupplyPatrolProtoEvent.h"
#include "Game/Net/Events/Patrol/ChangePatrolPetsProtoEvent.h"
#include "Game/Net/Events/Patrol/FinishPatrolProtoEvent.h"
#include "Game/Net/Events/Patrol/StartPatrolProtoEvent.h"
#include "Game/Utils/Logger.h"

namespace Game {

void StartPatrolProtoEvent::InternalProcess()
{
    Engine::Debug::Log("InternalProcess");
    GameControllers::Patrols().SetNewPatrol(ProtoData().newpatrol());
}

void FinishPatrolProtoEvent::InternalProcess()
{
    static const Logger& logger = Logger::Create("FinishPatrolProtoEvent");
    logger.LogWarning("stop because the client applies nothing for the end of a patrol: " + ToString());
}

// kept-empty: ApplySupplyPatrolProtoEvent::InternalProcess the supply's effect arrives as a patrol-pets event.
void ApplySupplyPatrolProtoEvent::InternalProcess() {}

void ChangePatrolPetsProtoEvent::InternalProcess()
{
    IPatrolController& patrols = GameControllers::Patrols();
    for (const PPatrolPetHealth& pet : ProtoData().pets()) patrols.ApplyPetHP(pet.kind(), pet.health());
    for (const PPatrolSpellEnergy& spell : ProtoData().spells()) patrols.ApplySpellEnergy(spell.kind(), spell.energy());
}

} // namespace Game
