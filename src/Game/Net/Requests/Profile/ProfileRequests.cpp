#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Events/Alerts/UserAlertDeletedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleTeamChangedProtoEvent.h"
#include "Game/Net/Events/Profile/ChangeUserParamsProtoEvent.h"
#include "Game/Net/Events/Profile/UserNicknameChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserPlayerAvatarChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserStageChangedProtoEvent.h"
#include "Game/Net/Events/Shop/HUDNotificationsChangedProtoEvent.h"
#include "Game/Net/Requests/Profile/ChangeUserParamsRequest.h"
#include "Game/Net/Requests/Profile/DeleteUserAlertRequest.h"
#include "Game/Net/Requests/Profile/MarkHUDButtonAsViewedRequest.h"
#include "Game/Net/Requests/Profile/SetBattleTeamRequest.h"
#include "Game/Net/Requests/Profile/SetNicknameRequest.h"
#include "Game/Net/Requests/Profile/SetPlayerAvatarRequest.h"
#include "Game/Net/Requests/Profile/SetStageRequest.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

// The profile answers echo the request as the one event that makes the same change; none checks its values.

namespace Game {

std::shared_ptr<const LocalResponse> SetBattleTeamRequest::HandleLocal(LocalAnswerContext&)
{
    std::vector<PBattleTeamItems> items(ProtoData().items().begin(), ProtoData().items().end());
    return PResponseUtils::Create(BattleTeamChangedProtoEvent::Local_CreateProtoEvent(std::move(items)));
}

std::shared_ptr<const LocalResponse> SetNicknameRequest::HandleLocal(LocalAnswerContext&)
{
    return PResponseUtils::Create(
        PProtoEventArgs(UserNicknameChangedProtoEvent::Local_CreateProtoEvent(ProtoData().nickname())));
}

std::shared_ptr<const LocalResponse> SetPlayerAvatarRequest::HandleLocal(LocalAnswerContext&)
{
    return PResponseUtils::Create(
        PProtoEventArgs(UserPlayerAvatarChangedProtoEvent::Local_CreateProtoEvent(ProtoData().avatar())));
}

std::shared_ptr<const LocalResponse> MarkHUDButtonAsViewedRequest::HandleLocal(LocalAnswerContext&)
{
    return PResponseUtils::Create(
        HUDNotificationsChangedProtoEvent::Local_CreateProtoEvent(ProtoData().buttontype(), false));
}

std::shared_ptr<const LocalResponse> SetStageRequest::HandleLocal(LocalAnswerContext&)
{
    return PResponseUtils::Create(UserStageChangedProtoEvent::Local_CreateProtoEvent(ProtoData().stage()));
}

std::shared_ptr<const LocalResponse> ChangeUserParamsRequest::HandleLocal(LocalAnswerContext& context)
{
    // The one profile answer that writes the model before its event: the parameter writer reads the map back
    // before the answer is applied. The event then sets the same map again.
    User& user = context.ModelUser();
    user.AddParam(ProtoData().key(), ProtoData().value());
    return PResponseUtils::Create(ChangeUserParamsProtoEvent::Local_CreateProtoEvent(user.UserParams()));
}

std::shared_ptr<const LocalResponse> DeleteUserAlertRequest::HandleLocal(LocalAnswerContext& context)
{
    // The deletion reads the alert it deletes; an alert the player does not have is refused by name instead of
    // failing half-way.
    const std::int32_t alertId = ProtoData().alertid();
    if (context.User().GetAlertOrDefault(alertId) == nullptr)
        return PResponseUtils::CreateError(fmt::format("the player has no alert with id={0}", alertId));
    return PResponseUtils::Create(UserAlertDeletedProtoEvent::Local_CreateWithRelatedEvents(context, alertId));
}

} // namespace Game
