/*
 * Holds two clip behaviours and the reading of their settings. ChangeTransformBehaviour works out
 * both ends once at its start, in the frame of the bound object's parent, and stores them per
 * axis; ticks blend between them, and a completed stop writes the end values before the stored
 * state is cleared. AlignToObjectDirectionBehaviour saves an object's rotation, turns it along the
 * arguments' direction and puts the rotation back at the stop.
 */
#include "Game/Playables/Clips/TransformClips.h"

#include <fmt/format.h>

#include "Game/Extensions/OtherExtension.h"
#include "Game/Extensions/SceneObjectExtension.h"
#include "Game/Playables/Clips/ClipReading.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Playables {

namespace {
Engine::Transform* Resolved(const Engine::Director& resolver, const Engine::ExposedReference<Engine::GameObject>& ref)
{
    Engine::GameObject* object = resolver.Resolve(ref);
    return object ? &object->GetTransform() : nullptr;
}

// The bound object's parent frame; the world's for an object without a parent.
Engine::Vector3 ToParentLocal(const Engine::Transform& bound, Engine::Vector3 world)
{
    return bound.Parent() ? bound.Parent()->InverseTransformPoint(world) : world;
}
// Identity for an object without a parent lets callers multiply by the inverse in every case: the
// world rotation then comes out unchanged.
Engine::Quaternion ParentRotation(const Engine::Transform& bound)
{
    return bound.Parent() ? bound.Parent()->Rotation() : Engine::Quaternion::Identity();
}

// The item comes in holding its defaults: a missing member returns it whole, and a missing
// provider, value or space keeps its own default. So "to" given only a "value" stays a Value in
// Self space, while "from" without a provider stays Self.
Vector3ChangeTransformDataItem ReadItem(const Engine::ComponentSettings& s, std::string_view member,
                                        Vector3ChangeTransformDataItem item)
{
    auto nested = s.Nested(member);
    if (!nested) return item;
    using P = ValueProviderType;
    item.valueProviderType = nested->Enum(
        "provider", item.valueProviderType,
        {{"Self", P::Self}, {"Transform", P::Transform}, {"Value", P::Value}, {"HexValueXZ", P::HexValueXZ}});
    item.transform.exposedName = ReadExposedName(*nested, "transform");
    item.value = nested->Vec3("value", item.value);
    item.valueSpace =
        nested->Enum("space", item.valueSpace, {{"World", ValueSpace::World}, {"Self", ValueSpace::Self}});
    // Has to follow the last read, since a key that is read later would still count as unread.
    nested->RejectUnread();
    return item;
}

Vector3ChangeTransformData ReadVector(const Engine::ComponentSettings& s, std::string_view member)
{
    Vector3ChangeTransformData data;
    auto nested = s.Nested(member);
    if (!nested) return data;
    // A block that is present still does nothing until "use" is true, whereas its axes are on
    // unless switched off.
    data.use = nested->Bool("use", false);
    data.ease = ReadEase(*nested, "ease");
    data.changeX = nested->Bool("changeX", true);
    data.changeY = nested->Bool("changeY", true);
    data.changeZ = nested->Bool("changeZ", true);
    data.from = ReadItem(*nested, "from", data.from);
    data.to = ReadItem(*nested, "to", data.to);
    nested->RejectUnread();
    return data;
}

TargetData ReadTarget(const Engine::ComponentSettings& s, std::string_view member)
{
    TargetData data;
    auto nested = s.Nested(member);
    if (!nested) return data;
    data.use = nested->Bool("use", false);
    data.target.exposedName = ReadExposedName(*nested, "target");
    nested->RejectUnread();
    return data;
}
} // namespace

void ChangeTransformBehaviour::FixRot(float& from, float& to)
{
    while (from < 0.0f) from += 360.0f;
    while (to < 0.0f) to += 360.0f;
}

void ChangeTransformBehaviour::FixRot(std::optional<float>& from, std::optional<float>& to)
{
    if (from)
        while (*from < 0.0f) *from += 360.0f;
    if (to)
        while (*to < 0.0f) *to += 360.0f;
}

void ChangeTransformBehaviour::ShortestTurn(float& from, float& to)
{
    // Negative ends are lifted first, then the smaller one gains a turn if the gap exceeds 180.
    // From 350 to 10 becomes 350 to 370, a turn of 20 degrees; from 10 to 350 becomes 370 to 350.
    // For ends between 0 and 360 one added turn is enough, and at most one of the two conditions
    // holds.
    FixRot(from, to);
    if (to - from > 180.0f) from += 360.0f;
    if (from - to > 180.0f) to += 360.0f;
}

Engine::Transform* ChangeTransformBehaviour::ParentForCalc() const
{
    // A custom provider has the last word: when it returns null, there is no falling back to the
    // bound object's parent.
    if (ClipData()->CustomParentForCalc) return ClipData()->CustomParentForCalc();
    Engine::Transform* bound = TrackBinding();
    return bound ? bound->Parent() : nullptr;
}

// The result is in the frame of the bound object's parent, ready for SetLocalPosition. The binding
// is dereferenced unchecked, so callers must make sure it is there, as OnBehaviourStarted does.
Engine::Vector3 ChangeTransformBehaviour::GetActualPos(const Vector3ChangeTransformDataItem& item,
                                                       const Engine::Director& resolver) const
{
    const Engine::Transform& bound = *TrackBinding();
    switch (item.valueProviderType) {
    case ValueProviderType::Self:
        return bound.LocalPosition();
    case ValueProviderType::Transform: {
        // A target that resolves to nothing leaves the axis where it is.
        const Engine::Transform* target = Resolved(resolver, item.transform);
        return target ? ToParentLocal(bound, target->Position()) : bound.LocalPosition();
    }
    case ValueProviderType::Value:
        if (item.valueSpace == ValueSpace::World) return ToParentLocal(bound, item.value);
        // Without a custom parent a Self value is already parent-local. With one it goes through
        // the world: for unrotated, unscaled transforms, a value of (1, 0, 0) under a custom
        // parent at (5, 0, 0) is (6, 0, 0) in the world, and (4, 0, 0) under a real parent at (2,
        // 0, 0).
        if (!HasCustomParentForCalc()) return item.value;
        // A provider that returns null leaves the value to be taken as a world position.
        if (const Engine::Transform* calc = ParentForCalc())
            return ToParentLocal(bound, calc->TransformPoint(item.value));
        return ToParentLocal(bound, item.value);
    case ValueProviderType::HexValueXZ:
        throw InvalidOperationException("null HexGrid, stop");
    }
    throw InvalidOperationException(
        fmt::format("Unexpected {0}:{1}", "ValueProviderType", static_cast<int>(item.valueProviderType)));
}

Engine::Vector3 ChangeTransformBehaviour::GetActualRot(const Vector3ChangeTransformDataItem& item,
                                                       const Engine::Director& resolver, Engine::Vector3 position) const
{
    const Engine::Transform& bound = *TrackBinding();
    switch (item.valueProviderType) {
    case ValueProviderType::Self:
        return bound.LocalEulerAngles();
    case ValueProviderType::Transform:
        // Both points are in the parent's frame, so the angles are local ones; `position` must
        // therefore be a local position too.
        return Engine::Quaternion::LookRotation((GetActualPos(item, resolver) - position).Normalized()).EulerAngles();
    case ValueProviderType::Value: {
        const Engine::Quaternion authored = Engine::Quaternion::Euler(item.value);
        // A world rotation is the parent's times the local one, so the parent's inverse gives the
        // local part: authored yaw 90 under a parent at yaw 30 becomes 60.
        if (item.valueSpace == ValueSpace::World) return (ParentRotation(bound).Inverse() * authored).EulerAngles();
        // Returned as authored, without a trip through a quaternion that could express the same
        // rotation in other angles.
        if (!HasCustomParentForCalc()) return item.value;
        const Engine::Transform* calc = ParentForCalc();
        const Engine::Quaternion calcRotation = calc ? calc->Rotation() : Engine::Quaternion::Identity();
        // The custom parent's rotation is applied first, then the real parent's is taken off: yaw
        // 20 under a custom parent at 40 is 60 in the world, and 30 under a real parent at 30.
        return (ParentRotation(bound).Inverse() * (calcRotation * authored)).EulerAngles();
    }
    default:
        throw InvalidOperationException(
            fmt::format("Unexpected ValueProviderType:{0}", static_cast<int>(item.valueProviderType)));
    }
}

// Only Value and Self are supported for scale; other providers throw when the clip starts. The
// item's valueSpace is not consulted.
Engine::Vector3 ChangeTransformBehaviour::GetActualScale(const Vector3ChangeTransformDataItem& item) const
{
    switch (item.valueProviderType) {
    case ValueProviderType::Value:
        return item.value;
    case ValueProviderType::Self:
        return TrackBinding()->LocalScale();
    default:
        throw InvalidOperationException(
            fmt::format("Unexpected {0}:{1}", "ValueProviderType", static_cast<int>(item.valueProviderType)));
    }
}

Engine::Vector3 ChangeTransformBehaviour::Filled(const Axes& axes, Engine::Vector3 current)
{
    // An empty axis takes the object's present component, so writing the vector back leaves that
    // axis alone. Stored 1, none, 3 with a current (9, 7, 9) gives (1, 7, 3).
    return {axes[0].value_or(current.x), axes[1].value_or(current.y), axes[2].value_or(current.z)};
}

void ChangeTransformBehaviour::Store(const Vector3ChangeTransformData& data, Engine::Vector3 a, Engine::Vector3 b,
                                     Axes& from, Axes& to)
{
    const bool changes[3] = {data.changeX, data.changeY, data.changeZ};
    const float as[3] = {a.x, a.y, a.z};
    const float bs[3] = {b.x, b.y, b.z};
    for (int i = 0; i < 3; ++i) {
        // An axis that is switched off is emptied at both ends, so Filled gives the tween the same
        // current value twice and nothing moves there.
        from[static_cast<std::size_t>(i)] = changes[i] ? std::optional<float>(as[i]) : std::nullopt;
        to[static_cast<std::size_t>(i)] = changes[i] ? std::optional<float>(bs[i]) : std::nullopt;
    }
}

void ChangeTransformBehaviour::FollowTargets(Engine::Transform& bound) const
{
    const auto& data = *ClipData();
    if (data.lookAt.use)
        if (const Engine::Transform* target = lookAtTarget.Get()) bound.LookAt(target->Position());
    // Comes after LookAt and sets the whole world rotation, so it wins when both targets are in
    // use.
    if (data.rotationEqualsTarget.use)
        if (const Engine::Transform* target = rotationEqualsTarget.Get()) bound.SetRotation(target->Rotation());
}

void ChangeTransformBehaviour::Clear()
{
    lookAtTarget = nullptr;
    rotationEqualsTarget = nullptr;
    for (Axes* axes : {&fromPos, &toPos, &fromRot, &toRot, &fromScale, &toScale}) axes->fill(std::nullopt);
}

void ChangeTransformBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    // Runs before the binding check, so a start without a binding leaves no ends or targets from
    // an earlier run.
    Clear();
    Engine::Transform* bound = RequireTrackBinding();
    if (!bound) return;
    const Engine::Director& resolver = node.Graph().Resolver();
    const auto& data = *ClipData();
    // The reference is resolved once, here; later ticks read the target's current position through
    // the handle, so a moving target is still followed.
    if (data.lookAt.use) lookAtTarget = Engine::Ref<Engine::Transform>(Resolved(resolver, data.lookAt.target));
    if (data.rotationEqualsTarget.use)
        rotationEqualsTarget = Engine::Ref<Engine::Transform>(Resolved(resolver, data.rotationEqualsTarget.target));
    FollowTargets(*bound);
    if (data.position.use) {
        // Both ends are taken before the object is moved, so a Self provider in "to" means the
        // place where the object stood when the clip began, not the "from" end.
        Store(data.position, GetActualPos(data.position.from, resolver), GetActualPos(data.position.to, resolver),
              fromPos, toPos);
        bound->SetLocalPosition(GetFromPos());
    }
    if (data.rotation.use) {
        // Read after the position block, which may have moved the object to its "from" end:
        // directions towards a target are measured from there. Swapping the two blocks would
        // change the angles.
        const Engine::Vector3 at = bound->LocalPosition();
        Engine::Vector3 a = GetActualRot(data.rotation.from, resolver, at);
        Engine::Vector3 b = GetActualRot(data.rotation.to, resolver, at);
        // Euler angles are blended axis by axis, so each pair is adjusted before it is stored;
        // otherwise a tween from 350 to 10 would swing 340 degrees back.
        ShortestTurn(a.x, b.x);
        ShortestTurn(a.y, b.y);
        ShortestTurn(a.z, b.z);
        Store(data.rotation, a, b, fromRot, toRot);
        bound->SetLocalEulerAngles(GetFromRot());
    }
    if (data.scale.use) {
        Store(data.scale, GetActualScale(data.scale.from), GetActualScale(data.scale.to), fromScale, toScale);
        bound->SetLocalScale(GetFromScale());
    }
}

void ChangeTransformBehaviour::OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnTick(node, frame);
    Engine::Transform* bound = TrackBinding();
    // Checked on each tick, as the bound object may disappear while the clip plays.
    if (!bound) return;
    const auto& data = *ClipData();
    const float t = GetNormalizedPassedTime(node);
    // Following comes before the rotation tween, which then overwrites it on the axes it changes;
    // axes left out read the angles that following has just set.
    FollowTargets(*bound);
    if (data.position.use)
        bound->SetLocalPosition(OtherExtension::EasedVector(data.position.ease, GetFromPos(), GetToPos(), t));
    if (data.rotation.use)
        bound->SetLocalEulerAngles(OtherExtension::EasedVector(data.rotation.ease, GetFromRot(), GetToRot(), t));
    if (data.scale.use)
        bound->SetLocalScale(OtherExtension::EasedVector(data.scale.ease, GetFromScale(), GetToScale(), t));
}

void ChangeTransformBehaviour::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                                  const Engine::FrameData* frame)
{
    BaseBehaviour::OnBehaviourStopped(node, e, frame);
    Engine::Transform* bound = TrackBinding();
    // The last tick may fall short of the clip's end, so a completed run writes the end values
    // outright, in the same order as a tick.
    if (bound && e.IsCompleted) {
        const auto& data = *ClipData();
        FollowTargets(*bound);
        if (data.position.use) bound->SetLocalPosition(GetToPos());
        if (data.rotation.use) bound->SetLocalEulerAngles(GetToRot());
        if (data.scale.use) bound->SetLocalScale(GetToScale());
    }
    // Must stay last: with the ends already emptied, the getters above would return the object's
    // current values and the snap would do nothing.
    Clear();
}

ChangeTransformClip::ChangeTransformClip(const ChangeTransformClip& other) : DataClip(other)
{
    // A provider belongs to the run of the original, not to its authored settings.
    DataField().CustomParentForCalc = nullptr;
}

std::shared_ptr<Engine::ClipAsset> ChangeTransformClip::Read(const Engine::ComponentSettings& settings)
{
    auto asset = std::make_shared<ChangeTransformClip>();
    Data& data = asset->DataField();
    // A missing group comes back with `use` false, so empty settings make a clip that changes
    // nothing.
    data.lookAt = ReadTarget(settings, "lookAt");
    data.rotationEqualsTarget = ReadTarget(settings, "rotationEqualsTarget");
    data.position = ReadVector(settings, "position");
    data.rotation = ReadVector(settings, "rotation");
    data.scale = ReadVector(settings, "scale");
    return asset;
}

void AlignToObjectDirectionBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    // Dropped before the binding check, so that a run that finds no object cannot restore a
    // rotation saved by an earlier one.
    rotatonBackup.reset();
    Engine::GameObject* object = ObjectToAlign();
    if (!RequireBinding(object != nullptr)) return;
    Engine::Transform& transform = object->GetTransform();
    // Saved before the turn and in world space, matching the SetRotation that Restore uses.
    rotatonBackup = transform.Rotation();
    transform.SetRotation(Engine::Quaternion::LookRotation(Args().To - Args().From));
}

void AlignToObjectDirectionBehaviour::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                                         const Engine::FrameData* frame)
{
    BaseBehaviour::OnBehaviourStopped(node, e, frame);
    // Runs whether the clip was completed or interrupted; `e` makes no difference here, unlike in
    // ChangeTransformBehaviour.
    Restore();
}

void AlignToObjectDirectionBehaviour::Restore()
{
    Engine::GameObject* object = ObjectToAlign();
    if (object && rotatonBackup) object->GetTransform().SetRotation(*rotatonBackup);
    // Emptying the backup makes a further call do nothing, so an early Restore is not repeated at
    // the stop over a rotation set in between.
    rotatonBackup.reset();
}

std::shared_ptr<Engine::ClipAsset> AlignToObjectDirectionClip::Read(const Engine::ComponentSettings& settings)
{
    auto asset = std::make_shared<AlignToObjectDirectionClip>();
    asset->objectToAlign.exposedName = ReadExposedName(settings, "objectToAlign");
    return asset;
}

AlignToObjectDirectionClipData AlignToObjectDirectionClip::GetClipData(Engine::TimelineGraph& graph,
                                                                       Engine::GameObject& owner)
{
    (void)owner;
    // An object that resolves to null is not refused here; OnBehaviourStarted meets it through
    // RequireBinding and leaves without turning anything.
    return {Engine::Ref<Engine::GameObject>(graph.Resolver().Resolve(objectToAlign))};
}

std::optional<FromToArgs> AlignToObjectDirectionClip::GetArgs(Engine::GameObject& owner)
{
    const AnimationPlayerArgs* args = AnimationPlayerArgsComponent::Of(owner);
    // An owner without the arguments component and one whose FromTo is empty give the same result:
    // no arguments.
    return args ? args->FromTo : std::nullopt;
}

} // namespace Game::Playables
