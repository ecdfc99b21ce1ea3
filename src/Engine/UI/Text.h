#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Math/Color.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextMarkup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

// Styles a whole label is set in (rich text can add bold and italic to parts of it).
enum class FontStyle : std::uint8_t { Normal = 0, Bold = 1, Italic = 2, UpperCase = 4 };
constexpr FontStyle operator|(FontStyle a, FontStyle b)
{
    return static_cast<FontStyle>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasStyle(FontStyle style, FontStyle flag)
{
    return (static_cast<std::uint8_t>(style) & static_cast<std::uint8_t>(flag)) != 0;
}

// Four colours laid over every character of a label, one per corner of its quad (they tint the character's own
// colour).
struct ColorGradient {
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomLeft = Color::White();
    Color bottomRight = Color::White();

    friend bool operator==(const ColorGradient&, const ColorGradient&) = default;
};

// A text label of the UI: UTF-8 text, by default with rich-text markup (see TextMarkup), set in a font at a size
// and style, aligned, wrapped and cut to its rectangle as its settings say, and drawn as glyph runs in its
// colour (a colour tag replaces the colour of its part, never raising its alpha above the label's), tinted by a
// four-corner gradient when that is on.
//
// The label is laid out when something first needs it after a change (drawing, a size query, the text info), in
// its rectangle as that is then; a change of the text or of a setting that moves characters asks the layout
// around the label for a rebuild, so the rectangles the label's size decides are right by the next frame. As a
// layout element it would like the width of its longest line unwrapped and the height of its text wrapped at
// its present width.
//
// Text that other players wrote (nicknames, chat) must not be read as markup: put it in through `Escape`, or
// switch rich text off for a label that shows nothing else.
class Text : public Graphic, public ILayoutElement, public IRectSizeChangeHandler {
public:
    static constexpr float defaultFontSize = 36.0f;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    // The way game code writes a label: with `isFirstCharToUpper` the text's first character is made upper case
    // (as a character, so a Cyrillic first letter is changed too, not a byte of it). Never fails.
    void SetTextFixed(std::string_view value, bool isFirstCharToUpper = true);

    // The text with its first character in upper case. Letters of the Latin, Greek and Cyrillic alphabets have
    // one; any other first character, an empty text and one that is not valid UTF-8 come back unchanged.
    static std::string FirstCharToUpper(std::string_view value);
    // Text from another player made safe to put into rich text: it shows exactly as written.
    static std::string Escape(std::string_view value) { return TextMarkup::Escape(value); }

    // Null: the runtime's default font (Font::Default).
    const std::shared_ptr<const Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<const Font> value);
    // The font the label is set in.
    const Font& ResolvedFont() const;
    float FontSize() const { return fontSize; }
    // Above zero; anything else is refused with an error.
    void SetFontSize(float value);
    // Auto-sizing sets the text at the largest size between the two bounds at which it fits its rectangle
    // (the smallest when nothing fits), in place of `FontSize`; the layout around the label asks for its size
    // at the largest bound. The bounds are above zero (anything else is refused with an error); a smallest
    // above the largest reads as the largest.
    bool EnableAutoSizing() const { return autoSizing; }
    void SetEnableAutoSizing(bool value);
    float FontSizeMin() const { return fontSizeMin; }
    void SetFontSizeMin(float value);
    float FontSizeMax() const { return fontSizeMax; }
    void SetFontSizeMax(float value);
    // The size the text is set in now: `FontSize`, or the auto size for the present rectangle.
    float ShownFontSize() const;
    FontStyle GetFontStyle() const { return style; }
    void SetFontStyle(FontStyle value);
    HorizontalTextAlignment HorizontalAlignment() const { return horizontal; }
    void SetHorizontalAlignment(HorizontalTextAlignment value);
    VerticalTextAlignment VerticalAlignment() const { return vertical; }
    void SetVerticalAlignment(VerticalTextAlignment value);
    bool WordWrapping() const { return wrap; }
    void SetWordWrapping(bool value);
    TextOverflow Overflow() const { return overflow; }
    void SetOverflow(TextOverflow value);
    // Extra room between lines, in canvas units.
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    // Off: the text shows exactly as written, tags and all.
    bool RichText() const { return richText; }
    void SetRichText(bool value);
    bool EnableVertexGradient() const { return gradientOn; }
    void SetEnableVertexGradient(bool value) { gradientOn = value; }
    const ColorGradient& Gradient() const { return gradient; }
    void SetGradient(const ColorGradient& value) { gradient = value; }
    // The material the glyphs are drawn with (the graphic's material).
    const std::string& FontMaterial() const { return Material(); }
    void SetFontMaterial(std::string value) { SetMaterial(std::move(value)); }
    // A line round each glyph: its colour and its width as a share of the glyph's size, 0 (none) to 1. It is
    // kept in the draw list with the glyphs; a backend may leave it undrawn. A width outside 0..1 (or not a
    // number) is refused with std::invalid_argument and changes nothing.
    const Color& OutlineColor() const { return outlineColor; }
    void SetOutlineColor(const Color& value) { outlineColor = value; }
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float value);

    // The characters as laid out now, in the local space of the label's rectangle (its pivot at the origin).
    const TextLayoutResult& TextInfo() const;
    // The text as shown, markup removed (before any overflow cut).
    std::string ShownText() const;

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    void OnRectSizeChanged() override;

    void Draw(GraphicPainter& painter) const override;

protected:
    void OnEnable() override { MarkLayout(); }
    void OnDisable() override { MarkLayout(); }
    Component* CopyTo(GameObject& target) const override;
    // The label's own settings and text onto a copy (types built on the label copy through it).
    void CopyTextTo(Text& copy) const;

private:
    // Something that moves characters changed: the layout is made again when next needed.
    void Changed();
    void MarkLayout();
    TextSettings Settings() const;
    // The settings the label is measured by for the layout around it (auto-sizing: at the largest size).
    TextSettings MeasureSettings() const;
    float FitSize(Rect rect) const;
    const MarkedText& Marked() const;
    Rect LayoutRect() const;

    std::string text;
    std::shared_ptr<const Font> font;
    float fontSize = defaultFontSize;
    bool autoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    FontStyle style = FontStyle::Normal;
    HorizontalTextAlignment horizontal = HorizontalTextAlignment::Left;
    VerticalTextAlignment vertical = VerticalTextAlignment::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 0.0f;
    bool richText = true;
    bool gradientOn = false;
    ColorGradient gradient;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;

    // What the last layout was made from and what it gave.
    mutable std::shared_ptr<const Font> resolvedFont;
    mutable MarkedText marked;
    mutable bool markedValid = false;
    mutable TextLayoutResult layout;
    mutable bool layoutValid = false;
    mutable Rect layoutRect;
    mutable float layoutSize = defaultFontSize;
    mutable float preferredWidth = -1.0f;
    mutable float preferredHeight = -1.0f;
    mutable float preferredHeightWidth = -1.0f;
};

} // namespace Engine
