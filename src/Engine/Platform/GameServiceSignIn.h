#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {

// The local player as the phone's game service knows it.
struct GameServiceAccount {
    std::string id;
    std::string userName;
};

// Sign-in to the phone's game service (the store's player accounts). This build reaches no such service: the
// stand-in answers every sign-in at once, within the call, with the test account set here, or as failed when
// there is none (as shipped). `SetAnswers(false)` makes it keep silent, as a service that never answers does.
class GameServiceSignIn {
public:
    using Callback = std::function<void(bool success, const GameServiceAccount& account)>;

    // Configures the client with its default configuration and makes it the active social platform.
    void Activate(bool debugLogging);
    bool IsActive() const { return active; }
    bool DebugLogging() const { return debugLogging; }

    // Asks for the local player to be signed in; the callback gets the outcome (once, or never when silent).
    void Authenticate(Callback callback);
    int AuthenticateCalls() const { return authenticateCalls; }

    // The stand-in's answers.
    void SetTestAccount(std::optional<GameServiceAccount> account) { testAccount = std::move(account); }
    void SetAnswers(bool value) { answers = value; }

private:
    std::optional<GameServiceAccount> testAccount;
    bool answers = true;
    bool active = false;
    bool debugLogging = false;
    int authenticateCalls = 0;
};

} // namespace Engine
