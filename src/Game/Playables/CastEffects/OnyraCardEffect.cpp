/*
 * Joins a UI timeline and a world timeline into one timeline at run time and plays the result as a
 * card's cast. Start, TickableItem and MoveCardAndReturn all ask RebuildTotalTimeline for it, so
 * whichever comes first builds it and the others find it done. Play gives the shot arguments to
 * the world director before it starts the ticked item. MoveCardAndReturn records the canvas that
 * ResolveStartPosition needs to turn the card's rectangle into a world point. OnClick goes the
 * same way as a real cast, with stub projectiles.
 */
#include "Game/Playables/CastEffects/OnyraCardEffect.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Extensions/DirectorGraphExtension.h"
#include "Game/Extensions/RectTransformExtension.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/CastEffects/SkillCard.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Clips/CallAction.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables {

namespace {
Logger& CastLogger()
{
    static Logger& logger = Logger::Create("OnyraCardEffect");
    return logger;
}

// The completion clips start where the parts end, so they lengthen the combined timeline by this
// much: parts ending at 3.0 give a timeline ending at 3.1.
constexpr double completionClipDuration = 0.1;

template <class T>
void ReadRef(Engine::Ref<T>& field, const Engine::ComponentSettings& settings, std::string_view member)
{
    // A member left out of the settings keeps the field as it was, so the reference stays empty
    // and the methods using it must cope with null.
    if (settings.Has(member)) field = Engine::Ref<T>(settings.ComponentRef<T>(member));
}
} // namespace

void OnyraCardEffect::Awake()
{
    // Recorded before anyone can borrow the card, so SetCardParentToOld has the authored parent to
    // go back to.
    if (SkillCard* shown = card.Get()) oldCardParent = Engine::Ref<Engine::Transform>(shown->GetTransform().Parent());
    // The authoring helpers have no part in a cast.
    if (Engine::Canvas* canvas = stubCanvas.Get()) canvas->GetGameObject().SetActive(false);
    if (Engine::Camera* camera = stubCanvasCamera.Get()) camera->GetGameObject().SetActive(false);
}

void OnyraCardEffect::Start()
{
    RebuildTotalTimeline(false);
}

void OnyraCardEffect::OnDestroy()
{
    // The item is dropped when the component is destroyed and does not wait for the object's
    // memory to be freed.
    tickableItem.reset();
}

Engine::RectTransform* OnyraCardEffect::CardRectTransform() const
{
    SkillCard* shown = card.Get();
    return shown ? shown->CardRectTransform() : nullptr;
}

std::shared_ptr<Engine::TimelineAsset> OnyraCardEffect::TotalTimelineAsset() const
{
    Engine::Director* total = totalPlayableDirector.Get();
    return total ? total->Timeline() : nullptr;
}

Engine::PlayState OnyraCardEffect::TotalPlayableDirector_State() const
{
    Engine::Director* total = totalPlayableDirector.Get();
    // Without a combined director the answer is Paused, the same as for a director that is there
    // but paused.
    return total ? total->State() : Engine::PlayState::Paused;
}

DirectorTickableItem& OnyraCardEffect::TickableItem()
{
    if (!tickableItem) {
        // Must come before the item is made, because the item is built around the director and its
        // timeline. When the timeline exists already this does nothing.
        RebuildTotalTimeline(false);
        tickableItem = std::make_unique<DirectorTickableItem>(totalPlayableDirector, 1.0f, false, nullptr, "");
    }
    return *tickableItem;
}

SkillCard* OnyraCardEffect::MoveCardAndReturn(Engine::Transform& newParent)
{
    SkillCard* shown = card.Get();
    if (!shown) return nullptr;
    // Filled only while empty: on a second loan the card's current parent may be the first
    // borrower's panel, which must not replace the authored parent.
    if (!oldCardParent) oldCardParent = Engine::Ref<Engine::Transform>(shown->GetTransform().Parent());
    RebuildTotalTimeline(false);
    shown->GetTransform().SetParent(&newParent, false);
    shown->RestoreTransformToDefault();
    // Looked up after the card has moved, so the canvas found is the borrower's.
    // ResolveStartPosition measures the card against this root canvas.
    Engine::Canvas* above = Engine::Canvas::Of(shown->GetGameObject());
    newCanvas = Engine::Ref<Engine::Canvas>(above ? above->RootCanvas() : nullptr);
    return shown;
}

void OnyraCardEffect::SetCardParentToOld()
{
    Engine::Transform* parent = oldCardParent.Get();
    // With no remembered parent the card stays where it is.
    if (!parent) {
        CastLogger().LogWarning("stop because null oldCardParent");
        return;
    }
    if (SkillCard* shown = card.Get()) shown->GetTransform().SetParent(parent, false);
}

void OnyraCardEffect::Play(std::shared_ptr<ShootArgs> shootArgs)
{
    // The arguments are set before the item plays, so the world timeline's clips find them from
    // the first tick. Without a world director they are dropped and the rest of the cast still
    // plays.
    if (Engine::Director* world = worldPlayableDirector.Get())
        AnimationPlayerArgsComponent::Init(*world, std::make_shared<const AnimationPlayerArgs>(std::move(shootArgs)));
    DirectorTickableItem& item = TickableItem();
    // An item still in its group would be added twice: the cast starts over instead, without stop events.
    if (item.IsPlayed()) item.StopWithoutEvents();
    item.Play(TickableGroupID);
}

void OnyraCardEffect::RebuildTotalTimeline(bool force)
{
    Engine::Director* total = totalPlayableDirector.Get();
    if (!total) {
        CastLogger().LogError(fmt::format("stop because no totalPlayableDirector, effect:{0}", GetGameObject().Name()));
        return;
    }
    // Makes repeated calls cheap and harmless: only a forced call replaces a timeline that is
    // already there.
    if (total->Timeline() && !force) return;
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    timeline->SetName(std::string(GetGameObject().Name()) + " total");
    // Adds one track with a single control clip for a part. When the part has no director or
    // timeline the track is returned empty after an error, so the other part can still play and
    // the caller still has a track to ask for its end.
    auto addPart = [&](const char* trackName, Engine::Director* part, const char* prefix) -> Engine::ControlTrack& {
        auto& track = timeline->CreateTrack<Engine::ControlTrack>(trackName);
        if (!part || !part->Timeline()) {
            CastLogger().LogError(
                fmt::format("no {0} director with a timeline, effect:{1}", prefix, GetGameObject().Name()));
            return track;
        }
        Engine::TimelineClip& clip = TimelinePlayableExtension::CreateControlClip(track, *part, prefix, false);
        clip.SetStart(0.0);
        clip.SetTimeScale(speedFactor);
        // The time scale speeds the content up, so the clip must shrink by the same factor or it
        // would outlast its part: 6 seconds at a factor of 2 fill a clip of 3.
        clip.SetDuration(part->Timeline()->Duration() / speedFactor);
        return track;
    };
    Engine::ControlTrack& ui = addPart("UI ControlTrack", uiPlayableDirector.Get(), "ui");
    addPart("World ControlTrack", worldPlayableDirector.Get(), "world");
    // Taken before the completion tracks are added, since their clips would otherwise count
    // towards the end. With a UI part of 4 seconds, a world part of 6 and a factor of 2, the UI
    // callback starts at 2 and the one for the whole cast at 3.
    const double end = timeline->Duration();
    Engine::Ref<OnyraCardEffect> self(this);
    auto& all = timeline->CreateTrack<CallActionTrack>("All Completed CallActionTrack");
    // The callback holds a Ref and not `this`, because the timeline may outlive the effect; once
    // the effect is gone it does nothing.
    CallActionClip::Create(all, completionClipDuration, [self] {
        if (OnyraCardEffect* alive = self.Get()) alive->OnTotalTimelineCompleted();
    }).SetStart(end);
    auto& uiDone = timeline->CreateTrack<CallActionTrack>("UI Completed CallActionTrack");
    CallActionClip::Create(uiDone, completionClipDuration, [self] {
        if (OnyraCardEffect* alive = self.Get()) alive->OnUITimelineCompleted();
    }).SetStart(ui.End());
    // Assigned last, so the director never holds a half-built timeline.
    total->SetTimeline(timeline);
}

void OnyraCardEffect::OnUITimelineCompleted()
{
    if (SkillCard* shown = card.Get()) shown->OnUITimelineCompleted();
}

// Moves a rectangle from world units into canvas units measured from the canvas corner. With a
// factor of 2 and an offset of (100, 50), a rectangle at (300, 250) sized 200 by 100 becomes one
// at (100, 100) sized 100 by 50. The factor must not be zero; ResolveStartPosition checks that
// first.
void OnyraCardEffect::AdjustCardRect(Engine::Rect& rect, float factor, Engine::Vector2 canvasOffset)
{
    rect.width /= factor;
    rect.height /= factor;
    rect.x = (rect.x - canvasOffset.x) / factor;
    rect.y = (rect.y - canvasOffset.y) / factor;
}

Engine::Vector3 OnyraCardEffect::ResolveStartPosition(const OnyraCardEffect& effect)
{
    Engine::RectTransform* cardRect = effect.CardRectTransform();
    // Without a card the effect's own position stands in.
    const Engine::Vector3 fallback =
        effect.card ? effect.card->GetTransform().Position() : effect.GetTransform().Position();
    auto refuse = [&](const char* why) {
        CastLogger().LogError(
            fmt::format("{0}, the card's world position is used, effect:{1}", why, effect.GetGameObject().Name()));
        return fallback;
    };
    Engine::Canvas* canvas = effect.newCanvas.Get();
    if (!canvas || !cardRect) return refuse("no borrowed canvas or card rectangle");
    auto* canvasRect = canvas->GetGameObject().GetComponent<Engine::RectTransform>();
    const float factor = canvas->GetTransform().LocalScale().x;
    if (!canvasRect || !std::isfinite(factor) || factor == 0.0f) return refuse("a canvas scale of no size");
    Engine::Rect screen = RectTransformExtension::GetWorldRect(*canvasRect);
    // Copied before AdjustCardRect rewrites `screen`, because the card's rectangle needs the same
    // offset.
    const Engine::Vector2 offset = screen.Min();
    AdjustCardRect(screen, factor, offset);
    // Written as a negated comparison so that NaN is refused too. A negative size passes, since
    // its sign cancels in the division below.
    if (!(std::fabs(screen.width) > 0.0f) || !(std::fabs(screen.height) > 0.0f)) return refuse("a canvas of no size");
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return refuse("no main camera");
    Engine::Rect placed = RectTransformExtension::GetWorldRect(*cardRect);
    AdjustCardRect(placed, factor, offset);
    const Engine::Vector2 centre = placed.Center();
    // Dividing by the canvas size gives viewport fractions: on a canvas of 960 by 540 a card
    // centred at (480, 135) gives (0.5, 0.25).
    return camera->ViewportToWorldPoint(Engine::Vector3(centre.x / screen.width, centre.y / screen.height, 1.0f));
}

Engine::Vector3 OnyraCardEffect::ResolveProjectile(const Engine::Vector3& from,
                                                   const BattleLogic::IProjectile& projectile)
{
    (void)from;
    // Only projectiles carrying a target point can be resolved, and the point is used as it
    // stands; another kind throws with its id.
    if (auto* pointed = dynamic_cast<const BattleLogic::TargetProjectile<Engine::Vector3>*>(&projectile))
        return pointed->Target;
    throw NotImplementedException(fmt::format("Not implemented resolver for : [Projectile: Id={0}]", projectile.Id()));
}

std::shared_ptr<ShootArgs> OnyraCardEffect::CreateShootArgs(std::function<Engine::Vector3()> from,
                                                            const std::vector<Engine::Vector3>& targets)
{
    BattleLogic::ProjectileTrack set;
    for (const Engine::Vector3& target : targets)
        set.push_back(std::make_shared<BattleLogic::TargetProjectileStub<Engine::Vector3>>(0, target));
    // `from` is called once here and again whenever the last callback asks for a start, so a card
    // that moves meanwhile is followed. It must hold a callable, as an empty std::function throws
    // when called.
    auto battleArgs = std::make_shared<BattleArgs<Engine::Vector3>>(
        from(), BattleLogic::Projectiles::MultiShot(std::move(set)), &ResolveProjectile,
        BattleArgs<Engine::Vector3>::ResolveTargetPositionFunc{}, [from](const Engine::Vector3&) { return from(); });
    return std::make_shared<ShootArgs>(std::move(battleArgs));
}

void OnyraCardEffect::OnClick(const std::vector<Engine::Vector3>& targets)
{
    Engine::Ref<OnyraCardEffect> self(this);
    // Kept by value as the start for shots that are asked for after the effect is destroyed.
    const Engine::Vector3 here = GetTransform().Position();
    Play(CreateShootArgs(
        [self, here] {
            const OnyraCardEffect* alive = self.Get();
            return alive ? ResolveStartPosition(*alive) : here;
        },
        targets));
}

std::vector<Engine::Vector3> OnyraCardEffect::Debug_GetRandomTargets(bool showWarning)
{
    if (showWarning) CastLogger().LogWarning("Debug_GetRandomTargets");
    std::vector<ObjectAnimations*> characters;
    for (ObjectAnimations* found :
         Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<ObjectAnimations>())
        if (found->GetGameObject().ActiveInHierarchy()) characters.push_back(found);
    if (characters.empty()) {
        CastLogger().LogWarning("Debug_GetRandomTargets: no ObjectAnimations in the scene, no targets");
        return {};
    }
    // The result is used as an index, so the upper bound must be exclusive: three characters allow
    // 0, 1 or 2.
    const int picked = Engine::Random::Range(0, static_cast<int>(characters.size()));
    return {characters[static_cast<std::size_t>(picked)]->GetTransform().Position()};
}

void OnyraCardEffect::Read(OnyraCardEffect& effect, const Engine::ComponentSettings& settings)
{
    ReadRef(effect.totalPlayableDirector, settings, "totalPlayableDirector");
    ReadRef(effect.card, settings, "card");
    ReadRef(effect.stubCanvas, settings, "stubCanvas");
    ReadRef(effect.stubCanvasCamera, settings, "stubCanvasCamera");
    ReadRef(effect.uiPlayableDirector, settings, "uiPlayableDirector");
    ReadRef(effect.worldPlayableDirector, settings, "worldPlayableDirector");
    effect.speedFactor = settings.Float("speedFactor", effect.speedFactor);
    // RebuildTotalTimeline divides clip lengths by this factor, so zero, negative and non-finite
    // values are refused at load.
    if (!(std::isfinite(effect.speedFactor) && effect.speedFactor > 0.0f))
        settings.Fail("speedFactor", "the cast plays this many times faster: a positive number");
}

Engine::Component* OnyraCardEffect::CopyTo(Engine::GameObject& target) const
{
    // Only the authored fields are copied. The remembered parent, the borrowed canvas and the
    // ticked item belong to one instance, and the copy gets its own when it needs them.
    auto* copy = target.AddComponent<OnyraCardEffect>();
    copy->totalPlayableDirector = totalPlayableDirector;
    copy->card = card;
    copy->stubCanvas = stubCanvas;
    copy->stubCanvasCamera = stubCanvasCamera;
    copy->uiPlayableDirector = uiPlayableDirector;
    copy->worldPlayableDirector = worldPlayableDirector;
    copy->speedFactor = speedFactor;
    return copy;
}

void OnyraCardEffect::RemapReferences(const Engine::CloneMap& map)
{
    // CopyTo leaves the references as they were in the source; here they are passed through the
    // clone map, so that a copied effect can drive its own card and directors.
    totalPlayableDirector = map.Remap(totalPlayableDirector);
    card = map.Remap(card);
    stubCanvas = map.Remap(stubCanvas);
    stubCanvasCamera = map.Remap(stubCanvasCamera);
    uiPlayableDirector = map.Remap(uiPlayableDirector);
    worldPlayableDirector = map.Remap(worldPlayableDirector);
    oldCardParent = map.Remap(oldCardParent);
}

} // namespace Game::Playables
