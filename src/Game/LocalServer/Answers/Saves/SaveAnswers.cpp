// The local answers of the save requests.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/Net/Events/EmptyProtoEvent.h"
#include "Game/Net/Events/Profile/UserResetedProtoEvent.h"
#include "Game/Net/Events/Profile/UserSavesReceivedProtoEvent.h"
#include "Game/Net/Requests/Saves/GetUserSavesRequest.h"
#include "Game/Net/Requests/Saves/LoadUserRequest.h"
#include "Game/Net/Requests/Saves/ResetUserRequest.h"
#include "Game/Net/Requests/Saves/SaveUserRequest.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Saves/SaveAnswers.h"

namespace Game {

namespace {

// The success answer of saving and loading, which have no player data to send back.
std::shared_ptr<const LocalResponse> EmptyAnswer()
{
    return PResponseUtils::Create(PProtoEventArgs(EmptyProtoEvent::Local_CreateProtoEvent()));
}

} // namespace

// The name is checked before anything is written. An empty name skips the check because it stands
// for the default save.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const SaveUserRequest& request)
{
    const std::string& name = request.ProtoData().saveid();
    if (!name.empty() && !GameLocalDataHelper::IsValidSaveName(name))
        return PResponseUtils::CreateError(std::string(GameLocalDataHelper::BadSaveName));
    const bool saved = GameLocalDataHelper::Singleton().SaveToLocalData(name);
    // Set before the branch, so the request carries the outcome of the write on failure as well as
    // on success.
    request.SetSaved(saved);
    // A save that was not written is no success: its sender sees the error window.
    if (!saved) {
        // Rebuilds the path only for the error text: the name "a" gives "a.json" in the data
        // folder.
        const auto file =
            name.empty() ? GameLocalDataHelper::FilePath() : GameLocalDataHelper::DataFolderPath() / (name + ".json");
        return PResponseUtils::CreateError("SaveUser failed: the player could not be written to " + file.string());
    }
    return EmptyAnswer();
}

// Only the name is handed over here; the answer carries no loaded player.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const LoadUserRequest& request)
{
    if (!GameLocalDataHelper::Singleton().SetFilePathForLoad(request.ProtoData().saveid()))
        return PResponseUtils::CreateError(std::string(GameLocalDataHelper::BadSaveName));
    return EmptyAnswer();
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const ResetUserRequest&)
{
    // The event is the whole answer; nothing is deleted or written at this point.
    return PResponseUtils::Create(PProtoEventArgs(UserResetedProtoEvent::Local_CreateProtoEvent()));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const GetUserSavesRequest&)
{
    // The named saves are "<name>.json" beside the default save; the default and the exported remote player are
    // not among them.
    std::vector<std::string> saves;
    // With the error code, a folder that can't be opened gives an iterator already at its end, so
    // the answer is an empty list instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(GameLocalDataHelper::DataFolderPath(), error)) {
        // A failed status query also returns false, so such an entry is skipped.
        if (!entry.is_regular_file(error)) continue;
        const std::filesystem::path& path = entry.path();
        if (path.extension() != GameLocalDataHelper::FileExt) continue;
        const std::string file = path.filename().string();
        // Compared with the extension still on, before the stem is taken below.
        if (file == GameLocalDataHelper::FileName || file == GameLocalDataHelper::RemoteFileName) continue;
        std::string name = path.stem().string();
        // The same name test that saving applies, so a stray file whose name could not be saved
        // under is not listed.
        if (GameLocalDataHelper::IsValidSaveName(name)) saves.push_back(std::move(name));
    }
    // Directory iteration has no set order; sorting makes the list the same each time. The order
    // is by character code, so "B" comes before "a".
    std::sort(saves.begin(), saves.end());
    return PResponseUtils::Create(
        PProtoEventArgs(UserSavesReceivedProtoEvent::Local_CreateProtoEvent(std::move(saves))));
}

} // namespace Game
