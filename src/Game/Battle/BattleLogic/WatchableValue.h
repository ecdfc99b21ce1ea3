#pragma once

#include <memory>
#include <utility>

#include "Engine/Reactive/ReactiveProperty.h"

namespace Game::BattleLogic {

// A fighter's value (health, armour, endurance, mana) held in place, with the reactive property others watch it
// through made at the first request for it. A headless battle never asks: its ten fighters a battle then make
// no property core and drop none, and a set is a store rather than a call. Once made, the property holds the
// same value and is set with it, so that its observers are told as they always were.
template <class T>
class WatchableValue {
public:
    explicit WatchableValue(T initial) : value(std::move(initial)) {}
    WatchableValue(const WatchableValue&) = delete;
    WatchableValue& operator=(const WatchableValue&) = delete;

    const T& Value() const { return value; }
    bool HasObservers() const { return property && property->HasObservers(); }

    // Stored before the observers hear of it, as the property stores it: an observer reads the new value.
    void SetValue(T next)
    {
        value = next;
        if (!property) return;
        property->SetValue(std::move(next));
        // An observer may have set it again meanwhile: the property's last value stands.
        value = property->Value();
    }

    // SetValue from a caller that found HasObservers() false.
    void SetUnwatchedValue(T next)
    {
        value = next;
        if (property) property->SetUnwatchedValue(std::move(next));
    }

    // The property, made with the current value when first asked for; it lives as long as the value.
    const Engine::ReactiveProperty<T>& Property() const
    {
        if (!property) property = std::make_unique<Engine::ReactiveProperty<T>>(value);
        return *property;
    }

private:
    T value;
    mutable std::unique_ptr<Engine::ReactiveProperty<T>> property;
};

} // namespace Game::BattleLogic
