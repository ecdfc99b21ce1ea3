/*
 * Shows a text message that pops at its target's position, then rises and fades. Display builds a
 * model around the view's reactive properties and starts a Flight on the caller's tick group. The
 * Flight scales the label, fades the group and advances the model, whose position reaches the
 * anchors through the subscriptions made in Start. Run awaits the end of the flight and hides the
 * view, unless the flight was replaced or stopped by the view itself.
 */
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Tween/Ease.h"
#include "Game/Subsystems/AnimeTickable/Anime.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

Logger& ViewLogger()
{
    static Logger& logger = Logger::Create("FlyingMessageView");
    return logger;
}

Engine::Vector3 Lerp(Engine::Vector3 from, Engine::Vector3 to, float p)
{
    return from + (to - from) * p;
}

// The whole flight as one item of the tick group, timed from its start: the label grows to ×1.2, comes back,
// then the group fades while the text rises. One item rather than a sequence of three, so no tick's remainder
// is lost between the steps and the flight lasts exactly its 0.8 s.
class Flight final : public AnimeTickable::Anime::IData {
public:
    Flight(Engine::Ref<Engine::Text> label, Engine::Ref<Engine::CanvasGroup> group,
           std::shared_ptr<FlyingMessageViewModel> model, Engine::Vector3 defaultScale)
        : label(std::move(label)), group(std::move(group)), model(std::move(model)), defaultScale(defaultScale)
    {
    }

    void Start() override
    {
        elapsed = 0.0f;
        // Growth begins at the label's present scale, not at defaultScale, so a label left
        // enlarged by a cancelled flight does not jump.
        if (Engine::Text* shown = label.Get()) startScale = shown->GetTransform().LocalScale();
    }

    bool Update(float deltaTime) override
    {
        elapsed += deltaTime;
        // Phase ends counted from the start of the flight: growing lasts one SCALE_DURATION,
        // settling a second one, and the rise takes MOVE_DURATION after that.
        constexpr float grow = FlyingMessageView::SCALE_DURATION;
        constexpr float settle = 2.0f * FlyingMessageView::SCALE_DURATION;
        constexpr float end = settle + FlyingMessageView::MOVE_DURATION;
        const Engine::Vector3 peak = defaultScale * FlyingMessageView::SCALE_FACTOR;
        if (elapsed <= grow) {
            SetScale(Lerp(startScale, peak, Engine::EvaluateEase(Engine::Ease::OutQuad, elapsed / grow)));
        } else if (elapsed <= settle) {
            SetScale(Lerp(peak, defaultScale, Engine::EvaluateEase(Engine::Ease::OutQuad, (elapsed - grow) / grow)));
        } else {
            // Set outright, because a long tick can step over the end of settling and leave the
            // scale short of its default.
            SetScale(defaultScale);
            // Clamped because the last tick may overshoot; at 1 the alpha is zero and the rise
            // complete.
            const float v = std::min((elapsed - settle) / FlyingMessageView::MOVE_DURATION, 1.0f);
            // At v = 0.5 OutQuad gives 0.75, so a quarter of DEFAULT_ALPHA is left, while InQuart
            // below gives 0.0625 of the full rise: the text fades early and climbs late.
            if (Engine::CanvasGroup* fading = group.Get())
                fading->SetAlpha(FlyingMessageView::DEFAULT_ALPHA *
                                 (1.0f - Engine::EvaluateEase(Engine::Ease::OutQuad, v)));
            // Computed from v and not added up per tick, so the height does not depend on the tick
            // rate.
            model->PassedDistance =
                model->Speed * FlyingMessageView::MOVE_DURATION * Engine::EvaluateEase(Engine::Ease::InQuart, v);
            // Asks for the target's position again, so the text follows a moving target during the
            // rise. The scaling phases do not refresh it.
            model->RefreshPosition();
        }
        return elapsed >= end;
    }

private:
    void SetScale(Engine::Vector3 scale)
    {
        if (Engine::Text* shown = label.Get()) shown->GetTransform().SetLocalScale(scale);
    }

    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::CanvasGroup> group;
    // Shared with the view: Hide drops the view's pointer, but a flight still being ticked keeps
    // its model.
    std::shared_ptr<FlyingMessageViewModel> model;
    Engine::Vector3 defaultScale;
    Engine::Vector3 startScale;
    float elapsed = 0.0f;
};

} // namespace

FlyingMessageViewModel::FlyingMessageViewModel(const void* target, TargetPositionFunction targetPosition,
                                               IsTargetAvailableFunction isTargetAvailable,
                                               std::shared_ptr<Engine::ReactiveProperty<std::string>> text,
                                               std::shared_ptr<Engine::ReactiveProperty<Engine::Vector2>> position,
                                               std::string rawText, float speed, Engine::Vector2 offset,
                                               float passedDistance)
    : Target(target), TargetPosition(std::move(targetPosition)), IsTargetAvailable(std::move(isTargetAvailable)),
      Text(std::move(text)), Position(std::move(position)), Speed(speed), Offset(offset), PassedDistance(passedDistance)
{
    // Both properties are written at once, so neither pointer may be null.
    Text->SetValue(std::move(rawText));
    RefreshPosition();
}

void FlyingMessageViewModel::RefreshPosition()
{
    // An empty function counts as an unavailable target. The position then keeps its last value,
    // and TargetPosition is not called.
    if (IsTargetAvailable && IsTargetAvailable() && TargetPosition) {
        // The rise adds to the offset: an offset of (0, 0.1) with 0.05 passed puts the text 0.15
        // above the target's position.
        Position->SetValue(TargetPosition() + Offset + Engine::Vector2(0.0f, PassedDistance));
    } else {
        ViewLogger().LogWarning(fmt::format("stop, {0}={1}", "isTargetAvailable", "False"));
    }
}

void FlyingMessageView::Awake()
{
    EnsureParts();
}

void FlyingMessageView::EnsureParts()
{
    // Runs from Awake and from Display, whichever comes first; references already found are kept.
    if (!canvasGroup) canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!rectTransform) rectTransform = GetComponent<Engine::RectTransform>();
}

void FlyingMessageView::Start()
{
    // The handler keeps its own copy of the label reference, so `text` must have been remapped to
    // the clone's label before this runs.
    textSubscription = textReactiveProperty->Subscribe([label = text](const std::string& value) {
        if (Engine::Text* shown = label.Get()) shown->SetText(value);
    });
    positionSubscription = positionReactiveProperty->Subscribe([rect = rectTransform](const Engine::Vector2& value) {
        if (Engine::RectTransform* placed = rect.Get()) {
            // The position is a fraction of the parent's rectangle: with both anchors on (0.5,
            // 0.5) and no offset, the text sits at its centre.
            placed->SetAnchorMin(value);
            placed->SetAnchorMax(value);
            placed->SetAnchoredPosition({});
        }
    });
}

void FlyingMessageView::Display(TickableManager::Group& tickableGroup, const void* target,
                                FlyingMessageViewModel::TargetPositionFunction targetPosition,
                                FlyingMessageViewModel::IsTargetAvailableFunction isTargetAvailable,
                                std::string message, float speed, Engine::Vector2 offset, const FlyingMessageSkin& skin)
{
    EnsureParts();
    // The flight of an earlier message would end this one early.
    StopAnimation();
    model = std::make_shared<FlyingMessageViewModel>(target, std::move(targetPosition), std::move(isTargetAvailable),
                                                     textReactiveProperty, positionReactiveProperty, std::move(message),
                                                     speed, offset, 0.0f);
    ApplySkin(skin);
    GetTransform().SetAsLastSibling();
    GetGameObject().SetActive(true);
    model->RefreshPosition();
    GetTransform().SetLocalScale(defaultScale);
    // A finished flight leaves the alpha at zero, so a reused view would stay invisible without
    // this.
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(DEFAULT_ALPHA);
    flight = std::make_unique<Engine::CancellationTokenSource>();
    player = AnimeTickable::Anime::CreatePlayer(std::make_shared<Flight>(text, canvasGroup, model, defaultScale),
                                                flight->Token());
    // Started after `player` is assigned, since Run recognises its own flight by that pointer.
    Run(Engine::Ref<FlyingMessageView>(this), player,
        player->Play(tickableGroup, TickableManager::Group::Priority::Normal))
        .Forget();
}

// Takes a Ref instead of `this`, because the view may be destroyed while the flight is awaited.
Engine::Task<> FlyingMessageView::Run(Engine::Ref<FlyingMessageView> self,
                                      std::shared_ptr<AnimeTickable::IPlayer> player, Engine::Awaitable<bool> playing)
{
    co_await std::move(playing);
    // Finished or stopped: the view hides, unless a newer flight has taken it over.
    FlyingMessageView* view = self.Get();
    // After StopAnimation the view's player is null or a newer one, so the cancelled run cannot
    // hide the message that replaced it.
    if (view && view->player == player) view->Hide();
}

void FlyingMessageView::StopAnimation()
{
    // The members are cleared before Cancel, which may resume Run at once; Run must not find its
    // own player still in place.
    auto stopping = std::move(flight);
    player.reset();
    if (stopping) stopping->Cancel();
}

void FlyingMessageView::ApplySkin(const FlyingMessageSkin& skin)
{
    Engine::Text* label = text.Get();
    if (!label) return;
    label->SetFontStyle(skin.FontStyle());
    label->SetFontSize(static_cast<float>(skin.FontSize()));
    label->SetEnableVertexGradient(skin.UseColorGradient());
    label->SetColor(skin.Color());
    // A gradient from an earlier skin may stay set on the label; the flag above decides whether it
    // is used.
    if (skin.UseColorGradient()) label->SetGradient(skin.ColorGradient());
    label->SetFontMaterial(skin.Material());
}

void FlyingMessageView::Hide()
{
    model.reset();
    StopAnimation();
    // Deactivated last, so handlers of `disabled` find no flight running.
    GetGameObject().SetActive(false);
}

void FlyingMessageView::OnDisable()
{
    disabled.Raise(*this);
}

void FlyingMessageView::OnDestroy()
{
    StopAnimation();
}

// Copies the setup, not the running message: model, player and flight stay behind, and the copy
// finds its own canvas group and rect transform in EnsureParts.
Engine::Component* FlyingMessageView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<FlyingMessageView>();
    copy->text = text;
    copy->defaultScale = defaultScale;
    return copy;
}

void FlyingMessageView::RemapReferences(const Engine::CloneMap& map)
{
    // Until this runs, the copy still refers to the source's label.
    text = map.Remap(text);
}

Engine::Component* FlyingMessagesCanvas::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<FlyingMessagesCanvas>();
    // Still the source's canvas; RemapReferences replaces it through the clone map.
    copy->canvas = canvas;
    return copy;
}

void FlyingMessagesCanvas::RemapReferences(const Engine::CloneMap& map)
{
    canvas = map.Remap(canvas);
}

} // namespace Game
