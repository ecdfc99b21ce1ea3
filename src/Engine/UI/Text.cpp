/*
 * Turns a string into laid-out glyph runs, working out each stage when it is asked for. Setters
 * that affect the layout call Changed, which drops the cached layout and preferred sizes;
 * TextInfo, PreferredWidth and PreferredHeight rebuild them on demand. Parsed markup is cached
 * apart, and dropped only when the string or the rich text flag changes. Draw walks the cached
 * layout and groups its characters into runs of one look.
 */
#include "Engine/UI/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Text/Unicode.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
}

std::string Text::FirstCharToUpper(std::string_view value)
{
    // Works on a whole code point, not a byte: for a first letter of two bytes, both are replaced
    // by the encoded capital. Text whose start cannot be decoded, or has no other capital, comes
    // back unchanged.
    const auto first = Unicode::DecodeFirst(value);
    if (!first) return std::string(value);
    const char32_t upper = Unicode::ToUpper(first->codePoint);
    if (upper == first->codePoint) return std::string(value);
    return Unicode::Encode(upper) + std::string(value.substr(first->length));
}

void Text::SetTextFixed(std::string_view value, bool isFirstCharToUpper)
{
    SetText(isFirstCharToUpper ? FirstCharToUpper(value) : std::string(value));
}

void Text::SetText(std::string value)
{
    if (value == text) return;
    text = std::move(value);
    // Changed leaves the parsed markup alone, so it has to be dropped here.
    markedValid = false;
    Changed();
}

void Text::SetFont(std::shared_ptr<const Font> value)
{
    if (value == font) return;
    font = std::move(value);
    // The default is looked up afresh if the font is later set back to null.
    resolvedFont.reset();
    Changed();
}

const Font& Text::ResolvedFont() const
{
    if (font) return *font;
    if (!resolvedFont) {
        // A destroyed label is not asked for its scene; it tries the current runtime, and the
        // fixed font is the last resort. The result is kept until SetFont changes the font.
        Scene* scene = IsDestroyed() ? nullptr : GetGameObject().GetScene();
        Runtime* runtime = scene ? &scene->GetRuntime() : Runtime::TryCurrent();
        resolvedFont = runtime ? Font::Default(*runtime) : Font::Fixed();
    }
    return *resolvedFont;
}

void Text::SetFontSize(float value)
{
    // The negated comparison also catches NaN. A bad size is logged and the old one stays.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Debug::LogError("A font size is above zero, not " + std::to_string(value));
        return;
    }
    if (value == fontSize) return;
    fontSize = value;
    Changed();
}

namespace {
bool IsFontSize(float value)
{
    if (value > 0.0f && std::isfinite(value)) return true;
    Debug::LogError("A font size is above zero, not " + std::to_string(value));
    return false;
}
} // namespace

void Text::SetEnableAutoSizing(bool value)
{
    if (value == autoSizing) return;
    autoSizing = value;
    Changed();
}

void Text::SetFontSizeMin(float value)
{
    if (!IsFontSize(value) || value == fontSizeMin) return;
    fontSizeMin = value;
    Changed();
}

void Text::SetFontSizeMax(float value)
{
    if (!IsFontSize(value) || value == fontSizeMax) return;
    fontSizeMax = value;
    Changed();
}

float Text::FitSize(Rect rect) const
{
    const float largest = fontSizeMax;
    // The two bounds are set independently, so the minimum may exceed the maximum; the maximum
    // then wins. With a minimum of 40 and a maximum of 30, both ends are 30.
    const float smallest = std::min(fontSizeMin, largest);
    TextSettings settings = Settings();
    const auto fits = [&](float size) {
        settings.size = size;
        const Vector2 measured = TextLayout::Measure(Marked(), settings, wrap ? rect.width : kUnlimited);
        // A little slack, so that a text measured exactly at its rectangle's size counts as fitting.
        constexpr float slack = 1e-3f;
        return measured.x <= rect.width + slack && measured.y <= rect.height + slack;
    };
    if (fits(largest)) return largest;
    // Nothing in the range fits, so the smallest size is used and the overflow setting deals with
    // the rest.
    if (!fits(smallest)) return smallest;
    // The fitting sizes form one range from the smallest up: halve the gap until it is below a hundredth.
    float low = smallest;
    float high = largest;
    // Throughout, low fits and high does not, so returning low gives a size that was measured to
    // fit. From 10..20 the gap falls below 0.01 after ten halvings.
    while (high - low > 0.01f) {
        const float middle = (low + high) * 0.5f;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

float Text::ShownFontSize() const
{
    if (!autoSizing) return fontSize;
    // Called for its side effect: it brings layoutSize up to date.
    TextInfo();
    return layoutSize;
}

void Text::SetFontStyle(FontStyle value)
{
    if (value == style) return;
    style = value;
    Changed();
}

void Text::SetHorizontalAlignment(HorizontalTextAlignment value)
{
    if (value == horizontal) return;
    horizontal = value;
    Changed();
}

void Text::SetVerticalAlignment(VerticalTextAlignment value)
{
    if (value == vertical) return;
    vertical = value;
    Changed();
}

void Text::SetWordWrapping(bool value)
{
    if (value == wrap) return;
    wrap = value;
    Changed();
}

void Text::SetOverflow(TextOverflow value)
{
    if (value == overflow) return;
    overflow = value;
    Changed();
}

void Text::SetLineSpacing(float value)
{
    if (value == lineSpacing || !std::isfinite(value)) return;
    lineSpacing = value;
    Changed();
}

void Text::SetRichText(bool value)
{
    if (value == richText) return;
    richText = value;
    markedValid = false;
    Changed();
}

void Text::SetOutlineWidth(float value)
{
    // Written so that NaN throws as well. The width is no part of the layout settings and Draw
    // reads it directly, so no cache is dropped.
    if (!(value >= 0.0f && value <= 1.0f))
        throw std::invalid_argument(fmt::format("an outline width is from 0 to 1, not {0}", value));
    outlineWidth = value;
}

void Text::Changed()
{
    layoutValid = false;
    // A negative value means not measured yet.
    preferredWidth = -1.0f;
    preferredHeight = -1.0f;
    MarkLayout();
}

void Text::MarkLayout()
{
    // An inactive label marks nothing, but Changed has already dropped its caches, so the next
    // query still measures afresh.
    if (IsDestroyed() || !GetGameObject().ActiveInHierarchy()) return;
    if (RectTransform* rect = GetRectTransform()) Layout::MarkForRebuild(*rect);
}

void Text::OnRectSizeChanged()
{
    // The lines may break elsewhere now, and the preferred height with them.
    layoutValid = false;
    // The preferred width stays, since it is measured without wrapping and does not depend on the
    // rectangle.
    preferredHeight = -1.0f;
    MarkLayout();
}

TextSettings Text::Settings() const
{
    TextSettings settings;
    // A plain pointer into a font this label holds, so the settings must not outlive a font
    // change.
    settings.font = &ResolvedFont();
    settings.size = fontSize;
    settings.bold = HasStyle(style, FontStyle::Bold);
    settings.italic = HasStyle(style, FontStyle::Italic);
    settings.upperCase = HasStyle(style, FontStyle::UpperCase);
    settings.horizontal = horizontal;
    settings.vertical = vertical;
    settings.wrap = wrap;
    settings.overflow = overflow;
    settings.lineSpacing = lineSpacing;
    return settings;
}

TextSettings Text::MeasureSettings() const
{
    TextSettings settings = Settings();
    // The fitted size depends on the rectangle, which layout may in turn size from these
    // measurements; the largest size breaks that circle.
    if (autoSizing) settings.size = fontSizeMax;
    return settings;
}

const MarkedText& Text::Marked() const
{
    if (!markedValid) {
        TextMarkup::Parse(text, richText, marked);
        markedValid = true;
    }
    return marked;
}

Rect Text::LayoutRect() const
{
    const RectTransform* rect = IsDestroyed() ? nullptr : GetRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

const TextLayoutResult& Text::TextInfo() const
{
    const Rect rect = LayoutRect();
    // The rectangle is compared too, so a change that did not come through OnRectSizeChanged still
    // causes a new layout.
    if (!layoutValid || !(rect == layoutRect)) {
        TextSettings settings = Settings();
        // Without a rectangle of its own a label has no width to wrap at, nor a size to fit.
        const bool ownRect = !IsDestroyed() && GetRectTransform();
        if (!ownRect) settings.wrap = false;
        if (autoSizing) settings.size = ownRect ? FitSize(rect) : fontSizeMax;
        layoutSize = settings.size;
        TextLayout::Run(Marked(), settings, rect, layout);
        layoutRect = rect;
        layoutValid = true;
    }
    return layout;
}

std::string Text::ShownText() const
{
    std::string shown;
    for (const MarkupCharacter& c : Marked().characters) Unicode::AppendUtf8(shown, c.character);
    return shown;
}

float Text::PreferredWidth() const
{
    if (preferredWidth < 0.0f) {
        TextSettings settings = MeasureSettings();
        settings.wrap = false;
        preferredWidth = TextLayout::Measure(Marked(), settings).x;
    }
    return preferredWidth;
}

float Text::PreferredHeight() const
{
    const float width = wrap ? LayoutRect().width : std::numeric_limits<float>::infinity();
    // The height holds only for the width it was measured at. Without wrapping that width is
    // infinity, which equals itself, so the cached height is still reused.
    if (preferredHeight < 0.0f || !(width == preferredHeightWidth)) {
        preferredHeight = TextLayout::Measure(Marked(), MeasureSettings(), width).y;
        preferredHeightWidth = width;
    }
    return preferredHeight;
}

void Text::Draw(GraphicPainter& painter) const
{
    const TextLayoutResult& info = TextInfo();
    const Color labelColor = GetColor();
    const Font& shownFont = ResolvedFont();
    // TextInfo and ResolvedFont have run by now, so resolvedFont is filled when no font is set.
    // The run shares ownership of the face.
    std::shared_ptr<const Font> face = font ? font : resolvedFont;
    GlyphRun run;
    auto flush = [&] {
        if (!run.glyphs.empty()) painter.Glyphs(std::move(run));
        // The run was moved from, so it starts again from a known empty state.
        run = GlyphRun{};
    };
    for (const LaidOutCharacter& c : info.characters) {
        // Spaces ride along in the run they stand in (they show nothing, so their style does not matter); what an
        // overflow setting cut is left out.
        const bool blank = !c.visible && c.bottomLeft == c.topRight;
        if (!c.visible && !blank) continue;
        const bool sameLook = run.size == c.size && run.bold == c.bold && run.italic == c.italic;
        // A blank never ends a run, but one that opens a run gives it its look; a visible
        // character with another look then flushes it.
        if (!run.glyphs.empty() && !blank && !sameLook) flush();
        if (run.glyphs.empty()) {
            run.font = shownFont.Name();
            run.face = face;
            run.size = c.size;
            run.bold = c.bold;
            run.italic = c.italic;
            run.material = Material();
            if (outlineWidth > 0.0f) {
                run.outlineColor = outlineColor;
                run.outlineWidth = outlineWidth;
            }
        }
        Color color = labelColor;
        if (c.style < info.styles.size())
            if (const auto& tagged = info.styles[c.style].color) {
                color = *tagged;
                // A tag may make text fainter than the label but not more opaque: an opaque tag in
                // a label faded to 0.5 is drawn at 0.5.
                color.a = std::min(tagged->a, labelColor.a);
            }
        PlacedGlyph glyph;
        glyph.character = c.character;
        // The box before the lean: the presenter leans italic glyphs itself.
        const float lean = c.italic ? TextLayout::italicSlant : 0.0f;
        // Each edge is shifted back by its height above the origin times the slant: with a slant
        // of 0.25, a top 20 units up moves 5 to the left. Leaving the lean in would apply it
        // twice.
        glyph.min = {c.bottomLeft.x - lean * (c.bottomLeft.y - c.origin.y), c.bottomLeft.y};
        glyph.max = {c.topRight.x - lean * (c.topRight.y - c.origin.y), c.topRight.y};
        glyph.color = color;
        // Each corner multiplies the colour chosen above, so tags and the label's fade still show
        // through the gradient.
        if (gradientOn)
            glyph.cornerColors = std::array<Color, 4>{gradient.bottomLeft * color, gradient.topLeft * color,
                                                      gradient.topRight * color, gradient.bottomRight * color};
        run.glyphs.push_back(glyph);
    }
    flush();
}

void Text::CopyTextTo(Text& copy) const
{
    // Only settings are copied. The parsed markup, layout, preferred sizes and resolved default
    // font stay behind, so the copy finds a default font from its own scene.
    CopyGraphicTo(copy);
    copy.text = text;
    copy.font = font;
    copy.fontSize = fontSize;
    copy.autoSizing = autoSizing;
    copy.fontSizeMin = fontSizeMin;
    copy.fontSizeMax = fontSizeMax;
    copy.style = style;
    copy.horizontal = horizontal;
    copy.vertical = vertical;
    copy.wrap = wrap;
    copy.overflow = overflow;
    copy.lineSpacing = lineSpacing;
    copy.richText = richText;
    copy.gradientOn = gradientOn;
    copy.gradient = gradient;
    copy.outlineColor = outlineColor;
    copy.outlineWidth = outlineWidth;
}

Component* Text::CopyTo(GameObject& target) const
{
    Text* copy = target.AddComponent<Text>();
    CopyTextTo(*copy);
    return copy;
}

} // namespace Engine
