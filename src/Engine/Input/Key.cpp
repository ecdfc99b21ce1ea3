/*
 * Translates between keys and their names through one table, which both functions search from the
 * start, so the two directions cannot disagree. Names returned are views of string literals and
 * stay valid for the whole run.
 */
#include "Engine/Input/Key.h"

#include <array>
#include <utility>

namespace Engine {

namespace {
// The size is written out by hand: a new key needs its own row and a higher count. More rows than
// the count do not compile, and a key without a row reads as "None".
constexpr std::array<std::pair<Key, std::string_view>, 66> names{{
    {Key::None, "None"},
    {Key::A, "A"},
    {Key::B, "B"},
    {Key::C, "C"},
    {Key::D, "D"},
    {Key::E, "E"},
    {Key::F, "F"},
    {Key::G, "G"},
    {Key::H, "H"},
    {Key::I, "I"},
    {Key::J, "J"},
    {Key::K, "K"},
    {Key::L, "L"},
    {Key::M, "M"},
    {Key::N, "N"},
    {Key::O, "O"},
    {Key::P, "P"},
    {Key::Q, "Q"},
    {Key::R, "R"},
    {Key::S, "S"},
    {Key::T, "T"},
    {Key::U, "U"},
    {Key::V, "V"},
    {Key::W, "W"},
    {Key::X, "X"},
    {Key::Y, "Y"},
    {Key::Z, "Z"},
    {Key::Alpha0, "Alpha0"},
    {Key::Alpha1, "Alpha1"},
    {Key::Alpha2, "Alpha2"},
    {Key::Alpha3, "Alpha3"},
    {Key::Alpha4, "Alpha4"},
    {Key::Alpha5, "Alpha5"},
    {Key::Alpha6, "Alpha6"},
    {Key::Alpha7, "Alpha7"},
    {Key::Alpha8, "Alpha8"},
    {Key::Alpha9, "Alpha9"},
    {Key::Escape, "Escape"},
    {Key::Return, "Return"},
    {Key::Space, "Space"},
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
    {Key::Delete, "Delete"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::LeftShift, "LeftShift"},
    {Key::RightShift, "RightShift"},
    {Key::LeftControl, "LeftControl"},
    {Key::RightControl, "RightControl"},
    {Key::LeftAlt, "LeftAlt"},
    {Key::RightAlt, "RightAlt"},
    {Key::F1, "F1"},
    {Key::F2, "F2"},
    {Key::F3, "F3"},
    {Key::F4, "F4"},
    {Key::F5, "F5"},
    {Key::F6, "F6"},
    {Key::F7, "F7"},
    {Key::F8, "F8"},
    {Key::F9, "F9"},
    {Key::F10, "F10"},
    {Key::F11, "F11"},
    {Key::F12, "F12"},
    {Key::BackQuote, "BackQuote"},
}};
} // namespace

std::string_view KeyName(Key key)
{
    for (const auto& [each, name] : names)
        if (each == key) return name;
    return "None";
}

// The match is exact, including case: "Alpha5" gives its key, while "5" and "alpha5" give
// Key::None. The name "None" gives the same result, so a caller cannot tell it from an unknown
// name.
Key KeyFromName(std::string_view name)
{
    for (const auto& [each, text] : names)
        if (text == name) return each;
    return Key::None;
}

} // namespace Engine
