// The steps of the profile events: timers, experience, level, resources, avatar, nickname, parameters, stage,
// reset and saves.
#include <map>
#include <string>

#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Events/Profile/ChangeUserParamsProtoEvent.h"
#include "Game/Net/Events/Profile/TimeableObjectTimeChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserExpChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserLevelChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserNicknameChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserPlayerAvatarChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserResetedProtoEvent.h"
#include "Game/Net/Events/Profile/UserResourceChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserSavesReceivedProtoEvent.h"
#include "Game/Net/Events/Profile/UserStageChangedProtoEvent.h"
#include "Game/Net/Events/ProtoEventSupport.h"

namespace Game {

using ProtoEventSupport::CurrentUser;

void TimeableObjectTimeChangedProtoEvent::InternalProcess()
{
    CurrentUser("TimeableObjectTimeChangedProtoEvent").SetTimeableObjectTime(ProtoData().type(), ProtoData().time());
}

void UserExpChangedProtoEvent::InternalProcess()
{
    CurrentUser("UserExpChangedProtoEvent").SetExp(ProtoData().exp());
}

void UserLevelChangedProtoEvent::InternalProcess()
{
    CurrentUser("UserLevelChangedProtoEvent").SetLevel(ProtoData().level());
}

void UserResourceChangedProtoEvent::InternalProcess()
{
    User& user = CurrentUser("UserResourceChangedProtoEvent");
    if (!ProtoData().has_resource()) {
        user.ReplaceResource(nullptr);
        return;
    }
    // The model keeps nothing of the event: it is given a resource of its own.
    const PResource copy = ProtoData().resource();
    user.ReplaceResource(&copy);
}

void UserPlayerAvatarChangedProtoEvent::InternalProcess()
{
    CurrentUser("UserPlayerAvatarChangedProtoEvent").SetPlayerAvatar(ProtoData().playeravatar());
}

void UserNicknameChangedProtoEvent::InternalProcess()
{
    CurrentUser("UserNicknameChangedProtoEvent").SetNickname(ProtoData().nickname());
}

void ChangeUserParamsProtoEvent::InternalProcess()
{
    User& user = CurrentUser("ChangeUserParamsProtoEvent");
    const std::map<std::string, std::string> newParams(ProtoData().params().begin(), ProtoData().params().end());
    user.RefillParams(newParams);
}

void UserStageChangedProtoEvent::InternalProcess()
{
    const PStage stage = ProtoData().stage();
    CurrentUser("UserStageChangedProtoEvent").SetStage(stage);
    // Whether or not the model took the stage: a stage sent again (a retried answer, a lower stage) still
    // starts its tutorial.
    switch (stage) {
    case PStage_StartGoToLocationFromQuest:
    case PStage_FirstContainerOpen:
        ProtoEventSupport::StartWithoutAwaiting([] { return GameControllers::Tutorial().RunGoToLocationFormQuest(); });
        break;
    case PStage_ShopTutorial:
        ProtoEventSupport::StartWithoutAwaiting([] { return GameControllers::Tutorial().RunShopTutorial(); });
        break;
    default:
        break;
    }
}

void UserResetedProtoEvent::InternalProcess()
{
    UserHolder::ResetUser();
    ModelTime::Singleton().Dispose();
}

// kept-empty: UserSavesReceivedProtoEvent::InternalProcess the player model keeps no list of saves.
void UserSavesReceivedProtoEvent::InternalProcess() {}

} // namespace Game
