/*
 * Edits a string from the frame's input and shows it through a label, a placeholder, a caret and
 * an optional scrollbar. Text changes go through Set, which filters them with Fitted, stores the
 * result, refreshes the graphics and only then tells the listeners; CopyTo alone writes the text
 * directly. Update reads the keys while the field is focused, and LateUpdate drops the focus after
 * a press elsewhere. PlaceLabel derives the label's offset from a rest position recorded when the
 * label is set.
 */
#include "Engine/UI/TextField.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Input/Input.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Text/Unicode.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace Engine {

namespace {

// Removes the last character (a whole UTF-8 sequence).
void DropLastCharacter(std::string& value)
{
    if (value.empty()) return;
    // UTF-8 continuation bytes have the form 10xxxxxx, so the walk back stops at the byte that
    // starts the sequence. For an "a" followed by C3 A9, end goes from 2 to 1 and the erase leaves
    // "a".
    std::size_t end = value.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    value.erase(end);
}

} // namespace

void TextField::SetTextComponent(Text* value)
{
    label = Ref<Text>(value);
    // Cleared first, so a label without a RectTransform is never moved by PlaceLabel.
    labelRestKnown = false;
    if (Text* shown = label.Get(); shown)
        if (auto* rect = shown->GetGameObject().GetComponent<RectTransform>()) {
            labelRest = rect->AnchoredPosition();
            labelRestKnown = true;
        }
    scroll = 0.0f;
    Align();
    Show();
}

void TextField::SetPlaceholder(Graphic* value)
{
    placeholder = Ref<Graphic>(value);
    Align();
    ShowPlaceholderAndCaret();
}

Text* TextField::PlaceholderText() const
{
    return dynamic_cast<Text*>(placeholder.Get());
}

void TextField::SetCaret(Graphic* value)
{
    caret = Ref<Graphic>(value);
    ShowPlaceholderAndCaret();
}

void TextField::SetVerticalScrollbar(Slider* value)
{
    StopListeningToScrollbar();
    scrollbar = Ref<Slider>(value);
    if (IsActiveAndEnabled()) ListenToScrollbar();
    PlaceLabel();
}

void TextField::SetLineType(LineType value)
{
    if (value == lineType) return;
    lineType = value;
    Set(text, true);
}

void TextField::SetCharacterLimit(int value)
{
    if (value < 0) throw std::invalid_argument("TextField: a character limit below 0: " + std::to_string(value));
    characterLimit = value;
    Set(text, true);
}

void TextField::SetHorizontalAlignment(HorizontalTextAlignment value)
{
    horizontal = value;
    Align();
}

void TextField::SetVerticalAlignment(VerticalTextAlignment value)
{
    vertical = value;
    Align();
}

void TextField::ActivateInputField()
{
    if (!IsInteractable()) return;
    focused = true;
    ShowPlaceholderAndCaret();
}

void TextField::DeactivateInputField()
{
    if (!focused) return;
    // Cleared before the event, so a listener that calls this again returns at the check above and
    // the end is told once.
    focused = false;
    ShowPlaceholderAndCaret();
    onEndEdit.Invoke(text);
}

void TextField::SetVerticalScrollPosition(float value)
{
    // std::clamp hands NaN back unchanged, and it would end up in the label's position, so NaN
    // reads as the top.
    scroll = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    PlaceLabel();
}

void TextField::OnPointerDown(PointerEventData& data)
{
    (void)data;
    if (!IsInteractable()) return;
    pressedThisFrame = true;
    ActivateInputField();
}

void TextField::OnEnable()
{
    ListenToScrollbar();
    Show();
}

void TextField::OnDisable()
{
    StopListeningToScrollbar();
    DeactivateInputField();
    pressedThisFrame = false;
}

void TextField::OnDestroy()
{
    // The listener captures this, so it must not outlive the field; after OnDisable has already
    // removed it, this call finds nothing to do.
    StopListeningToScrollbar();
}

void TextField::Update()
{
    if (!focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    TakeTypedInput();
}

void TextField::LateUpdate()
{
    // A press this frame that went to something else ends the editing; the event system has handed out this
    // frame's presses by now.
    const bool pressed = Input::GetMouseButtonDown() ||
                         std::any_of(Input::Touches().begin(), Input::Touches().end(),
                                     [](const Touch& touch) { return touch.phase == Touch::Phase::Began; });
    if (focused && pressed && !pressedThisFrame) DeactivateInputField();
    pressedThisFrame = false;
}

void TextField::TakeTypedInput()
{
    std::string edited = text;
    // Backspace first: a frame takes one press of it, and what is typed after it in the frame stays.
    if (Input::GetKeyDown(Key::Backspace)) DropLastCharacter(edited);
    edited += Input::InputString();
    const bool returned = Input::GetKeyDown(Key::Return);
    if (returned && IsMultiLine()) edited += '\n';
    if (edited != text) {
        Set(std::move(edited), true);
        // Has to follow Set: PlaceLabel puts scroll back to 0 while the old text still fits, so a
        // 1 set earlier could be lost.
        if (IsMultiLine()) SetVerticalScrollPosition(1.0f);
    }
    // Comes last so that onEndEdit gets the characters typed in the same frame as Return.
    if (returned && !IsMultiLine()) DeactivateInputField();
}

void TextField::Set(std::string value, bool notify)
{
    std::string fitted = Fitted(std::move(value));
    // Compared after fitting, so input made only of dropped characters, such as a tab, changes
    // nothing and sends no event.
    if (fitted == text) return;
    text = std::move(fitted);
    Show();
    if (notify) onValueChanged.Invoke(text);
}

std::string TextField::Fitted(std::string value) const
{
    std::string out;
    out.reserve(value.size());
    int count = 0;
    std::size_t offset = 0;
    while (offset < value.size()) {
        // Only kept characters count: with a limit of 3, the input a, tab, b, c, d gives "abc".
        if (characterLimit > 0 && count >= characterLimit) break;
        // DecodeAt moves offset past the character; the continue statements below rely on that to
        // keep the loop advancing.
        const char32_t c = Unicode::DecodeAt(value, offset);
        if (c == U'\n' && !IsMultiLine()) continue;
        // Other control characters (a carriage return of a pasted line break, a tab) never show in a label.
        if (c != U'\n' && (c < 0x20 || c == 0x7F)) continue;
        Unicode::AppendUtf8(out, c);
        ++count;
    }
    return out;
}

void TextField::Show()
{
    if (Text* shown = label.Get()) shown->SetText(shown->RichText() ? Text::Escape(text) : text);
    ShowPlaceholderAndCaret();
    PlaceLabel();
}

void TextField::ShowPlaceholderAndCaret() const
{
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
    if (Graphic* mark = caret.Get()) mark->SetEnabled(focused);
}

void TextField::Align() const
{
    for (Text* each : {label.Get(), PlaceholderText()}) {
        if (!each) continue;
        each->SetHorizontalAlignment(horizontal);
        each->SetVerticalAlignment(vertical);
    }
}

float TextField::Overflow() const
{
    Text* shown = label.Get();
    if (!shown) return 0.0f;
    auto* rect = shown->GetGameObject().GetComponent<RectTransform>();
    if (!rect) return 0.0f;
    RectTransform* viewport = rect->ParentRectTransform();
    const float room = viewport ? viewport->GetRect().height : rect->GetRect().height;
    return std::max(0.0f, shown->PreferredHeight() - room);
}

void TextField::PlaceLabel()
{
    const float overflow = IsMultiLine() ? Overflow() : 0.0f;
    if (overflow <= 0.0f) scroll = 0.0f;
    // Text 300 high in a viewport of 200 overflows by 100, so a scroll of 0.5 puts the label 50
    // above its rest. Starting from the rest, not from the present position, keeps repeated calls
    // from adding up.
    if (Text* shown = label.Get(); shown && labelRestKnown)
        if (auto* rect = shown->GetGameObject().GetComponent<RectTransform>())
            rect->SetAnchoredPosition({labelRest.x, labelRest.y + scroll * overflow});
    // Without notification, since the field's own listener would call SetVerticalScrollPosition
    // and come back here.
    if (Slider* bar = scrollbar.Get()) bar->SetValueWithoutNotify(scroll);
}

void TextField::ListenToScrollbar()
{
    Slider* bar = scrollbar.Get();
    // When this slider is already listened to, a second listener would overwrite the stored id and
    // the first could no longer be removed.
    if (!bar || listenedScrollbar.Get() == bar) return;
    StopListeningToScrollbar();
    listenedScrollbar = Ref<Slider>(bar);
    scrollbarListener = bar->OnValueChanged().AddListener([this](float value) { SetVerticalScrollPosition(value); });
}

void TextField::StopListeningToScrollbar()
{
    if (Slider* bar = listenedScrollbar.Get()) bar->OnValueChanged().RemoveListener(scrollbarListener);
    listenedScrollbar = nullptr;
}

Component* TextField::CopyTo(GameObject& target) const
{
    TextField* copy = target.AddComponent<TextField>();
    CopySelectableTo(*copy);
    // Written directly, without Set, so copying sends no event. Focus, scroll and the scrollbar
    // listener are not carried over.
    copy->text = text;
    copy->label = label;
    copy->placeholder = placeholder;
    copy->caret = caret;
    copy->scrollbar = scrollbar;
    copy->lineType = lineType;
    copy->characterLimit = characterLimit;
    copy->horizontal = horizontal;
    copy->vertical = vertical;
    copy->labelRest = labelRest;
    copy->labelRestKnown = labelRestKnown;
    copy->onValueChanged.PersistentCalls() = onValueChanged.PersistentCalls().PersistentOnly();
    copy->onEndEdit.PersistentCalls() = onEndEdit.PersistentCalls().PersistentOnly();
    return copy;
}

void TextField::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    label = map.Remap(label);
    placeholder = map.Remap(placeholder);
    caret = map.Remap(caret);
    scrollbar = map.Remap(scrollbar);
    onValueChanged.PersistentCalls().RemapTargets(map);
    onEndEdit.PersistentCalls().RemapTargets(map);
}

} // namespace Engine
