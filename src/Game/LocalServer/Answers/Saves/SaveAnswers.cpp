// The local answers of the save requests.
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/Net/Events/EmptyProtoEvent.h"
#include "Game/Net/Events/Profile/UserResetedProtoEvent.h"
#include "Game/Net/Requests/Saves/GetUserSavesRequest.h"
#include "Game/Net/Requests/Saves/LoadUserRequest.h"
#include "Game/Net/Requests/Saves/ResetUserRequest.h"
#include "Game/Net/Requests/Saves/SaveUserRequest.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Saves/SaveAnswers.h"

namespace Game {

namespace {

std::shared_ptr<const LocalResponse> EmptyAnswer()
{
    return PResponseUtils::Create(PProtoEventArgs(EmptyProtoEvent::Local_CreateProtoEvent()));
}

} // namespace

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const SaveUserRequest& request)
{
    const std::string& name = request.ProtoData().saveid();
    if (!name.empty() && !GameLocalDataHelper::IsValidSaveName(name))
        return PResponseUtils::CreateError(std::string(GameLocalDataHelper::BadSaveName));
    request.SetSaved(GameLocalDataHelper::Singleton().SaveToLocalData(name));
    return EmptyAnswer();
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const LoadUserRequest& request)
{
    if (!GameLocalDataHelper::Singleton().SetFilePathForLoad(request.ProtoData().saveid()))
        return PResponseUtils::CreateError(std::string(GameLocalDataHelper::BadSaveName));
    return EmptyAnswer();
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const ResetUserRequest&)
{
    return PResponseUtils::Create(PProtoEventArgs(UserResetedProtoEvent::Local_CreateProtoEvent()));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const GetUserSavesRequest&)
{
    return EmptyAnswer();
}

} // namespace Game
