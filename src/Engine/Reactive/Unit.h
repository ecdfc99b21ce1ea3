#pragma once

namespace Engine {

// The value of streams that only tell that something happened.
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

} // namespace Engine
