/*
 * Runs the curtain's fades as coroutines over a small state machine, with tweens on the UI tick
 * group driving the alpha and the digits. Each timed fade has a shared record that its tween marks
 * finished and a newer request marks cancelled; the waiting coroutine reads it to decide whether
 * to go on. Input blocking follows the object's enabling and disabling, so a fade locks and
 * unlocks input only through SetActive.
 */
#include "Game/UI/Widgets/Curtain/ChangeScreenUI.h"

#include <cmath>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Net/Server/GameServer.h"

namespace Game::Widgets {

// Its identity is what counts: the same key object is passed to Activate and Deactivate.
class ChangeScreenUI::Key final : public IBlockingKeyOwner {
public:
    std::string ToString() const override { return "ChangeScreenUI"; }
};

bool ChangeScreenUI::IsActive() const
{
    return GetGameObject().ActiveSelf();
}

Engine::Task<> ChangeScreenUI::Display(bool withAnim)
{
    return Run(Engine::Ref<ChangeScreenUI>(this), true, withAnim);
}

Engine::Task<> ChangeScreenUI::Hide(bool withAnim)
{
    return Run(Engine::Ref<ChangeScreenUI>(this), false, withAnim);
}

// Static and given a Ref, because the coroutine can outlive the component; the raw pointer is
// fetched again after the fade.
Engine::Task<> ChangeScreenUI::Run(Engine::Ref<ChangeScreenUI> self, bool show, bool withAnim)
{
    ChangeScreenUI* curtain = self.Get();
    if (!curtain) co_return;
    const StateAnim going = show ? StateAnim::Displaying : StateAnim::Hiding;
    const StateAnim reached = show ? StateAnim::Displayed : StateAnim::Hided;
    if (curtain->state == reached) co_return;
    if (curtain->state == going) {
        // Callers rely on the end of the fade under way (a covered screen after Display).
        const std::shared_ptr<Fade> running = curtain->currentFade;
        if (running) co_await WaitFade(running.get());
        co_return;
    }
    // Set before the first wait, so a request arriving during the fade sees which way the curtain
    // is going.
    curtain->state = going;
    if (show) {
        // Activated before the fade starts, so OnEnable blocks input from its beginning and not
        // only once the screen is covered.
        curtain->GetGameObject().SetActive(true);
        curtain->StartDigits();
    }
    const float target = show ? 1.0f : 0.0f;
    std::shared_ptr<Fade> fade;
    if (withAnim) {
        // Showing runs from 0 to 1 and hiding from 1 to 0, whatever alpha a cancelled fade had
        // reached.
        fade = curtain->ChangeAlpha(1.0f - target, target, show ? curtain->displayTime : curtain->hideTime);
    } else {
        curtain->ChangeAlpha(target, target, 0.0f);
    }
    if (fade) {
        // A fade cancelled by the opposite request ends here, without the steps that would undo that request.
        const bool ended = co_await WaitFade(fade.get());
        if (!ended) co_return;
        curtain = self.Get();
        if (!curtain) co_return;
    }
    curtain->state = reached;
    if (!show) {
        // Only after the fade has ended, since this is also what releases the input block through
        // OnDisable.
        curtain->GetGameObject().SetActive(false);
        curtain->StopDigits();
    }
}

// The old tween is dropped before its record is marked cancelled, so it can write no more alpha. A
// coroutine still waiting on that record holds its own share and can read the mark after
// currentFade is reset.
std::shared_ptr<ChangeScreenUI::Fade> ChangeScreenUI::ChangeAlpha(float fromAlpha, float toAlpha, float time)
{
    SetAlpha(fromAlpha);
    disposable.reset();
    if (currentFade) currentFade->cancelled = true;
    currentFade.reset();
    // Written as a negation so that NaN also ends at once, along with zero and negative times.
    if (!(time > 0.0f)) {
        SetAlpha(toAlpha);
        return nullptr;
    }
    auto fade = std::make_shared<Fade>();
    currentFade = fade;
    Engine::Ref<Engine::CanvasGroup> group = view;
    // Speed is distance over time: a full fade in 0.5 seconds runs at 2 alpha units per second.
    disposable = GroupTween::Start(
        GlobalTickableGroupIds::UI, fromAlpha, toAlpha, std::fabs(toAlpha - fromAlpha) / time,
        [group](float alpha) {
            if (Engine::CanvasGroup* alive = group.Get()) alive->SetAlpha(alpha);
        },
        [fade] { fade->finished = true; });
    return fade;
}

Engine::Task<bool> ChangeScreenUI::WaitFade(const Fade* fade)
{
    // The awaiting routine holds the fade for as long as it waits; the check only reads it.
    try {
        co_await Engine::WaitUntil([fade] { return fade->finished || fade->cancelled; });
    } catch (const Engine::OperationCanceledException&) {
        // The frame loop is ending: nobody is left to uncover the screen for.
        co_return false;
    }
    co_return !fade->cancelled;
}

void ChangeScreenUI::SetAlpha(float alpha)
{
    if (Engine::CanvasGroup* group = view.Get()) group->SetAlpha(alpha);
}

// Without a strip or its rectangle the curtain simply runs with no digits. With the default
// velocity of 100, the 1080 units of one lap take 10.8 seconds.
void ChangeScreenUI::StartDigits()
{
    disposableDigits.reset();
    Engine::Image* strip = digits.Get();
    auto* rect = strip ? strip->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetAnchoredPosition({digitsFrom, rect->AnchoredPosition().y});
    Engine::Ref<Engine::RectTransform> moved(rect);
    disposableDigits = GroupTween::Start(
        GlobalTickableGroupIds::UI, digitsFrom, digitsTo, digitsVelocity,
        [moved](float x) {
            if (Engine::RectTransform* alive = moved.Get())
                alive->SetAnchoredPosition({x, alive->AnchoredPosition().y});
        },
        {}, true);
}

IGlobalBlockingUI* ChangeScreenUI::Blocker() const
{
    return &GameServer::Singleton().GlobalBlockingUI();
}

// Releases its own lock first, so repeated calls never stack activations, and a call made while
// the loading screen is active leaves the curtain unlocked.
void ChangeScreenUI::TryLockScreen()
{
    Unlock();
    if (Engine::GameObject* loading = loadingScreen.Get(); loading && loading->ActiveSelf()) return;
    if (!blockingKey) blockingKey = std::make_shared<Key>();
    Blocker()->Activate(BlockingKeyObject(blockingKey));
    locked = true;
}

// The flag pairs each Deactivate with an earlier Activate; with nothing locked, the game server is
// not touched.
void ChangeScreenUI::Unlock()
{
    if (!locked) return;
    locked = false;
    Blocker()->Deactivate(BlockingKeyObject(blockingKey));
}

void ChangeScreenUI::OnDestroy()
{
    // With its tween gone the fade could never finish, so the mark is what lets a waiting
    // coroutine end.
    if (currentFade) currentFade->cancelled = true;
    disposable.reset();
    disposableDigits.reset();
}

// Only the settings are copied; the state, running fades, key and lock start fresh in the copy.
Engine::Component* ChangeScreenUI::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ChangeScreenUI>();
    copy->view = view;
    copy->displayTime = displayTime;
    copy->hideTime = hideTime;
    copy->digits = digits;
    copy->digitsVelocity = digitsVelocity;
    copy->loadingScreen = loadingScreen;
    return copy;
}

// The copied references still name the original's objects until the clone map translates them.
void ChangeScreenUI::RemapReferences(const Engine::CloneMap& map)
{
    view = map.Remap(view);
    digits = map.Remap(digits);
    loadingScreen = map.Remap(loadingScreen);
}

} // namespace Game::Widgets
