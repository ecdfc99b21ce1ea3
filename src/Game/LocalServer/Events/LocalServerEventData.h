#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Net/Events/Battle/ArenaDivisionInfoChangedProtoEvent.h"
#include "Game/Net/Events/Initialization/InitializationInitedProtoEvent.h"
#include "Game/Net/Events/Initialization/TimeChangedProtoEvent.h"

// The local data by which the local server hands its own state about the player over beside an event, and
// applies it when the event is applied: the server client only calls the record.

namespace Game {

class LocalServerUser;

// The init answer's: the local server user of the loaded or new player.
struct InitializationInitedLocalServerData final : InitializationInitedProtoEventLocalData {
    explicit InitializationInitedLocalServerData(std::shared_ptr<Game::LocalServerUser> localServerUser)
        : LocalServerUser(std::move(localServerUser))
    {
    }

    std::shared_ptr<Game::LocalServerUser> LocalServerUser;

    // A booster the model adds by kind is generated for the player as the local server generates its own.
    void PrepareUser(Game::User& user) const override;
    // The local server user becomes the current one; a null one is an ArgumentNullException of
    // "localServerUser".
    void InstallLocalServerUser() const override;
    std::string ToString() const override;
};

// The clock cheat's: the current local server user's offset grows by Delta. Without a local server user an
// InvalidOperationException, an offset past 64 bits an OverflowException; both leave the offset as it was.
struct TimeChangedLocalServerData final : TimeChangedProtoEventLocalData {
    using TimeChangedProtoEventLocalData::TimeChangedProtoEventLocalData;

    void MoveLocalServerClock() const override;
};

// The division answer's: the current local server user keeps the divisions (without one an
// InvalidOperationException).
struct ArenaDivisionInfoChangedLocalServerData final : ArenaDivisionInfoChangedProtoEventLocalData {
    using ArenaDivisionInfoChangedProtoEventLocalData::ArenaDivisionInfoChangedProtoEventLocalData;

    void KeepDivisions() const override;
};

} // namespace Game
