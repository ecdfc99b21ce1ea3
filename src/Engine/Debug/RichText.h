#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The rich-text markup of log and UI texts on a console: every tag a label reads (TextMarkup: colours by name or
// #RRGGBB[AA], <#RRGGBB[AA]>, <b>, <i>, <size=N>, <size=N%>, their closing tags, <noparse>, in any letter case),
// and the console's own short colours <color=#rgb>, <color=#rgba> and colour names (red, green, blue, yellow, cyan,
// magenta, white, black, grey, orange). Anything else that looks like a tag ("vector<int>") is ordinary text.
class RichText {
public:
    // The text without its markup.
    static std::string Strip(std::string_view text);
    // The text for a terminal: colours as 24-bit colour sequences, bold and italic as such, sizes dropped;
    // every style ends where its tag closes (nested colours come back) and at the end of the text.
    static std::string ToTerminal(std::string_view text);
};

} // namespace Engine
