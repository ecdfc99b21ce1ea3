/*
 * Shows a progress model as a filler scaled along x, with a looping highlight on a second image. A
 * refresh sets which parts are visible, then the filler's scale, then one sprite for both images,
 * and last restarts or rewinds the highlight. The tween sequence is built when first needed and
 * kept; enabling and refreshing start or rewind it, disabling pauses it and destruction kills it.
 */
#include "Game/UI/Elements/Progress/CommonProgressbarView.h"

#include "Engine/Animation/TweenSequence.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Game::Elements {

namespace {

void SetShown(Engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// Gives null for an empty or dead reference, which SetShown accepts, so optional parts need no
// test at the call.
template <class T>
Engine::GameObject* ObjectOf(const Engine::Ref<T>& part)
{
    T* alive = part.Get();
    return alive ? &alive->GetGameObject() : nullptr;
}

} // namespace

bool CommonProgressbarView::IsMaxAnimPlaying() const
{
    return extraFillerAnimationSequence && extraFillerAnimationSequence->IsPlaying();
}

// Builds the highlight once and returns the same sequence afterwards. Without an extra filler it
// gives null and stores nothing, so a later call tries again.
Engine::TweenSequence* CommonProgressbarView::ExtraFillerAnimationSequence()
{
    if (extraFillerAnimationSequence) return extraFillerAnimationSequence.get();
    Engine::Image* extra = parts.extraFiller.Get();
    if (!extra) return nullptr;
    // The loop's starting state, zero width and opaque white: the first step scales x from 0 to 1
    // and the second takes alpha from 1 to 0.
    extra->GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    extra->SetColor(Engine::Color::White());
    extraFillerAnimationSequence = Engine::TweenSequence::Create(extra);
    extraFillerAnimationSequence->Append(Engine::Tween::Scale(extra->GetTransform(), {1.0f, 1.0f, 1.0f}, 1.0f))
        .Append(Engine::Tween::ToColor(*extra, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, 1.0f));
    // Without auto-kill the sequence stays usable for later Restart and Rewind calls. It is handed
    // out paused, so that RefreshMaxAnim decides whether it plays.
    extraFillerAnimationSequence->SetAutoKill(false).SetLoops(-1);
    extraFillerAnimationSequence->Pause();
    return extraFillerAnimationSequence.get();
}

void CommonProgressbarView::RefreshMaxAnim()
{
    Engine::TweenSequence* sequence = ExtraFillerAnimationSequence();
    if (!sequence) return;
    if (MaxAnim())
        sequence->Restart();
    else
        sequence->Rewind();
}

void CommonProgressbarView::StopMaxAnim()
{
    // Reads the field and not the building method, so disabling a view that has no sequence does
    // not create one.
    if (extraFillerAnimationSequence) extraFillerAnimationSequence->Pause();
}

void CommonProgressbarView::OnEnableInternal()
{
    AbstractView::OnEnableInternal();
    // A model may not be set yet; MaxAnim checks for one first and then gives false, which rewinds
    // the highlight.
    RefreshMaxAnim();
}

void CommonProgressbarView::OnDisableInternal()
{
    AbstractView::OnDisableInternal();
    StopMaxAnim();
}

void CommonProgressbarView::OnDestroyInternal()
{
    AbstractView::OnDestroyInternal();
    if (extraFillerAnimationSequence) extraFillerAnimationSequence->Kill();
    fillerSprite.Cancel();
}

void CommonProgressbarView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    const bool fullMax = model.IsFullMax();
    const bool maxAnim = MaxAnim();
    SetShown(ObjectOf(parts.maxLabel), fullMax);
    SetShown(ObjectOf(parts.filler), !fullMax);
    // The highlight depends on the possible upgrade alone; the final level hides the main filler
    // but not these two parts.
    SetShown(ObjectOf(parts.extraBlackout), maxAnim);
    SetShown(ObjectOf(parts.extraFiller), maxAnim);
    if (Engine::Image* filler = parts.filler.Get()) {
        // Just x carries the progress, so 0.25 shows a quarter of the width while the authored y
        // and z scales are kept.
        const Engine::Vector3 scale = filler->GetTransform().LocalScale();
        filler->GetTransform().SetLocalScale({model.Progress.Normalized(), scale.y, scale.z});
    }
    // A possible upgrade wins over the model's own sprite, which wins over the default. An empty
    // upgrade name does not fall back to the other two; it leads to the branch without a sprite.
    const std::string& name = model.UpgradePossible()                      ? parts.upgradePossibleFillerSpriteStr
                              : !model.OverrideDefaultFillerSprite.empty() ? model.OverrideDefaultFillerSprite
                                                                           : parts.defaultFillerSpriteStr;
    // One answer for both images, so that an older answer cannot land on one of them after a newer one.
    Engine::Ref<Engine::Image> extra = parts.extraFiller;
    if (name.empty()) {
        // No sprite named: both show their own.
        fillerSprite.Cancel();
        for (Engine::Image* image : {parts.filler.Get(), extra.Get()})
            if (image) image->SetOverrideSprite(nullptr);
        // This branch returns early and so needs its own update of the highlight.
        RefreshMaxAnim();
        return;
    }
    // The second image is looked up again when the sprite arrives, as it may be gone by then.
    fillerSprite.Load(name, parts.filler, [extra](Engine::Image& filler, std::shared_ptr<const Engine::Sprite> sprite) {
        filler.SetOverrideSprite(sprite);
        if (Engine::Image* second = extra.Get()) second->SetOverrideSprite(std::move(sprite));
    });
    RefreshMaxAnim();
}

// The sequence stays behind because it is bound to the source's image; the copy builds one for its
// own.
Engine::Component* CommonProgressbarView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CommonProgressbarView>();
    copy->parts = parts;
    return copy;
}

void CommonProgressbarView::RemapReferences(const Engine::CloneMap& map)
{
    parts.filler = map.Remap(parts.filler);
    parts.extraFiller = map.Remap(parts.extraFiller);
    parts.extraBlackout = map.Remap(parts.extraBlackout);
    parts.maxLabel = map.Remap(parts.maxLabel);
}

} // namespace Game::Elements
