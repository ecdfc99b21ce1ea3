#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Reactive/Unit.h"
#include "game_proto.user_alert.pb.h"

namespace Game {

class Booster;
class UserEvents;

// An amount before and after a change.
class AmountChangedEventArgs {
public:
    AmountChangedEventArgs(int newAmount, int prevAmount) : NewAmount(newAmount), PrevAmount(prevAmount) {}
    int NewAmount;
    int PrevAmount;
    // A plain difference: negative for a spend, 0 for an equal amount.
    int DeltaAmount() const { return NewAmount - PrevAmount; }
};

class ResourceChangedEventArgs final : public AmountChangedEventArgs {
public:
    ResourceChangedEventArgs(int newAmount, int prevAmount, std::string kind)
        : AmountChangedEventArgs(newAmount, prevAmount), Kind(std::move(kind))
    {
    }
    std::string Kind;
};

enum class SomeActionType : int { Unset = 0, Add = 1, ChangeCards = 2, Replace = 3, Remove = 4 };

// Which pet or card changed, and how.
struct SomeEventArgs {
    std::string Kind;
    SomeActionType ActionType = SomeActionType::Unset;
    friend bool operator==(const SomeEventArgs&, const SomeEventArgs&) = default;
};

struct SpendResourceFailedEventArgs {
    std::string Kind;
    // What the player owns; 0 when the resource is absent.
    int UserCount = 0;
    int RequiredCount = 0;
    int NotEnoughCount() const { return RequiredCount - UserCount; }
};

struct BoosterEventArgs {
    std::shared_ptr<Game::Booster> Booster;
};

struct QuestItemsEventArgs {
    std::map<std::string, int> Items;
};

struct AddQuestItemEventArgs {
    std::string Kind;
    int Count = 0;
};

// The discrete changes of one player model. Streams are public subjects named after the stream with the
// ending `Subject`, on which the model's operations (and the cards, for card counts) announce; subscribers use
// the read-only views. The handler events pass this object as the sender and are raised by the model only.
// A new model brings a new object: subscribers subscribe again on the current model.
class UserEvents {
public:
    template <class Args>
    using HandlerEvent = Engine::Event<const UserEvents&, const Args&>;

    UserEvents() = default;
    UserEvents(const UserEvents&) = delete;
    UserEvents& operator=(const UserEvents&) = delete;

    Engine::Subject<PUserAlert> AlertAddedSubject;
    Engine::Subject<PUserAlert> AlertDeletedSubject;
    Engine::Subject<Engine::Unit> PatrolPetsChangedSubject;
    Engine::Subject<Engine::Unit> PatrolSkillsChangedSubject;
    Engine::Subject<Engine::Unit> BattlePetsChangedSubject;
    Engine::Subject<Engine::Unit> BattleSkillsChangedSubject;
    Engine::Subject<Engine::Unit> ConsumablePurchasesClearedSubject;
    Engine::Subject<SomeEventArgs> PetsChangedSubject;
    Engine::Subject<SomeEventArgs> SkillsChangedSubject;
    Engine::Subject<Engine::Unit> SuppliesChangedSubject;
    Engine::Subject<Engine::Unit> DailyTasksChangedSubject;
    Engine::Subject<Engine::Unit> DailyChestChangedSubject;
    // The new level.
    Engine::Subject<int> LevelChangedSubject;
    // New minus old experience.
    Engine::Subject<int> ExpChangedSubject;
    // Nothing in the model raises it; the map's room views listen.
    Engine::Subject<QuestItemsEventArgs> QuestItemsChangedSubject;

    const Engine::IObservable<PUserAlert>& AlertAdded() const { return AlertAddedSubject; }
    const Engine::IObservable<PUserAlert>& AlertDeleted() const { return AlertDeletedSubject; }
    const Engine::IObservable<Engine::Unit>& PatrolPetsChanged() const { return PatrolPetsChangedSubject; }
    const Engine::IObservable<Engine::Unit>& PatrolSkillsChanged() const { return PatrolSkillsChangedSubject; }
    const Engine::IObservable<Engine::Unit>& BattlePetsChanged() const { return BattlePetsChangedSubject; }
    const Engine::IObservable<Engine::Unit>& BattleSkillsChanged() const { return BattleSkillsChangedSubject; }
    const Engine::IObservable<Engine::Unit>& ConsumablePurchasesCleared() const
    {
        return ConsumablePurchasesClearedSubject;
    }
    const Engine::IObservable<SomeEventArgs>& PetsChanged() const { return PetsChangedSubject; }
    const Engine::IObservable<SomeEventArgs>& SkillsChanged() const { return SkillsChangedSubject; }
    const Engine::IObservable<Engine::Unit>& SuppliesChanged() const { return SuppliesChangedSubject; }
    const Engine::IObservable<Engine::Unit>& DailyTasksChanged() const { return DailyTasksChangedSubject; }
    const Engine::IObservable<Engine::Unit>& DailyChestChanged() const { return DailyChestChangedSubject; }
    const Engine::IObservable<int>& LevelChanged() const { return LevelChangedSubject; }
    const Engine::IObservable<int>& ExpChanged() const { return ExpChangedSubject; }
    const Engine::IObservable<QuestItemsEventArgs>& QuestItemChanged() const { return QuestItemsChangedSubject; }

    [[nodiscard]] Engine::Subscription SubscribeBoosterAdded(HandlerEvent<BoosterEventArgs>::Handler handler)
    {
        return boosterAdded.Subscribe(std::move(handler));
    }
    [[nodiscard]] Engine::Subscription SubscribeBoosterRemoved(HandlerEvent<BoosterEventArgs>::Handler handler)
    {
        return boosterRemoved.Subscribe(std::move(handler));
    }
    [[nodiscard]] Engine::Subscription SubscribeResourceChanged(HandlerEvent<ResourceChangedEventArgs>::Handler handler)
    {
        return resourceChanged.Subscribe(std::move(handler));
    }
    [[nodiscard]] Engine::Subscription
    SubscribeSpendResourceFailed(HandlerEvent<SpendResourceFailedEventArgs>::Handler handler)
    {
        return spendResourceFailed.Subscribe(std::move(handler));
    }
    [[nodiscard]] Engine::Subscription SubscribeAddQuestItem(HandlerEvent<AddQuestItemEventArgs>::Handler handler)
    {
        return addQuestItem.Subscribe(std::move(handler));
    }

    // Raised by the player model's operations only; nothing happens without a handler.
    void OnBoosterAdded(const BoosterEventArgs& e) { boosterAdded.Raise(*this, e); }
    void OnBoosterRemoved(const BoosterEventArgs& e) { boosterRemoved.Raise(*this, e); }
    void OnResourceChanged(const ResourceChangedEventArgs& e) { resourceChanged.Raise(*this, e); }
    void OnSpendResourceFailed(const SpendResourceFailedEventArgs& e) { spendResourceFailed.Raise(*this, e); }
    void OnAddQuestItem(const AddQuestItemEventArgs& e) { addQuestItem.Raise(*this, e); }

private:
    HandlerEvent<BoosterEventArgs> boosterAdded;
    HandlerEvent<BoosterEventArgs> boosterRemoved;
    HandlerEvent<ResourceChangedEventArgs> resourceChanged;
    HandlerEvent<SpendResourceFailedEventArgs> spendResourceFailed;
    HandlerEvent<AddQuestItemEventArgs> addQuestItem;
};

} // namespace Game
