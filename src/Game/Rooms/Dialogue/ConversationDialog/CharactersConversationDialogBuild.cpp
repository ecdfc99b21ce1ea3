/*
 * Builds the conversation dialog's object tree in code and returns the bound dialog. A bubble
 * template is made under an inactive holder and handed to a pool, which is given the message
 * column as the parent for its bubbles. References gathered along the way go into Parts structs,
 * bound once their objects exist. The root is switched off before anything is attached to it.
 */
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialogBuild.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialog.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dialogs {

namespace {

using H = Engine::HorizontalTextAlignment;
using V = Engine::VerticalTextAlignment;
using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;

// Used for both the template's own rectangle and its preferred height, so the size the column
// reads matches the one drawn.
constexpr float bubbleHeight = 150.0f;

Engine::Ref<Engine::GameObject> Holder(Engine::GameObject& object)
{
    return Engine::Ref<Engine::GameObject>(&object);
}

// The bubble's children sit at fixed rectangles, with no layout group on the bubble object itself.
// The icon panel spans 20 to 140 from the left and the bubble starts at 160, leaving a gap of 20.
MessageView& BubbleTemplate(Engine::GameObject& parent)
{
    Engine::GameObject& object = Child(parent, "MessageView", {{0, 0}, {1, 0}, {0.5f, 0.5f}, {}, {0, bubbleHeight}});
    object.AddComponent<Engine::LayoutElement>()->SetPreferredHeight(bubbleHeight);
    MessageView::Parts parts;
    parts.canvasGroup = object.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& spacer = Child(object, "TopSpacer", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}});
    parts.topSpacerForFixSpacing = Holder(spacer);

    Engine::GameObject& iconPanel = Child(object, "IconPanel", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {120, 120}});
    Fill(iconPanel, "#33414F");
    parts.iconPanel = Holder(iconPanel);
    auto* icon = Child(iconPanel, "Icon").AddComponent<Engine::Image>();
    // Not a raycast target, so a tap on the picture falls through to whatever lies behind it.
    icon->SetRaycastTarget(false);
    parts.icon = icon;
    parts.hasIconSpacer = Holder(Child(object, "HasIconSpacer", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {150, 0}}));
    parts.noIconSpacer = Holder(Child(object, "NoIconSpacer", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {150, 0}}));

    Engine::GameObject& bubble = Child(object, "Bubble", {{0, 0}, {1, 1}, {0, 0.5f}, {160, 0}, {-190, -16}});
    auto* bg = bubble.AddComponent<Engine::Image>();
    // The result is dereferenced unchecked, so the literal has to be a well-formed colour.
    bg->SetColor(*Engine::Color::FromHex("#ECEFF1"));
    bg->SetRaycastTarget(false);
    parts.bg = bg;
    // The shipped atlases have no bubble sprites: the bubbles keep their colour (a scene may name sprites).
    auto* textGroup = bubble.AddComponent<Engine::VerticalLayout>();
    textGroup->SetPadding({30, 50, 12, 12});
    textGroup->SetChildControlHeight(true);
    textGroup->SetChildForceExpandHeight(true);
    parts.textGroup = textGroup;
    parts.text = Label(Child(bubble, "Text"), 30, "#101418", H::Left, V::Middle);
    // These replace the light defaults of Parts, which would be hard to read on the pale bubble;
    // the new-line colour equals the one the label starts with.
    parts.newMsgTextColor = *Engine::Color::FromHex("#101418");
    parts.oldMsgTextColor = *Engine::Color::FromHex("#607D8B");
    Engine::GameObject& debug = Child(object, "DebugLabel", {{1, 1}, {1, 1}, {1, 1}, {-10, -4}, {300, 24}});
    parts.debugLabel = Label(debug, 18, "#FF5252", H::Right);
    debug.SetActive(false);
    auto* view = object.AddComponent<MessageView>();
    view->Bind(std::move(parts));
    return *view;
}

} // namespace

CharactersConversationDialog& CharactersConversationDialogBuild::Build(Engine::GameObject& parent)
{
    Engine::GameObject& root = Child(parent, "CharactersConversationDialog");
    root.SetActive(false);
    CharactersConversationDialog::Parts parts;
    // A tap anywhere moves the conversation on.
    Engine::Image& area = Fill(root, "#00000040", true);
    auto* bg = root.AddComponent<Engine::Button>();
    bg->SetTargetGraphic(&area);
    parts.bgButton = bg;

    Engine::GameObject& prototypes = Child(root, "Prototypes");
    // Only the holder is switched off: the template is hidden through its parent while its own
    // active flag stays untouched.
    prototypes.SetActive(false);
    Engine::GameObject& messages = Child(root, "Messages", {{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 0}});
    auto* rect = messages.GetComponent<Engine::RectTransform>();
    // The bottom inset clears the button below: it stands at 50 and is 110 high, so it ends at
    // 160, and the bubbles start 30 above that.
    rect->SetOffsetMin({20, 190});
    rect->SetOffsetMax({-20, -200});
    auto* column = messages.AddComponent<Engine::VerticalLayout>();
    column->SetSpacing(12);
    column->SetChildAlignment(Engine::LayoutAlignment::LowerCenter);
    // Without forced expansion the bubbles keep their preferred height instead of sharing the
    // spare room: three take 3 * 150 + 2 * 12 = 474.
    column->SetChildForceExpandHeight(false);
    column->SetChildControlHeight(true);
    auto* pool = messages.AddComponent<MessageViewPool>();
    pool->Initialize(Engine::Ref<MessageView>(&BubbleTemplate(prototypes)),
                     Engine::Ref<Engine::Transform>(&messages.GetTransform()));
    parts.messageViewPool = pool;

    Engine::GameObject& next = Child(root, "Button", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {420, 110}});
    Engine::Image& face = Fill(next, "#2E7D32", true);
    auto* button = next.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    parts.button = button;
    parts.buttonText = Label(Child(next, "Text"), 40, "#FFFFFF");

    auto* dialog = root.AddComponent<CharactersConversationDialog>();
    dialog->Bind(std::move(parts));
    // Has to be attached here, since the singleton refuses to be added on demand.
    root.AddComponent<CharactersConversationDialogComponentSingleton>();
    return *dialog;
}

} // namespace Game::Dialogs
