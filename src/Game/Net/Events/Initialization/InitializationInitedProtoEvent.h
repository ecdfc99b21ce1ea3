#pragma once

#include <memory>
#include <string>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

class User;

// What the local server hands over with its init answer: its own state about the player, which only it knows,
// so it installs that state itself when the event is applied.
struct InitializationInitedProtoEventLocalData : IProtoEventLocalData {
    // Equips the new player model before it becomes the current one (the local server's booster generation).
    virtual void PrepareUser(Game::User& user) const = 0;
    // Makes the local server's state about the player the current one, after the player model.
    virtual void InstallLocalServerUser() const = 0;
};

// Case 2, the answer to the init request: the server's time, the player record and (from a game server) the
// design data. Processing it starts the model clock and installs the dictionary and the player model.
class InitializationInitedProtoEvent final
    : public AbstractProtoEvent<InitializationInitedProtoEvent, PInitializationInitedProtoEvent,
                                InitializationInitedProtoEventLocalData> {
public:
    using LocalData = InitializationInitedProtoEventLocalData;

    static constexpr EnvelopeCase<PProtoEvent, PInitializationInitedProtoEvent> Case{
        PProtoEvent::kInitializationInitedProtoEvent, &PProtoEvent::initializationinitedprotoevent,
        &PProtoEvent::mutable_initializationinitedprotoevent};

    explicit InitializationInitedProtoEvent(PInitializationInitedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent(PGameDictionary dictionary, PUser me, double serverTime,
                                                  std::shared_ptr<const LocalData> localData);

protected:
    // 1. Model time starts from ServerTime. 2. Remote mode only: a dictionary built from Dictionary becomes the
    // held one (in local mode the local server installed its own). 3. ClearUnused on the held dictionary (none
    // held is an InvalidOperationException). 4. A User built from Me replaces the current one (no Me is an
    // ArgumentNullException "protoData"); in local mode the local data prepares it first. 5. Local mode only: the
    // local data installs the local server's state (no local data is an ArgumentNullException "localServerUser").
    void InternalProcess() override;
};

} // namespace Game
