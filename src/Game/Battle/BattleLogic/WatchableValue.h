#pragma once

#include <functional>
#include <memory>
#include <type_traits>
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

    // As the property sets it: an equal value leaves the one held, and a new one is stored before the observers hear
    // of it, so that they read it.
    void SetValue(T next)
    {
        if (KeepsEqual(next)) return;
        value = next;
        if (!property) return;
        property->SetValue(std::move(next));
        // An observer may have set it again meanwhile: the property's last value stands.
        value = property->Value();
    }

    // SetValue from a caller that found HasObservers() false.
    void SetUnwatchedValue(T next)
    {
        if (KeepsEqual(next)) return;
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
    // Whether the value held stays for an equal one. An integer equal to it is the same value, so that storing it
    // changes nothing and the compare, at every set of a fighter's health, is left out; a float's zero keeps its
    // sign.
    bool KeepsEqual(const T& next) const
    {
        if constexpr (std::is_integral_v<T>)
            return false;
        else
            return std::equal_to<T>{}(value, next);
    }

    T value;
    mutable std::unique_ptr<Engine::ReactiveProperty<T>> property;
};

} // namespace Game::BattleLogic
