/*
 * Turns marked-up UTF-8 into decoded characters that each carry a byte offset and an index into a
 * style table, and also strips markup or escapes text against it. The parser looks for angle
 * brackets, hands what stands between them to ReadTag, and for a tag that reads first emits the
 * plain run before it, then applies the tag to StyleState. That order matters, because a character
 * takes the style current when it is emitted. StyleState resolves its open tags to a table index
 * only when a character asks, so tags with nothing between them add no style.
 */
#include "Engine/Text/TextMarkup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "Engine/Text/Unicode.h"

namespace Engine {

namespace {
constexpr std::string_view noparseOpen = "<noparse>";
constexpr std::string_view noparseClose = "</noparse>";

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The cast to unsigned char is needed: std::tolower is undefined for negative values, which
    // bytes from 0x80 up are where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// "#RRGGBB[AA]" or a colour name, optionally in double or single quotes.
std::optional<Color> ReadColor(std::string_view value)
{
    // Quotes come off only as a matching pair; the size check keeps a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    // Catches an empty pair of quotes too, and front() below must not be called on an empty view.
    if (value.empty()) return std::nullopt;
    if (value.front() == '#') return Color::FromHex(value);
    return Color::Parse(Lower(value));
}

// "12", "12.5" or "70%": the number and whether it is a percentage.
std::optional<std::pair<float, bool>> ReadSize(std::string_view value)
{
    const bool percent = !value.empty() && value.back() == '%';
    if (percent) value.remove_suffix(1);
    // Asking for a digit or a point first shuts out signs as well as the "inf" and "nan" that
    // from_chars would accept.
    if (value.empty() || !(std::isdigit(static_cast<unsigned char>(value.front())) || value.front() == '.'))
        return std::nullopt;
    float size = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value has to be used up: "12px" leaves `end` at the p and is refused.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(size) || !(size > 0.0f))
        return std::nullopt;
    return std::pair{size, percent};
}

using Kind = MarkupTag::Kind;
using Tag = MarkupTag;

Tag Closing(Kind kind)
{
    Tag tag;
    tag.kind = kind;
    tag.closing = true;
    return tag;
}

Tag Opening(Kind kind)
{
    Tag tag;
    tag.kind = kind;
    return tag;
}
} // namespace

std::optional<MarkupTag> TextMarkup::ReadTag(std::string_view body)
{
    if (!body.empty() && body.front() == '/') {
        body.remove_prefix(1);
        if (EqualsIgnoringCase(body, "b")) return Closing(Kind::Bold);
        if (EqualsIgnoringCase(body, "i")) return Closing(Kind::Italic);
        if (EqualsIgnoringCase(body, "color")) return Closing(Kind::Color);
        if (EqualsIgnoringCase(body, "size")) return Closing(Kind::Size);
        // A closing noparse is not read here, so a stray one stays in the text; Parse looks for
        // the one that ends a noparse stretch itself.
        return std::nullopt;
    }
    if (EqualsIgnoringCase(body, "b")) return Opening(Kind::Bold);
    if (EqualsIgnoringCase(body, "i")) return Opening(Kind::Italic);
    if (EqualsIgnoringCase(body, "noparse")) return Opening(Kind::NoParse);
    Tag tag;
    if (!body.empty() && body.front() == '#') {
        tag.kind = Kind::Color;
        tag.color = Color::FromHex(body);
        return tag.color ? std::optional<Tag>(tag) : std::nullopt;
    }
    if (StartsWithIgnoringCase(body, "color=")) {
        tag.kind = Kind::Color;
        // 6 is the length of "color=". For color="Red" the value is "Red" with its quotes, which
        // ReadColor takes off before it looks up "red".
        tag.color = ReadColor(body.substr(6));
        return tag.color ? std::optional<Tag>(tag) : std::nullopt;
    }
    if (StartsWithIgnoringCase(body, "size=")) {
        const auto size = ReadSize(body.substr(5));
        if (!size) return std::nullopt;
        tag.kind = Kind::Size;
        tag.size = size->first;
        tag.percent = size->second;
        return tag;
    }
    return std::nullopt;
}

namespace {
// The open tags while parsing, and the style table they index into.
class StyleState {
public:
    explicit StyleState(MarkedText& out) : out(out)
    {
        // The plain style has to be at index 0 before any character is read: untagged characters
        // find it there, and Current falls back to it when the table is full.
        out.styles.clear();
        out.styles.emplace_back();
    }

    void Apply(const Tag& tag)
    {
        switch (tag.kind) {
        case Kind::Color:
            if (tag.closing) {
                if (!colors.empty()) colors.pop_back();
            } else {
                // The colour is present here, since ReadTag gives an opening colour tag only when
                // its colour could be read.
                colors.push_back(*tag.color);
            }
            break;
        case Kind::Size:
            if (tag.closing) {
                if (!sizes.empty()) sizes.pop_back();
            } else {
                sizes.push_back({tag.size, tag.percent});
            }
            break;
        case Kind::Bold:
            // A depth rather than a flag: in <b><b>x</b>y the count goes 1, 2, 1, so y is still
            // bold. The floor of 0 keeps a stray closing tag from cancelling a later opening one.
            bold = tag.closing ? std::max(bold - 1, 0) : bold + 1;
            break;
        case Kind::Italic:
            italic = tag.closing ? std::max(italic - 1, 0) : italic + 1;
            break;
        case Kind::NoParse:
            break;
        }
        // The cached index belongs to the tags as they were; the next character works it out
        // again.
        current.reset();
    }

    // Gives the table index for the open tags, adding their style if it is new. The index is kept
    // until the next Apply, so a run of characters pays for the search once.
    std::uint16_t Current()
    {
        if (current) return *current;
        MarkupStyle style;
        if (!colors.empty()) style.color = colors.back();
        // A percentage scales the size in units around it; with none around it, the label's own size.
        float scale = 1.0f;
        // Goes from the outermost tag inward. 50%, then 40, then 50% gives a scale of 0.5, then
        // size 40 with the scale back at 1, then size 20. Two tags of 50% alone give a scale of
        // 0.25.
        for (const auto& [size, percent] : sizes) {
            if (!percent) {
                style.size = size;
                scale = 1.0f;
            } else if (style.size) {
                *style.size *= size / 100.0f;
            } else {
                scale *= size / 100.0f;
            }
        }
        // At most one of size and sizeScale is set. A scale of exactly 1, as from 100%, is left
        // out so that the style can match one already in the table.
        if (!style.size && scale != 1.0f) style.sizeScale = scale;
        style.bold = bold > 0;
        style.italic = italic > 0;
        // Styles are few: a short search keeps the table free of repeats.
        for (std::size_t i = 0; i < out.styles.size(); ++i)
            if (out.styles[i] == style) return *(current = static_cast<std::uint16_t>(i));
        // Indexes have 16 bits. Once the table is full, a new style shows as plain, and nothing is
        // cached for it.
        if (out.styles.size() >= 0xFFFF) return 0;
        out.styles.push_back(style);
        return *(current = static_cast<std::uint16_t>(out.styles.size() - 1));
    }

private:
    MarkedText& out;
    std::vector<Color> colors;
    // The open size tags, outermost first: the number, and whether it is a percentage.
    std::vector<std::pair<float, bool>> sizes;
    int bold = 0;
    int italic = 0;
    std::optional<std::uint16_t> current;
};
} // namespace

// The result matches `characters` index for index, so a position in it also finds the source
// offset and style.
std::u32string MarkedText::Characters() const
{
    std::u32string text;
    text.reserve(characters.size());
    for (const MarkupCharacter& c : characters) text.push_back(c.character);
    return text;
}

MarkedText TextMarkup::Parse(std::string_view text, bool rich)
{
    MarkedText out;
    Parse(text, rich, out);
    return out;
}

void TextMarkup::Parse(std::string_view text, bool rich, MarkedText& out)
{
    out.characters.clear();
    StyleState state(out);
    // Emits one run of bytes in the current style. The text is cut only at its end, so `at`
    // remains an offset into the whole source.
    auto plain = [&](std::size_t from, std::size_t to) {
        for (std::size_t at = from; at < to;) {
            const auto source = static_cast<std::uint32_t>(at);
            const char32_t c = Unicode::DecodeAt(text.substr(0, to), at);
            out.characters.push_back({c, source, state.Current()});
        }
    };
    if (!rich) {
        plain(0, text.size());
        return;
    }
    // `start` is the first byte not yet emitted and `i` the scan position; what lies between goes
    // out in one run.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        // With no '>' left, no later '<' can open a tag either, so the rest goes out as written.
        if (close == std::string_view::npos) break;
        // A bracket inside is where a tag could start: this one is plain text.
        const std::size_t inner = text.find('<', i + 1);
        // In "a < b <b>" the scan moves from the first '<' to the second. With no further '<',
        // `inner` is npos, the largest value, and the test fails.
        if (inner < close) {
            i = inner;
            continue;
        }
        const auto tag = TextMarkup::ReadTag(text.substr(i + 1, close - i - 1));
        // `start` stays where it was, so the unread tag goes out with the text around it.
        if (!tag) {
            i = close + 1;
            continue;
        }
        plain(start, i);
        if (tag->kind == Kind::NoParse) {
            const std::size_t from = close + 1;
            // Without a closing tag the stretch runs to the end of the text. Styles already open
            // still apply inside it.
            std::size_t end = text.size();
            for (std::size_t at = from; at + noparseClose.size() <= text.size(); ++at)
                if (StartsWithIgnoringCase(text.substr(at), noparseClose)) {
                    end = at;
                    break;
                }
            plain(from, end);
            i = std::min(text.size(), end + noparseClose.size());
        } else {
            state.Apply(*tag);
            i = close + 1;
        }
        start = i;
    }
    plain(start, text.size());
}

std::string TextMarkup::Strip(std::string_view text)
{
    const MarkedText marked = Parse(text);
    std::string out;
    // A malformed byte was decoded as U+FFFD, so it comes out as three bytes.
    for (const MarkupCharacter& c : marked.characters) Unicode::AppendUtf8(out, c.character);
    return out;
}

// "<b>" becomes "<noparse><</noparse>b>", which Parse shows as "<b>". Each '<' grows from 1 byte
// to 20, so the reserved size is only a lower bound.
std::string TextMarkup::Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '<') {
            out += noparseOpen;
            out += '<';
            out += noparseClose;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace Engine
