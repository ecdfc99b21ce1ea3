#include "Engine/UI/CanvasRaycaster.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/CanvasUnits.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {

void CanvasRaycaster::Raycast(const CanvasUnit& unit, Vector2 point, std::vector<RaycastResult>& hits) const
{
    std::vector<UnitGraphic> graphics;
    ForEachUnitGraphic(unit, [&graphics](const UnitGraphic& item) {
        if (item.graphic->RaycastTarget() && item.group.blocksRaycasts) graphics.push_back(item);
    });
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (it->clip && !it->clip->Contains(point)) continue;
        const RectTransform* rect = it->graphic->GetRectTransform();
        if (!rect) continue;
        Vector2 local;
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect->GetTransform(), point, unit.camera, local))
            continue;
        if (!rect->GetRect().Contains(local) || !it->graphic->HitTest(local)) continue;
        RaycastResult hit;
        hit.gameObject = Ref<GameObject>(&it->graphic->GetGameObject());
        RectTransformUtility::ScreenPointToWorldPointInRectangle(rect->GetTransform(), point, unit.camera,
                                                                 hit.worldPosition);
        hit.screenPosition = point;
        hit.camera = unit.camera;
        if (unit.camera) hit.distance = Vector3::Distance(unit.camera->GetTransform().Position(), hit.worldPosition);
        hits.push_back(std::move(hit));
    }
}

} // namespace Engine
