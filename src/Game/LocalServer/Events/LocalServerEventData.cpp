/*
 * Applies the state that the local server sends along with its events: it installs the local
 * server user, gives the player's model a booster generator, advances the server clock and stores
 * the arena divisions. The clock and the divisions act on the current LocalServerUser, so one must
 * have been installed before them, or they throw.
 */
#include "Game/LocalServer/Events/LocalServerEventData.h"

#include <limits>

#include "Game/LocalServer/Boosters/BoosterUtils.h"
#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/Model/User/User.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

void InitializationInitedLocalServerData::PrepareUser(Game::User& user) const
{
    const Game::User* player = &user;
    // The lambda holds the user's address, so it may be called only while that User exists. The
    // tables are fetched anew at each call.
    user.SetBoosterCreator([player](const std::string& kind, PBoosterSourceType sourceType) {
        return BoosterUtils::CreateConcreteOrRandomBooster(LocalServerData::Singleton().Tables(), *player, kind,
                                                           sourceType);
    });
}

void InitializationInitedLocalServerData::InstallLocalServerUser() const
{
    Game::LocalServerUser::Init(LocalServerUser);
}

std::string InitializationInitedLocalServerData::ToString() const
{
    return "LocalData { LocalServerUser = " + (LocalServerUser ? LocalServerUser->ToString() : std::string()) + " }";
}

void TimeChangedLocalServerData::MoveLocalServerClock() const
{
    Game::LocalServerUser* localServerUser = Game::LocalServerUser::Singleton();
    if (!localServerUser) throw InvalidOperationException("No local server user to move the clock of");
    const std::uint64_t offset = localServerUser->ServerTimeOffset();
    // The room left is compared before adding, because an unsigned sum would wrap silently: with 5
    // left below the maximum, a Delta of 5 passes and 6 throws.
    if (Delta > std::numeric_limits<std::uint64_t>::max() - offset)
        throw OverflowException("The local server's time offset would pass its largest value");
    localServerUser->SetServerTimeOffset(offset + Delta);
}

void ArenaDivisionInfoChangedLocalServerData::KeepDivisions() const
{
    Game::LocalServerUser* localServerUser = Game::LocalServerUser::Singleton();
    if (!localServerUser) throw InvalidOperationException("No local server user to keep the arena divisions");
    localServerUser->SetDivisions(MyDivision, OtherDivisions);
}

} // namespace Game
