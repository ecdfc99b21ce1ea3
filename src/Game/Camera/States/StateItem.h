#pragma once

#include <memory>
#include <string>

#include "Game/Camera/States/CameraStateData.h"

namespace Game::Camera {

// One entry of the camera's stack of states: a state and who put it there (compared by identity).
class StateItem {
public:
    // Both are required (ArgumentNullException naming "stateData" or "requester").
    StateItem(std::shared_ptr<const ICameraStateData> stateData, const void* requester);
    StateItem(float fieldOfView, TransformBaseData baseData, TransformBaseData pivotBaseData, const void* requester);

    const std::shared_ptr<const ICameraStateData>& StateData() const { return stateData; }
    const void* Requester() const { return requester; }
    float FieldOfView() const { return stateData->FieldOfView(); }
    const TransformBaseData& BaseData() const { return stateData->BaseData(); }
    const TransformBaseData& PivotBaseData() const { return stateData->PivotBaseData(); }

    std::string ToString() const;

private:
    std::shared_ptr<const ICameraStateData> stateData;
    const void* requester;
};

} // namespace Game::Camera
