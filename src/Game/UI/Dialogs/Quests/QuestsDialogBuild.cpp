/*
 * Builds the quests dialog and two quest overlays as object trees in code, with sizes, colours and
 * anchors given in place. Each builder creates child objects, stores references to them in a
 * view's Parts or fields, and adds the view component that uses them. Lines, sub-task rows and
 * common quests vary in number, so for these the builders store functions that the views call
 * later. The three roots are switched off as soon as they are created and are returned in that
 * state.
 */
#include "Game/UI/Dialogs/Quests/QuestsDialogBuild.h"

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/UI/Dialogs/Quests/QuestOverlays.h"
#include "Game/UI/Dialogs/Quests/QuestsDialog.h"
#include "Game/UI/Framework/Panels/ClosePanel.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::QuestViews {

namespace {

using H = Engine::HorizontalTextAlignment;
using V = Engine::VerticalTextAlignment;
using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;

// Row height and the spacings are each used twice, once for the layout and once in the Parts of
// the view, so that the views calculate with the sizes really laid out.
constexpr float rowHeight = 64.0f;
constexpr float rowSpacing = 8.0f;
constexpr float commonSpacing = 20.0f;

// Anchored to the parent's top edge, across its width less `inset` on each side.
Place Top(float y, float height, float inset = 0.0f)
{
    // The width is given relative to the parent: an inset of 30 makes it 60 narrower, 30 on each
    // side. y counts upwards, so Top(-150, 200, 30) begins 150 below the parent's top edge.
    return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {-2.0f * inset, height}};
}

Engine::Button& MakeButton(Engine::GameObject& parent, const std::string& name, const Place& place, const char* color,
                           const std::string& caption)
{
    Engine::GameObject& object = Child(parent, name, place);
    Engine::Image& face = Fill(object, color, true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    // The text sits on a child of the button. QuestPrizePanel relies on this when it searches its
    // back button's children for the caption to translate.
    Label(Child(object, "Text"), 30, "#FFFFFF")->SetText(caption);
    return *button;
}

Engine::Ref<Engine::Image> Icon(Engine::GameObject& parent, const std::string& name, const Place& place)
{
    Engine::GameObject& object = Child(parent, name, place);
    auto* image = object.AddComponent<Engine::Image>();
    // An icon takes no taps itself, so the prize icon, stretched over the whole cube, leaves them
    // to the cube's button.
    image->SetRaycastTarget(false);
    return Engine::Ref<Engine::Image>(image);
}

QuestPrizePanel& MakePrizePanel(Engine::GameObject& parent, const Place& place)
{
    Engine::GameObject& object = Child(parent, "PrizePanel", place);
    Fill(object, "#263445F0", true);
    QuestPrizePanel::Parts parts;
    parts.backButton =
        &MakeButton(object, "BackButton", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {160, 56}}, "#5C6B7A", "");
    // The cube covers 20 to 140 from the left edge. The list further down starts at 160, which
    // leaves a gap of 20.
    Engine::GameObject& cube = Child(object, "Cube", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {120, 120}});
    parts.cubeContainer = &cube;
    Engine::Image& cubeFace = Fill(cube, "#3D6B8C", true);
    auto* cubeButton = cube.AddComponent<Engine::Button>();
    cubeButton->SetTargetGraphic(&cubeFace);
    parts.prizeButton = cubeButton;
    parts.prizeIcon = Icon(cube, "PrizeIcon", UiBuild::stretch);
    Engine::GameObject& rank = Child(cube, "Rank", {{1, 0}, {1, 0}, {1, 0}, {}, {44, 44}});
    Fill(rank, "#FFB300");
    // Badge and number both belong to the rank object, so ShowCube hides the two with one
    // SetActive.
    parts.rankTransform = &rank;
    parts.rankLabel = Label(rank, 28, "#1B2430");
    Engine::GameObject& list = Child(object, "PrizesList", {{0, 0}, {1, 1}, {0, 1}, {160, -10}, {-320, -20}});
    auto* column = list.AddComponent<Engine::VerticalLayout>();
    // The column leaves the heights of its lines alone, so they keep the 40 given below. With
    // spacing 4, three lines take 3 * 40 + 2 * 4 = 128.
    column->SetSpacing(4);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlHeight(false);
    parts.prizesList = &list.GetTransform();
    // The lambda captures nothing and gets its parent as an argument, so it stays usable after
    // this function's locals are gone.
    parts.element = [](Engine::Transform& at) {
        Engine::GameObject& line = Child(at.GetGameObject(), "QuestPrizeElement", Top(0, 40));
        auto* element = line.AddComponent<QuestPrizeElement>();
        element->text = Label(line, 32, "#FFFFFF", H::Left);
        return element;
    };
    auto* panel = object.AddComponent<QuestPrizePanel>();
    // The parts have to be bound before OnInitialization runs: the two buttons get their listeners
    // there, and one that is not bound is skipped.
    panel->Bind(std::move(parts));
    object.SetActive(false);
    return *panel;
}

SubTaskView* MakeRow(Engine::Transform& at, bool withPrize)
{
    Engine::GameObject& row = Child(at.GetGameObject(), "SubTaskView", Top(0, rowHeight));
    SubTaskView::Parts parts;
    parts.iconQuest = Icon(row, "IconQuest", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {56, 56}});
    Engine::GameObject& desc = Child(row, "Desc", {{0, 0}, {1, 1}, {0, 0.5f}, {70, 0}, {-300, 0}});
    parts.descParent = &desc;
    parts.targetText = Label(Child(desc, "TargetText"), 30, "#FFFFFF", H::Left);
    parts.debugText = Label(Child(desc, "DebugText", {{0, 0}, {1, 0}, {0, 0}, {}, {0, 20}}), 16, "#9FB3C8", H::Left);
    parts.progressText =
        Label(Child(row, "ProgressText", {{1, 0}, {1, 1}, {1, 0.5f}, {-160, 0}, {120, 0}}), 32, "#FFFFFF", H::Right);
    // The help button ends 84 from the right edge: 10 of margin, 64 for the question button and a
    // gap of 10. The location mark below uses the same 84, so it lies within the help button's
    // area.
    parts.helpBt = &MakeButton(row, "HelpBt", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-84, 0}, {64, 56}}, "#3D6B8C", ">");
    parts.questionBt =
        &MakeButton(row, "QuestionBt", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {64, 56}}, "#6A4C93", "?");
    Engine::GameObject& mark = Child(row, "LocationIcon", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-84, 0}, {40, 40}});
    Fill(mark, "#66BB6A");
    parts.locationIcon = &mark;
    // Only rows made with withPrize get a panel; in the others the reference stays empty. The
    // panel is 200 high and hangs from the row's top edge, so it reaches below the 64 of the row.
    if (withPrize) parts.prizePanel = &MakePrizePanel(row, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 200}});
    auto* view = row.AddComponent<SubTaskView>();
    view->Bind(std::move(parts));
    return view;
}

QuestInfoView& MakeQuestView(Engine::GameObject& parent, const std::string& name, const Place& place, bool isMain)
{
    Engine::GameObject& object = Child(parent, name, place);
    QuestInfoView::Parts parts;
    parts.isMain = isMain;
    parts.background = Engine::Ref<Engine::Image>(&Fill(object, isMain ? "#2E4057" : "#33414F"));
    Engine::GameObject& top = Child(object, "TopContainer", Top(0, isMain ? 150 : 90));
    parts.topContainer = top.GetComponent<Engine::RectTransform>();
    // The icon is made only for common quests and the chapter texts only for the main one. The
    // references that do not apply stay empty, so code using these parts has to check them.
    if (!isMain) parts.questIcon = Icon(top, "QuestIcon", {{0, 1}, {0, 1}, {0, 1}, {16, -12}, {66, 66}});
    parts.questTitle = Label(Child(top, "QuestTitle", Top(-8, 56, 100)), 40, "#FFE082", H::Left);
    parts.questName =
        Label(Child(top, "QuestName", {{0, 0}, {0.5f, 0}, {0, 0}, {100, 0}, {0, 26}}), 20, "#9FB3C8", H::Left);
    if (isMain) {
        parts.chapterCaption = Label(Child(top, "ChapterCaption", Top(-66, 40, 100)), 32, "#FFFFFF", H::Left);
        parts.chapterProgress = Label(Child(top, "ChapterProgress", {{0.5f, 1}, {1, 1}, {0, 1}, {0, -66}, {-100, 40}}),
                                      32, "#FFFFFF", H::Right);
    }
    parts.questLocationIcon = Icon(top, "QuestLocationIcon", {{1, 1}, {1, 1}, {1, 1}, {-320, -12}, {56, 56}});
    Engine::GameObject& locationMark = Child(top, "LocationIcon", {{1, 1}, {1, 1}, {1, 1}, {-16, -20}, {40, 40}});
    Fill(locationMark, "#66BB6A");
    parts.locationIcon = &locationMark;
    parts.helpButton = &MakeButton(top, "HelpButton", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {70, 60}}, "#3D6B8C", ">");
    parts.debugText = Label(Child(top, "DebugText", {{0.5f, 0}, {1, 0}, {0, 0}, {}, {0, 24}}), 18, "#9FB3C8", H::Left);
    parts.debugCompleteQuest =
        &MakeButton(top, "DebugCompleteQuest", {{1, 0}, {1, 0}, {1, 0}, {-90, 0}, {90, 30}}, "#8C3D3D", "done");
    // Repeats the height given to TopContainer above; the two must change together, or the
    // description and the rows overlap the header or leave a gap.
    const float topHeight = isMain ? 150.0f : 90.0f;
    Engine::GameObject& desc = Child(object, "DescContainer", Top(-topHeight, 60, 16));
    parts.descContainer = desc.GetComponent<Engine::RectTransform>();
    parts.questDesc = Label(desc, 28, "#CFD8DC", H::Left, V::Top);
    parts.progressText =
        Label(Child(desc, "ProgressText", {{1, 0}, {1, 1}, {1, 0.5f}, {}, {300, 0}}), 28, "#FFFFFF", H::Right);
    // The rows start below the header and the 60 of the description: at -210 for the main quest
    // and -150 for a common one. Their container begins with no height.
    Engine::GameObject& rows = Child(object, "ParentSubtask", Top(-topHeight - 60, 0, 16));
    auto* column = rows.AddComponent<Engine::VerticalLayout>();
    column->SetSpacing(rowSpacing);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlHeight(false);
    parts.parentSubtask = rows.GetComponent<Engine::RectTransform>();
    // Stored as a function, because the number of sub-tasks is not known while the view is being
    // built.
    parts.subTask = &MakeRow;
    parts.subTaskHeight = rowHeight;
    parts.subTaskSpacing = rowSpacing;
    parts.prizeButton =
        &MakeButton(top, "PrizeButton", {{1, 1}, {1, 1}, {1, 1}, {-160, -10}, {150, 56}}, "#6A4C93", "");
    // The panel covers everything below the header. For the main quest it is 150 shorter than the
    // view and its centre is moved down by 75, which puts its lower edge on the view's and leaves
    // the header with the prize button visible.
    parts.prizePanel = &MakePrizePanel(object, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -topHeight / 2}, {0, -topHeight}});
    auto* view = object.AddComponent<QuestInfoView>();
    view->Bind(std::move(parts));
    return *view;
}

} // namespace

QuestsDialog& QuestsDialogBuild::Build(Engine::Transform& parent)
{
    Engine::GameObject& root = Child(parent.GetGameObject(), "QuestsDialog");
    // Switched off before the children are made, so the dialog is not seen half built.
    root.SetActive(false);
    Fill(root, "#141C26F2", true);
    QuestsDialog::Parts parts;
    parts.title = Label(Child(root, "Title", Top(-30, 100)), 64, "#FFFFFF");
    parts.mainQuest = &MakeQuestView(root, "MainQuest", Top(-150, 200, 30), true);

    Engine::GameObject& bg = Child(root, "CommonQuestsBg");
    auto* bgRect = bg.GetComponent<Engine::RectTransform>();
    bgRect->SetOffsetMin({30, 150});
    // The top offset of 0 is provisional: a refresh with a main quest moves it below the main
    // view. The -30 is kept by that refresh and remains the right margin.
    bgRect->SetOffsetMax({-30, 0});
    Fill(bg, "#1F2A36");
    parts.commonQuestsBg = bgRect;
    // The group sits on the background, so one alpha fades the panel together with the quests and
    // the label inside it.
    parts.commonCanvasGroup = bg.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& viewport = Child(bg, "Viewport");
    viewport.AddComponent<Engine::RectMask>();
    // Content and list both start with zero height. QuestsDialog::InternalRefresh sets the real
    // heights from the quest views it finds in the list.
    Engine::GameObject& content = Child(viewport, "ScrollContent", Top(0, 0));
    parts.scrollContent = content.GetComponent<Engine::RectTransform>();
    Engine::GameObject& list = Child(content, "CommonQuestParent", Top(-10, 0, 10));
    auto* column = list.AddComponent<Engine::VerticalLayout>();
    column->SetSpacing(commonSpacing);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlHeight(false);
    parts.commonQuestParent = list.GetComponent<Engine::RectTransform>();
    // The same spacing goes to the layout and to the dialog, whose height sum adds it per view. If
    // they differed, the scroll height would no longer match the quests shown.
    parts.commonQuestSpacing = commonSpacing;
    parts.commonQuest = [](Engine::Transform& at) {
        return &MakeQuestView(at.GetGameObject(), "CommonQuest", Top(0, QuestInfoView::minSizeCommon), false);
    };
    auto* scroll = bg.AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(viewport.GetComponent<Engine::RectTransform>());
    scroll->SetContent(content.GetComponent<Engine::RectTransform>());
    scroll->SetHorizontal(false);
    // The label is a child of the background and not of the scrolled content, so it stays in
    // place. Its text goes on this very object, because the refresh looks for it there and not
    // among the children.
    Engine::GameObject& none = Child(bg, "LabelNoOrders", Top(-40, 80));
    Label(none, 36, "#9FB3C8");
    parts.labelNoOrders = &none;

    auto* dialog = root.AddComponent<QuestsDialog>();
    dialog->Bind(std::move(parts));
    dialog->Configure({.closePanel = &ClosePanel::BuildAt(root)});
    // The singleton does not support being added on demand, so the component has to be put on the
    // dialog's object here.
    root.AddComponent<QuestsDialogSingleton>();
    return *dialog;
}

NewExpPanel& QuestsDialogBuild::BuildNewExpPanel(Engine::Transform& parent)
{
    Engine::GameObject& root =
        Child(parent.GetGameObject(), "NewExpPanel", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -260}, {420, 150}});
    root.SetActive(false);
    // The visible parts hang on a content object below the root, with its own canvas group, so
    // they can be moved or faded apart from the root.
    Engine::GameObject& content = Child(root, "Content");
    content.AddComponent<Engine::CanvasGroup>();
    Fill(content, "#263445E8");
    auto* panel = root.AddComponent<NewExpPanel>();
    panel->content = content.GetComponent<Engine::RectTransform>();
    Label(Child(content, "Caption", Top(-10, 40)), 30, "#9FB3C8")->SetText("XP");
    panel->newExpLabel = Label(Child(content, "NewExp", Top(-45, 60)), 56, "#FFE082");
    // The three texts are stacked from the top: the caption from 10 to 50, the new amount from 45
    // to 105 and the progress from 105 to 141, within the panel's height of 150.
    panel->ProgressExpLabel = Label(Child(content, "ProgressExp", Top(-105, 36)), 30, "#FFFFFF");
    root.AddComponent<NewExpPanelSingleton>();
    return *panel;
}

QuestCompleteBubble& QuestsDialogBuild::BuildQuestCompleteBubble(Engine::Transform& parent)
{
    Engine::GameObject& root = Child(parent.GetGameObject(), "QuestCompleteBubble");
    root.SetActive(false);
    // The content is centred and raised by 137, so its 200 of height spans 37 to 237 above the
    // middle of the parent.
    Engine::GameObject& content =
        Child(root, "Content", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 137}, {600, 200}});
    Fill(content, "#2E4057F0");
    auto* bubble = root.AddComponent<QuestCompleteBubble>();
    bubble->content = content.GetComponent<Engine::RectTransform>();
    // The inset of 20 on both sides leaves the caption 560 of the 600 wide content.
    bubble->Caption = Label(Child(content, "Caption", Top(-20, 100, 20)), 44, "#FFFFFF");
    bubble->closeButton =
        &MakeButton(content, "CloseButton", {{1, 1}, {1, 1}, {1, 1}, {-8, -8}, {56, 56}}, "#8C3D3D", "x");
    root.AddComponent<QuestCompleteBubbleSingleton>();
    return *bubble;
}

} // namespace Game::QuestViews
