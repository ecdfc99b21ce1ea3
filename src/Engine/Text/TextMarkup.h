#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"

namespace Engine {

// What the markup around a character asks of it; a character outside every tag has the plain style (index 0).
struct MarkupStyle {
    std::optional<Color> color;
    // A size in canvas units in place of the label's, or, for a size given in percent outside any size in
    // units, a factor of the label's own size.
    std::optional<float> size;
    std::optional<float> sizeScale;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const MarkupStyle&, const MarkupStyle&) = default;
};

// A character of the shown text, with where it came from (its byte offset in the source text) and its style.
struct MarkupCharacter {
    char32_t character = 0;
    std::uint32_t source = 0;
    std::uint16_t style = 0;
};

// One tag of the markup, as read from what stands between its angle brackets.
struct MarkupTag {
    enum class Kind { Color, Bold, Italic, Size, NoParse };
    Kind kind = Kind::Bold;
    bool closing = false;
    std::optional<Color> color;
    // In canvas units, or in percent of the size around it when `percent`.
    float size = 0.0f;
    bool percent = false;
};

struct MarkedText {
    std::vector<MarkupCharacter> characters;
    std::vector<MarkupStyle> styles;

    std::u32string Characters() const;
};

// The rich-text markup of labels:
//   <color=name>, <color="name">, <color=#RRGGBB>, <color=#RRGGBBAA>, <#RRGGBB>, <#RRGGBBAA> ... </color>
//   <b> ... </b>, <i> ... </i>, <size=N> ... </size> (N in canvas units, a whole or decimal number above 0),
//   <size=N%> ... </size> (N percent of the size around it)
//   <noparse> ... </noparse>: everything inside is shown as written.
// Names of tags and colours are read in any letter case. Tags nest: a closing tag ends the nearest open tag of its
// kind, and one with nothing open is dropped. Anything else between angle brackets, and every tag that does not
// read (an unknown colour, a size that is no number, a bracket never closed), stays in the text as written.
// Text that is not valid UTF-8 shows U+FFFD for each bad byte.
class TextMarkup {
public:
    // With `rich` false every character is shown as written, in the plain style.
    static MarkedText Parse(std::string_view text, bool rich = true);
    static void Parse(std::string_view text, bool rich, MarkedText& out);

    // The tag a text between angle brackets ("color=red", "/size", "#FF0000") stands for; none when it is no tag of
    // the markup. Everything else that reads markup (the console's plain text) reads tags with this.
    static std::optional<MarkupTag> ReadTag(std::string_view body);

    // The text as it would show, markup removed.
    static std::string Strip(std::string_view text);

    // A text (a nickname, a chat line, anything typed by another player) that shows exactly as written when put
    // into rich text: every '<' is made plain, so no tag can start in it.
    static std::string Escape(std::string_view text);
};

} // namespace Engine
