#pragma once

#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Game::DebugOverlays {

// The frame-rate meter over the game, shown only while the debug settings ask for it. It counts the frames of each
// interval of real time and shows them as a rate: frames divided by the interval's seconds, rounded (at the usual
// interval of one second, the frames themselves).
class FPSMeter final : public Engine::Component {
public:
    // Seconds of real time per reading; the scene may set another value before the meter wakes.
    float updateInterval = 1.0f;

    // Shows the meter exactly when the debug settings show the frame rate; without settings it hides.
    void RefreshActive();
    // The same for settings being made, which the debug settings' singleton cannot give out yet.
    void RefreshActive(const DebugConfig::Data& settings);
    // "red" below 30, "yellow" below 50, "green" from 50 on.
    static const char* GetColor(int rate);
    const char* GetColor() const { return GetColor(lastRate); }

    int Frames() const { return frames; }
    float Time() const { return time; }

protected:
    void Awake() override;
    void Start() override { RefreshActive(); }
    void OnEnable() override;
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Canvas> canvas;
    int frames = 0;
    float time = 0.0f;
    int lastRate = 0;
};

class FPSMeterSingleton final : public ComponentMonoSingleton<FPSMeterSingleton, FPSMeter> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<FPSMeterSingleton>();
    }
};

} // namespace Game::DebugOverlays
