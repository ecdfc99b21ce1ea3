/*
 * Turns the settings of described UI components into calls on the live objects. A type name is
 * registered with the function that reads its settings, and that function mostly passes the
 * component's present value as the fallback, so what a description leaves out stays as the
 * component had it. Readers of derived kinds run the reader of their shared base first and then
 * add their own settings. Values out of range go to Fail on the settings object, and the code
 * after such a check relies on Fail not returning. The same registration pass fills the table of
 * named calls that call lists in content use.
 */
#include "Engine/UI/UiComponentTypes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Engine/Calls/NamedCalls.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/BezierCurve.h"
#include "Engine/UI/CurvedImage.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ObservablePointerClickTrigger.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/SizeFitter.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"

namespace Engine {

namespace {
// The part shared by drawn components: the readers of text, images, raw images and curves run it
// before their own settings. Each value is read with the graphic's present one as fallback and
// written back, so a description without "color" leaves the colour as it was.
void ReadGraphic(Graphic& graphic, const ComponentSettings& s)
{
    // A graphic described without a RectTransform still gets one; a RectTransform already on the
    // object is kept with its anchors and size.
    graphic.GetGameObject().GetOrAddComponent<RectTransform>();
    graphic.SetColor(s.ColorValue("color", graphic.GetColor()));
    graphic.SetRaycastTarget(s.Bool("raycastTarget", graphic.RaycastTarget()));
    graphic.SetMaterial(s.String("material", graphic.Material()));
}

// Anchors and pivot go in first, then the size, then the position, so that an anchored position is
// applied to anchors that are already final.
void ReadRectTransform(RectTransform& rect, const ComponentSettings& s)
{
    rect.SetAnchorMin(s.Vec2("anchorMin", rect.AnchorMin()));
    rect.SetAnchorMax(s.Vec2("anchorMax", rect.AnchorMax()));
    rect.SetPivot(s.Vec2("pivot", rect.Pivot()));
    rect.SetSizeDelta(s.Vec2("sizeDelta", rect.SizeDelta()));
    // Not written back when absent, unlike the four above. The Has test also means that the empty
    // fallback is never the value used.
    if (s.Has("anchoredPosition")) rect.SetAnchoredPosition(s.Vec2("anchoredPosition", {}));
}
// The base part for the stacks and the grid, run before their own spacing and child settings.
void ReadLayoutGroup(LayoutGroup& group, const ComponentSettings& s)
{
    group.GetGameObject().GetOrAddComponent<RectTransform>();
    // Padding is replaced as a whole: sides left out become 0 instead of keeping the group's
    // present ones. With {"left": 8} the result is left 8 and right, top and bottom 0. Without
    // "padding" the group keeps what it has.
    if (const auto padding = s.Nested("padding")) {
        LayoutPadding value;
        value.left = padding->Float("left", 0.0f);
        value.right = padding->Float("right", 0.0f);
        value.top = padding->Float("top", 0.0f);
        value.bottom = padding->Float("bottom", 0.0f);
        // Must follow the reads above: a side read after this call would still count as unread. A
        // side added to the padding needs its read before this line.
        padding->RejectUnread();
        group.SetPadding(value);
    }
    group.SetChildAlignment(s.Enum("childAlignment", group.ChildAlignment(),
                                   {{"upperLeft", LayoutAlignment::UpperLeft},
                                    {"upperCenter", LayoutAlignment::UpperCenter},
                                    {"upperRight", LayoutAlignment::UpperRight},
                                    {"middleLeft", LayoutAlignment::MiddleLeft},
                                    {"middleCenter", LayoutAlignment::MiddleCenter},
                                    {"middleRight", LayoutAlignment::MiddleRight},
                                    {"lowerLeft", LayoutAlignment::LowerLeft},
                                    {"lowerCenter", LayoutAlignment::LowerCenter},
                                    {"lowerRight", LayoutAlignment::LowerRight}}));
}

// Serves both the horizontal and the vertical layout through their common base, so a setting added
// here appears in both.
void ReadStack(HorizontalOrVerticalLayout& layout, const ComponentSettings& s)
{
    ReadLayoutGroup(layout, s);
    layout.SetSpacing(s.Float("spacing", layout.Spacing()));
    layout.SetChildForceExpandWidth(s.Bool("childForceExpandWidth", layout.ChildForceExpandWidth()));
    layout.SetChildForceExpandHeight(s.Bool("childForceExpandHeight", layout.ChildForceExpandHeight()));
    layout.SetChildControlWidth(s.Bool("childControlWidth", layout.ChildControlWidth()));
    layout.SetChildControlHeight(s.Bool("childControlHeight", layout.ChildControlHeight()));
    layout.SetChildScaleWidth(s.Bool("childScaleWidth", layout.ChildScaleWidth()));
    layout.SetChildScaleHeight(s.Bool("childScaleHeight", layout.ChildScaleHeight()));
    layout.SetReverseArrangement(s.Bool("reverseArrangement", layout.ReverseArrangement()));
}

// Accepts one name or a list of names and combines them as flags. A given style replaces the
// fallback and does not add to it: ["bold", "italic"] goes from Normal to Bold to Bold with
// Italic, whatever the label had before. An empty list gives Normal.
FontStyle ReadFontStyle(const ComponentSettings& s, FontStyle fallback)
{
    const nlohmann::json* node = s.Find("fontStyle");
    if (!node) return fallback;
    // A single value is wrapped in a list of one, so "bold" and ["bold"] take the same path
    // through the loop.
    const nlohmann::json list = node->is_array() ? *node : nlohmann::json::array({*node});
    FontStyle style = FontStyle::Normal;
    for (const nlohmann::json& each : list) {
        // An element that is not a string becomes an empty name, which matches no branch and so
        // ends in the failure below instead of an exception from get.
        const std::string name = each.is_string() ? each.get<std::string>() : std::string();
        if (name == "bold") {
            style = style | FontStyle::Bold;
        } else if (name == "italic") {
            style = style | FontStyle::Italic;
        } else if (name == "upperCase") {
            // "normal" passes without adding a flag, so ["normal", "bold"] is the same as "bold".
            style = style | FontStyle::UpperCase;
        } else if (name != "normal") {
            s.Fail("fontStyle", "expected normal, bold, italic or upperCase, or a list of them");
        }
    }
    return style;
}

// Reads the graphic part, then the text, font, size, layout and outline. Settings without a usable
// fallback, such as the font and its material, are touched only when they are given.
void ReadText(Text& label, const ComponentSettings& s)
{
    ReadGraphic(label, s);
    label.SetText(s.String("text", label.GetText()));
    if (s.Has("font")) label.SetFont(s.AssetRef<Font>("font"));
    const float size = s.Float("fontSize", label.FontSize());
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused together with zero and negative sizes.
    if (!(size > 0.0f)) s.Fail("fontSize", "expected a size above zero");
    label.SetFontSize(size);
    label.SetEnableAutoSizing(s.Bool("enableAutoSizing", label.EnableAutoSizing()));
    // The two bounds of automatic sizing share one check. Each pair joins the name of the setting
    // to the setter it feeds, so a further bound of the same kind needs only another pair. The
    // bounds are not compared with each other here.
    for (const auto& [member, set] :
         {std::pair{"fontSizeMin", &Text::SetFontSizeMin}, std::pair{"fontSizeMax", &Text::SetFontSizeMax}}) {
        // A bound left out is not written, so the label keeps its own. The 0 in the read below is
        // therefore no default, and it would fail the check if it were ever used.
        if (!s.Has(member)) continue;
        const float bound = s.Float(member, 0.0f);
        if (!(bound > 0.0f) || !std::isfinite(bound)) s.Fail(member, "expected a size above zero");
        (label.*set)(bound);
    }
    label.SetFontStyle(ReadFontStyle(s, label.GetFontStyle()));
    label.SetHorizontalAlignment(s.Enum("horizontalAlignment", label.HorizontalAlignment(),
                                        {{"left", HorizontalTextAlignment::Left},
                                         {"center", HorizontalTextAlignment::Center},
                                         {"right", HorizontalTextAlignment::Right},
                                         {"justified", HorizontalTextAlignment::Justified}}));
    label.SetVerticalAlignment(s.Enum("verticalAlignment", label.VerticalAlignment(),
                                      {{"top", VerticalTextAlignment::Top},
                                       {"middle", VerticalTextAlignment::Middle},
                                       {"bottom", VerticalTextAlignment::Bottom}}));
    label.SetWordWrapping(s.Bool("wordWrapping", label.WordWrapping()));
    label.SetOverflow(s.Enum("overflow", label.Overflow(),
                             {{"overflow", TextOverflow::Overflow},
                              {"truncate", TextOverflow::Truncate},
                              {"ellipsis", TextOverflow::Ellipsis}}));
    label.SetLineSpacing(s.Float("lineSpacing", label.LineSpacing()));
    label.SetRichText(s.Bool("richText", label.RichText()));
    if (s.Has("fontMaterial")) label.SetFontMaterial(s.String("fontMaterial"));
    label.SetOutlineColor(s.ColorValue("outlineColor", label.OutlineColor()));
    if (s.Has("outlineWidth")) {
        const float width = s.Float("outlineWidth", 0.0f);
        // Both ends are allowed: 0 and 1 pass, 1.5 fails, and so does NaN because of the negation.
        if (!(width >= 0.0f && width <= 1.0f)) s.Fail("outlineWidth", "expected a width from 0 to 1");
        label.SetOutlineWidth(width);
    }
    label.SetEnableVertexGradient(s.Bool("enableVertexGradient", label.EnableVertexGradient()));
    // Starts from the label's present gradient, so a corner left out keeps its colour. This
    // differs from layout padding, where a side left out becomes 0. Whether the gradient is
    // enabled is the separate switch read just above.
    if (const auto corners = s.Nested("colorGradient")) {
        ColorGradient gradient = label.Gradient();
        gradient.topLeft = corners->ColorValue("topLeft", gradient.topLeft);
        gradient.topRight = corners->ColorValue("topRight", gradient.topRight);
        gradient.bottomLeft = corners->ColorValue("bottomLeft", gradient.bottomLeft);
        gradient.bottomRight = corners->ColorValue("bottomRight", gradient.bottomRight);
        // Comes after the four corners are read, so that only names not asked for here are left
        // for it to reject.
        corners->RejectUnread();
        label.SetGradient(gradient);
    }
}

// The base part for buttons, toggles, sliders and text fields, run before their own settings.
void ReadSelectable(Selectable& widget, const ComponentSettings& s)
{
    widget.SetInteractable(s.Bool("interactable", widget.Interactable()));
    // Set only when named, so a target graphic the widget already has is not replaced by an absent
    // setting.
    if (s.Has("targetGraphic")) widget.SetTargetGraphic(s.ComponentRef<Graphic>("targetGraphic"));
}

// Order matters here: the range and the whole number rule are in place before the value is set,
// and the calls for the value event are attached after it.
void ReadSlider(Slider& slider, const ComponentSettings& s)
{
    ReadSelectable(slider, s);
    slider.GetGameObject().GetOrAddComponent<RectTransform>();
    slider.SetDirection(s.Enum("direction", slider.GetDirection(),
                               {{"leftToRight", Slider::Direction::LeftToRight},
                                {"rightToLeft", Slider::Direction::RightToLeft},
                                {"bottomToTop", Slider::Direction::BottomToTop},
                                {"topToBottom", Slider::Direction::TopToBottom}}));
    // Both limits are read before either is set, so a pair that fails the check leaves the
    // slider's range untouched.
    const float low = s.Float("minValue", slider.MinValue());
    const float high = s.Float("maxValue", slider.MaxValue());
    // The check runs on the resulting pair, not only on given values. If the slider's maximum is 1
    // and a description gives just "minValue": 5, then 5 <= 1 is false and the failure is reported
    // on "maxValue". Equal limits pass.
    if (!(low <= high)) s.Fail("maxValue", "expected at least the minimum value");
    slider.SetMinValue(low);
    slider.SetMaxValue(high);
    slider.SetWholeNumbers(s.Bool("wholeNumbers", slider.WholeNumbers()));
    if (s.Has("fillRect")) slider.SetFillRect(s.ComponentRef<RectTransform>("fillRect"));
    if (s.Has("handleRect")) slider.SetHandleRect(s.ComponentRef<RectTransform>("handleRect"));
    // Set without notifying, because a value that comes from the description is a starting state
    // and not a change to report. The fallback is read only now, after the limits have been set.
    slider.SetValueWithoutNotify(s.Float("value", slider.Value()));
    // Assignment replaces the persistent calls, so reading settings onto the same slider again
    // does not double them.
    slider.OnValueChanged().PersistentCalls() = CallList::Read(s, "onValueChanged");
}

// Line type and character limit are set before the text, so the starting text meets the field's
// final rules. References to other components are set only when given.
void ReadTextField(TextField& field, const ComponentSettings& s)
{
    ReadSelectable(field, s);
    field.GetGameObject().GetOrAddComponent<RectTransform>();
    if (s.Has("textComponent")) field.SetTextComponent(s.ComponentRef<Text>("textComponent"));
    if (s.Has("placeholder")) field.SetPlaceholder(s.ComponentRef<Graphic>("placeholder"));
    if (s.Has("caret")) field.SetCaret(s.ComponentRef<Graphic>("caret"));
    if (s.Has("verticalScrollbar")) field.SetVerticalScrollbar(s.ComponentRef<Slider>("verticalScrollbar"));
    field.SetLineType(
        s.Enum("lineType", field.GetLineType(),
               {{"singleLine", TextField::LineType::SingleLine}, {"multiLine", TextField::LineType::MultiLine}}));
    const int limit = s.Int("characterLimit", field.CharacterLimit());
    // 0 is a valid value that stands for no limit, so only negative numbers are refused.
    if (limit < 0) s.Fail("characterLimit", "expected 0 (no limit) or more");
    field.SetCharacterLimit(limit);
    field.SetHorizontalAlignment(s.Enum("horizontalAlignment", field.HorizontalAlignment(),
                                        {{"left", HorizontalTextAlignment::Left},
                                         {"center", HorizontalTextAlignment::Center},
                                         {"right", HorizontalTextAlignment::Right},
                                         {"justified", HorizontalTextAlignment::Justified}}));
    field.SetVerticalAlignment(s.Enum("verticalAlignment", field.VerticalAlignment(),
                                      {{"top", VerticalTextAlignment::Top},
                                       {"middle", VerticalTextAlignment::Middle},
                                       {"bottom", VerticalTextAlignment::Bottom}}));
    // Set without notifying, for the same reason as a slider's value: filling in the description
    // is not an edit.
    field.SetTextWithoutNotify(s.String("text", field.GetText()));
    // The two events have separate call lists, one for changes to the text and one for the end of
    // editing. Each assignment replaces the list that was there.
    field.OnValueChanged().PersistentCalls() = CallList::Read(s, "onValueChanged");
    field.OnEndEdit().PersistentCalls() = CallList::Read(s, "onEndEdit");
}

// Content and viewport are linked first, when given, and then the axes and movement are set. The
// calls for scrolling are attached last.
void ReadScrollRect(ScrollRect& scroll, const ComponentSettings& s)
{
    scroll.GetGameObject().GetOrAddComponent<RectTransform>();
    if (s.Has("content")) scroll.SetContent(s.ComponentRef<RectTransform>("content"));
    if (s.Has("viewport")) scroll.SetViewport(s.ComponentRef<RectTransform>("viewport"));
    scroll.SetHorizontal(s.Bool("horizontal", scroll.Horizontal()));
    scroll.SetVertical(s.Bool("vertical", scroll.Vertical()));
    scroll.SetMovementType(s.Enum("movementType", scroll.GetMovementType(),
                                  {{"unrestricted", ScrollRect::MovementType::Unrestricted},
                                   {"elastic", ScrollRect::MovementType::Elastic},
                                   {"clamped", ScrollRect::MovementType::Clamped}}));
    scroll.SetElasticity(s.Float("elasticity", scroll.Elasticity()));
    scroll.SetInertia(s.Bool("inertia", scroll.Inertia()));
    const float rate = s.Float("decelerationRate", scroll.DecelerationRate());
    // Both 0 and 1 are accepted. Values above 1 or below 0 fail, and so does NaN.
    if (!(rate >= 0.0f && rate <= 1.0f)) s.Fail("decelerationRate", "expected a number from 0 to 1");
    scroll.SetDecelerationRate(rate);
    scroll.SetScrollSensitivity(s.Float("scrollSensitivity", scroll.ScrollSensitivity()));
    scroll.OnValueChanged().PersistentCalls() = CallList::Read(s, "onValueChanged");
}

// Both axes of a size fitter use this one table. The member name picks the axis and the fallback
// is that axis's present fit.
SizeFitter::Fit ReadFit(const ComponentSettings& s, std::string_view member, SizeFitter::Fit fallback)
{
    return s.Enum(member, fallback,
                  {{"unconstrained", SizeFitter::Fit::Unconstrained},
                   {"minSize", SizeFitter::Fit::MinSize},
                   {"preferredSize", SizeFitter::Fit::PreferredSize}});
}

// {"controlPoints": [[0, 0], [40, 80], [120, 80, 0], [160, 0]], "thickness": 6, "segments": 24} plus a graphic's
// settings; a point without z lies at z 0.
void ReadBezierCurve(BezierCurve& curve, const ComponentSettings& s)
{
    ReadGraphic(curve, s);
    if (const nlohmann::json* list = s.Find("controlPoints")) {
        // The count is exact, so three or five points fail as well as something that is not a
        // list. Without the setting the curve keeps its present points.
        if (!list->is_array() || list->size() != BezierCurve::PointCount)
            s.Fail("controlPoints", "expected four points");
        std::vector<Vector3> points;
        for (const nlohmann::json& point : *list) {
            // The array and size tests come first, so a point that is no list is refused without
            // looking into it. Whole numbers and fractions both count as numbers.
            const bool numbers = point.is_array() && (point.size() == 2 || point.size() == 3) &&
                                 std::all_of(point.begin(), point.end(), [](const auto& v) { return v.is_number(); });
            if (!numbers) s.Fail("controlPoints", "expected each point as [x, y] or [x, y, z]");
            // Element 2 is read only when the size is 3: [40, 80] becomes (40, 80, 0) and [120,
            // 80, 5] keeps its 5.
            points.push_back(
                {point[0].get<float>(), point[1].get<float>(), point.size() == 3 ? point[2].get<float>() : 0.0f});
        }
        // Handed over in one call once all four points have passed, so a bad point cannot leave
        // the curve partly changed.
        curve.SetControlPoints(points);
    }
    const float thickness = s.Float("thickness", curve.Thickness());
    // The negated comparison catches NaN, zero and negative numbers; infinity passes it and needs
    // the isfinite test.
    if (!(thickness > 0.0f) || !std::isfinite(thickness)) s.Fail("thickness", "expected a thickness above zero");
    curve.SetThickness(thickness);
    const int segments = s.Int("segments", curve.Segments());
    if (segments < BezierCurve::MinSegments) s.Fail("segments", "expected at least one segment");
    curve.SetSegments(segments);
}
} // namespace

// Outside the unnamed namespace because the header declares it for use by readers elsewhere.
void ReadImage(Image& image, const ComponentSettings& s)
{
    ReadGraphic(image, s);
    // Both sprites are set whether or not they are given: there is no Has test and no present
    // value is passed as fallback, unlike in the settings below.
    image.SetSprite(Sprite::Read(s, "sprite"));
    image.SetOverrideSprite(Sprite::Read(s, "overrideSprite"));
    image.SetType(
        s.Enum("type", image.GetType(),
               {{"simple", Image::Type::Simple}, {"sliced", Image::Type::Sliced}, {"filled", Image::Type::Filled}}));
    image.SetFillMethod(s.Enum("fillMethod", image.GetFillMethod(),
                               {{"horizontal", Image::FillMethod::Horizontal},
                                {"vertical", Image::FillMethod::Vertical},
                                {"radial90", Image::FillMethod::Radial90},
                                {"radial180", Image::FillMethod::Radial180},
                                {"radial360", Image::FillMethod::Radial360}}));
    const int origin = s.Int("fillOrigin", image.FillOrigin());
    // The same four numbers are accepted whichever fill method was chosen above.
    if (origin < 0 || origin > 3) s.Fail("fillOrigin", "expected 0, 1, 2 or 3");
    image.SetFillOrigin(origin);
    image.SetFillAmount(s.Float("fillAmount", image.FillAmount()));
    image.SetFillClockwise(s.Bool("fillClockwise", image.FillClockwise()));
    image.SetFillCenter(s.Bool("fillCenter", image.FillCenter()));
    image.SetPreserveAspect(s.Bool("preserveAspect", image.PreserveAspect()));
}

// Fills two tables of the runtime, one from component names to readers and one from call names to
// member functions. The strings are what content is written against, so renaming one breaks
// descriptions that use it.
void RegisterUiComponentTypes(Runtime& runtime)
{
    // What call lists in content most often do to the engine's components.
    NamedCalls& calls = runtime.Calls();
    calls.For<Component>().Add("SetEnabled", &Component::SetEnabled);
    calls.For<CanvasGroup>()
        .Add("SetAlpha", &CanvasGroup::SetAlpha)
        .Add("SetInteractable", &CanvasGroup::SetInteractable)
        .Add("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
    calls.For<Image>().Add("SetFillAmount", &Image::SetFillAmount);
    calls.For<Canvas>().Add("SetSortingOrder", &Canvas::SetSortingOrder);
    calls.For<Graphic>().Add("SetRaycastTarget", &Graphic::SetRaycastTarget);

    ComponentTypes& types = runtime.Types();
    types.Register<RectTransform>("RectTransform", ReadRectTransform);
    types.Register<Canvas>("Canvas", [](Canvas& canvas, const ComponentSettings& s) {
        // The elements under it are read next: they are laid out in the canvas's rectangle as it will be.
        canvas.GetGameObject().GetOrAddComponent<RectTransform>();
        canvas.SetRenderMode(s.Enum("renderMode", canvas.GetRenderMode(),
                                    {{"overlay", Canvas::RenderMode::Overlay},
                                     {"camera", Canvas::RenderMode::Camera},
                                     {"world", Canvas::RenderMode::World}}));
        // Assigned without a Has test, so what ComponentRef returns replaces any camera the canvas
        // had, also when no camera is named.
        canvas.SetWorldCamera(s.ComponentRef<Camera>("camera"));
        canvas.SetSortingOrder(s.Int("sortingOrder", canvas.SortingOrder()));
        canvas.SetOverrideSorting(s.Bool("overrideSorting", canvas.OverrideSorting()));
        canvas.SetPlaneDistance(s.Float("planeDistance", canvas.PlaneDistance()));
        canvas.SetScaleFactor(s.Float("scaleFactor", canvas.ScaleFactor()));
        // Last, so that the rectangle follows from the render mode, camera, plane distance and
        // scale factor just set. Run earlier, it would be worked out from the values before them.
        canvas.UpdateRootRect();
    });
    types.Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& scaler, const ComponentSettings& s) {
        scaler.SetScaleMode(s.Enum("scaleMode", scaler.GetScaleMode(),
                                   {{"constantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                    {"scaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}}));
        scaler.SetScreenMatchMode(s.Enum("screenMatchMode", scaler.GetScreenMatchMode(),
                                         {{"matchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                                          {"expand", CanvasScaler::ScreenMatchMode::Expand},
                                          {"shrink", CanvasScaler::ScreenMatchMode::Shrink}}));
        scaler.SetReferenceResolution(s.Vec2("referenceResolution", scaler.ReferenceResolution()));
        // The names in content are shorter than the members here: "match" feeds
        // MatchWidthOrHeight, and "scaleFactor" feeds ScaleFactorSetting.
        scaler.SetMatchWidthOrHeight(s.Float("match", scaler.MatchWidthOrHeight()));
        scaler.SetScaleFactorSetting(s.Float("scaleFactor", scaler.ScaleFactorSetting()));
    });
    types.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& group, const ComponentSettings& s) {
        group.SetAlpha(s.Float("alpha", group.Alpha()));
        group.SetInteractable(s.Bool("interactable", group.Interactable()));
        group.SetBlocksRaycasts(s.Bool("blocksRaycasts", group.BlocksRaycasts()));
        group.SetIgnoreParentGroups(s.Bool("ignoreParentGroups", group.IgnoreParentGroups()));
    });
    types.Register<Image>("Image", ReadImage);
    types.Register<BezierCurve>("BezierCurve", ReadBezierCurve);
    types.Register<CurvedImage>("CurvedImage", [](CurvedImage& image, const ComponentSettings& s) {
        // The curve and target are plain fields and are assigned even when the description does
        // not name them.
        image.curve = Ref<BezierCurve>(s.ComponentRef<BezierCurve>("curve"));
        image.target = Ref<RectTransform>(s.ComponentRef<RectTransform>("target"));
        image.SetBend(s.Float("bend", image.Bend()));
    });
    types.Register<RawImage>("RawImage", [](RawImage& image, const ComponentSettings& s) {
        ReadGraphic(image, s);
        image.SetTexture(s.String("texture", image.Texture()));
        if (const nlohmann::json* uv = s.Find("uvRect")) {
            // The size is settled before the loop and the indexing below, which reads elements 0
            // to 3 without checking again. Without "uvRect" the image keeps its present rectangle.
            if (!uv->is_array() || uv->size() != 4) s.Fail("uvRect", "expected [x, y, width, height]");
            for (const auto& v : *uv)
                if (!v.is_number()) s.Fail("uvRect", "expected [x, y, width, height]");
            image.SetUvRect(
                {(*uv)[0].get<float>(), (*uv)[1].get<float>(), (*uv)[2].get<float>(), (*uv)[3].get<float>()});
        }
    });
    types.Register<RectMask>("RectMask", [](RectMask& mask, const ComponentSettings& s) {
        mask.SetSoftness(s.Vec2("softness", mask.Softness()));
    });
    // Registered without a reader, as it has no settings of its own to read here.
    types.Register<CanvasRaycaster>("CanvasRaycaster");
    types.Register<EventSystem>("EventSystem", [](EventSystem& system, const ComponentSettings& s) {
        system.SetPixelDragThreshold(s.Int("pixelDragThreshold", system.PixelDragThreshold()));
    });
    types.Register<InputModule>("InputModule", [](InputModule& module, const ComponentSettings& s) {
        module.SetForceModuleActive(s.Bool("forceModuleActive", module.ForceModuleActive()));
    });
    types.Register<HorizontalLayout>("HorizontalLayout", ReadStack);
    types.Register<VerticalLayout>("VerticalLayout", ReadStack);
    types.Register<GridLayout>("GridLayout", [](GridLayout& grid, const ComponentSettings& s) {
        ReadLayoutGroup(grid, s);
        grid.SetCellSize(s.Vec2("cellSize", grid.CellSize()));
        grid.SetSpacing(s.Vec2("spacing", grid.Spacing()));
        grid.SetStartCorner(s.Enum("startCorner", grid.StartCorner(),
                                   {{"upperLeft", GridLayout::Corner::UpperLeft},
                                    {"upperRight", GridLayout::Corner::UpperRight},
                                    {"lowerLeft", GridLayout::Corner::LowerLeft},
                                    {"lowerRight", GridLayout::Corner::LowerRight}}));
        grid.SetStartAxis(
            s.Enum("startAxis", grid.GetStartAxis(),
                   {{"horizontal", GridLayout::StartAxis::Horizontal}, {"vertical", GridLayout::StartAxis::Vertical}}));
        grid.SetConstraint(s.Enum("constraint", grid.GetConstraint(),
                                  {{"flexible", GridLayout::Constraint::Flexible},
                                   {"fixedColumnCount", GridLayout::Constraint::FixedColumnCount},
                                   {"fixedRowCount", GridLayout::Constraint::FixedRowCount}}));
        // Checked even when the constraint is "flexible", so a count of 0 fails in that case too.
        // The grid's present count is the fallback and has to pass the same test.
        const int count = s.Int("constraintCount", grid.ConstraintCount());
        if (count < 1) s.Fail("constraintCount", "expected a whole number from 1");
        grid.SetConstraintCount(count);
    });
    types.Register<LayoutElement>("LayoutElement", [](LayoutElement& element, const ComponentSettings& s) {
        element.GetGameObject().GetOrAddComponent<RectTransform>();
        element.SetIgnoreLayout(s.Bool("ignoreLayout", element.IgnoreLayout()));
        // The sizes are passed on with no range check here, so negative numbers reach the element
        // as written.
        element.SetMinWidth(s.Float("minWidth", element.MinWidth()));
        element.SetMinHeight(s.Float("minHeight", element.MinHeight()));
        element.SetPreferredWidth(s.Float("preferredWidth", element.PreferredWidth()));
        element.SetPreferredHeight(s.Float("preferredHeight", element.PreferredHeight()));
        element.SetFlexibleWidth(s.Float("flexibleWidth", element.FlexibleWidth()));
        element.SetFlexibleHeight(s.Float("flexibleHeight", element.FlexibleHeight()));
        element.SetLayoutPriority(s.Int("layoutPriority", element.LayoutPriority()));
    });
    types.Register<Text>("Text", ReadText);
    types.Register<ObservablePointerClickTrigger>("ObservablePointerClickTrigger");
    types.Register<Button>("Button", [](Button& button, const ComponentSettings& s) {
        ReadSelectable(button, s);
        // The call list is assigned to OnClick itself, while the widgets with value events take
        // theirs through PersistentCalls.
        button.OnClick() = CallList::Read(s, "onClick");
    });
    types.Register<Toggle>("Toggle", [](Toggle& toggle, const ComponentSettings& s) {
        ReadSelectable(toggle, s);
        // A new toggle is on by default, so a description without "isOn" leaves it on. The value
        // is set without telling the event, and before the group named here is joined.
        toggle.SetIsOnWithoutNotify(s.Bool("isOn", toggle.IsOn()));
        if (s.Has("group")) toggle.SetGroup(s.ComponentRef<ToggleGroup>("group"));
        if (s.Has("graphic")) toggle.SetCheckGraphic(s.ComponentRef<Graphic>("graphic"));
        toggle.OnValueChanged().PersistentCalls() = CallList::Read(s, "onValueChanged");
    });
    types.Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& group, const ComponentSettings& s) {
        // A new group does not allow switching off, so content has to ask for it.
        group.SetAllowSwitchOff(s.Bool("allowSwitchOff", group.AllowSwitchOff()));
    });
    types.Register<Slider>("Slider", ReadSlider);
    types.Register<ScrollRect>("ScrollRect", ReadScrollRect);
    types.Register<TextField>("TextField", ReadTextField);
    calls.For<Button>().Add("Click", &Button::Click);
    // Put on the common base of the widgets, beside the calls that belong to one kind only.
    calls.For<Selectable>().Add("SetInteractable", &Selectable::SetInteractable);
    // This is the notifying setter, unlike the one used while reading settings, so a call list
    // that changes a toggle also sets off that toggle's own value event.
    calls.For<Toggle>().Add("SetIsOn", &Toggle::SetIsOn);
    calls.For<Slider>().Add("SetValue", &Slider::SetValue);
    calls.For<TextField>().Add("SetText", &TextField::SetText);
    calls.For<ScrollRect>()
        .Add("StopMovement", &ScrollRect::StopMovement)
        .Add("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Add("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
    // The same call name as on text fields, kept apart by the component type it is registered for.
    calls.For<Text>().Add("SetText", &Text::SetText);
    types.Register<SizeFitter>("SizeFitter", [](SizeFitter& fitter, const ComponentSettings& s) {
        fitter.GetGameObject().GetOrAddComponent<RectTransform>();
        fitter.SetHorizontalFit(ReadFit(s, "horizontalFit", fitter.HorizontalFit()));
        fitter.SetVerticalFit(ReadFit(s, "verticalFit", fitter.VerticalFit()));
    });
}

} // namespace Engine
