#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Game/Subsystems/Singletons/ScriptableObjectSingleton.h"

namespace Game {

// A display offset of one icon inside member card frames.
struct IconExtraData {
    std::string icon;
    Engine::Vector2 offset;

    const std::string& Icon() const { return icon; }
    Engine::Vector2 Offset() const { return offset; }
};

// The tuning values designers edit: battle speeds, status-bar segment sizes, per-icon offsets and the speech
// height. One settings asset, "GlobalGameConfig/GlobalGameConfig", read on first access; a member left out
// keeps the value below.
class GlobalGameConfig final : public ScriptableObjectSingleton<GlobalGameConfig> {
public:
    float battleNormalSpeedScale = 1.0f;
    float battleIncreasedSpeedScale = 2.0f;
    int battleSimulateDamageDefault = 600;
    int healthSingleBarSize = 100;
    int enduranceSingleBarSize = 1;
    int manaSingleBarSize = 1;
    std::vector<IconExtraData> iconExtraDatas;
    float objectSpeechHeightFactor = 1.0f;

    float BattleNormalSpeedScale() const { return battleNormalSpeedScale; }
    float BattleIncreasedSpeedScale() const { return battleIncreasedSpeedScale; }
    int BattleSimulateDamageDefault() const { return battleSimulateDamageDefault; }
    int HealthSingleBarSize() const { return healthSingleBarSize; }
    int EnduranceSingleBarSize() const { return enduranceSingleBarSize; }
    int ManaSingleBarSize() const { return manaSingleBarSize; }
    const std::vector<IconExtraData>& IconExtraDatas() const { return iconExtraDatas; }
    float ObjectSpeechHeightFactor() const { return objectSpeechHeightFactor; }

    // The offset of the first entry whose icon is exactly `icon`; none without one.
    std::optional<Engine::Vector2> IconOffset(std::string_view icon) const;
    // Orders the entries by icon name (byte order; entries of one name keep their order).
    void SortIconExtraDatas();

    std::vector<std::shared_ptr<GlobalGameConfig>> GetSuitableObjects() override;
    void OnInitialize() override {}
    void Deserialize(const nlohmann::json& json) override;
};

} // namespace Game
