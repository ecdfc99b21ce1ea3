#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Engine/Reactive/PropertyCore.h"

namespace Game {

// A reactive property that can also take a value without announcing it: the regenerating values store a new
// record field by field and then announce each field once, so that no observer sees a half-stored record.
// Otherwise it behaves as Engine::ReactiveProperty.
template <class T, class Equal = std::equal_to<T>>
class ExReactiveProperty final : public Engine::Detail::PropertyFront<T, Equal> {
    using Front = Engine::Detail::PropertyFront<T, Equal>;

public:
    ExReactiveProperty() : Front(std::make_shared<typename Front::Core>(T{})) {}
    explicit ExReactiveProperty(T initial) : Front(std::make_shared<typename Front::Core>(std::move(initial))) {}

    void SetValue(T value) { this->core->SetIfChanged(std::move(value)); }
    void SetValueAndForceNotify(T value) { this->core->SetAndNotify(std::move(value)); }
    // Stores without announcing; a later subscriber still receives it as the current value.
    void SetValueSilently(T value) { this->core->SetSilently(std::move(value)); }
};

} // namespace Game
