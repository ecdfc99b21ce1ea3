// The local answers of the save requests.
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/Proto/Events/EmptyProtoEvent.h"
#include "Game/Proto/Events/Profile/UserResetedProtoEvent.h"
#include "Game/Proto/Requests/Saves/GetUserSavesRequest.h"
#include "Game/Proto/Requests/Saves/LoadUserRequest.h"
#include "Game/Proto/Requests/Saves/ResetUserRequest.h"
#include "Game/Proto/Requests/Saves/SaveUserRequest.h"
#include "Game/Proto/RequestsPerformer/PResponseUtils.h"

namespace Game {

namespace {

// Wraps a freshly made EmptyProtoEvent, for requests that have nothing but success to report back.
std::shared_ptr<const LocalResponse> EmptyAnswer()
{
    return PResponseUtils::Create(PProtoEventArgs(EmptyProtoEvent::Local_CreateProtoEvent()));
}

} // namespace

std::shared_ptr<const LocalResponse> SaveUserRequest::HandleLocal(LocalAnswerContext&)
{
    const std::string& name = ProtoData().saveid();
    // An empty name skips the check and goes on to SaveToLocalData; a non-empty one must pass it
    // before anything is stored, so a bad name leaves `saved` untouched.
    if (!name.empty() && !GameLocalDataHelper::IsValidSaveName(name))
        return PResponseUtils::CreateError(std::string(GameLocalDataHelper::BadSaveName));
    // The result stays on the request object, since the answer itself carries nothing.
    saved = GameLocalDataHelper::Singleton().SaveToLocalData(name);
    return EmptyAnswer();
}

std::shared_ptr<const LocalResponse> LoadUserRequest::HandleLocal(LocalAnswerContext&)
{
    // Here the name check is left to SetFilePathForLoad: false becomes the same BadSaveName error
    // that a save gives.
    if (!GameLocalDataHelper::Singleton().SetFilePathForLoad(ProtoData().saveid()))
        return PResponseUtils::CreateError(std::string(GameLocalDataHelper::BadSaveName));
    return EmptyAnswer();
}

std::shared_ptr<const LocalResponse> ResetUserRequest::HandleLocal(LocalAnswerContext&)
{
    return PResponseUtils::Create(PProtoEventArgs(UserResetedProtoEvent::Local_CreateProtoEvent()));
}

std::shared_ptr<const LocalResponse> GetUserSavesRequest::HandleLocal(LocalAnswerContext&)
{
    return EmptyAnswer();
}

} // namespace Game
