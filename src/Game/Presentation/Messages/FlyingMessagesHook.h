#pragma once

#include "Game/UI/Framework/Modes/UIModeHooks.h"

namespace Game::Presentation::Messages {

// The UI modes' floating texts (`UIModeHooks::SetFlyingMessages`) shown by the scene's floating-messages manager.
// A message without a skin takes the information skin, one without emitter settings the debug emitter.
class FlyingMessagesHook final : public IFlyingMessages {
public:
    void DisplayMessage(Message message) override;
};

} // namespace Game::Presentation::Messages
