#pragma once

#include <cstdint>
#include <string_view>

namespace Game {

// Where a view stands in its display protocol. `Minimized` and `Restored` follow the activation of the
// view's object by others (a parent hidden, the dialog stack covering a dialog).
enum class AbstractViewStateType : std::int32_t {
    Unset = 0,
    Displaying = 1,
    Displayed = 2,
    Hiding = 3,
    Hided = 4,
    Minimized = 5,
    Restored = 6,
};

std::string_view ToString(AbstractViewStateType state);

constexpr bool IsVisible(AbstractViewStateType state)
{
    return state == AbstractViewStateType::Displaying || state == AbstractViewStateType::Displayed ||
           state == AbstractViewStateType::Restored;
}

} // namespace Game
