/*
 * Drives two kinds of clip: one moves the bound camera's field of view between two ends, the other
 * keeps a speech bubble up while it runs. The camera behaviour fixes both ends at the start,
 * computes each tick from them and sets the final value at the stop. The speech behaviour picks an
 * anchor and a height at the start and remembers the anchor, which is what CloseSpeech later
 * hides. The Read functions fill the data that both behaviours see through a shared pointer to
 * const.
 */
#include "Game/Playables/Clips/CameraAndSpeech.h"

#include <fmt/format.h>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Tween/Ease.h"
#include "Game/Global/GlobalGameConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Clips/ClipReading.h"
#include "Game/Playables/Clips/ObjectSpeechHook.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Playables {

namespace {
// With from 60, to 30 and an eased value of 0.5 this gives 60 + (30 - 60) * 0.5 = 45. The result
// is not clamped, so an ease that leaves 0..1 also leaves the two ends.
float EasedFloat(Engine::Ease ease, float from, float to, float t)
{
    return from + (to - from) * Engine::EvaluateEase(ease, t);
}

// An absent member leaves the provider Unset, which GetFov refuses with an exception once a clip
// in use starts.
CameraClipData::FovDataItem ReadFovItem(const Engine::ComponentSettings& s, std::string_view member)
{
    CameraClipData::FovDataItem item;
    if (auto nested = s.Nested(member)) {
        using P = CameraClipData::FovValueProviderType;
        item.valueProviderType =
            nested->Enum("provider", P::Unset, {{"Unset", P::Unset}, {"Self", P::Self}, {"Value", P::Value}});
        item.value = nested->Float("value", 0.0f);
        nested->RejectUnread();
    }
    return item;
}
} // namespace

// Self reads through the track binding, so this needs a bound camera; OnBehaviourStarted makes
// sure of one before it calls.
float CameraBehaviour::GetFov(const CameraClipData::FovDataItem& item) const
{
    switch (item.valueProviderType) {
    case CameraClipData::FovValueProviderType::Value:
        return item.value;
    case CameraClipData::FovValueProviderType::Self:
        return TrackBinding()->FieldOfView();
    default:
        throw InvalidOperationException(fmt::format("Unexpected case:{0}", static_cast<int>(item.valueProviderType)));
    }
}

void CameraBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    // Cleared ahead of the early returns, so a restart without a camera cannot tick with the ends
    // of the previous run.
    fromFov.reset();
    toFov.reset();
    const auto& fov = ClipData()->fovData;
    if (!fov.use) return;
    Engine::Camera* camera = RequireTrackBinding();
    if (!camera) return;
    // Both ends are read before anything changes: Self is the view as the clip starts.
    const float from = GetFov(fov.from);
    const float to = GetFov(fov.to);
    // Stored only once both reads succeeded: if GetFov throws, the ends stay empty and OnTick
    // leaves the camera alone.
    fromFov = from;
    toFov = to;
    camera->SetFieldOfView(from);
}

void CameraBehaviour::OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnTick(node, frame);
    Engine::Camera* camera = TrackBinding();
    if (!ClipData()->fovData.use || !camera || !fromFov || !toFov) return;
    camera->SetFieldOfView(EasedFloat(ClipData()->fovData.ease, *fromFov, *toFov, GetNormalizedPassedTime(node)));
}

void CameraBehaviour::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                         const Engine::FrameData* frame)
{
    BaseBehaviour::OnBehaviourStopped(node, e, frame);
    Engine::Camera* camera = TrackBinding();
    // Any stop lands on the final value, interrupted or not: a move from 60 to 30 stopped at 45
    // jumps to 30.
    if (ClipData()->fovData.use && camera && toFov) camera->SetFieldOfView(*toFov);
    fromFov.reset();
    toFov.reset();
}

std::shared_ptr<Engine::ClipAsset> CameraClip::Read(const Engine::ComponentSettings& settings)
{
    auto asset = std::make_shared<CameraClip>();
    if (auto fov = settings.Nested("fov")) {
        auto& data = asset->DataField().fovData;
        data.use = fov->Bool("use", false);
        data.ease = ReadEase(*fov, "ease");
        data.from = ReadFovItem(*fov, "from");
        data.to = ReadFovItem(*fov, "to");
        fov->RejectUnread();
    }
    return asset;
}

// An unexpected type, Unset included, is logged and the stored text is returned as it is.
std::string ObjectSpeechBehaviour::GetText() const
{
    const auto& data = *ClipData();
    switch (data.textType) {
    case ObjectSpeechClipData::TextType::RawText:
        return data.text;
    case ObjectSpeechClipData::TextType::TranslatorKey:
        return Translator::Singleton().Translate(data.text);
    default: {
        static Logger& logger = Logger::Create("Game.Playables.ObjectSpeechBehaviour");
        logger.LogError(fmt::format("Unexpected ClipData.TextType:{0}, TrackBinding:{1}",
                                    static_cast<int>(data.textType),
                                    TrackBinding() ? std::string(TrackBinding()->Name()) : std::string("null")));
        return data.text;
    }
    }
}

void ObjectSpeechBehaviour::CloseSpeech()
{
    if (Engine::Transform* shown = target.Get()) ObjectSpeechServices::Speech().HideSpeech(shown);
    target = nullptr;
}

void ObjectSpeechBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    // A bubble still up from an earlier start is hidden now, because target is about to be
    // replaced and is this behaviour's only record of it.
    CloseSpeech();
    Engine::Transform* bound = RequireTrackBinding();
    if (!bound) return;
    Engine::Transform* anchor = bound;
    float offset = 0.0f;
    // Character beats collider; an object with neither uses its own transform with no offset. A
    // collider 2 high with a factor of 0.5 lifts the bubble by 1.
    if (auto* character = bound->GetGameObject().GetComponent<ObjectAnimations>()) {
        anchor = character->statusTarget.Get();
        offset = character->statusTargetOffsetY;
    } else if (auto* collider = bound->GetGameObject().GetComponent<Engine::BoxCollider>()) {
        offset = collider->GetBounds().Size().y * GlobalGameConfig::Singleton().ObjectSpeechHeightFactor();
    }
    // A character without its anchor shows nothing: the bubble would hang at its feet.
    if (!anchor) {
        static Logger& logger = Logger::Create("Game.Playables.ObjectSpeechBehaviour");
        logger.LogError(fmt::format("null statusTarget, stop, TrackBinding:{0}", bound->Name()));
        return;
    }
    // Kept so that the stop hides the same anchor, even if the character's statusTarget has
    // changed by then.
    target = Engine::Ref<Engine::Transform>(anchor);
    ObjectSpeechServices::Speech().ShowSpeech(anchor, offset, GetText(), std::nullopt);
}

void ObjectSpeechBehaviour::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                               const Engine::FrameData* frame)
{
    BaseBehaviour::OnBehaviourStopped(node, e, frame);
    CloseSpeech();
}

std::shared_ptr<Engine::ClipAsset> ObjectSpeechClip::Read(const Engine::ComponentSettings& settings)
{
    auto asset = std::make_shared<ObjectSpeechClip>();
    using T = ObjectSpeechClipData::TextType;
    // Text without a type counts as a translation key.
    asset->DataField().textType =
        settings.Enum("textType", T::TranslatorKey,
                      {{"Unset", T::Unset}, {"RawText", T::RawText}, {"TranslatorKey", T::TranslatorKey}});
    asset->DataField().text = settings.String("text");
    return asset;
}

} // namespace Game::Playables
