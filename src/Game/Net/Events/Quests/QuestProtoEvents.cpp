// The steps of the quest, room and dungeon events: most hand their payload to the quests, rooms or dungeon
// controller.
#include <memory>
#include <string>
#include <vector>

#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Events/ProtoEventSupport.h"
#include "Game/Net/Events/Quests/ChangeBarksProtoEvent.h"
#include "Game/Net/Events/Quests/ChangeQuestGiverProtoEvent.h"
#include "Game/Net/Events/Quests/CloseQuestProtoEvent.h"
#include "Game/Net/Events/Quests/FinishDungeonProtoEvent.h"
#include "Game/Net/Events/Quests/ProgressQuestProtoEvent.h"
#include "Game/Net/Events/Quests/SetCurrentRoomProtoEvent.h"
#include "Game/Net/Events/Quests/StartDungeonProtoEvent.h"
#include "Game/Net/Events/Quests/StartQuestProtoEvent.h"
#include "Game/Net/Events/Quests/TalkWithQuestGiverCompleteProtoEvent.h"

namespace Game {

using ProtoEventSupport::CurrentUser;

void StartQuestProtoEvent::InternalProcess()
{
    // The lambda owns a copy of the quest, because the routine may go on after the event and its
    // payload are gone. It is mutable so that the quest can be moved out, which makes it good for
    // one call; StartWithoutAwaiting calls it once.
    ProtoEventSupport::StartWithoutAwaiting(
        [quest = ProtoData().quest()]() mutable { return GameControllers::Quests().StartQuest(std::move(quest)); });
}

void CloseQuestProtoEvent::InternalProcess()
{
    // Comes before CloseQuest, so whatever the close sets off runs after the flag is passed.
    GameControllers::Rooms().SetQuestIsFinish(true);
    std::shared_ptr<Booster> prize;
    // Without the has_prize test an unset field would read as a default PBooster and give a
    // non-null prize; a null pointer is how CloseQuest is told there is none.
    if (ProtoData().has_prize()) prize = std::make_shared<Booster>(PBooster(ProtoData().prize()));
    GameControllers::Quests().CloseQuest(ProtoData().closedquest(), std::move(prize));
}

void ProgressQuestProtoEvent::InternalProcess()
{
    ProtoEventSupport::StartWithoutAwaiting([quest = ProtoData().changedquest()]() mutable {
        return GameControllers::Quests().ChangeQuest(std::move(quest));
    });
}

void TalkWithQuestGiverCompleteProtoEvent::InternalProcess()
{
    GameControllers::Quests().TryShowBarkForQuestGiver(ProtoData().questgiverkind());
}

void ChangeBarksProtoEvent::InternalProcess()
{
    CurrentUser("ChangeBarksProtoEvent")
        .SetBarksForQuestGiver(ProtoData().questgiver(),
                               std::vector<std::string>(ProtoData().barks().begin(), ProtoData().barks().end()));
}

void ChangeQuestGiverProtoEvent::InternalProcess()
{
    // The new giver is handed to the model before the givers are cancelled. With no current user
    // this line throws and CancelAllGivers is not reached.
    CurrentUser("ChangeQuestGiverProtoEvent").SetQuestGiver(ProtoData().newquestgiver());
    GameControllers::Quests().CancelAllGivers();
}

void SetCurrentRoomProtoEvent::InternalProcess()
{
    CurrentUser("SetCurrentRoomProtoEvent").SetRoom(ProtoData().currentmap(), ProtoData().cuurentroom());
}

void StartDungeonProtoEvent::InternalProcess()
{
    // No current user is asked for here, unlike in the room event above.
    GameControllers::Dungeons().SetCurrentDungeon(ProtoData().dungeon());
}

void FinishDungeonProtoEvent::InternalProcess()
{
    // A run without prizes passes an empty vector.
    GameControllers::Dungeons().FinishDungeon(
        ProtoData().iswin(), std::vector<PBooster>(ProtoData().prizes().begin(), ProtoData().prizes().end()));
}

} // namespace Game
