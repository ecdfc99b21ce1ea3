/*
 * Creates the whole object tree of the profile dialog in code and connects it to the dialog
 * component. Build makes an inactive root, then the backdrop, a hidden holder for row templates,
 * the main panel and two hint bubbles. The section builders each add their own objects and record
 * references to them in one shared Parts value, which has to be complete before it is moved into
 * the dialog by Bind. Of the five content panels only the items panel is left switched on, so
 * exactly one is active when the tree is finished. Small helpers below turn anchors and sizes into
 * placements, buttons, fields and grids.
 */
#include "Game/UI/Dialogs/Profile/UserInfoDialogBuild.h"

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Game/UI/Dialogs/Profile/UserInfoDialog.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dialogs {

namespace {

using H = Engine::HorizontalTextAlignment;
using V = Engine::VerticalTextAlignment;
using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;

constexpr const char* panelColor = "#1F2A36";
constexpr const char* buttonColor = "#33414F";
// Marks the confirming buttons (OK and send) and the "on" side of a setting row, while buttonColor
// serves the ordinary buttons and the "off" side.
constexpr const char* accentColor = "#2E7D32";

// Centred on `position` from the anchor.
Place At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size)
{
    // Both anchors coincide, so the size is absolute and does not follow the parent. At({1, 1},
    // {-50, -50}, {80, 80}) gives a square reaching from 10 to 90 units inside the top right
    // corner.
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

// A band across the parent, `top` below its top edge.
Place Row(float top, float height, float inset = 30.0f)
{
    // The anchors span the parent's width, so the horizontal size is a difference from that width:
    // -2 * inset leaves one inset free on each side. Row(110, 330) runs from 110 to 440 below the
    // top edge and is 60 narrower than its parent.
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * inset, height}};
}

Engine::Ref<Engine::GameObject> Holder(Engine::GameObject& object)
{
    return Engine::Ref<Engine::GameObject>(&object);
}

// Pairs a button with its caption, because some captions are filled in later and their text must
// reach Parts as well as the button.
struct BuiltButton {
    Engine::Button* button;
    Engine::Ref<Engine::Text> text;
};

// Builds the face first, since the button needs it as target graphic, then lays the caption over
// it. With the default empty caption the text object still exists, so the caller can pass it on
// and have it written later.
BuiltButton TextButton(Engine::GameObject& parent, const std::string& name, const Place& place,
                       const char* color = buttonColor, const char* caption = "")
{
    Engine::GameObject& object = Child(parent, name, place);
    Engine::Image& face = Fill(object, color, true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    Engine::Ref<Engine::Text> text = Label(Child(object, "Text"), 30, "#FFFFFF");
    if (Engine::Text* label = text.Get()) label->SetTextFixed(caption, false);
    return {button, text};
}

Engine::Ref<Engine::Image> Picture(Engine::GameObject& parent, const std::string& name, const Place& place)
{
    auto* image = Child(parent, name, place).AddComponent<Engine::Image>();
    // A picture takes no pointer hits, so an icon lying over a button leaves the tap to the
    // button's face.
    image->SetRaycastTarget(false);
    return Engine::Ref<Engine::Image>(image);
}

// Text and placeholder get the same rectangle, 12 units in from the sides and 8 from the top and
// bottom, so the typed text appears exactly where the placeholder stood. Without multiLine the
// field keeps its component's own line type.
Engine::TextField& Field(Engine::GameObject& parent, const std::string& name, const Place& place, bool multiLine)
{
    Engine::GameObject& object = Child(parent, name, place);
    Engine::Image& background = Fill(object, "#ECEFF1", true);
    Engine::Ref<Engine::Text> text =
        Label(Child(object, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-24, -16}}), 34, "#101418", H::Center);
    Engine::Ref<Engine::Text> placeholder =
        Label(Child(object, "Placeholder", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-24, -16}}), 34, "#78909C", H::Center);
    auto* field = object.AddComponent<Engine::TextField>();
    field->SetTargetGraphic(&background);
    field->SetTextComponent(text.Get());
    field->SetPlaceholder(placeholder.Get());
    if (multiLine) field->SetLineType(Engine::TextField::LineType::MultiLine);
    return *field;
}

// Builds one setting row: a caption over the left 55 percent and two buttons at the right, each
// with an icon. The row is 90 high, so callers placing rows 100 apart leave gaps of 10.
Engine::Ref<Widgets::UserSettingPanel> SettingPanel(Engine::GameObject& parent, const std::string& name, float top)
{
    Engine::GameObject& object = Child(parent, name, Row(top, 90));
    // The row stays inactive until its texts, buttons, icons and colours are assigned, and is
    // switched on as the last step. The widget is therefore never active with only some of its
    // parts.
    object.SetActive(false);
    Fill(object, "#263445");
    auto* panel = object.AddComponent<Widgets::UserSettingPanel>();
    panel->Text =
        Label(Child(object, "Caption", {{0, 0}, {0.55f, 1}, {0, 0.5f}, {20, 0}, {-20, 0}}), 30, "#FFFFFF", H::Left);
    // Returns the button and hands the icon back through the reference parameter. With a width of
    // 150, the centres at -250 and -90 cover 325 to 175 and 165 to 15 units from the right edge,
    // leaving 10 between the two.
    auto side = [&object](const char* side, float x, Engine::Ref<Engine::Image>& icon) {
        Engine::GameObject& button = Child(object, side, At({1, 0.5f}, {x, 0}, {150, 64}));
        Engine::Image& face = Fill(button, buttonColor, true);
        auto* component = button.AddComponent<Engine::Button>();
        component->SetTargetGraphic(&face);
        icon = Picture(button, "Icon", At({0.5f, 0.5f}, {}, {40, 40}));
        return Engine::Ref<Engine::Button>(component);
    };
    panel->LButton = side("LButton", -250, panel->LButtonIcon);
    panel->RButton = side("RButton", -90, panel->RButtonIcon);
    // The parsed colours are dereferenced without a check, so the literals used here must remain
    // valid hex colours.
    panel->OnBGSpriteColor = *Engine::Color::FromHex(accentColor);
    panel->OffBGSpriteColor = *Engine::Color::FromHex(buttonColor);
    panel->OnIconColor = *Engine::Color::FromHex("#FFFFFF");
    panel->OffIconColor = *Engine::Color::FromHex("#9AA5B1");
    object.SetActive(true);
    return Engine::Ref<Widgets::UserSettingPanel>(panel);
}

// Builds a hint bubble that starts hidden; the dialog gets both its container and its text, to
// switch the one and write the other.
UserInfoDialog::HintParts Hint(Engine::GameObject& parent, const std::string& name)
{
    Engine::GameObject& object = Child(parent, name, At({0.5f, 0.5f}, {}, {320, 70}));
    Fill(object, "#FFE082");
    UserInfoDialog::HintParts hint{Holder(object), Label(object, 28, "#101418")};
    object.SetActive(false);
    return hint;
}

// Puts the pool on the holder itself and passes the holder's own transform along with the
// prototype. The caller names the pool type, while the view type is deduced from the prototype and
// has to match that pool.
template <class Pool, class View>
Pool& PoolOf(Engine::GameObject& holder, View& prototype)
{
    auto* pool = holder.AddComponent<Pool>();
    pool->Initialize(Engine::Ref<View>(&prototype), Engine::Ref<Engine::Transform>(&holder.GetTransform()));
    return *pool;
}

// Cells are square and 16 apart, so with a cell of 150 each column starts 166 after the one
// before. The templates below are also 150 by 150; change both together.
Engine::GameObject& Grid(Engine::GameObject& parent, const std::string& name, const Place& place, float cell)
{
    Engine::GameObject& grid = Child(parent, name, place);
    auto* layout = grid.AddComponent<Engine::GridLayout>();
    layout->SetCellSize({cell, cell});
    layout->SetSpacing({16.0f, 16.0f});
    return grid;
}

// Builds the prototype for the avatar pool. The icon is inset by 6 on every side, the frame is a
// strip along the bottom edge from 6 below it to 4 above it, and the lock sits in the top right
// corner.
Widgets::UserAvatarView& AvatarTemplate(Engine::GameObject& parent)
{
    Engine::GameObject& object = Child(parent, "UserAvatarView", At({0.5f, 0.5f}, {}, {150, 150}));
    Engine::Image& face = Fill(object, "#33414F", true);
    auto* view = object.AddComponent<Widgets::UserAvatarView>();
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    view->button = button;
    view->icon = Picture(object, "Icon", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-12, -12}});
    Engine::GameObject& frame = Child(object, "Frame", {{0, 0}, {1, 0}, {0.5f, 0}, {0, -6}, {0, 10}});
    Fill(frame, "#F2C94C");
    view->frame = Holder(frame);
    view->lockIcon = Picture(object, "Lock", At({1, 1}, {-20, -20}, {36, 44}));
    return *view;
}

// Builds the prototype for the item pool. The count lies in a 40 high strip at the bottom, moved 8
// to the left so that its right-aligned digits keep clear of the edge.
Widgets::UserItemView& ItemTemplate(Engine::GameObject& parent)
{
    Engine::GameObject& object = Child(parent, "UserItemView", At({0.5f, 0.5f}, {}, {150, 150}));
    Engine::Image& face = Fill(object, "#33414F", true);
    auto* view = object.AddComponent<Widgets::UserItemView>();
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    view->button = button;
    view->icon = Picture(object, "Icon", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}});
    view->countText =
        Label(Child(object, "Count", {{0, 0}, {1, 0}, {0.5f, 0}, {-8, 4}, {0, 40}}), 28, "#FFFFFF", H::Right);
    return *view;
}

// Fills the band that stays above every content panel. The avatar and its button take the left 230
// units; the nickname and the number rows start at 260 and end 40 short of the right edge.
void BuildHeader(Engine::GameObject& panel, Engine::GameObject& prototypes, UserInfoDialog::Parts& parts)
{
    Engine::GameObject& header = Child(panel, "Header", Row(110, 330));
    Fill(header, "#263445");
    Engine::GameObject& avatar = Child(header, "Avatar", At({0, 1}, {130, -120}, {200, 200}));
    Fill(avatar, "#33414F");
    parts.avatar = Picture(avatar, "Icon", UiBuild::stretch);
    parts.chooseAvatarButton =
        TextButton(header, "ChooseAvatarButton", At({0, 0}, {130, 50}, {200, 60}), buttonColor, "...").button;

    Engine::GameObject& nickname = Child(header, "Nickname", {{0, 1}, {1, 1}, {0, 1}, {260, -30}, {-300, 70}});
    // The text stops 90 before the right end of its row. The edit button covers the stretch from
    // 75 to 5 before that end, so a long nickname's box does not run under it.
    parts.curNicknameText =
        Label(Child(nickname, "Text", {{0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-90, 0}}), 44, "#FFE082", H::Left);
    Engine::GameObject& nicknameButton = Child(nickname, "CurNicknameButton", At({1, 0.5f}, {-40, 0}, {70, 70}));
    Engine::GameObject& iconBg = Child(nicknameButton, "IconBg", UiBuild::stretch);
    Engine::Image& iconBgFace = Fill(iconBg, buttonColor, true);
    parts.curNicknameButtonIconBg = Holder(iconBg);
    auto* button = nicknameButton.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&iconBgFace);
    parts.curNicknameButton = button;
    parts.curNicknameButtonIcon = Picture(nicknameButton, "Icon", At({0.5f, 0.5f}, {}, {44, 44}));
    parts.def_curNicknameButtonIconColor = *Engine::Color::FromHex("#FFFFFF");
    parts.sel_curNicknameButtonIconColor = *Engine::Color::FromHex("#FFE082");

    // Adds one caption and value row and returns only the value's text, as the caption never
    // changes. Rows are 50 high and 55 apart, so the last one, at -275, ends at 325 inside the 330
    // high header.
    auto value = [&header](const char* name, float y, const char* caption, const char* color) {
        Engine::GameObject& row = Child(header, name, {{0, 1}, {1, 1}, {0, 1}, {260, y}, {-300, 50}});
        Label(Child(row, "Caption", {{0, 0}, {0.4f, 1}, {0, 0.5f}, {}, {}}), 30, "#9FB3C8", H::Left)
            ->SetTextFixed(caption, false);
        return Label(Child(row, "Value", {{0.4f, 0}, {1, 1}, {0, 0.5f}, {}, {}}), 34, color, H::Left);
    };
    parts.levelValueText = value("Level", -110, "Lv", "#FFFFFF");
    parts.expValueText = value("Exp", -165, "Exp", "#FFFFFF");
    parts.coinsText = value("Coins", -220, "Coins", "#FFD54F");
    parts.crystalsText = value("Crystals", -275, "Crystals", "#4FC3F7");
    (void)prototypes;
}

// The only content panel not switched off at its end, which makes it the one active in the
// finished tree. The grid leaves 140 free at the bottom, and the settings button below it reaches
// up to 115.
void BuildItems(Engine::GameObject& content, Engine::GameObject& prototypes, UserInfoDialog::Parts& parts)
{
    Engine::GameObject& panel = Child(content, "ItemsPanel");
    parts.ItemsPanel = Holder(panel);
    Engine::GameObject& grid = Grid(panel, "Items", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 40}, {-60, -200}}, 150);
    parts.itemsPool = &PoolOf<UserItemViewPool>(grid, ItemTemplate(prototypes));
    Engine::GameObject& none = Child(panel, "NoItemsText", Row(80, 60));
    Label(none, 32, "#9FB3C8")->SetTextFixed("\xe2\x80\x94", false);
    parts.noItemsText = Holder(none);
    parts.settingsButton =
        TextButton(panel, "SettingsButton", At({0.5f, 0}, {0, 70}, {400, 90}), buttonColor, "Settings").button;
    // Added after the grid, so that it is a later sibling and lies over the item views. The title
    // takes 10 to 60 and the description 65 to 155 of the 160 high box.
    Engine::GameObject& hint = Child(panel, "ItemsHint", At({0.5f, 0.5f}, {}, {420, 160}));
    Fill(hint, "#FFE082");
    parts.itemsHintContainer = Holder(hint);
    parts.itemsHintTitleText = Label(Child(hint, "Title", Row(10, 50, 10)), 32, "#101418");
    parts.itemsHintDescText = Label(Child(hint, "Desc", Row(65, 90, 10)), 24, "#37474F", H::Center, V::Top);
    hint.SetActive(false);
}

// Follows the same pattern as the items: a pooled grid that ends 140 above the bottom, with
// buttons beneath it. The two buttons are 400 wide with centres at -220 and 220, which leaves 40
// between them.
void BuildAvatars(Engine::GameObject& content, Engine::GameObject& prototypes, UserInfoDialog::Parts& parts)
{
    Engine::GameObject& panel = Child(content, "AvatarsPanel");
    parts.AvatarsPanel = Holder(panel);
    Engine::GameObject& grid = Grid(panel, "Avatars", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 60}, {-60, -160}}, 150);
    parts.avatarsPool = &PoolOf<UserAvatarViewPool>(grid, AvatarTemplate(prototypes));
    parts.applyAvatarButton =
        TextButton(panel, "ApplyAvatarButton", At({0.5f, 0}, {-220, 70}, {400, 90}), accentColor, "OK").button;
    parts.cancelAvatarButton =
        TextButton(panel, "CancelAvatarButton", At({0.5f, 0}, {220, 70}, {400, 90}), buttonColor, "X").button;
    panel.SetActive(false);
}

void BuildNickname(Engine::GameObject& content, UserInfoDialog::Parts& parts)
{
    Engine::GameObject& panel = Child(content, "NicknamePanel");
    parts.NicknamePanel = Holder(panel);
    parts.nicknameInputField = &Field(panel, "NicknameInputField", Row(80, 100, 80), false);
    // These buttons hang from the top edge, unlike those of the other panels. They start 235 down,
    // 55 below the end of the input field, whatever the height of the panel.
    parts.applyNicknameButton =
        TextButton(panel, "ApplyNicknameButton", At({0.5f, 1}, {-220, -280}, {400, 90}), accentColor, "OK").button;
    parts.cancelNicknameButton =
        TextButton(panel, "CancelNicknameButton", At({0.5f, 1}, {220, -280}, {400, 90}), buttonColor, "X").button;
    panel.SetActive(false);
}

// Stacks the setting rows from the top and anchors the navigation buttons to the bottom. The last
// setting row ends at 510, then come the social row to 620, the version to 750 and the user id to
// 880; a new row means shifting all those after it.
void BuildSettings(Engine::GameObject& content, UserInfoDialog::Parts& parts)
{
    Engine::GameObject& panel = Child(content, "SettingsPanel");
    parts.SettingsPanel = Holder(panel);
    // Placed like the others but without behaviour.
    parts.SoundPanel = SettingPanel(panel, "SoundPanel", 20);
    parts.MusicPanel = SettingPanel(panel, "MusicPanel", 120);
    parts.FPSPanel = SettingPanel(panel, "FPSPanel", 220);
    parts.VerifPanel = SettingPanel(panel, "VerifPanel", 320);
    parts.NotifPanel = SettingPanel(panel, "NotifPanel", 420);
    // Iterates over pointers to the two fields, so that each assignment lands in Parts. Each panel
    // receives its own immutable view data with the same pair of sprite names.
    for (auto* data : {&parts.verifPanelViewData, &parts.notifPanelViewData})
        *data = std::make_shared<const Widgets::UserSettingPanelTypes::ViewData>(
            Widgets::UserSettingPanelTypes::ViewData{"ic_on.common.ui", "ic_off.common.ui"});

    Engine::GameObject& social = Child(panel, "SocialNetworks", Row(530, 90));
    parts.socialNetworksText =
        Label(Child(social, "Text", {{0, 0}, {0.6f, 1}, {0, 0.5f}, {20, 0}, {-20, 0}}), 30, "#FFFFFF", H::Left);
    parts.vkButton_socialNetworks =
        TextButton(social, "VkButton", At({1, 0.5f}, {-110, 0}, {200, 80}), buttonColor, "VK").button;

    BuiltButton version = TextButton(panel, "AppVersionButton", Row(640, 110), buttonColor);
    parts.appVersionButton = version.button;
    parts.appVersionText = version.text;
    // The extra area here is the button's own rectangle and not a separate object, so resizing the
    // button changes both. The user id below is wired the same way.
    parts.appVersionButtonExtraArea = version.button->GetGameObject().GetComponent<Engine::RectTransform>();
    BuiltButton id = TextButton(panel, "UserIdButton", Row(770, 110), buttonColor);
    parts.userIdButton = id.button;
    parts.userIdText = id.text;
    parts.userIdButtonExtraArea = id.button->GetGameObject().GetComponent<Engine::RectTransform>();
    parts.supportButton =
        TextButton(panel, "SupportButton", At({0.5f, 0}, {-240, 190}, {440, 90}), buttonColor, "Support").button;
    parts.privacyButton =
        TextButton(panel, "PrivacyButton", At({0.5f, 0}, {240, 190}, {440, 90}), buttonColor, "Privacy").button;
    parts.collapseButton =
        TextButton(panel, "CollapseButton", At({0.5f, 0}, {0, 70}, {400, 90}), buttonColor, "^").button;
    panel.SetActive(false);
}

// Both buttons are created without captions and their texts are handed over with them, because the
// form has an email and a message phase. Here the confirming button is on the right, while in the
// avatar and nickname panels it is on the left.
void BuildSupport(Engine::GameObject& content, UserInfoDialog::Parts& parts)
{
    Engine::GameObject& panel = Child(content, "SupportPanel");
    parts.SupportPanel = Holder(panel);
    parts.supportTitleText = Label(Child(panel, "Title", Row(20, 70)), 40, "#FFFFFF");
    parts.supportInputField = &Field(panel, "SupportInputField", Row(110, 520), true);
    parts.supportAppVersionText = Label(Child(panel, "AppVersion", Row(650, 44)), 26, "#9FB3C8", H::Left);
    parts.supportUserIdText = Label(Child(panel, "UserId", Row(700, 44)), 26, "#9FB3C8", H::Left);
    BuiltButton send = TextButton(panel, "SendSupportButton", At({0.5f, 0}, {220, 70}, {400, 90}), accentColor);
    parts.sendSupportButton = send.button;
    parts.sendSupportButtonText = send.text;
    BuiltButton cancel = TextButton(panel, "CancelSupportButton", At({0.5f, 0}, {-220, 70}, {400, 90}));
    parts.cancelSupportButton = cancel.button;
    parts.cancelSupportButtonText = cancel.text;
    panel.SetActive(false);
}

} // namespace

// Returns the dialog with its root still inactive; nothing here switches it on. The tree hangs
// under the given parent.
UserInfoDialog& UserInfoDialogBuild::Build(Engine::Transform& parent)
{
    Engine::GameObject& root = Child(parent.GetGameObject(), "UserInfoDialog");
    // Switched off before anything is attached, so that the dialog component added further down is
    // not active before Bind has given it its parts.
    root.SetActive(false);
    UserInfoDialog::Parts parts;
    // A tap beside the panel closes the profile; the dim backdrop lies behind the panel, not above it, so that a
    // tap on the panel does not reach it.
    Engine::GameObject& backdrop = Child(root, "Background");
    Engine::Image& dim = Fill(backdrop, "#000000A0", true);
    auto* bg = backdrop.AddComponent<Engine::Button>();
    bg->SetTargetGraphic(&dim);
    parts.bgButton = bg;

    // Being inactive, this holder hides the templates below it. The templates themselves are left
    // switched on, so a copy placed under an active grid is visible without further steps.
    Engine::GameObject& prototypes = Child(root, "Prototypes");
    prototypes.SetActive(false);

    Engine::GameObject& panel = Child(root, "Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-60, -200}});
    Fill(panel, panelColor, true);
    parts.closeButton = TextButton(panel, "CloseButton", At({1, 1}, {-50, -50}, {80, 80}), "#B71C1C", "X").button;
    BuildHeader(panel, prototypes, parts);
    // The content starts 460 below the panel's top, 20 under the header, which ends at 440. If the
    // header's height changes, this value and the offset set next must change with it.
    Engine::GameObject& content = Child(panel, "Content", {{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -460}});
    content.GetComponent<Engine::RectTransform>()->SetOffsetMax({0, -460});
    content.GetComponent<Engine::RectTransform>()->SetOffsetMin({0, 0});
    BuildItems(content, prototypes, parts);
    BuildAvatars(content, prototypes, parts);
    BuildNickname(content, parts);
    BuildSettings(content, parts);
    BuildSupport(content, parts);
    // Children of the root rather than of the panel, and created after it, so they lie over the
    // panel and do not depend on which content is active.
    parts.leftHint = Hint(root, "LeftHint");
    parts.rightHint = Hint(root, "RightHint");

    auto* dialog = root.AddComponent<UserInfoDialog>();
    // Parts is moved from here, so every reference must have been recorded before this line.
    dialog->Bind(std::move(parts));
    // Comes after the dialog component because the singleton does not support adding a missing one
    // itself.
    root.AddComponent<UserInfoDialogSingleton>();
    return *dialog;
}

} // namespace Game::Dialogs
