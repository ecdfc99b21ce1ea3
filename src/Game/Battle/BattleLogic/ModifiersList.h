#pragma once

#include <list>
#include <memory>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/FramePool.h"
#include "Engine/Tasks/PooledShared.h"

namespace Game::BattleLogic {

// A stat made of a default value and the modifiers that passives and states add to it (speed, endurance,
// probabilities, intelligence). Every addition and removal recomputes `Value`. The list stays where it was
// made (neither copied nor moved), since its modifiers' handles refer to it. States add and remove modifiers
// all battle long: the shared state, the list's nodes and the handles take the frame pool's blocks.
// A fighter makes its lists at the first modifier of a stat and drops them with itself, battle after battle: the
// list itself comes from the frame pool too.
template <class T>
class ModifiersList : public Engine::Detail::FramePooled {
public:
    using Subscription = Engine::Subscription;

    ModifiersList(const ModifiersList&) = delete;
    ModifiersList& operator=(const ModifiersList&) = delete;
    virtual ~ModifiersList() = default;

    // Adds one modifier; disposing the handle (or dropping it) removes that one again. Disposing twice, or
    // after the list is gone, does nothing.
    [[nodiscard]] Subscription Add(float modificator)
    {
        auto position = core->modificators.insert(core->modificators.end(), modificator);
        Update();
        return Subscription(Engine::MakePooled<Modifier>(core, position));
    }

    T Value() const { return value; }
    T DefaultValue() const { return defaultValue; }

    // The sum of the modifiers, accumulated in double precision and taken as a float.
    float Sum() const
    {
        double sum = 0;
        for (float m : core->modificators) sum += m;
        return static_cast<float>(sum);
    }

protected:
    explicit ModifiersList(T defaultValue) : defaultValue(defaultValue), core(Engine::MakePooled<Core>(this)) {}

    virtual void Update() = 0;
    void SetValue(T newValue) { value = newValue; }

private:
    using Modificators = std::list<float, Engine::Detail::FramePoolAllocator<float>>;

    // What the handles reach; it dies with the list, so a handle never touches a dead list.
    struct Core {
        explicit Core(ModifiersList* list) : list(list) {}
        ModifiersList* list;
        Modificators modificators;
    };

    class Modifier final : public Engine::IDisposable {
    public:
        Modifier(const std::shared_ptr<Core>& core, typename Modificators::iterator position)
            : core(core), position(position)
        {
        }

        void Dispose() override
        {
            auto owner = core.lock();
            core.reset();
            if (!owner) return;
            owner->modificators.erase(position);
            owner->list->Update();
        }

    private:
        std::weak_ptr<Core> core;
        typename Modificators::iterator position;
    };

    T defaultValue;
    T value{};
    std::shared_ptr<Core> core;
};

// A multiplicative integer stat: max(round((1 + sum) * default), minValue), the product in single precision.
// A modifier of 0.2 raises the stat by 20 %.
class IntModifiersList final : public ModifiersList<int> {
public:
    IntModifiersList(int defaultValue, int minValue);
    int MinValue() const { return minValue; }

protected:
    void Update() override;

private:
    int minValue;
};

// An additive float stat: max(sum + default, minValue). A modifier of 0.1 adds 0.1 to a probability.
class FloatModifiersList final : public ModifiersList<float> {
public:
    FloatModifiersList(float defaultValue, float minValue);
    float MinValue() const { return minValue; }

protected:
    void Update() override;

private:
    float minValue;
};

} // namespace Game::BattleLogic
