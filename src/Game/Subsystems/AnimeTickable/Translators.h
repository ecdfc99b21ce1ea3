/*
 * Carries animated values to where they are used: a callback, or the position or scale of a
 * transform. TransformTranslator holds the target and leaves the reading and writing to an access
 * type, which AxisAccess can narrow to a single component. Every update goes straight to the
 * target, and Current reads it back for animations that begin at the present value. TranslateTo
 * wraps the construction, so callers name only the target and the property.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Game/Subsystems/AnimeTickable/Interfaces.h"

namespace Game::AnimeTickable {

// Hands each value to a callback.
template <class T>
class ActionTranslator final : public ITranslator<T> {
public:
    explicit ActionTranslator(std::function<void(T)> action) : action(std::move(action)) {}
    // An empty callback is accepted by the constructor and fails here, with std::bad_function_call
    // at the first value.
    void Update(T value) override { action(value); }

private:
    std::function<void(T)> action;
};

namespace Detail {
enum class Axis { X, Y, Z };

// Returns a reference into the caller's vector, so one function serves both reading and assigning.
// The reference is valid only as long as that vector.
inline float& Component(Engine::Vector3& v, Axis axis)
{
    return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z;
}

// Reads and writes one value of a transform; the one-axis forms read the whole vector, replace their axis
// and write the vector back.
struct LocalPositionAccess {
    static Engine::Vector3 Read(const Engine::Transform& t) { return t.LocalPosition(); }
    static void Write(Engine::Transform& t, Engine::Vector3 v) { t.SetLocalPosition(v); }
};
// Same pair of static functions as the other access types; TransformTranslator and AxisAccess need
// nothing more, so another vector property takes just one more such struct.
struct PositionAccess {
    static Engine::Vector3 Read(const Engine::Transform& t) { return t.Position(); }
    static void Write(Engine::Transform& t, Engine::Vector3 v) { t.SetPosition(v); }
};
struct LocalScaleAccess {
    static Engine::Vector3 Read(const Engine::Transform& t) { return t.LocalScale(); }
    static void Write(Engine::Transform& t, Engine::Vector3 v) { t.SetLocalScale(v); }
};
// Wraps a vector access and offers the same Read and Write for one float, so it fits wherever a
// whole-vector access does.
template <class Access, Axis axis>
struct AxisAccess {
    static float Read(const Engine::Transform& t)
    {
        // A named copy is needed because Component takes a non-const reference, which cannot bind
        // to the returned temporary.
        Engine::Vector3 v = Access::Read(t);
        return Component(v, axis);
    }
    static void Write(Engine::Transform& t, float value)
    {
        // Read afresh on each write, so translators for different axes of one transform can run
        // side by side. From (1, 2, 3), an X write of 4 stores (4, 2, 3); a Y write of 5 then
        // reads that and stores (4, 5, 3). A vector kept from the start would undo the X move.
        Engine::Vector3 v = Access::Read(t);
        Component(v, axis) = value;
        Access::Write(t, v);
    }
};

// A transform's value as a translator target. Writing to a destroyed transform fails with
// Engine::MissingReferenceException (the group logs it and goes on).
template <class T, class Access>
class TransformTranslator final : public IValueTranslator<T> {
public:
    explicit TransformTranslator(Engine::Transform& transform) : transform(&transform) {}
    // The transform is looked up once, at construction; later updates do not go through the scene
    // object.
    explicit TransformTranslator(Engine::GameObject& gameObject) : transform(&gameObject.GetTransform()) {}

    // DataWithStartValue calls this in its Start, so an item later in a sequence begins from
    // wherever the earlier ones left the target.
    T Current() const override { return Access::Read(*transform); }
    void Update(T value) override { Access::Write(*transform, value); }
    const Engine::Ref<Engine::Transform>& Target() const { return transform; }

private:
    // A Ref rather than a plain pointer: it is what lets a write after the target's destruction
    // end in the exception named above.
    Engine::Ref<Engine::Transform> transform;
};
} // namespace Detail

using LocalPositionTranslator = Detail::TransformTranslator<Engine::Vector3, Detail::LocalPositionAccess>;
using LocalPositionXTranslator =
    Detail::TransformTranslator<float, Detail::AxisAccess<Detail::LocalPositionAccess, Detail::Axis::X>>;
using LocalPositionYTranslator =
    Detail::TransformTranslator<float, Detail::AxisAccess<Detail::LocalPositionAccess, Detail::Axis::Y>>;
using LocalPositionZTranslator =
    Detail::TransformTranslator<float, Detail::AxisAccess<Detail::LocalPositionAccess, Detail::Axis::Z>>;
using GlobalPositionTranslator = Detail::TransformTranslator<Engine::Vector3, Detail::PositionAccess>;
using GlobalPositionXTranslator =
    Detail::TransformTranslator<float, Detail::AxisAccess<Detail::PositionAccess, Detail::Axis::X>>;
using GlobalPositionYTranslator =
    Detail::TransformTranslator<float, Detail::AxisAccess<Detail::PositionAccess, Detail::Axis::Y>>;
using GlobalPositionZTranslator =
    Detail::TransformTranslator<float, Detail::AxisAccess<Detail::PositionAccess, Detail::Axis::Z>>;
using LocalScaleTranslator = Detail::TransformTranslator<Engine::Vector3, Detail::LocalScaleAccess>;
using LocalScaleXTranslator =
    Detail::TransformTranslator<float, Detail::AxisAccess<Detail::LocalScaleAccess, Detail::Axis::X>>;
using LocalScaleYTranslator =
    Detail::TransformTranslator<float, Detail::AxisAccess<Detail::LocalScaleAccess, Detail::Axis::Y>>;
using LocalScaleZTranslator =
    Detail::TransformTranslator<float, Detail::AxisAccess<Detail::LocalScaleAccess, Detail::Axis::Z>>;

// The translators by target: each takes a transform or a scene object (its transform).
class TranslateTo {
public:
    // T cannot be deduced from a lambda, so callers state it, as in Action<float>(...).
    template <class T>
    static std::shared_ptr<ActionTranslator<T>> Action(std::function<void(T)> action)
    {
        return std::make_shared<ActionTranslator<T>>(std::move(action));
    }

// Defines two overloads per name and pastes "Translator" onto it for the type: LocalPositionX
// yields functions that return a LocalPositionXTranslator. A new entry therefore needs an alias of
// that form above.
#define HM_TRANSLATE_TO(Name)                                                                                          \
    static std::shared_ptr<Name##Translator> Name(Engine::Transform& transform)                                        \
    {                                                                                                                  \
        return std::make_shared<Name##Translator>(transform);                                                          \
    }                                                                                                                  \
    static std::shared_ptr<Name##Translator> Name(Engine::GameObject& gameObject)                                      \
    {                                                                                                                  \
        return std::make_shared<Name##Translator>(gameObject);                                                         \
    }
    HM_TRANSLATE_TO(LocalPosition)
    HM_TRANSLATE_TO(LocalPositionX)
    HM_TRANSLATE_TO(LocalPositionY)
    HM_TRANSLATE_TO(LocalPositionZ)
    HM_TRANSLATE_TO(GlobalPosition)
    HM_TRANSLATE_TO(GlobalPositionX)
    HM_TRANSLATE_TO(GlobalPositionY)
    HM_TRANSLATE_TO(GlobalPositionZ)
    HM_TRANSLATE_TO(LocalScale)
    HM_TRANSLATE_TO(LocalScaleX)
    HM_TRANSLATE_TO(LocalScaleY)
    HM_TRANSLATE_TO(LocalScaleZ)
#undef HM_TRANSLATE_TO
};

} // namespace Game::AnimeTickable
