/*
 * Turns rich-text markup into plain text or into terminal escape codes. Both conversions share one
 * walk that cuts the input into plain pieces and tags and hands them over in input order. A tag is
 * tried first against the console's own spellings and then against the label markup reader; what
 * neither accepts stays in the text as written. Stripping ignores the tags, while the terminal
 * form keeps a stack of colours and depth counters for bold and italic.
 */
#include "Engine/Debug/RichText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Text/TextMarkup.h"

namespace Engine {

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

int HexDigit(char c)
{
    // Returns 0 to 15, or -1 for a character that is no hex digit. The cast below is needed
    // because tolower is undefined for negative char values.
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

std::optional<Rgb> ParseColor(std::string_view value)
{
    if (!value.empty() && value.front() == '#') {
        const std::string_view digits = value.substr(1);
        std::array<int, 8> d{};
        // The length is settled before the loop, which keeps the index within the eight elements
        // of `d`. A short form doubles each digit, which is multiplying by 17: #f80 gives 255,
        // 136, 0.
        if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
        for (std::size_t i = 0; i < digits.size(); ++i)
            if ((d[i] = HexDigit(digits[i])) < 0) return std::nullopt;
        // Alpha, the last digit or pair of the longer forms, is not shown.
        if (digits.size() <= 4) return Rgb{d[0] * 17, d[1] * 17, d[2] * 17};
        // Two digits make one channel: #ff8000 gives 15 * 16 + 15 = 255, then 8 * 16 + 0 = 128,
        // then 0.
        return Rgb{d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]};
    }
    static constexpr std::pair<std::string_view, Rgb> names[] = {
        {"red", {255, 0, 0}},      {"green", {0, 128, 0}},     {"blue", {0, 0, 255}},      {"yellow", {255, 255, 0}},
        {"cyan", {0, 255, 255}},   {"magenta", {255, 0, 255}}, {"white", {255, 255, 255}}, {"black", {0, 0, 0}},
        {"grey", {128, 128, 128}}, {"gray", {128, 128, 128}},  {"orange", {255, 165, 0}},
    };
    // Names match exactly, in lower case; other spellings are left to the label reader.
    for (const auto& [name, rgb] : names)
        if (value == name) return rgb;
    return std::nullopt;
}

enum class TagKind { Color, Bold, Italic, Size, NoParse };

struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    Rgb color;
    std::size_t length = 0; // of the whole tag, brackets included
};

bool IsWholeNumber(std::string_view text)
{
    // Empty text is no number, so a bare "size=" is not accepted as a console tag.
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

Rgb ToRgb(const Color& color)
{
    // Out-of-range channels are clamped before scaling, and 0.5 becomes 127.5, rounded to 128.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

// The console's own spellings: the short colour forms (#rgb, #rgba) and its colour names.
std::optional<Tag> ReadConsoleTag(std::string_view body)
{
    Tag tag;
    if (body.starts_with("color=")) {
        auto color = ParseColor(body.substr(6));
        if (!color) return std::nullopt;
        tag.kind = TagKind::Color;
        tag.color = *color;
        return tag;
    }
    // Only the kind is kept, since a size changes nothing in either output. A value with anything
    // but digits goes on to the label reader.
    if (body.starts_with("size=") && IsWholeNumber(body.substr(5))) {
        tag.kind = TagKind::Size;
        return tag;
    }
    return std::nullopt;
}

// Every tag a label reads, so that nothing a label would hide shows on the console.
std::optional<Tag> ReadLabelTag(std::string_view body)
{
    const auto read = TextMarkup::ReadTag(body);
    if (!read) return std::nullopt;
    Tag tag;
    tag.closing = read->closing;
    switch (read->kind) {
    case MarkupTag::Kind::Color:
        tag.kind = TagKind::Color;
        // A tag read without a colour keeps the default; for a closing tag it is not used, as
        // closing just pops the stack.
        if (read->color) tag.color = ToRgb(*read->color);
        break;
    case MarkupTag::Kind::Bold:
        tag.kind = TagKind::Bold;
        break;
    case MarkupTag::Kind::Italic:
        tag.kind = TagKind::Italic;
        break;
    case MarkupTag::Kind::Size:
        tag.kind = TagKind::Size;
        break;
    case MarkupTag::Kind::NoParse:
        tag.kind = TagKind::NoParse;
        break;
    }
    return tag;
}

// The markup tag at the start of `text`, if it is one.
std::optional<Tag> ReadTag(std::string_view text)
{
    const auto close = text.find('>');
    if (text.empty() || text.front() != '<' || close == std::string_view::npos) return std::nullopt;
    // For "<b>hi" the bracket closes at 2, so the body is "b" and the length 3, which is how far
    // the walk moves on.
    const std::string_view body = text.substr(1, close - 1);
    std::optional<Tag> tag = ReadConsoleTag(body);
    if (!tag) tag = ReadLabelTag(body);
    if (tag) tag->length = close + 1;
    return tag;
}

// Where `what` (lower case) next stands in `text` from `from`, in any letter case; the text's end when nowhere.
std::size_t FindIgnoringCase(std::string_view text, std::string_view what, std::size_t from)
{
    // The bound in the condition keeps the comparison from reading past the end of the text.
    for (std::size_t at = from; at + what.size() <= text.size(); ++at)
        if (std::equal(what.begin(), what.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
            return at;
    return text.size();
}

// Walks the text, handing plain pieces and tags to the two callbacks; what stands inside <noparse> is plain.
template <class OnText, class OnTag>
void Walk(std::string_view text, OnText onText, OnTag onTag)
{
    static constexpr std::string_view noparseClose = "</noparse>";
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text.substr(i))) {
                // The text before a tag is handed over first, so that it still gets the style in
                // force before the tag. For "a<b>c" the calls are "a", the bold tag, "c"; adjacent
                // tags give empty pieces.
                onText(text.substr(start, i - start));
                i += tag->length;
                if (tag->kind == TagKind::NoParse) {
                    const std::size_t end = FindIgnoringCase(text, noparseClose, i);
                    onText(text.substr(i, end - i));
                    // When no closing tag is found, `end` is the text's size and adding the tag's
                    // length would pass it; the final substr would then throw.
                    i = std::min(text.size(), end + noparseClose.size());
                } else {
                    onTag(*tag);
                }
                start = i;
                continue;
            }
        }
        // A '<' that starts no tag is stepped over like any other character and stays in the
        // current piece.
        ++i;
    }
    onText(text.substr(start));
}

} // namespace

std::string RichText::Strip(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    Walk(
        text, [&](std::string_view piece) { out += piece; }, [](const Tag&) {});
    return out;
}

std::string RichText::ToTerminal(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 32);
    std::vector<Rgb> colors;
    int bold = 0;
    int italic = 0;
    bool styled = false;
    // The terminal keeps no stack of styles, so each change resets everything and writes again
    // what is still open. In "<color=red>a<color=blue>b</color>c" the closing tag pops blue, and
    // red is written again before "c".
    const auto apply = [&] {
        out += "\x1b[0m";
        if (bold > 0) out += "\x1b[1m";
        if (italic > 0) out += "\x1b[3m";
        if (!colors.empty())
            out += fmt::format("\x1b[38;2;{};{};{}m", colors.back().r, colors.back().g, colors.back().b);
        styled = bold > 0 || italic > 0 || !colors.empty();
    };
    Walk(
        text, [&](std::string_view piece) { out += piece; },
        [&](const Tag& tag) {
            switch (tag.kind) {
            case TagKind::Color:
                if (!tag.closing)
                    colors.push_back(tag.color);
                else if (!colors.empty())
                    colors.pop_back();
                break;
            case TagKind::Bold:
                // Counts depth, so in "<b><b>x</b>y" the "y" is still bold. A closing tag with
                // nothing open leaves the count at 0.
                bold += tag.closing ? (bold > 0 ? -1 : 0) : 1;
                break;
            case TagKind::Italic:
                italic += tag.closing ? (italic > 0 ? -1 : 0) : 1;
                break;
            case TagKind::Size:
            case TagKind::NoParse:
                // Returns before `apply`, as these change no style and need no codes.
                return;
            }
            apply();
        });
    // Markup left open would colour whatever is printed next. Text whose tags are all closed was
    // already reset by the last `apply`, and text without style tags gets no codes at all.
    if (styled) out += "\x1b[0m";
    return out;
}

} // namespace Engine
