#pragma once

#include "Game/Playables/Clips/ObjectSpeechHook.h"

namespace Game::Playables {

// The speech clips' bubbles through the scene's speech manager, so that they share its pool and its
// hide-everything with the rest of the game.
class ManagedObjectSpeech final : public IObjectSpeech {
public:
    void ShowSpeech(Engine::Transform* target, float offsetY, const std::string& text,
                    std::optional<float> lifetime) override;
    void HideSpeech(Engine::Transform* target) override;

    // Puts a fresh adapter into the services; returns it, so that its owner can take it out again.
    static std::shared_ptr<IObjectSpeech> Install();
};

} // namespace Game::Playables
