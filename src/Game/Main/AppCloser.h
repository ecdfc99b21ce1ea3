#pragma once

#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

// Ends the application; in the editor it only says so.
class AppCloser final : public ObjectSingleton<AppCloser> {
public:
    void Close();
};

} // namespace Game
