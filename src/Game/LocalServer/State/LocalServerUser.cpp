/*
 * Holds one shared instance of the local server's player data behind a singleton holder, and
 * replaces and prints its values. Init puts an instance into the holder and both accessors read it
 * back from there, so either gives null until Init has run. The setters change the instance in
 * place, so whoever shares it sees the new values.
 */
#include "Game/LocalServer/State/LocalServerUser.h"

#include <fmt/format.h>

#include "Game/Protocol/MessageText.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

const Logger& Log()
{
    static const Logger& logger = Logger::Create<LocalServerUser>();
    return logger;
}

// Holds the current instance as a plain singleton, so that the soft restart (and every test) lets it go.
class LocalServerUserHolder final : public ObjectSingleton<LocalServerUserHolder> {
public:
    // Null until Init; a later Init replaces it, and the former instance lives on only while
    // someone else shares it.
    std::shared_ptr<LocalServerUser> current;
};

} // namespace

LocalServerUser::LocalServerUser(std::uint64_t serverTimeOffset, std::optional<PArenaDivisionInfo> arenaMyDivision,
                                 std::optional<std::vector<PArenaDivisionInfo>> arenaOtherDivisions)
    : serverTimeOffset(serverTimeOffset)
{
    // Both checks come before the moves, since dereferencing an empty optional is undefined
    // behaviour. With both missing, arenaMyDivision is the one named.
    if (!arenaMyDivision) throw ArgumentNullException("arenaMyDivision");
    if (!arenaOtherDivisions) throw ArgumentNullException("arenaOtherDivisions");
    this->arenaMyDivision = std::move(*arenaMyDivision);
    this->arenaOtherDivisions = std::move(*arenaOtherDivisions);
}

void LocalServerUser::Init(std::shared_ptr<LocalServerUser> localServerUser)
{
    if (!localServerUser) throw ArgumentNullException("localServerUser");
    LocalServerUserHolder::Singleton().current = std::move(localServerUser);
}

LocalServerUser* LocalServerUser::Singleton()
{
    // The raw pointer owns nothing: it is valid only while the holder or another shared_ptr keeps
    // the instance.
    return SharedSingleton().get();
}

std::shared_ptr<LocalServerUser> LocalServerUser::SharedSingleton()
{
    const LocalServerUserHolder* holder = LocalServerUserHolder::TryGetSinglton();
    return holder ? holder->current : nullptr;
}

void LocalServerUser::SetServerTimeOffset(std::uint64_t value)
{
    Log().Log(fmt::format("SetServerTimeOffset, value={0}", value));
    serverTimeOffset = value;
}

void LocalServerUser::SetDivisions(PArenaDivisionInfo myDivision, std::vector<PArenaDivisionInfo> otherDivisions)
{
    arenaMyDivision = std::move(myDivision);
    arenaOtherDivisions = std::move(otherDivisions);
}

std::string LocalServerUser::ToString() const
{
    std::string others;
    for (const auto& division : arenaOtherDivisions) {
        // The separator goes before each entry but the first: two divisions print as [a, b], an
        // empty list as [].
        if (!others.empty()) others += ", ";
        others += Protocol::ToString(division);
    }
    return fmt::format(
        "LocalServerUser {{ ServerTimeOffset = {0}, ArenaMyDivision = {1}, ArenaOtherDivisions = [{2}] }}",
        serverTimeOffset, Protocol::ToString(arenaMyDivision), others);
}

} // namespace Game
