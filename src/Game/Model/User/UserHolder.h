#pragma once

#include <memory>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

class User;

// The holder of the current player model.
class UserHolder final : public ObjectSingleton<UserHolder> {
public:
    UserHolder() = default;

    // The current model; null before the first initialisation and after a reset.
    static Game::User* User();
    static std::shared_ptr<Game::User> SharedUser();
    static bool IsInitialized() { return User() != nullptr; }
    // Makes the model current; nothing is announced. The previous one is dropped (its subscribers stay on
    // it). A null model is an ArgumentNullException of "newUser" and keeps the current one.
    static void ReplaceUser(std::shared_ptr<Game::User> newUser);
    static void ResetUser();

    void ClearSingleton() override;

private:
    std::shared_ptr<Game::User> user;
};

} // namespace Game
