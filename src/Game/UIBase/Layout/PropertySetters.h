#pragma once

namespace Game::PropertySetters {

// The change-detecting setters behind layout properties: each stores the new value and says whether it
// changed, so that the property marks the layout dirty only then.

// A value: changed when not equal.
template <class T>
bool SetStruct(T& currentValue, const T& newValue)
{
    if (currentValue == newValue) return false;
    currentValue = newValue;
    return true;
}

// A reference (a pointer or a handle that compares with nullptr): unchanged when both are null or when the
// current one equals the new one.
template <class T>
bool SetClass(T& currentValue, const T& newValue)
{
    if (currentValue == nullptr && newValue == nullptr) return false;
    if (currentValue != nullptr && currentValue == newValue) return false;
    currentValue = newValue;
    return true;
}

} // namespace Game::PropertySetters
