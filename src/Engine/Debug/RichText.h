#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The rich-text markup of log and UI texts: <color=#rrggbb>, <color=#rrggbbaa>, <color=#rgb>, <color=#rgba>, a few
// colour names (red, green, blue, yellow, cyan, magenta, white, black, grey, orange) closed by </color>; <b>, </b>,
// <i>, </i>; <size=N>, </size>. Anything else that looks like a tag ("vector<int>") is ordinary text.
class RichText {
public:
    // The text without its markup.
    static std::string Strip(std::string_view text);
    // The text for a terminal: colours as 24-bit colour sequences, bold and italic as such, sizes dropped;
    // every style ends where its tag closes (nested colours come back) and at the end of the text.
    static std::string ToTerminal(std::string_view text);
};

} // namespace Engine
