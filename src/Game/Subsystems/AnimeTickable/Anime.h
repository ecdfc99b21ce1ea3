#pragma once

#include <coroutine>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Tasks/Awaitable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Game/Subsystems/AnimeTickable/Interfaces.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Utils/Exceptions.h"

namespace Game::AnimeTickable {

// Data items (an animator with its translator, waits, sequences and parallels), the player that runs one on
// a tick group, and their factories.
class Anime {
public:
    // One animation step by step: `Start`, then `Update` with each delta in seconds until it reports done.
    class IData {
    public:
        virtual ~IData() = default;
        virtual void Start() = 0;
        virtual bool Update(float deltaTime) = 0;
    };

    class IContainer : public IData {
    public:
        virtual void Add(std::shared_ptr<IData> data) = 0;
    };

    template <class T>
    class Data;
    template <class T>
    class DataWithStartValue;
    class Sequence;
    class Parallel;
    class IntervalData;
    class AnimeTickableItem2;

    static std::shared_ptr<IData> CreateInterval(float duration);
    // `data` followed by every item of `datas`.
    static std::shared_ptr<IContainer> CreateSequence(std::shared_ptr<IData> data,
                                                      std::vector<std::shared_ptr<IData>> datas = {});
    static std::shared_ptr<IContainer> CreateParallel(std::shared_ptr<IData> data,
                                                      std::vector<std::shared_ptr<IData>> datas = {});
    template <class T>
    static std::shared_ptr<Data<T>> CreateData(std::shared_ptr<IAnimator<T>> animator,
                                               std::shared_ptr<ITranslator<T>> translator)
    {
        return std::make_shared<Data<T>>(std::move(animator), std::move(translator));
    }
    template <class T>
    static std::shared_ptr<DataWithStartValue<T>>
    CreateDataWithStartValue(std::shared_ptr<IAnimatorWithStartValue<T>> animator,
                             std::shared_ptr<IValueTranslator<T>> translator)
    {
        return std::make_shared<DataWithStartValue<T>>(std::move(animator), std::move(translator));
    }

    // A player for the data item. The caller keeps it: a player destroyed while it runs leaves its group.
    static std::shared_ptr<IPlayer> CreatePlayer(std::shared_ptr<IData> animation,
                                                 Engine::CancellationToken cancellationToken = {});
    // A player for a new data item of the animator and the translator (the value type is the animator's).
    template <class Animator, class Translator>
    static std::shared_ptr<IPlayer> CreatePlayer(std::shared_ptr<Animator> animator,
                                                 std::shared_ptr<Translator> translator,
                                                 Engine::CancellationToken cancellationToken = {})
    {
        using T = typename Animator::ValueType;
        return CreatePlayer(CreateData<T>(std::move(animator), std::move(translator)), std::move(cancellationToken));
    }
};

// An animator with its translator; every start begins again from time 0.
template <class T>
class Anime::Data final : public Anime::IData {
public:
    Data(std::shared_ptr<IAnimator<T>> animator, std::shared_ptr<ITranslator<T>> translator)
        : animator(std::move(animator)), translator(std::move(translator))
    {
        if (!this->animator) throw ArgumentNullException("animator");
        if (!this->translator) throw ArgumentNullException("translator");
    }

    void Start() override
    {
        animator->Start();
        elapsedTime = 0;
    }
    bool Update(float deltaTime) override
    {
        elapsedTime += deltaTime;
        auto [value, done] = animator->Update(elapsedTime);
        translator->Update(value);
        return done;
    }
    float ElapsedTime() const { return elapsedTime; }

private:
    std::shared_ptr<IAnimator<T>> animator;
    std::shared_ptr<ITranslator<T>> translator;
    float elapsedTime = 0;
};

// An animator that starts from the target's present value. A start begins again from time 0 too, so a
// replayed item runs its whole course again rather than ending at once.
template <class T>
class Anime::DataWithStartValue final : public Anime::IData {
public:
    DataWithStartValue(std::shared_ptr<IAnimatorWithStartValue<T>> animator,
                       std::shared_ptr<IValueTranslator<T>> translator)
        : animator(std::move(animator)), translator(std::move(translator))
    {
        if (!this->animator) throw ArgumentNullException("animator");
        if (!this->translator) throw ArgumentNullException("translator");
    }

    void Start() override
    {
        animator->Start(translator->Current());
        elapsedTime = 0;
    }
    bool Update(float deltaTime) override
    {
        elapsedTime += deltaTime;
        auto [value, done] = animator->Update(elapsedTime);
        translator->Update(value);
        return done;
    }
    float ElapsedTime() const { return elapsedTime; }

private:
    std::shared_ptr<IAnimatorWithStartValue<T>> animator;
    std::shared_ptr<IValueTranslator<T>> translator;
    float elapsedTime = 0;
};

// Its items one after another. The time left over in the tick that ends an item is not carried over: the
// next item gets its first delta on the following tick. Once through, it keeps reporting done.
class Anime::Sequence final : public Anime::IContainer {
public:
    explicit Sequence(std::vector<std::shared_ptr<IData>> sequence);

    void Add(std::shared_ptr<IData> data) override;
    void Start() override;
    bool Update(float deltaTime) override;
    int Index() const { return index; }

private:
    int index = 0;
    std::vector<std::shared_ptr<IData>> sequence;
};

// Its items side by side: every update goes to every item, done ones too, and the parallel is done when
// they all report done in the same update.
class Anime::Parallel final : public Anime::IContainer {
public:
    explicit Parallel(std::vector<std::shared_ptr<IData>> list);

    void Add(std::shared_ptr<IData> data) override;
    void Start() override;
    bool Update(float deltaTime) override;

private:
    std::vector<std::shared_ptr<IData>> list;
};

// A wait of `duration` seconds (0 or more).
class Anime::IntervalData final : public Anime::IData {
public:
    explicit IntervalData(float duration);

    void Start() override { elapsedTime = 0; }
    bool Update(float deltaTime) override
    {
        elapsedTime += deltaTime;
        return elapsedTime >= duration;
    }

private:
    float elapsedTime = 0;
    float duration;
};

// Runs one data item as an item of a tick group, awaitable with a boolean result. The group starts it at the
// end of its next tick (which starts the data item) and updates it from the tick after with the group's
// delta times the player's scale. Done: it leaves the group with true and resumes the awaiting code inside
// that tick. `Stop` or the token's cancellation: false at once, inside that call. Reading the result puts
// it back to pending; a detached player can be played again, and it stops on its token on every run.
// Made only by `Anime::CreatePlayer` (it hands itself out to waiters).
class Anime::AnimeTickableItem2 final : public TickableManager::Tickables::Item,
                                        public IPlayer,
                                        public Engine::IAwaiter<bool>,
                                        public std::enable_shared_from_this<AnimeTickableItem2> {
public:
    enum class Status : int { Pending = 0, Succeeded = 1, Faulted = 2, Canceled = 3 };

    AnimeTickableItem2(std::shared_ptr<IData> animation, Engine::CancellationToken cancellationToken);

    // A player already in a group is refused ("Try to play alredy started anime") and nothing changes. With
    // its token already cancelled the player does not run: the result is false at once.
    Engine::Awaitable<bool>
    Play(TickableManager::Group& tickableGroup,
         TickableManager::Group::Priority priority = TickableManager::Group::Priority::Normal) override;
    Engine::Awaitable<bool> Wait() override;
    // Ends a pending player with false; asserts that it is pending.
    void Stop() override;

    float TimeScale() const override { return Item::TimeScale(); }
    void SetTimeScale(float value) override { Item::SetTimeScale(value); }
    bool IsPaused() const override { return Item::IsPaused(); }
    void SetIsPaused(bool value) override { Item::SetIsPaused(value); }

    void Start() override;
    void Tick(float deltaTime) override;
    TickableManager::Group::Priority Priority() const override { return priority; }
    std::string DebugInfo() const override { return {}; }

    bool IsCompleted() const override { return status != Status::Pending; }
    void OnCompleted(std::coroutine_handle<> handle) override { continuation = handle; }
    bool GetResult() override;
    Status GetStatus() const { return status; }
    // A run its token can still stop keeps its waiter (it ends with false when the token is cancelled).
    std::coroutine_handle<> TakeStrandedWaiter() override;

private:
    void RegisterCancellation();
    void OnCancelled();
    void Finish(bool value);
    void TryInvokeContinuation();

    std::coroutine_handle<> continuation;
    Status status = Status::Pending;
    bool result = false;
    Engine::CancellationToken cancellationToken;
    Engine::CancellationTokenRegistration cancellationTokenRegistration;
    bool registered = false;
    std::shared_ptr<IData> animation;
    TickableManager::Group::Priority priority = TickableManager::Group::Priority::Normal;
};

} // namespace Game::AnimeTickable
