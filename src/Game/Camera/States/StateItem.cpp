/*
 * Binds a camera state to whoever asked for it. Both constructors end in the same checks, so the
 * accessors can dereference the state without testing it.
 */
#include "Game/Camera/States/StateItem.h"

#include <fmt/format.h>

#include "Game/Utils/Exceptions.h"

namespace Game::Camera {

StateItem::StateItem(std::shared_ptr<const ICameraStateData> stateData, const void* requester)
    : stateData(std::move(stateData)), requester(requester)
{
    // The parameter of the same name is already moved from and null here, so the test must read
    // the member.
    if (!this->stateData) throw ArgumentNullException("stateData");
    if (!requester) throw ArgumentNullException("requester");
}

StateItem::StateItem(float fieldOfView, TransformBaseData baseData, TransformBaseData pivotBaseData,
                     const void* requester)
    : StateItem(std::make_shared<CameraStateData>(fieldOfView, baseData, pivotBaseData), requester)
{
}

std::string StateItem::ToString() const
{
    return fmt::format("StateItem ; base = [ {0} ];\npivot = [{1}]; \nfieldOfView = {2}", BaseData().ToString(),
                       PivotBaseData().ToString(), FieldOfView());
}

} // namespace Game::Camera
