#include "Game/Net/Events/Initialization/InitializationInitedProtoEvent.h"

#include <memory>
#include <string>
#include <utility>

#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

PProtoEventArgs InitializationInitedProtoEvent::Local_CreateProtoEvent(PGameDictionary dictionary, PUser me,
                                                                       double serverTime,
                                                                       std::shared_ptr<const LocalData> localData)
{
    PInitializationInitedProtoEvent payload;
    *payload.mutable_me() = std::move(me);
    *payload.mutable_dictionary() = std::move(dictionary);
    payload.set_servertime(serverTime);
    PProtoEvent envelope;
    Internal_AdjustProtoEvent(envelope, std::move(payload));
    return PProtoEventArgs(std::move(envelope), std::move(localData));
}

void InitializationInitedProtoEvent::InternalProcess()
{
    const PInitializationInitedProtoEvent& data = ProtoData();
    ModelTime::Singleton().Init(data.servertime());
    if (IsRemoteMode()) GameDictionaryHolder::Init(std::make_shared<GameDictionary>(data.dictionary()));
    GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("No design data is held to take the player record with");
    dictionary->ClearUnused();
    auto user = std::make_shared<User>(data.has_me() ? std::make_unique<PUser>(data.me()) : nullptr);
    const LocalData* localData = _LocalData();
    user->SetQuestPointsProvider([] { return GameControllers::MapLevels().MapItemsInfo(); });
    if (IsLocalMode() && localData) localData->PrepareUser(*user);
    UserHolder::ReplaceUser(std::move(user));
    if (IsLocalMode()) {
        if (!localData) throw ArgumentNullException("localServerUser");
        localData->InstallLocalServerUser();
    }
}

} // namespace Game
