#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Object.h"

namespace Engine {

class Scene;

// Where a game object sits: its parent, its children in sibling order, and its position, rotation and scale
// relative to the parent. World values compose the chain exactly for points and directions; the world
// scale (`LossyScale`) is the product of the local scales, as exact as a scale can be under rotation.
class Transform final : public Object {
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    Transform(ConstructionKey, GameObject& owner);
    ~Transform() override;

    std::string_view Name() const override;
    GameObject& GetGameObject() const;

    Transform* Parent() const { return parent; }
    // Moves the object under `newParent` (nullptr: a root of the scene it is in), as its last child. With
    // `worldPositionStays` the world position, rotation and scale are kept, else the local ones. Parenting to
    // itself or to one of its descendants is refused with an error.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& Root();

    std::size_t ChildCount() const { return children.size(); }
    // Throws std::out_of_range past the last child.
    Transform* GetChild(std::size_t index) const;
    // The descendant at a path of child names separated by "/" ("Panel/Button"), inactive ones included;
    // the first child of each name wins; nullptr when there is none.
    Transform* Find(std::string_view path) const;
    // True for this transform itself and for every descendant of `ancestor`.
    bool IsChildOf(const Transform& ancestor) const;

    // The place among the siblings (the scene's roots for a root object).
    std::size_t GetSiblingIndex() const;
    // Moves the object to `index` among its siblings; past the end means last.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) { localPosition = value; }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value) { localRotation = value.Normalized(); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { localScale = value; }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;

    // Local point (of this transform's space) to world, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions are rotated only.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    Vector3 Forward() const { return TransformDirection({0.0f, 0.0f, 1.0f}); }
    Vector3 Right() const { return TransformDirection({1.0f, 0.0f, 0.0f}); }
    Vector3 Up() const { return TransformDirection({0.0f, 1.0f, 0.0f}); }
    // Turns the forward axis towards a world point.
    void LookAt(Vector3 worldTarget, Vector3 worldUp = {0.0f, 1.0f, 0.0f});

protected:
    GameObject* HolderObject() const override { return owner; }
    // A transform goes only with its game object: destroying it alone is refused with an error.
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    // The list that owns this object: the parent's children or the scene's roots.
    std::vector<std::shared_ptr<GameObject>>& Siblings() const;
    std::shared_ptr<GameObject> TakeFromSiblings();
    void MoveSubtreeToScene(Scene& scene);

    GameObject* owner;
    Transform* parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> children;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1.0f, 1.0f, 1.0f};
};

} // namespace Engine
