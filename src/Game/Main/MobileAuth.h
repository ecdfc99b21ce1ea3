#pragma once

#include <memory>
#include <optional>

#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "game_proto.initialization.pb.h"

namespace Engine {
struct GameServiceAccount;
}

namespace Game {

// The sign-in to the phone's game service. The signed-in account (id and name) is what the authorise request
// names; a failed sign-in leaves none and the server authorises by the device alone.
//
// A service that never answers would keep the loading screen waiting for ever: after `SignInTimeoutSeconds`
// of real time the sign-in goes on without an account, with a warning.
class MobileAuth final : public ObjectSingleton<MobileAuth> {
public:
    static constexpr double SignInTimeoutSeconds = 30;

    MobileAuth() = default;
    ~MobileAuth() override { *alive = false; }

    // Signs in (on every platform); completes when the service has answered or the time is up.
    Engine::Task<> Init();

    const std::optional<PMarketUser>& MarketUser() const { return marketUser; }
    // The market the build signs in to.
    static PMarket Market() { return PMarket_GoolePlayService; }
    // None for an account without an id.
    static std::optional<PMarketUser> GetMarketUserFromPlayService(const Engine::GameServiceAccount& account);

private:
    std::optional<PMarketUser> marketUser;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Game
