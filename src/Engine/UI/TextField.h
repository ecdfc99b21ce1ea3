#pragma once

#include <string>

#include "Engine/Calls/ValueEvent.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Slider;
class Text;

// A box the player types text into. A press on it (while interactable) gives it the focus; a press anywhere else
// takes the focus away. While focused it takes the frame's typed text and Backspace from the input: a single-line
// field never holds a line break (Return ends the editing there), a multi-line one takes Return as a line break.
//
// The text shows in its label exactly as written (markup is escaped when the label reads rich text); the
// placeholder graphic shows while the text is empty, the caret graphic while the field is focused. Alignment is
// set on the label and the placeholder together.
//
// A multi-line field may have a vertical scrollbar (a slider, 0 at the top, 1 at the bottom): when the text is
// taller than the label's parent rectangle (the viewport), the label moves up by the scrolled share of the part
// that does not fit; typing scrolls to the end. Whether the scrollbar shows is its object's active flag.
class TextField : public Selectable, public IPointerDown {
public:
    enum class LineType { SingleLine, MultiLine };

    const std::string& GetText() const { return text; }
    // Cut to the field's rules (no line breaks in a single line, the character limit); tells the value event
    // when the text changes.
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

    Text* TextComponent() const { return label.Get(); }
    void SetTextComponent(Text* value);
    // Usually a label with the hint ("enter your e-mail"); any graphic does.
    Graphic* Placeholder() const { return placeholder.Get(); }
    void SetPlaceholder(Graphic* value);
    // The placeholder when it is a label, else null.
    Text* PlaceholderText() const;
    Graphic* Caret() const { return caret.Get(); }
    void SetCaret(Graphic* value);
    Slider* VerticalScrollbar() const { return scrollbar.Get(); }
    void SetVerticalScrollbar(Slider* value);

    LineType GetLineType() const { return lineType; }
    // Switching to a single line removes the line breaks the text holds (telling the value event).
    void SetLineType(LineType value);
    bool IsMultiLine() const { return lineType == LineType::MultiLine; }
    // The most characters (Unicode code points) the text may hold; 0: no limit. Negative limits are refused with
    // std::invalid_argument.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value);

    HorizontalTextAlignment HorizontalAlignment() const { return horizontal; }
    void SetHorizontalAlignment(HorizontalTextAlignment value);
    VerticalTextAlignment VerticalAlignment() const { return vertical; }
    void SetVerticalAlignment(VerticalTextAlignment value);

    bool IsFocused() const { return focused; }
    // Focuses the field as a press on it does (not while it is not interactable).
    void ActivateInputField();
    // Ends the editing (telling the end-edit event) when it is focused.
    void DeactivateInputField();

    // 0 at the top of the text, 1 at its end; always 0 while the text fits.
    float VerticalScrollPosition() const { return scroll; }
    void SetVerticalScrollPosition(float value);

    ValueEvent<std::string>& OnValueChanged() { return onValueChanged; }
    // The text when the editing ends (focus lost, Return in a single line).
    ValueEvent<std::string>& OnEndEdit() { return onEndEdit; }

    void OnPointerDown(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    Component* CopyTo(GameObject& target) const override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(std::string value, bool notify);
    std::string Fitted(std::string value) const;
    void Show();
    void ShowPlaceholderAndCaret() const;
    void Align() const;
    // The height of the text beyond the viewport (0 when it fits or there is no label).
    float Overflow() const;
    void PlaceLabel();
    void ListenToScrollbar();
    void StopListeningToScrollbar();
    void TakeTypedInput();

    std::string text;
    Ref<Text> label;
    Ref<Graphic> placeholder;
    Ref<Graphic> caret;
    Ref<Slider> scrollbar;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;
    HorizontalTextAlignment horizontal = HorizontalTextAlignment::Left;
    VerticalTextAlignment vertical = VerticalTextAlignment::Top;
    bool focused = false;
    bool pressedThisFrame = false;
    float scroll = 0.0f;
    // Where the label rests unscrolled.
    Vector2 labelRest;
    bool labelRestKnown = false;
    std::size_t scrollbarListener = 0;
    Ref<Slider> listenedScrollbar;
    ValueEvent<std::string> onValueChanged;
    ValueEvent<std::string> onEndEdit;
};

} // namespace Engine
