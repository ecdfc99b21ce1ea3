#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Widgets/Common/GroupTween.h"
#include "Game/UIBase/GlobalBlockingUI/IGlobalBlockingUI.h"

namespace Game::Widgets {

// The full-screen curtain over a change of screen: it fades in, keeps a strip of digits running while it is
// up, blocks input while its object is enabled (unless the loading screen is up, which blocks on its own), and
// fades out. An awaited `Display(true)` ends with the screen covered; a `Display` asked during the fade-in (a
// `Hide` during the fade-out) waits for that fade. An opposite request cancels a running fade, whose task then
// ends without its later steps.
class ChangeScreenUI final : public Engine::Component {
public:
    enum class StateAnim { None = 0, Displaying = 1, Displayed = 2, Hided = 3, Hiding = 4 };
    static constexpr float digitsFrom = -540.0f;
    static constexpr float digitsTo = 540.0f;

    Engine::Ref<Engine::CanvasGroup> view;
    float displayTime = 0.5f;
    float hideTime = 1.0f;
    Engine::Ref<Engine::Image> digits;
    float digitsVelocity = 100.0f;
    // The loading screen's object: while it is active the curtain leaves input alone.
    Engine::Ref<Engine::GameObject> loadingScreen;

    Engine::Task<> Display(bool withAnim);
    Engine::Task<> Hide(bool withAnim);
    void TryLockScreen();
    bool IsActive() const;
    StateAnim State() const { return state; }
    bool IsLocked() const { return locked; }

protected:
    void OnEnable() override { TryLockScreen(); }
    void OnDisable() override { Unlock(); }
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    struct Fade {
        bool finished = false;
        bool cancelled = false;
    };
    class Key;

    static Engine::Task<> Run(Engine::Ref<ChangeScreenUI> self, bool show, bool withAnim);
    // The fade's record, or null when it ended at once.
    std::shared_ptr<Fade> ChangeAlpha(float fromAlpha, float toAlpha, float time);
    // Whether the fade ran to its end (false when the opposite request or the end of the frame loop stopped it).
    static Engine::Task<bool> WaitFade(const Fade* fade);
    void StartDigits();
    void StopDigits() { disposableDigits.reset(); }
    void SetAlpha(float alpha);
    void Unlock();
    IGlobalBlockingUI* Blocker() const;

    StateAnim state = StateAnim::None;
    std::unique_ptr<GroupTween> disposable;
    std::shared_ptr<Fade> currentFade;
    std::unique_ptr<GroupTween> disposableDigits;
    std::shared_ptr<Key> blockingKey;
    bool locked = false;
};

class ChangeScreenUISingleton final : public ComponentMonoSingleton<ChangeScreenUISingleton, ChangeScreenUI> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<ChangeScreenUISingleton>();
    }
};

} // namespace Game::Widgets
