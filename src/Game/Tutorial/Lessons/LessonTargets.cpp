/*
 * Resolves what a lesson points at, turning a missing map point, button or label into a
 * NullReferenceException, so callers receive references and need no null checks.
 */
#include "Game/Tutorial/Lessons/LessonTargets.h"

#include "Game/Utils/Exceptions.h"

namespace Game::Tutorial {

Engine::Transform& Required(Engine::Transform* target, const std::string& what)
{
    if (!target) throw NullReferenceException("Not found " + what);
    return *target;
}

Engine::Transform& PointTarget(MapPointsStage& points, const std::string& pointKind, const std::string& elementKind,
                               bool elementRequired)
{
    // kept-name: "Not fount point for " and "Not found element for ", spelled so on purpose.
    if (!points.HasMapPoint(pointKind)) throw NullReferenceException("Not fount point for " + pointKind);
    const bool onElement = points.CountMaps(pointKind) >= 2;
    // A point with one map and elementRequired set has its button checked here, yet still returns
    // the label; with two maps the button itself is returned.
    if (onElement || elementRequired) {
        Engine::Transform* element = points.LocationElement(pointKind, elementKind);
        if (!element) throw NullReferenceException("Not found element for " + pointKind + " by name " + elementKind);
        if (onElement) return *element;
    }
    return Required(points.Label(pointKind), "label of " + pointKind);
}

} // namespace Game::Tutorial
