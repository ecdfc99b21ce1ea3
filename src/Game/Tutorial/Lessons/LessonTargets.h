#pragma once

#include <string>

#include "Game/Tutorial/Lessons/LessonStage.h"

namespace Engine {
class Transform;
}

namespace Game::Tutorial {

// What a lesson points at must be there: a missing control fails the lesson with an error naming it (the
// dispatcher then releases what the lesson held) rather than a blackout around nothing.
Engine::Transform& Required(Engine::Transform* target, const std::string& what);

// The target of a global map point: its label while it has fewer than two maps, else the label's button of
// `elementKind`. A missing point fails with "Not fount point for <kind>", a missing button with "Not found
// element for <kind> by name <name>"; with `elementRequired` the button must be there either way.
Engine::Transform& PointTarget(MapPointsStage& points, const std::string& pointKind, const std::string& elementKind,
                               bool elementRequired = false);

} // namespace Game::Tutorial
