#pragma once

#include <string>
#include <vector>

#include "Engine/Calls/ValueEvent.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

namespace Engine {

class GameObject;

// A choice of one among text options, by index. The caption shows the chosen option's text. A tap (while
// interactable) opens the list: a copy of the template (an inactive object, usually a child of the dropdown),
// placed where the template is but over everything else of its root canvas, with one copy of the template's item
// (its first descendant with a button) per option, stacked from the item's own place down; a blocker over the
// rest of the canvas comes with it. A tap on an option chooses it and closes the list; a tap on the blocker closes
// it without a choice. The value event fires only when the value changes, never for the same value again.
class Dropdown : public Selectable, public IPointerClick {
public:
    struct OptionData {
        std::string text;
    };

    const std::vector<OptionData>& Options() const { return options; }
    // No options: the value goes back to 0 (without the event) and the caption empties.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& added);

    int Value() const { return value; }
    // Held to the options (0 when there are none); tells the value event when the value changes.
    void SetValue(int newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(int newValue) { Set(newValue, false); }
    // Writes the chosen option's text into the caption.
    void RefreshShownValue();

    Text* CaptionText() const { return captionText.Get(); }
    void SetCaptionText(Text* value);
    RectTransform* Template() const { return listTemplate.Get(); }
    // Switched off: it is only copied.
    void SetTemplate(RectTransform* shape);

    bool IsExpanded() const { return list.Get() != nullptr; }
    // Opens the list (once; without a template or an item in it only an error).
    void Show();
    // Closes the list, choosing nothing.
    void Hide();

    ValueEvent<int>& OnValueChanged() { return onValueChanged; }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDisable() override { Hide(); }
    void OnDestroy() override { Hide(); }
    Component* CopyTo(GameObject& target) const override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(int newValue, bool notify);
    void Choose(int index);
    GameObject& MakeBlocker(Transform& root);

    std::vector<OptionData> options;
    int value = 0;
    Ref<Text> captionText;
    Ref<RectTransform> listTemplate;
    Ref<GameObject> list;
    Ref<GameObject> blocker;
    std::vector<Subscription> listClicks;
    ValueEvent<int> onValueChanged;
};

} // namespace Engine
