/*
 * Assembles the tools' controls from bare objects. Each control builder asks Child for an object
 * at the given Place, adds the component, and connects it to the background, text or mark made
 * alongside it. The caller gets a reference to the finished component and attaches its own
 * listeners, as none are added here.
 */
#include "Game/BattleTools/Common/ToolsUiBuild.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"

namespace Game::BattleTools::ToolsUiBuild {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;

Place TopLeft(float x, float y, float width, float height)
{
    // The anchors and the pivot all sit at the parent's top-left corner, (0, 1). Heights count
    // upwards there, so y is negated: a y of 20 puts the control 20 below the top edge.
    return {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, {width, height}};
}

Engine::Button& TextButton(Engine::GameObject& parent, const std::string& name, const Place& place,
                           const std::string& label, float size, const char* color)
{
    Engine::GameObject& object = Child(parent, name, place);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&Fill(object, color, true));
    Label(Child(object, "Label"), size, "#FFFFFF")->SetText(label);
    return *button;
}

Engine::TextField& Field(Engine::GameObject& parent, const std::string& name, const Place& place, float size)
{
    Engine::GameObject& object = Child(parent, name, place);
    Engine::Image& background = Fill(object, "#FFFFFF", true);
    // The text spans 0.04 to 0.96 of the width, so a field 300 wide keeps a margin of 12 on each
    // side.
    Engine::Ref<Engine::Text> text = Label(Child(object, "Text", {{0.04f, 0.0f}, {0.96f, 1.0f}, {0.5f, 0.5f}, {}, {}}),
                                           size, "#000000", Engine::HorizontalTextAlignment::Left);
    auto* field = object.AddComponent<Engine::TextField>();
    field->SetTargetGraphic(&background);
    field->SetTextComponent(text.Get());
    field->SetHorizontalAlignment(Engine::HorizontalTextAlignment::Left);
    return *field;
}

// Builds one of two template shapes. With visibleRows at 0 or less the item sits directly in the
// template, which stretches across the chooser; otherwise the template is a fixed window and the
// item sits in a Content object that scrolls inside it.
Engine::Dropdown& List(Engine::GameObject& parent, const std::string& name, const Place& place, float size,
                       int visibleRows)
{
    Engine::GameObject& object = Child(parent, name, place);
    auto* dropdown = object.AddComponent<Engine::Dropdown>();
    dropdown->SetTargetGraphic(&Fill(object, "#2B4F6E", true));
    dropdown->SetCaptionText(Label(Child(object, "Caption"), size, "#FFFFFF").Get());
    // Rows are as high as the closed chooser, so the place needs a real height in its size; a
    // place stretched by its anchors with size 0 would give rows of no height.
    const float rowHeight = place.size.y;
    // A scrolling list keeps the chooser's own width: it is moved to the root canvas when it opens, where a
    // stretched one would stretch over the canvas.
    const UiBuild::Place listPlace = visibleRows > 0
                                         ? UiBuild::Place{{0, 0},
                                                          {0, 0},
                                                          {0, 1},
                                                          {0, 0},
                                                          {place.size.x, rowHeight * static_cast<float>(visibleRows)}}
                                         : UiBuild::Place{{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 0}};
    // A chooser of 200 x 40 with 5 visible rows gets a template of 200 x 200.
    Engine::GameObject& list = Child(object, "Template", listPlace);
    // Names the object that is to hold the item: the template itself, or Content once the list
    // scrolls.
    Engine::GameObject* rows = &list;
    if (visibleRows > 0) {
        // The template acts as its own viewport: the mask clips to its rectangle while the scroll
        // component moves Content behind it.
        list.AddComponent<Engine::RectMask>();
        Fill(list, "#22313F", true);
        // Content hangs from the top edge at full width and is one row high, matching the single
        // item placed in it below.
        Engine::GameObject& content = Child(list, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, rowHeight}});
        auto* scroll = list.AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetContent(content.GetComponent<Engine::RectTransform>());
        scroll->SetViewport(list.GetComponent<Engine::RectTransform>());
        rows = &content;
    }
    Engine::GameObject& item = Child(*rows, "Item", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, rowHeight}});
    item.AddComponent<Engine::Button>()->SetTargetGraphic(&Fill(item, "#22313F", true));
    Label(Child(item, "Label"), size, "#E0E6EC");
    // Handed over last, when the item already has its button and label.
    dropdown->SetTemplate(list.GetComponent<Engine::RectTransform>());
    return *dropdown;
}

Engine::Toggle& CheckBox(Engine::GameObject& parent, const std::string& name, const Place& place)
{
    Engine::GameObject& object = Child(parent, name, place);
    auto* toggle = object.AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(&Fill(object, "#5A6B7A", true));
    // The mark covers the middle 60 percent of the box on both axes: 30 x 30 in a box of 50 x 50.
    Engine::GameObject& check = Child(object, "Check", {{0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {}, {}});
    toggle->SetCheckGraphic(&Fill(check, "#F5C542"));
    // The box starts off; a caller that wants it on has to set it afterwards.
    toggle->SetIsOnWithoutNotify(false);
    return *toggle;
}

Engine::Text& Caption(Engine::GameObject& parent, const std::string& name, const Place& place, float size,
                      const std::string& text, const char* color, Engine::HorizontalTextAlignment horizontal)
{
    // The local Ref ends with this call, so the returned reference is good only while the text's
    // object exists.
    Engine::Ref<Engine::Text> label = Label(Child(parent, name, place), size, color, horizontal);
    label->SetText(text);
    return *label;
}

} // namespace Game::BattleTools::ToolsUiBuild
