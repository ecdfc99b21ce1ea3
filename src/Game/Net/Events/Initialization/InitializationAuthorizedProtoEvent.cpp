#include "Game/Net/Events/Initialization/InitializationAuthorizedProtoEvent.h"

#include "Game/Global/DebugConfig.h"
#include "Game/Net/Server/GameServer.h"

namespace Game {

PProtoEvent InitializationAuthorizedProtoEvent::Local_CreateProtoEvent(std::string sid)
{
    PInitializationAuthorizedProtoEvent payload;
    payload.set_sid(std::move(sid));
    PProtoEvent envelope;
    Internal_AdjustProtoEvent(envelope, std::move(payload));
    return envelope;
}

void InitializationAuthorizedProtoEvent::InternalProcess()
{
    GameServer::Singleton().SetSid(ProtoData().sid());
    DebugConfig::Singleton().SetDebugFromServer(ProtoData().isdebugdevice());
}

} // namespace Game
