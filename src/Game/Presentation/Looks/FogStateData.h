#pragma once

#include "Engine/Math/Color32.h"
#include "Engine/Resources/ScriptableObject.h"
#include "Engine/World/WorldSystem.h"

namespace Game {

// A fog the scene can be put in: its colour, its mode and the values of that mode.
class IFogStateData {
public:
    virtual ~IFogStateData() = default;
    virtual Engine::Color32 Color() const = 0;
    virtual Engine::FogMode Mode() const = 0;
    virtual float LinearStart() const = 0;
    virtual float LinearEnd() const = 0;
    virtual float Density() const = 0;
};

// A fog state as a settings asset:
//   {"color": [r, g, b, a] (bytes), "mode": "linear" | "exponential" | "exponentialSquared", "density": 0.02,
//    "linearStart": 10, "linearEnd": 60}
// A member left out keeps its default (exponential, no density, black); a value of the wrong kind fails the read.
class ScriptableFogStateData final : public Engine::ScriptableObject, public IFogStateData {
public:
    Engine::Color32 Color() const override { return color; }
    Engine::FogMode Mode() const override { return mode; }
    float LinearStart() const override { return linearStart; }
    float LinearEnd() const override { return linearEnd; }
    float Density() const override { return density; }

    void InitFromData(const IFogStateData& fogStateData);
    void Deserialize(const nlohmann::json& json) override;

private:
    Engine::Color32 color{0, 0, 0, 255};
    Engine::FogMode mode = Engine::FogMode::Exponential;
    float density = 0.0f;
    float linearStart = 0.0f;
    float linearEnd = 0.0f;
};

} // namespace Game
