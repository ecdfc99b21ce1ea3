#include "Game/Net/Events/Initialization/TimeChangedProtoEvent.h"

#include "Game/Model/User/ModelTime.h"

namespace Game {

PProtoEventArgs TimeChangedProtoEvent::Local_CreateProtoEvent(double serverTime,
                                                              std::shared_ptr<const LocalData> localData)
{
    PTimeChangedProtoEvent payload;
    payload.set_servertime(serverTime);
    PProtoEvent envelope;
    Internal_AdjustProtoEvent(envelope, std::move(payload));
    return PProtoEventArgs(std::move(envelope), std::move(localData));
}

void TimeChangedProtoEvent::InternalProcess()
{
    ModelTime::Singleton().Init(ProtoData().servertime());
    if (const LocalData* localData = _LocalData()) localData->MoveLocalServerClock();
}

} // namespace Game
