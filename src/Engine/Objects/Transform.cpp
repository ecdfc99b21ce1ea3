/*
 * Keeps the object hierarchy and converts between local and world space. Just the local position,
 * rotation and scale are stored; world values are worked out through the `parent` chain on each
 * call, so moving a parent moves its subtree with nothing to update. A link has two halves that
 * must agree: the child's raw `parent` pointer, and the owning entry in that parent's `children`
 * or, for a root, in the scene's `roots`. Edits to the tree are finished before the lifecycle
 * callbacks run, since those may change it again.
 */
#include "Engine/Objects/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"

namespace Engine {

namespace {
Vector3 Scale(Vector3 a, Vector3 b)
{
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// A zero scale flattens an axis for good: there is nothing to undo, so that axis maps back to 0.
float SafeDivide(float a, float b)
{
    return b == 0.0f ? 0.0f : a / b;
}
Vector3 Divide(Vector3 a, Vector3 b)
{
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}
} // namespace

// The key type is private, so only this class and its friends can name it, while the public
// constructor stays callable by std::make_shared.
Transform::Transform(ConstructionKey, GameObject& owner) : owner(&owner) {}

Transform::~Transform() = default;

std::string_view Transform::Name() const
{
    return owner ? owner->Name() : std::string_view();
}

GameObject& Transform::GetGameObject() const
{
    if (!owner) throw MissingReferenceException("The transform's game object has been destroyed");
    return *owner;
}

// Follows `owner->scene` for a root, so callers check `owner` first and a root must have a scene.
// The answer depends on the current `parent`: ask again after changing it.
std::vector<std::shared_ptr<GameObject>>& Transform::Siblings() const
{
    return parent ? parent->children : owner->scene->roots;
}

// The returned pointer may be the last owner, so the caller must put it into a list again or the
// object dies. Empty when the object is not in its list, which is then unchanged.
std::shared_ptr<GameObject> Transform::TakeFromSiblings()
{
    auto& siblings = Siblings();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& object) { return object.get() == owner; });
    if (it == siblings.end()) return {};
    std::shared_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

// Each object stores its own scene pointer, so the whole subtree is visited; the `children` lists
// stay as they are.
void Transform::MoveSubtreeToScene(Scene& scene)
{
    owner->scene = &scene;
    for (const auto& child : children) child->transform->MoveSubtreeToScene(scene);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    if (!owner || IsDestroyed() || newParent == parent) return;
    if (newParent && (newParent->IsDestroyed() || !newParent->owner)) {
        Debug::LogError("Cannot move '" + std::string(Name()) + "' under a destroyed object");
        return;
    }
    // `IsChildOf` is also true for the transform itself, so one test covers both cases. A cycle
    // would make the walks up the `parent` chain endless.
    if (newParent && newParent->IsChildOf(*this)) {
        Debug::LogError("Cannot move '" + std::string(Name()) + "' under itself or one of its descendants ('" +
                        std::string(newParent->Name()) + "')");
        return;
    }
    // Read before `parent` changes, because these values are composed through the old chain.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    const Ref<Transform> formerParent(parent);
    // Must run while `parent` still names the old parent, as that selects the list to search; the
    // `Siblings()` call further down then selects the new one.
    std::shared_ptr<GameObject> self = TakeFromSiblings();
    if (!self) return;
    Scene& toScene = newParent ? *newParent->owner->scene : *owner->scene;
    parent = newParent;
    if (owner->scene != &toScene) MoveSubtreeToScene(toScene);
    Siblings().push_back(std::move(self));

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 2 under a parent scale of 4 gives a local 0.5; under a parent scale of
        // 0 it gives 0, and the world scale on that axis is lost.
        localScale = Divide(worldScale, parent ? parent->LossyScale() : Vector3{1.0f, 1.0f, 1.0f});
    }
    // Under an inactive parent the object stops running; under an active one it may start.
    // The callbacks may destroy anything involved: hold on to what is still to be told.
    Lifecycle& lifecycle = toScene.GetRuntime().GetLifecycle();
    // Holds the memory, not the life: a callback can still destroy the object, hence the check
    // before the last notification.
    const auto keep = owner->shared_from_this();
    const Ref<Transform> newParentRef(parent);
    lifecycle.Refresh(*owner);
    if (Transform* former = formerParent.Get()) lifecycle.NotifyChildrenChanged(former->GetGameObject());
    if (Transform* current = newParentRef.Get()) lifecycle.NotifyChildrenChanged(current->GetGameObject());
    if (owner && !IsDestroyed()) lifecycle.NotifyParentChanged(*owner);
}

Transform& Transform::Root()
{
    Transform* at = this;
    while (at->parent) at = at->parent;
    return *at;
}

Transform* Transform::GetChild(std::size_t index) const
{
    if (index >= children.size())
        throw std::out_of_range("Child " + std::to_string(index) + " of '" + std::string(Name()) +
                                "' is out of bounds");
    return children[index]->transform.get();
}

// "Panel/Button" looks for "Panel" here, then for "Button" below it. There is no backtracking: if
// the first "Panel" has no "Button", a second "Panel" is not tried. A trailing slash is ignored,
// while a leading or doubled one asks for a child with an empty name.
Transform* Transform::Find(std::string_view path) const
{
    if (path.empty()) return nullptr;
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        auto it = std::find_if(at->children.begin(), at->children.end(),
                               [name](const auto& child) { return child->Name() == name; });
        if (it == at->children.end()) return nullptr;
        at = (*it)->transform.get();
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* at = this; at; at = at->parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

std::size_t Transform::GetSiblingIndex() const
{
    if (!owner) return 0;
    const auto& siblings = Siblings();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& object) { return object.get() == owner; });
    // An object missing from its list yields the list's size.
    return static_cast<std::size_t>(it - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index)
{
    if (!owner) return;
    std::shared_ptr<GameObject> self = TakeFromSiblings();
    if (!self) return;
    auto& siblings = Siblings();
    // The index counts places after the object was taken out. With three siblings,
    // `SetAsLastSibling` passes 3, the list has shrunk to 2, and the clamp inserts at 2, the end.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    if (parent && parent->owner && owner->scene)
        owner->scene->GetRuntime().GetLifecycle().NotifyChildrenChanged(*parent->owner);
}

void Transform::SetAsLastSibling()
{
    if (owner) SetSiblingIndex(Siblings().size());
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    // Scale, then rotate, then move. Unrotated, with scale 2 and position 1 on x, a local x of 3
    // becomes 1 + 2 * 3 = 7.
    const Vector3 inParent = localPosition + localRotation * Scale(localScale, local);
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // Undoes the steps in reverse, outermost ancestor first: in the parent's space, x of 7 gives
    // (7 - 1) / 2 = 3.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Divide(localRotation.Inverse() * (inParent - localPosition), localScale);
}

Vector3 Transform::Position() const
{
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world)
{
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const
{
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world)
{
    // World is parent times local, so the parent's inverse goes on the left. Normalizing keeps
    // rounding errors from building up over repeated calls.
    localRotation = (parent ? parent->Rotation().Inverse() * world : world).Normalized();
}

Vector3 Transform::LossyScale() const
{
    return parent ? Scale(parent->LossyScale(), localScale) : localScale;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp)
{
    SetRotation(Quaternion::LookRotation(worldTarget - Position(), worldUp));
}

void Transform::DestroyNow()
{
    Debug::LogError("A transform goes only with its game object: destroy the object '" + std::string(Name()) +
                    "' instead");
}

} // namespace Engine
