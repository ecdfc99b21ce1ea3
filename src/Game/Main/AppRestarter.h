#pragma once

#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

// The hard restart: the application closes (AppCloser) and the player starts it again by hand.
class AppRestarter final : public ObjectSingleton<AppRestarter> {
public:
    void Restart();
};

} // namespace Game
