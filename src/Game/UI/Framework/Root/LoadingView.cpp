/*
 * Delays the waiting indicator with a cancellable task. Enabling hides the content and starts the
 * wait, the end of the wait shows the content, and disabling cancels it. Forced hiding works
 * through scale instead of the active flag, so the two do not disturb each other.
 */
#include "Game/UI/Framework/Root/LoadingView.h"

#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Tasks/FrameDelay.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"

namespace Game {

void LoadingView::SetIsForceHide(bool value)
{
    isForceHide = value;
    if (auto* content = container.Get()) {
        const float scale = value ? 0.0f : 1.0f;
        content->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

void LoadingView::RefreshText(std::optional<std::string> postfix)
{
    wasRefreshText = true;
    if (auto* label = text.Get())
        label->SetTextFixed(Translator::Singleton().Translate("waiting") + postfix.value_or(std::string()));
}

void LoadingView::OnEnable()
{
    // A text set earlier, perhaps with a postfix, survives re-enabling; the plain one is filled in
    // just when none was set.
    if (!wasRefreshText) RefreshText(std::nullopt);
    if (auto* content = container.Get()) content->SetActive(false);
    // An earlier wait is cancelled before its source is replaced, or it could show the content too
    // soon.
    StopLateDisplay();
    lateDisplay.emplace();
    DisplayLater(Engine::Ref<LoadingView>(this), displayContentDelay, lateDisplay->Token()).Forget();
}

void LoadingView::OnDisable()
{
    StopLateDisplay();
}

void LoadingView::StopLateDisplay()
{
    if (lateDisplay) lateDisplay->Cancel();
    lateDisplay.reset();
}

Engine::Task<void> LoadingView::DisplayLater(Engine::Ref<LoadingView> view, double delay,
                                             Engine::CancellationToken token)
{
    try {
        co_await Engine::DelayFrameTime(delay, token);
    } catch (const Engine::OperationCanceledException&) {
        // Cancellation is the normal end of a short wait, so it finishes quietly with the content
        // still hidden.
        co_return;
    }
    // The view may have been destroyed during the wait, so it is looked up again before use.
    if (auto* alive = view.Get()) {
        if (auto* content = alive->container.Get()) content->SetActive(true);
    }
}

Engine::Component* LoadingView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<LoadingView>();
    copy->Bind(container, text, displayContentDelay);
    return copy;
}

void LoadingView::RemapReferences(const Engine::CloneMap& map)
{
    container = map.Remap(container);
    text = map.Remap(text);
}

} // namespace Game
