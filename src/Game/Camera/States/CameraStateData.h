#pragma once

#include <array>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Game/Camera/States/TransformBaseData.h"

namespace Game::Camera {

// An authored pose of the camera rig: the main camera's field of view and its pose under the pivot, and the
// pivot's pose under its parent without the room's offset.
class ICameraStateData {
public:
    virtual ~ICameraStateData() = default;
    virtual float FieldOfView() const = 0;
    virtual const TransformBaseData& BaseData() const = 0;
    virtual const TransformBaseData& PivotBaseData() const = 0;
};

class CameraStateData final : public ICameraStateData {
public:
    CameraStateData(float fieldOfView, TransformBaseData baseData, TransformBaseData pivotBaseData)
        : fieldOfView(fieldOfView), baseData(baseData), pivotBaseData(pivotBaseData)
    {
    }

    // {"fieldOfView": 60, "base": {"position": [x, y, z], "rotation": [...], "scale": [...]}, "pivot": {...}};
    // every number must be finite (ArgumentException naming the place), so no transition ever eases to NaN.
    static std::shared_ptr<CameraStateData> FromJson(const nlohmann::json& json, const std::string& place);

    float FieldOfView() const override { return fieldOfView; }
    const TransformBaseData& BaseData() const override { return baseData; }
    const TransformBaseData& PivotBaseData() const override { return pivotBaseData; }

private:
    float fieldOfView;
    TransformBaseData baseData;
    TransformBaseData pivotBaseData;
};

// The scene's authored states.
class ICameraStateDataBank {
public:
    virtual ~ICameraStateDataBank() = default;
    virtual std::shared_ptr<const ICameraStateData> DefaultState() const = 0;
    virtual std::shared_ptr<const ICameraStateData> BattleState() const = 0;
    virtual std::shared_ptr<const ICameraStateData> GlobalState() const = 0;
    // Default, battle, global.
    std::array<std::shared_ptr<const ICameraStateData>, 3> AllStates() const
    {
        return {DefaultState(), BattleState(), GlobalState()};
    }
};

class CameraStateDataBank final : public ICameraStateDataBank {
public:
    CameraStateDataBank(std::shared_ptr<const ICameraStateData> defaultState,
                        std::shared_ptr<const ICameraStateData> battleState,
                        std::shared_ptr<const ICameraStateData> globalState);

    // {"default": state, "battle": state, "global": state}, each as CameraStateData::FromJson reads it.
    static std::shared_ptr<CameraStateDataBank> FromJson(const nlohmann::json& json, const std::string& place);

    std::shared_ptr<const ICameraStateData> DefaultState() const override { return defaultState; }
    std::shared_ptr<const ICameraStateData> BattleState() const override { return battleState; }
    std::shared_ptr<const ICameraStateData> GlobalState() const override { return globalState; }

private:
    std::shared_ptr<const ICameraStateData> defaultState;
    std::shared_ptr<const ICameraStateData> battleState;
    std::shared_ptr<const ICameraStateData> globalState;
};

} // namespace Game::Camera
