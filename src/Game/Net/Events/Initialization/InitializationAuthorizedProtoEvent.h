#pragma once

#include <string>

#include "Game/Net/Events/AbstractProtoEvent.h"

namespace Game {

// Case 1, the answer to the authorize request: the session id that every later request carries, and whether
// the server counts this device as a debug device.
class InitializationAuthorizedProtoEvent final
    : public AbstractProtoEvent<InitializationAuthorizedProtoEvent, PInitializationAuthorizedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PInitializationAuthorizedProtoEvent> Case{
        PProtoEvent::kInitializationAuthorizedProtoEvent, &PProtoEvent::initializationauthorizedprotoevent,
        &PProtoEvent::mutable_initializationauthorizedprotoevent};

    explicit InitializationAuthorizedProtoEvent(PInitializationAuthorizedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    // The session id set; the debug flag left false.
    static PProtoEvent Local_CreateProtoEvent(std::string sid);

protected:
    // GameServer.SetSid(Sid) (an empty one fails with ArgumentNullException "sid"), then
    // DebugConfig.SetDebugFromServer(IsDebugDevice).
    void InternalProcess() override;
};

} // namespace Game
