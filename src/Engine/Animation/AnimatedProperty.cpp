/*
 * Translates property names to AnimatedProperty values and reads or writes one such property on a
 * live object. PropertyTarget::Find walks from a root to the object, picks the part that carries
 * the property through HolderOf, and stores it as a plain Object reference beside the property.
 * Read and Write later switch on that property and cast the reference back without a check at run
 * time. HolderOf, Find, Read and Write therefore have to agree on the type behind each property.
 */
#include "Engine/Animation/AnimatedProperty.h"

#include <array>
#include <utility>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {
// Both lookups scan this table, so a property without a row has no name. The size is written out:
// a row too many does not compile, while a size too large leaves a blank row that maps the empty
// name to LocalPositionX.
constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 19> names = {{
    {"localPosition.x", AnimatedProperty::LocalPositionX},
    {"localPosition.y", AnimatedProperty::LocalPositionY},
    {"localPosition.z", AnimatedProperty::LocalPositionZ},
    {"localEulerAngles.x", AnimatedProperty::LocalRotationX},
    {"localEulerAngles.y", AnimatedProperty::LocalRotationY},
    {"localEulerAngles.z", AnimatedProperty::LocalRotationZ},
    {"localScale.x", AnimatedProperty::LocalScaleX},
    {"localScale.y", AnimatedProperty::LocalScaleY},
    {"localScale.z", AnimatedProperty::LocalScaleZ},
    {"active", AnimatedProperty::Active},
    {"anchoredPosition.x", AnimatedProperty::AnchoredPositionX},
    {"anchoredPosition.y", AnimatedProperty::AnchoredPositionY},
    {"canvasGroup.alpha", AnimatedProperty::CanvasGroupAlpha},
    {"color.r", AnimatedProperty::ColorR},
    {"color.g", AnimatedProperty::ColorG},
    {"color.b", AnimatedProperty::ColorB},
    {"color.a", AnimatedProperty::ColorA},
    {"fillAmount", AnimatedProperty::FillAmount},
    {"sprite", AnimatedProperty::Sprite},
}};

// The kind of object that carries a property. It decides what Find stores, and so which cast in
// Read and Write is valid.
enum class Holder { Transform, Object, Rect, Group, Graphic, Image };

Holder HolderOf(AnimatedProperty property)
{
    switch (property) {
    case AnimatedProperty::Active:
        return Holder::Object;
    case AnimatedProperty::AnchoredPositionX:
    case AnimatedProperty::AnchoredPositionY:
        return Holder::Rect;
    case AnimatedProperty::CanvasGroupAlpha:
        return Holder::Group;
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA:
        return Holder::Graphic;
    case AnimatedProperty::FillAmount:
    case AnimatedProperty::Sprite:
        return Holder::Image;
    // Covers local position, rotation and scale. A new property that lives elsewhere needs its own
    // case above, or Find would store the transform for it.
    default:
        return Holder::Transform;
    }
}

// Returns a reference into the caller's vector, so one helper serves both reading and assigning.
// An axis other than 0 or 1 gives z.
float& Axis(Vector3& v, int axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Works like Axis, for colours: a property other than red, green or blue gives alpha.
float& Channel(Color& c, AnimatedProperty property)
{
    switch (property) {
    case AnimatedProperty::ColorR:
        return c.r;
    case AnimatedProperty::ColorG:
        return c.g;
    case AnimatedProperty::ColorB:
        return c.b;
    default:
        return c.a;
    }
}

// Relies on X, Y and Z being neighbours in the enum: LocalRotationZ is 5 and LocalRotationX is 3,
// which gives axis 2. Reordering the enum breaks it without a compile error.
int AxisOf(AnimatedProperty property, AnimatedProperty first)
{
    return static_cast<int>(property) - static_cast<int>(first);
}
} // namespace

// The match is exact and case-sensitive; an unknown name gives nullopt, which AnimationClip::Read
// turns into a format error.
std::optional<AnimatedProperty> AnimatedPropertyFromName(std::string_view name)
{
    for (const auto& [text, property] : names)
        if (text == name) return property;
    return std::nullopt;
}

std::string_view AnimatedPropertyName(AnimatedProperty property)
{
    for (const auto& [text, value] : names)
        if (value == property) return text;
    return {};
}

// AnimationClip::Sample switches these at half weight where it would interpolate a number.
bool IsDiscrete(AnimatedProperty property)
{
    return property == AnimatedProperty::Active || property == AnimatedProperty::Sprite;
}

PropertyTarget PropertyTarget::Find(GameObject& root, std::string_view path, AnimatedProperty property)
{
    PropertyTarget found;
    // Set before the search, so even an empty target tells which property it was meant for.
    found.property = property;
    GameObject* object = &root;
    if (!path.empty() && path != ".") {
        Transform* child = root.GetTransform().Find(path);
        // A path that leads nowhere is no error: the target stays empty, and later reads give 0
        // and writes do nothing.
        if (!child) return found;
        object = &child->GetGameObject();
    }
    switch (HolderOf(property)) {
    case Holder::Transform:
        found.target = Ref<Object>(&object->GetTransform());
        break;
    case Holder::Object:
        found.target = Ref<Object>(object);
        break;
    case Holder::Rect:
        found.target = Ref<Object>(object->GetComponent<RectTransform>());
        break;
    case Holder::Group:
        found.target = Ref<Object>(object->GetComponent<CanvasGroup>());
        break;
    case Holder::Graphic:
        found.target = Ref<Object>(object->GetComponent<Graphic>());
        break;
    case Holder::Image:
        found.target = Ref<Object>(object->GetComponent<Image>());
        break;
    }
    return found;
}

float PropertyTarget::Read() const
{
    // The reference is resolved anew in each call, because the object may have gone since Find
    // ran.
    Object* object = target.Get();
    if (!object) return 0.0f;
    switch (property) {
    case AnimatedProperty::LocalPositionX:
    case AnimatedProperty::LocalPositionY:
    case AnimatedProperty::LocalPositionZ: {
        // The copy needs a name, since Axis takes a non-const reference and cannot bind to a
        // temporary.
        Vector3 v = static_cast<Transform*>(object)->LocalPosition();
        return Axis(v, AxisOf(property, AnimatedProperty::LocalPositionX));
    }
    case AnimatedProperty::LocalRotationX:
    case AnimatedProperty::LocalRotationY:
    case AnimatedProperty::LocalRotationZ: {
        Vector3 v = static_cast<Transform*>(object)->LocalEulerAngles();
        return Axis(v, AxisOf(property, AnimatedProperty::LocalRotationX));
    }
    case AnimatedProperty::LocalScaleX:
    case AnimatedProperty::LocalScaleY:
    case AnimatedProperty::LocalScaleZ: {
        Vector3 v = static_cast<Transform*>(object)->LocalScale();
        return Axis(v, AxisOf(property, AnimatedProperty::LocalScaleX));
    }
    case AnimatedProperty::Active:
        return static_cast<GameObject*>(object)->ActiveSelf() ? 1.0f : 0.0f;
    case AnimatedProperty::AnchoredPositionX:
        return static_cast<RectTransform*>(object)->AnchoredPosition().x;
    case AnimatedProperty::AnchoredPositionY:
        return static_cast<RectTransform*>(object)->AnchoredPosition().y;
    case AnimatedProperty::CanvasGroupAlpha:
        return static_cast<CanvasGroup*>(object)->Alpha();
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA: {
        Color c = static_cast<Graphic*>(object)->GetColor();
        return Channel(c, property);
    }
    case AnimatedProperty::FillAmount:
        return static_cast<Image*>(object)->FillAmount();
    case AnimatedProperty::Sprite:
        return 0.0f;
    }
    return 0.0f;
}

void PropertyTarget::Write(float value) const
{
    Object* object = target.Get();
    if (!object) return;
    switch (property) {
    case AnimatedProperty::LocalPositionX:
    case AnimatedProperty::LocalPositionY:
    case AnimatedProperty::LocalPositionZ: {
        auto* transform = static_cast<Transform*>(object);
        // The setter takes the whole vector, so the present one is read first and the other two
        // axes keep their values.
        Vector3 v = transform->LocalPosition();
        Axis(v, AxisOf(property, AnimatedProperty::LocalPositionX)) = value;
        transform->SetLocalPosition(v);
        return;
    }
    case AnimatedProperty::LocalRotationX:
    case AnimatedProperty::LocalRotationY:
    case AnimatedProperty::LocalRotationZ: {
        auto* transform = static_cast<Transform*>(object);
        // Fits a single animated axis. Several axes of one rotation belong in WriteEuler, because
        // the angles read back here may be another triple than the one written before.
        Vector3 v = transform->LocalEulerAngles();
        Axis(v, AxisOf(property, AnimatedProperty::LocalRotationX)) = value;
        transform->SetLocalEulerAngles(v);
        return;
    }
    case AnimatedProperty::LocalScaleX:
    case AnimatedProperty::LocalScaleY:
    case AnimatedProperty::LocalScaleZ: {
        auto* transform = static_cast<Transform*>(object);
        Vector3 v = transform->LocalScale();
        Axis(v, AxisOf(property, AnimatedProperty::LocalScaleX)) = value;
        transform->SetLocalScale(v);
        return;
    }
    case AnimatedProperty::Active: {
        auto* gameObject = static_cast<GameObject*>(object);
        // Numbers become a flag at the half: 0.5 switches on, 0.49 switches off.
        const bool active = value >= 0.5f;
        // SetActive runs just on a change, so sampling the same value frame after frame does not
        // repeat the switch.
        if (gameObject->ActiveSelf() != active) gameObject->SetActive(active);
        return;
    }
    case AnimatedProperty::AnchoredPositionX:
    case AnimatedProperty::AnchoredPositionY: {
        auto* rect = static_cast<RectTransform*>(object);
        Vector2 v = rect->AnchoredPosition();
        (property == AnimatedProperty::AnchoredPositionX ? v.x : v.y) = value;
        rect->SetAnchoredPosition(v);
        return;
    }
    case AnimatedProperty::CanvasGroupAlpha:
        static_cast<CanvasGroup*>(object)->SetAlpha(value);
        return;
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA: {
        auto* graphic = static_cast<Graphic*>(object);
        // As with the vectors, the other three channels are read and written back as they are.
        Color c = graphic->GetColor();
        Channel(c, property) = value;
        graphic->SetColor(c);
        return;
    }
    case AnimatedProperty::FillAmount:
        static_cast<Image*>(object)->SetFillAmount(value);
        return;
    case AnimatedProperty::Sprite:
        return;
    }
}

void PropertyTarget::WriteSprite(const std::shared_ptr<const Sprite>& sprite) const
{
    // Guards the cast below as well: only for this property does Find store an Image that is to
    // take a sprite.
    if (property != AnimatedProperty::Sprite) return;
    if (auto* image = static_cast<Image*>(target.Get())) image->SetSprite(sprite);
}

void PropertyTarget::WriteEuler(const std::array<std::optional<float>, 3>& angles) const
{
    // The property is not checked here, so the cast is a checked one, and a target that holds no
    // Transform is left alone.
    auto* transform = dynamic_cast<Transform*>(target.Get());
    if (!transform) return;
    Vector3 v = transform->LocalEulerAngles();
    // An axis without a value keeps its present angle: with only z given as 90, present angles of
    // (10, 20, 30) become (10, 20, 90).
    for (int axis = 0; axis < 3; ++axis)
        if (const auto& angle = angles[static_cast<std::size_t>(axis)]) Axis(v, axis) = *angle;
    transform->SetLocalEulerAngles(v);
}

} // namespace Engine
