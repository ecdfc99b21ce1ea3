/*
 * Builds hierarchy texts for transforms, sets scales, computes facing rotations, and searches or
 * destroys children. The hierarchy text is built from the object upwards, because a transform
 * leads to its parent; the root-first form is made from that finished text afterwards.
 */
#include "Game/Extensions/TransformExtension.h"

#include <algorithm>
#include <vector>

#include "Engine/Objects/GameObject.h"

namespace Game {

namespace {
// The pieces are views into the argument, joined again from last to first: "c/b/a" gives "a/b/c".
// Empty pieces count too, so "a/" becomes "/a".
std::string ReversedAtSlashes(const std::string& text)
{
    std::vector<std::string_view> pieces;
    std::string_view rest = text;
    for (std::size_t slash; (slash = rest.find('/')) != std::string_view::npos; rest.remove_prefix(slash + 1))
        pieces.push_back(rest.substr(0, slash));
    // What follows the last slash, or the whole text when there is none, so the list holds at
    // least one piece.
    pieces.push_back(rest);
    std::string reversed;
    reversed.reserve(text.size());
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        if (it != pieces.rbegin()) reversed += '/';
        reversed += *it;
    }
    return reversed;
}
} // namespace

std::string TransformExtension::GetHierarchyString(const Engine::Transform& transform, bool reverse)
{
    std::string text(transform.Name());
    int ancestors = 0;
    // The object's own name is not counted, so a text holds at most 101 names. When the chain is
    // cut there, the root-first form begins with the highest ancestor reached, not with the root.
    for (const Engine::Transform* at = transform.Parent(); at && ancestors < maxHierarchyAncestors;
         at = at->Parent(), ++ancestors) {
        text += '/';
        text += at->Name();
    }
    return reverse ? text : ReversedAtSlashes(text);
}

void TransformExtension::SetLocalScaleAll(Engine::Transform& transform, float value)
{
    transform.SetLocalScale({value, value, value});
}

void TransformExtension::SetLocalScale(Engine::Transform& transform, std::optional<float> x, std::optional<float> y,
                                       std::optional<float> z)
{
    const Engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({x.value_or(scale.x), y.value_or(scale.y), z.value_or(scale.z)});
}

void TransformExtension::DestroyChilds(Engine::Transform& transform, std::size_t from)
{
    // From the back: outside play mode each destroy takes the child out of the list at once, and its
    // OnDestroy may take more children with it, so the index never runs past the end.
    for (std::size_t i = transform.ChildCount(); i > from; i = std::min(i - 1, transform.ChildCount()))
        Engine::Object::Destroy(&transform.GetChild(i - 1)->GetGameObject());
}

void TransformExtension::CalcRotation(const Engine::Transform& from, const Engine::Transform& to,
                                      Engine::Quaternion& fromWorldRot, Engine::Quaternion& toWorldRot)
{
    fromWorldRot = from.Rotation();
    // The difference points from the first position to the second; normalising drops the distance
    // and leaves the direction.
    toWorldRot = Engine::Quaternion::LookRotation((to.Position() - from.Position()).Normalized());
}

Engine::Transform* TransformExtension::FindDeepChild(const Engine::Transform& aParent, std::string_view aName)
{
    // Direct children are tried before any descent, so a direct child with the name wins over a
    // deeper one, even one under an earlier sibling.
    if (Engine::Transform* direct = aParent.Find(aName)) return direct;
    for (std::size_t i = 0; i < aParent.ChildCount(); ++i) {
        if (Engine::Transform* found = FindDeepChild(*aParent.GetChild(i), aName)) return found;
    }
    return nullptr;
}

void TransformExtension::CheckParentTransformsForDefaultValues(const Engine::Transform& transform)
{
    for (const Engine::Transform* at = &transform; at; at = at->Parent()) {
    }
}

} // namespace Game
