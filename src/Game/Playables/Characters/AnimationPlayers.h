#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Timeline/Director.h"
#include "Game/Playables/Characters/AnimationData.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"
#include "Game/Utils/Logger.h"

namespace Engine {
class Animator;
class Transform;
} // namespace Engine

namespace Game::Playables {

class AnimationPlayerArgs;

// One animation of a character, played by a director that a tick group drives, so that it follows the group's
// time scale and pause and its own.
class IAnimationPlayer {
public:
    using StoppedEvent = Engine::Event<IAnimationPlayer&, const StopedEventArgs&>;

    virtual ~IAnimationPlayer() = default;
    virtual const std::string& AnimationName() const = 0;
    // From the play request until it stops or completes.
    virtual bool IsPlayed() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool value) = 0;
    virtual bool IsStopped() const = 0;
    virtual bool IsCompleted() const = 0;
    // Plays with the run arguments of this play (kinds that take none ignore them).
    virtual void Play(std::shared_ptr<const AnimationPlayerArgs> args) = 0;
    virtual void Play() = 0;
    // Raises `Stopped` (not completed) in every state.
    virtual void Stop() = 0;
    // The director of the running animation, a handle other code hands on; null once it is gone.
    virtual Engine::Director* TickableObject() const = 0;
    // The scheduler's item that ticks the running pass, for whoever must move it to another group for a while.
    virtual DirectorTickableItem& TickableItem() = 0;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float value) = 0;
    virtual Engine::PlayState PlayableDirectorState() const = 0;
    virtual AnimationWrapMode PlayableDirectorExtrapolationMode() const = 0;
    virtual void SetPlayableDirectorExtrapolationMode(AnimationWrapMode value) = 0;
    // For owners releasing the player: a warning for each event that still has handlers (`Stopped` on request).
    virtual void CheckOnEmptyForEvents(std::string_view objectName, bool stopped) const = 0;
    // Seconds.
    virtual double Duration() const = 0;
    [[nodiscard]] virtual Engine::Subscription SubscribePaused(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Engine::Subscription SubscribePlayed(std::function<void()> handler) = 0;
    // The sender is the player; `Completed` tells a play that reached its end from an interrupted one.
    virtual StoppedEvent& Stopped() = 0;
    // Lets go of what the last play was given.
    virtual void Clear() = 0;
};

// The part every single-director player shares: the tickable item over the director and the events.
class AnimationPlayerBase : public IAnimationPlayer {
public:
    AnimationPlayerBase(const Engine::Ref<Engine::Director>& director, int tickableGroupId,
                        const Engine::Ref<Engine::Component>& relatedAnimator, const std::string& animationName);
    AnimationPlayerBase(const AnimationPlayerBase&) = delete;
    AnimationPlayerBase& operator=(const AnimationPlayerBase&) = delete;

    bool IsPlayed() const override { return tickableItem.IsPlayed(); }
    bool IsPaused() const override { return tickableItem.IsPaused(); }
    void SetIsPaused(bool value) override { tickableItem.SetIsPaused(value); }
    bool IsStopped() const override { return tickableItem.IsStoped(); }
    bool IsCompleted() const override { return tickableItem.IsCompleted(); }
    void Play(std::shared_ptr<const AnimationPlayerArgs> args) override;
    void Play() override { tickableItem.Play(tickableGroupId); }
    void Stop() override { tickableItem.Stop(); }
    Engine::Director* TickableObject() const override { return tickableItem.PlayableDirector(); }
    DirectorTickableItem& TickableItem() override { return tickableItem; }
    float TimeScale() const override { return tickableItem.TimeScale(); }
    void SetTimeScale(float value) override { tickableItem.SetTimeScale(value); }
    Engine::PlayState PlayableDirectorState() const override;
    AnimationWrapMode PlayableDirectorExtrapolationMode() const override;
    void SetPlayableDirectorExtrapolationMode(AnimationWrapMode value) override;
    void CheckOnEmptyForEvents(std::string_view objectName, bool stopped) const override;
    double Duration() const override;
    Engine::Subscription SubscribePaused(std::function<void()> handler) override;
    Engine::Subscription SubscribePlayed(std::function<void()> handler) override;
    StoppedEvent& Stopped() override { return stoppedEvent; }

    Engine::Director* PlayableDirector() const { return tickableItem.PlayableDirector(); }
    int TickableGroupId() const { return tickableGroupId; }
    // "<" + the player's kind + ":" + the animation name + ">".
    std::string ToString() const;

protected:
    virtual void PrepareToPlay(std::shared_ptr<const AnimationPlayerArgs> args) { (void)args; }
    virtual Engine::Component* RelatedAnimator() const = 0;
    virtual const char* KindName() const = 0;
    static Logger& Log();

private:
    DirectorTickableItem tickableItem;
    int tickableGroupId;
    StoppedEvent stoppedEvent;
    Engine::Subscription itemStopped;
};

// The player over an animation's data.
template <class TAnimationData>
class AbstractAnimationPlayer : public AnimationPlayerBase {
public:
    AbstractAnimationPlayer(TAnimationData animationData, const Engine::Ref<Engine::Director>& director,
                            int tickableGroupId, const Engine::Ref<Engine::Component>& relatedAnimator)
        : AnimationPlayerBase(director, tickableGroupId, relatedAnimator, animationData.Name()),
          animationData(std::move(animationData))
    {
    }

    const std::string& AnimationName() const override { return animationData.Name(); }
    const TAnimationData& AnimationData() const { return animationData; }

private:
    const TAnimationData animationData;
};

// Plays a timeline the character template carries ready-made; its clips read the run arguments of each play.
class ComplexAnimationPlayer final : public AbstractAnimationPlayer<ComplexAnimationData> {
public:
    ComplexAnimationPlayer(ComplexAnimationData animationData, const Engine::Ref<Engine::Director>& director,
                           int tickableGroupId);
    // Known by its director object's name and ending as its director's wrap mode says.
    ComplexAnimationPlayer(Engine::Director& director, int tickableGroupId);

    void Clear() override;

protected:
    void PrepareToPlay(std::shared_ptr<const AnimationPlayerArgs> args) override;
    Engine::Component* RelatedAnimator() const override { return nullptr; }
    const char* KindName() const override { return "ComplexAnimationPlayer"; }
};

// Plays one authored clip on the character's animator, through a timeline of one animation track built once.
class SimpleAnimationPlayer final : public AbstractAnimationPlayer<SimpleAnimationData> {
public:
    class LoopedPlayer;

    static constexpr double EaseInDuration = 0.2;

    // A looping clip gets a looped player (an entry pass, then the loop); any other a simple one.
    static std::unique_ptr<IAnimationPlayer> Create(Engine::Transform& animationsContainer,
                                                    const SimpleAnimationData& animationData, int tickableGroupId,
                                                    Engine::Animator* sharedAnimator);

    // A missing animator fails with an argument-null error naming "sharedAnimator", before anything is made.
    SimpleAnimationPlayer(Engine::Transform& animationsContainer, const SimpleAnimationData& animationData,
                          int tickableGroupId, Engine::Animator* sharedAnimator);

    // A director on a new object named after the animation, under the container.
    static Engine::Director& CreatePlayableDirector(Engine::Transform& animationsContainer,
                                                    const SimpleAnimationData& animationData,
                                                    Engine::Animator& sharedAnimator);
    static void PreparePlayableDirector(Engine::Director& director, const SimpleAnimationData& animationData,
                                        Engine::Animator& animator);

    // kept-empty: SimpleAnimationPlayer::Clear a simple clip takes no run arguments, so there is nothing to let go.
    void Clear() override {}

protected:
    Engine::Component* RelatedAnimator() const override;
    const char* KindName() const override { return "SimpleAnimationPlayer"; }

private:
    Engine::Ref<Engine::Animator> sharedAnimator;
};

// A looping clip: its entry pass ("<name>_start", blended in) once, then the clip looping. It reports `Played`
// once, at the entry pass, and `Stopped` when stopped in either pass (or when the loop was made to end).
class SimpleAnimationPlayer::LoopedPlayer final : public IAnimationPlayer {
public:
    LoopedPlayer(Engine::Transform& animationsContainer, const SimpleAnimationData& animationData, int tickableGroupId,
                 Engine::Animator* sharedAnimator);

    const std::string& AnimationName() const override { return loopAnimationPlayer->AnimationName(); }
    bool IsPlayed() const override { return currentAnimationPlayer->IsPlayed(); }
    bool IsPaused() const override { return currentAnimationPlayer->IsPaused(); }
    void SetIsPaused(bool value) override { currentAnimationPlayer->SetIsPaused(value); }
    bool IsStopped() const override { return currentAnimationPlayer->IsStopped(); }
    bool IsCompleted() const override { return currentAnimationPlayer->IsCompleted(); }
    // The arguments mean nothing to a simple clip.
    void Play(std::shared_ptr<const AnimationPlayerArgs>) override { Play(); }
    void Play() override;
    void Stop() override { currentAnimationPlayer->Stop(); }
    Engine::Director* TickableObject() const override { return currentAnimationPlayer->TickableObject(); }
    DirectorTickableItem& TickableItem() override { return currentAnimationPlayer->TickableItem(); }
    float TimeScale() const override { return startAnimationPlayer->TimeScale(); }
    void SetTimeScale(float value) override;
    Engine::PlayState PlayableDirectorState() const override { return currentAnimationPlayer->PlayableDirectorState(); }
    AnimationWrapMode PlayableDirectorExtrapolationMode() const override
    {
        return loopAnimationPlayer->PlayableDirectorExtrapolationMode();
    }
    void SetPlayableDirectorExtrapolationMode(AnimationWrapMode value) override
    {
        loopAnimationPlayer->SetPlayableDirectorExtrapolationMode(value);
    }
    void CheckOnEmptyForEvents(std::string_view objectName, bool stopped) const override;
    double Duration() const override { return loopAnimationPlayer->Duration(); }
    Engine::Subscription SubscribePaused(std::function<void()> handler) override;
    Engine::Subscription SubscribePlayed(std::function<void()> handler) override;
    StoppedEvent& Stopped() override { return stoppedEvent; }
    // kept-empty: SimpleAnimationPlayer::LoopedPlayer::Clear a simple clip takes no run arguments.
    void Clear() override {}

    const SimpleAnimationPlayer& StartPlayer() const { return *startAnimationPlayer; }
    const SimpleAnimationPlayer& LoopPlayer() const { return *loopAnimationPlayer; }
    const SimpleAnimationPlayer& CurrentPlayer() const { return *currentAnimationPlayer; }

private:
    void OnStartAnimationStopped(const StopedEventArgs& e);
    void OnLoopAnimationStopped(const StopedEventArgs& e);

    std::unique_ptr<SimpleAnimationPlayer> startAnimationPlayer;
    std::unique_ptr<SimpleAnimationPlayer> loopAnimationPlayer;
    SimpleAnimationPlayer* currentAnimationPlayer = nullptr;
    StoppedEvent stoppedEvent;
    Engine::Subscription startStopped;
    Engine::Subscription loopStopped;
};

} // namespace Game::Playables
