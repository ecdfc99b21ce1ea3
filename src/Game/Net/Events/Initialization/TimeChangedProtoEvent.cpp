#include "Game/Net/Events/Initialization/TimeChangedProtoEvent.h"

#include <limits>

#include "Game/LocalServer/State/LocalServerUser.h"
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
    const LocalData* localData = _LocalData();
    if (!localData) return;
    LocalServerUser* localServerUser = LocalServerUser::Singleton();
    if (!localServerUser) throw InvalidOperationException("No local server user to move the clock of");
    const std::uint64_t offset = localServerUser->ServerTimeOffset();
    if (localData->Delta > std::numeric_limits<std::uint64_t>::max() - offset)
        throw OverflowException("The local server's time offset would pass its largest value");
    localServerUser->SetServerTimeOffset(offset + localData->Delta);
}

} // namespace Game
