/*
 * Keeps the options, the chosen index and the caption in step, and builds the open list anew each
 * time from the template. `Show` puts a blocker and a copy of the template under the root canvas,
 * then gives each option a row whose click leads through `Choose` to `Hide` and `SetValue`. The
 * Refs to list and blocker, with the click subscriptions, are the whole open state; `Hide` drops
 * them together, also when the dropdown is disabled or destroyed.
 */
#include "Engine/UI/Dropdown.h"

#include <algorithm>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace Engine {

namespace {
// The first object at or under `root` with a button, switched-off ones included.
Button* FirstButton(const GameObject& root)
{
    const std::vector<Button*> buttons = root.GetComponentsInChildren<Button>(true);
    return buttons.empty() ? nullptr : buttons.front();
}
} // namespace

void Dropdown::ClearOptions()
{
    options.clear();
    // Reset before the refresh, which would otherwise index with a value left from the old
    // options.
    value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) options.push_back({text});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& added)
{
    options.insert(options.end(), added.begin(), added.end());
    // The value stays, but if the list was empty, index 0 now has a text to show.
    RefreshShownValue();
}

void Dropdown::Set(int newValue, bool notify)
{
    // With three options, 7 is held to 2 and -1 to 0; with none, `last` is 0 rather than -1,
    // keeping the clamp's range valid.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    const int held = std::clamp(newValue, 0, last);
    const bool changed = held != value;
    value = held;
    RefreshShownValue();
    // Told last, so listeners already find the new value and caption in place.
    if (changed && notify) onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue()
{
    Text* caption = captionText.Get();
    if (!caption) return;
    caption->SetText(options.empty() ? std::string() : options[static_cast<std::size_t>(value)].text);
}

void Dropdown::SetCaptionText(Text* caption)
{
    captionText = Ref<Text>(caption);
    RefreshShownValue();
}

void Dropdown::SetTemplate(RectTransform* shape)
{
    listTemplate = Ref<RectTransform>(shape);
    if (shape) shape->GetGameObject().SetActive(false);
}

void Dropdown::OnPointerClick(PointerEventData& data)
{
    (void)data;
    if (IsInteractable()) Show();
}

void Dropdown::Show()
{
    if (IsExpanded()) return;
    RectTransform* shape = listTemplate.Get();
    if (!shape) {
        Debug::LogError("The dropdown list template is not assigned: " + std::string(GetGameObject().Name()));
        return;
    }
    // Checked before anything is built: the row loop below relies on the item's button being
    // there.
    if (!FirstButton(shape->GetGameObject())) {
        Debug::LogError("The dropdown list template has no item with a button: " + std::string(GetGameObject().Name()));
        return;
    }
    const Canvas* canvas = Canvas::Of(GetGameObject());
    // The root canvas rather than a nested one, so the list can lie over everything; without a
    // canvas the dropdown itself is the parent.
    Transform& root = canvas ? canvas->RootCanvas()->GetTransform() : GetTransform();

    // Made before the list, which then becomes the last sibling and so lies above the blocker and
    // gets the taps on its rows.
    blocker = Ref<GameObject>(&MakeBlocker(root));
    // Cloned beside the template to take the same layout, then moved to the root with its place in
    // the world kept.
    GameObject& copy = ObjectCloner::Clone(shape->GetGameObject(), shape->GetTransform().Parent());
    copy.SetName("Dropdown List");
    copy.GetTransform().SetParent(&root, true);
    copy.GetTransform().SetAsLastSibling();
    list = Ref<GameObject>(&copy);

    Button& itemButton = *FirstButton(copy);
    GameObject& item = itemButton.GetGameObject();
    auto* itemRect = item.GetComponent<RectTransform>();
    const Vector2 start = itemRect ? itemRect->AnchoredPosition() : Vector2();
    const float step = itemRect ? itemRect->GetRect().height : 0.0f;
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject& row = ObjectCloner::Clone(item, item.GetTransform().Parent());
        row.SetName("Item " + std::to_string(i) + ": " + options[i].text);
        if (auto* label = row.GetComponentInChildren<Text>(true)) label->SetText(options[i].text);
        if (auto* rect = row.GetComponent<RectTransform>())
            rect->SetAnchoredPosition({start.x, start.y - step * static_cast<float>(i)});
        row.SetActive(true);
        // The listener holds a Ref, not `this`, so a click after the dropdown is gone does
        // nothing.
        const Ref<Dropdown> self(this);
        listClicks.push_back(FirstButton(row)->AddListener([self, index = static_cast<int>(i)] {
            if (Dropdown* alive = self.Get()) alive->Choose(index);
        }));
    }
    // The item served as the pattern for the rows; left on, it would show beneath the first one.
    item.SetActive(false);
    // A list longer than its view scrolls: the content holds every row.
    if (auto* scroll = copy.GetComponentInChildren<ScrollRect>(true); scroll && scroll->Content()) {
        RectTransform& content = *scroll->Content();
        // Five rows of 30 make a height of 150; the width stays.
        content.SetSizeDelta({content.SizeDelta().x, step * static_cast<float>(options.size())});
    }
    // The copy is inactive like its template, and appears only once its rows are complete.
    copy.SetActive(true);
}

GameObject& Dropdown::MakeBlocker(Transform& root)
{
    GameObject& object = *GameObject::Create("Blocker", root);
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* image = object.AddComponent<Image>();
    // Fully transparent, yet still a raycast target, so it takes taps without dimming the canvas.
    image->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    image->SetRaycastTarget(true);
    const Ref<Dropdown> self(this);
    listClicks.push_back(object.AddComponent<Button>()->AddListener([self] {
        if (Dropdown* alive = self.Get()) alive->Hide();
    }));
    object.GetTransform().SetAsLastSibling();
    return object;
}

void Dropdown::Choose(int index)
{
    // Closed first, so a value listener finds the list shut and may open it again.
    Hide();
    SetValue(index);
}

void Dropdown::Hide()
{
    // May be called with nothing open: the Refs then give null. Resetting them makes `IsExpanded`
    // false at once, whenever the objects really go.
    listClicks.clear();
    if (GameObject* shown = list.Get()) Object::Destroy(shown);
    if (GameObject* cover = blocker.Get()) Object::Destroy(cover);
    list.Reset();
    blocker.Reset();
}

// The open list, blocker and click subscriptions are not copied, so a clone starts closed. Of the
// value event, only the persistent calls carry over.
Component* Dropdown::CopyTo(GameObject& target) const
{
    auto* copy = target.AddComponent<Dropdown>();
    CopySelectableTo(*copy);
    copy->options = options;
    copy->value = value;
    copy->captionText = captionText;
    copy->listTemplate = listTemplate;
    copy->onValueChanged.PersistentCalls() = onValueChanged.PersistentCalls();
    return copy;
}

void Dropdown::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    captionText = map.Remap(captionText);
    listTemplate = map.Remap(listTemplate);
    onValueChanged.PersistentCalls().RemapTargets(map);
}

} // namespace Engine
