#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/Transform.h"

namespace Game {

class TransformExtension {
public:
    // Hierarchy texts stop after this many ancestors, so a runaway chain cannot flood a log line.
    static constexpr int maxHierarchyAncestors = 100;

    // The object's name, then "/" and the name of each ancestor up to the cut. Unless `reverse`, the text
    // is cut at every "/" and put root first, so a name that holds a "/" comes out split and reversed too.
    static std::string GetHierarchyString(const Engine::Transform& transform, bool reverse = true);

    static void SetLocalScaleAll(Engine::Transform& transform, float value);
    // Each axis given replaces that axis of the local scale; the others stay.
    static void SetLocalScale(Engine::Transform& transform, std::optional<float> x = std::nullopt,
                              std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt);

    // Destroys the children from the last one down to the one at `from` (deferred in play mode).
    // kept-name: DestroyChilds, spelled so on purpose.
    static void DestroyChilds(Engine::Transform& transform, std::size_t from = 0);

    // `from`'s world rotation, and the rotation that looks from `from` towards `to`.
    static void CalcRotation(const Engine::Transform& from, const Engine::Transform& to,
                             Engine::Quaternion& fromWorldRot, Engine::Quaternion& toWorldRot);

    // A direct child found by name (or child path) first; else each child in order is searched the same
    // way, depth-first. Null when nothing matches.
    static Engine::Transform* FindDeepChild(const Engine::Transform& aParent, std::string_view aName);

    // Walks up to the root. What it should check on its way is not settled yet, so it checks nothing.
    static void CheckParentTransformsForDefaultValues(const Engine::Transform& transform);
};

} // namespace Game
