#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_proto.arena.pb.h"

namespace Game {

// What the local server keeps about the player beside the player record, as a game server would: the offset of
// its simulated clock from the device clock and the arena divisions. Saved with the player.
//
// One instance is current at a time (`Init`); the soft restart lets it go with the other singletons, and the
// next local start installs one again.
class LocalServerUser {
public:
    // A missing division or list of divisions is an ArgumentNullException naming it. A saved instance is read
    // back through this constructor.
    LocalServerUser(std::uint64_t serverTimeOffset, std::optional<PArenaDivisionInfo> arenaMyDivision,
                    std::optional<std::vector<PArenaDivisionInfo>> arenaOtherDivisions);

    // Makes the given instance the current one; a null one is an ArgumentNullException of "localServerUser".
    static void Init(std::shared_ptr<LocalServerUser> localServerUser);
    // The current instance; null before the first local start.
    static LocalServerUser* Singleton();
    static std::shared_ptr<LocalServerUser> SharedSingleton();

    // Seconds added to the device clock to give the local server's time.
    std::uint64_t ServerTimeOffset() const { return serverTimeOffset; }
    const PArenaDivisionInfo& ArenaMyDivision() const { return arenaMyDivision; }
    const std::vector<PArenaDivisionInfo>& ArenaOtherDivisions() const { return arenaOtherDivisions; }

    // Logs "SetServerTimeOffset, value={0}" and stores the value.
    void SetServerTimeOffset(std::uint64_t value);
    void SetDivisions(PArenaDivisionInfo myDivision, std::vector<PArenaDivisionInfo> otherDivisions);

    std::string ToString() const;

private:
    std::uint64_t serverTimeOffset = 0;
    PArenaDivisionInfo arenaMyDivision;
    std::vector<PArenaDivisionInfo> arenaOtherDivisions;
};

} // namespace Game
