#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Engine/Objects/Transform.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game::Playables {

// Speech bubbles over scene objects, as the speech clips open and close them: one bubble per anchor, a new one
// replacing the anchor's earlier bubble, shown until hidden or for a lifetime in seconds.
class IObjectSpeech {
public:
    virtual ~IObjectSpeech() = default;
    virtual void ShowSpeech(Engine::Transform* target, float offsetY, const std::string& text,
                            std::optional<float> lifetime) = 0;
    virtual void HideSpeech(Engine::Transform* target) = 0;
};

// Until the speech manager installs itself: nothing is shown.
class AbsentObjectSpeech final : public IObjectSpeech {
public:
    void ShowSpeech(Engine::Transform*, float, const std::string&, std::optional<float>) override {}
    void HideSpeech(Engine::Transform*) override {}
};

// Where the speech clips reach the bubbles; the scene's speech manager installs itself here.
class ObjectSpeechServices final : public ObjectSingleton<ObjectSpeechServices> {
public:
    ObjectSpeechServices() : speech(std::make_shared<AbsentObjectSpeech>()) {}

    static IObjectSpeech& Speech() { return *Singleton().speech; }
    // Null puts the stand-in back; returns the one replaced.
    static std::shared_ptr<IObjectSpeech> SetSpeech(std::shared_ptr<IObjectSpeech> value)
    {
        if (!value) value = std::make_shared<AbsentObjectSpeech>();
        return std::exchange(Singleton().speech, std::move(value));
    }

private:
    std::shared_ptr<IObjectSpeech> speech;
};

} // namespace Game::Playables
