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
#include "Game/LocalServer/Answers/Profile/ProfileAnswers.h"
#include "Game/LocalServer/Events/AlertRelatedEvents.h"

// The profile answers echo the request as the one event that makes the same change; none checks its values.

namespace Game {

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const SetBattleTeamRequest& request)
{
    std::vector<PBattleTeamItems> items(request.ProtoData().items().begin(), request.ProtoData().items().end());
    return PResponseUtils::Create(BattleTeamChangedProtoEvent::Local_CreateProtoEvent(std::move(items)));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const SetNicknameRequest& request)
{
    return PResponseUtils::Create(
        PProtoEventArgs(UserNicknameChangedProtoEvent::Local_CreateProtoEvent(request.ProtoData().nickname())));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const SetPlayerAvatarRequest& request)
{
    return PResponseUtils::Create(
        PProtoEventArgs(UserPlayerAvatarChangedProtoEvent::Local_CreateProtoEvent(request.ProtoData().avatar())));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const MarkHUDButtonAsViewedRequest& request)
{
    return PResponseUtils::Create(
        HUDNotificationsChangedProtoEvent::Local_CreateProtoEvent(request.ProtoData().buttontype(), false));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const SetStageRequest& request)
{
    return PResponseUtils::Create(UserStageChangedProtoEvent::Local_CreateProtoEvent(request.ProtoData().stage()));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const ChangeUserParamsRequest& request)
{
    // The one profile answer that writes the model before its event: the parameter writer reads the map back
    // before the answer is applied. The event then sets the same map again.
    User& user = context.ModelUser();
    user.AddParam(request.ProtoData().key(), request.ProtoData().value());
    return PResponseUtils::Create(ChangeUserParamsProtoEvent::Local_CreateProtoEvent(user.UserParams()));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const DeleteUserAlertRequest& request)
{
    // The deletion reads the alert it deletes; an alert the player does not have is refused by name instead of
    // failing half-way.
    const std::int32_t alertId = request.ProtoData().alertid();
    if (context.User().GetAlertOrDefault(alertId) == nullptr)
        return PResponseUtils::CreateError(fmt::format("the player has no alert with id={0}", alertId));
    return PResponseUtils::Create(
        RelatedEvents<UserAlertDeletedProtoEvent>::Local_CreateWithRelatedEvents(context, alertId));
}

} // namespace Game
