#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Engine/Reactive/PropertyCore.h"

namespace Engine {

// A value that tells its observers when it changes. New subscribers get the current value at once.
// `SetValue` notifies only when the new value differs by `Equal`; `SetValueAndForceNotify` always does.
// A value set from inside a notification supersedes it (see PropertyCore). An exception from an observer
// reaches the caller of the setter; the value is set by then.
// Hand out `const IReadOnlyReactiveProperty<T>&` where others may only read.
// Destroying the property releases its observers silently; it is never completed.
template <class T, class Equal = std::equal_to<T>>
class ReactiveProperty final : public Detail::PropertyFront<T, Equal> {
    using Front = Detail::PropertyFront<T, Equal>;

public:
    ReactiveProperty() : Front(MakePooled<typename Front::Core>(T{})) {}
    explicit ReactiveProperty(T initial) : Front(MakePooled<typename Front::Core>(std::move(initial))) {}

    void SetValue(T value) { this->core->SetIfChanged(std::move(value)); }
    void SetValueAndForceNotify(T value) { this->core->SetAndNotify(std::move(value)); }
    // SetValue from a caller that found HasObservers() false: the same, without the call that would tell nobody, so
    // that a caller run at every tick makes no call at all.
    void SetUnwatchedValue(T value) { this->core->SetIfChangedUnwatched(std::move(value)); }
};

} // namespace Engine

#include "Engine/Reactive/CommonInstances.h" // IWYU pragma: export
