#pragma once

#include <string_view>

namespace Engine {

// The keys the game reads. The system back key of a phone (hardware or gesture) arrives as Escape.
enum class Key {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    BackQuote,
};

// The back key of the platform.
constexpr Key backKey = Key::Escape;

// The key's name ("A", "Escape", "F5"), and the key of a name (Key::None for none).
std::string_view KeyName(Key key);
Key KeyFromName(std::string_view name);

} // namespace Engine
