#include "Game/UI/Dialogs/Characters/PetDialogsBuild.h"

#include <string>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.h"
#include "Game/UI/Dialogs/Characters/PetDialogsClips.h"
#include "Game/UI/Dialogs/Characters/PetLevelUpAlert.h"
#include "Game/UI/Elements/Images/ExImage.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Elements/Stats/CharacterInfoDialogRows.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UIBase/Colors/ObjectColorsCollection.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;
using Left = Engine::HorizontalTextAlignment;

namespace {

constexpr const char* cardTileTemplate = "UI/Elements/CardTile";

// A bar's filler is an image that can take its sprite by name, as the bar expects of it.
Engine::Image& FillerImage(Engine::GameObject& object, const char* color)
{
    // The parsed color is dereferenced unchecked, so callers must pass a well-formed color text.
    // The filler takes no raycasts, which lets a tap on the experience bar reach the level button
    // under it.
    auto* image = object.AddComponent<Elements::ExImage>();
    image->SetColor(*Engine::Color::FromHex(color));
    image->SetRaycastTarget(false);
    return *image;
}

// Both anchors are the same point, so w and h are the real size and x and y run from that point to
// the object's centre. At(0, 70, 360, 90, {0.5f, 0.0f}) covers heights 25 to 115 above the
// parent's bottom edge.
Place At(float x, float y, float w, float h, Engine::Vector2 anchor = {0.5f, 0.5f})
{
    return {anchor, anchor, {0.5f, 0.5f}, {x, y}, {w, h}};
}

// Attaches no handler: the caller or the dialog script does that. Pass `text` to get the label
// back when its words are set later; with null the label stays empty unless it is looked up.
Engine::Button& MakeButton(Engine::GameObject& parent, const std::string& name, const Place& place, const char* color,
                           Engine::Ref<Engine::Text>* text = nullptr, float textSize = 36)
{
    Engine::GameObject& object = Child(parent, name, place);
    Engine::Image& face = Fill(object, color, true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    auto label = Label(Child(object, "Text"), textSize, "#FFFFFF");
    if (text) *text = label;
    return *button;
}

Engine::Ref<ClosePanel> MakeClosePanel(Engine::GameObject& dialog)
{
    Engine::GameObject& object = Child(dialog, "ClosePanel", At(0, 70, 360, 90, {0.5f, 0.0f}));
    Engine::Image& face = Fill(object, "#8C3D3D", true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    // The label is stretched, 60 narrower than the button and shifted right by 30, so it starts 60
    // from the left edge and ends at the right one. That leaves the left side to the icons, which
    // take 20 to 64.
    auto text = Label(Child(object, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-60, 0}}), 34, "#FFFFFF");
    // The three marks share one spot, so those that are active together draw over each other. The
    // panel gets them all in Bind and can choose between them.
    auto icon = [&](const char* name, const char* color) {
        Engine::GameObject& mark = Child(object, name, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {20, 0}, {44, 44}});
        return Engine::Ref<Engine::Image>(&Fill(mark, color));
    };
    auto* panel = object.AddComponent<ClosePanel>();
    panel->Bind({button, text, icon("Cross", "#FFFFFF"), icon("UpArrow", "#A5D6A7"), icon("DownArrow", "#90CAF9")});
    return panel;
}

// A pool whose tiles line up in the container: clones of the shipped tile, else bare tiles.
CardViewPool& MakePool(Engine::GameObject& parent, const std::string& name, const Place& place, bool grid)
{
    // The prototype is a child of this object and not of "Items", so the grid does not give it a
    // cell.
    Engine::GameObject& object = Child(parent, name, place);
    Engine::GameObject& items = Child(object, "Items");
    auto* layout = items.AddComponent<Engine::GridLayout>();
    // The cell matches the bare tile's size. Three tiles in a row take 3 * 220 + 2 * 24 = 708.
    layout->SetCellSize({220, 300});
    layout->SetSpacing({24, 24});
    // The flag changes the alignment alone: a collection fills from the top, while a short row of
    // abilities sits in the middle of its strip.
    layout->SetChildAlignment(grid ? Engine::LayoutAlignment::UpperCenter : Engine::LayoutAlignment::MiddleCenter);
    Elements::CardView& prototype = PetDialogsBuild::MakeCardTile(object);
    // The prototype is there to be cloned, so it must not show as a card of its own.
    prototype.GetGameObject().SetActive(false);
    auto* pool = object.AddComponent<CardViewPool>();
    pool->Initialize(Engine::Ref<Elements::CardView>(&prototype),
                     Engine::Ref<Engine::Transform>(&items.GetTransform()));
    return *pool;
}

// The price's icon and its text each get this set with the same two names, so one state name can
// color both alike.
Engine::Ref<ObjectColorsCollection> PriceColors(Engine::GameObject& object)
{
    auto* colors = object.AddComponent<ObjectColorsCollection>();
    colors->SetItems({{"enabled", Engine::Color::White()}, {"disabled", Engine::Color{1.0f, 0.35f, 0.3f, 1.0f}}});
    return colors;
}

} // namespace

// Returns a tile in any of three failures: the template is absent, its root has no CardView, or
// loading throws. The first two go on to the bare tile without a log line; an exception is logged
// first and then does the same.
Elements::CardView& PetDialogsBuild::MakeCardTile(Engine::GameObject& parent)
{
    try {
        if (auto tile = Engine::ObjectTemplate::Load(cardTileTemplate)) {
            Engine::GameObject& copy = tile->Instantiate(&parent.GetTransform());
            if (auto* view = copy.GetComponent<Elements::CardView>()) return *view;
        }
    } catch (const std::exception& e) {
        Logger::Create("PetDialogsBuild").LogError(fmt::format("the card tile does not load: {0}", e.what()));
    }
    Engine::GameObject& bare = Child(parent, "Prototype", At(0, 0, 220, 300));
    Fill(bare, "#1F2D3A", true);
    bare.AddComponent<Engine::Button>();
    auto* view = bare.AddComponent<Elements::CardView>();
    // A bare tile has no template to fill in its parts, so the button is set by hand. The view's
    // other parts keep their defaults.
    view->GetParts().button = bare.GetComponent<Engine::Button>();
    return *view;
}

// Gives code outside this file a pool that fills its parent; MakePool itself is local to the file
// and takes any place.
CardViewPool& PetDialogsBuild::MakeCardPool(Engine::GameObject& parent, const std::string& name, bool grid)
{
    return MakePool(parent, name, UiBuild::stretch, grid);
}

PetLevelUpAlert& PetDialogsBuild::BuildLevelUpAlert(Engine::Transform& parent)
{
    Engine::GameObject& object = Child(parent.GetGameObject(), "PetLevelUpAlert");
    // Inactive before it has children, so the alert does not show half built.
    object.SetActive(false);
    // Made before the panel, so the panel draws over it. Its button is passed to the alert apart
    // from the close button, which lets a tap beside the panel be told from one on "Close".
    Engine::GameObject& bg = Child(object, "Background");
    Engine::Image& bgFace = Fill(bg, "#000000A0", true);
    auto* bgButton = bg.AddComponent<Engine::Button>();
    bgButton->SetTargetGraphic(&bgFace);
    Engine::GameObject& panel = Child(object, "Panel", At(0, 0, 800, 820));
    Fill(panel, "#2B3A4A", true);
    auto title = Label(Child(panel, "Title", At(0, -70, 700, 80, {0.5f, 1.0f})), 52, "#FFD54F");
    auto level = Label(Child(panel, "Level", At(0, -180, 300, 120, {0.5f, 1.0f})), 96, "#FFFFFF");
    Engine::GameObject& stats = Child(panel, "Stats", At(0, -20, 700, 400));
    // The rows are centred at 160, 80, 0, -80 and -160. At 70 high they leave gaps of 10 and reach
    // from 195 to -195, inside the 400 high box. A sixth row would fall outside it.
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject& row =
            Child(stats, fmt::format("Row{0}", i), At(0, 160.0f - 80.0f * static_cast<float>(i), 700, 70));
        auto* item = row.AddComponent<PetLevelUpAlert::StatItem>();
        // The columns take 50%, 25% and 25% of the row's width, in the order the item binds them:
        // name, gain, total.
        item->Bind({Label(Child(row, "Name", {{0, 0}, {0.5f, 1}, {0, 0.5f}, {}, {}}), 40, "#FFFFFF", Left::Left),
                    Label(Child(row, "Delta", {{0.5f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {}, {}}), 40, "#A5D6A7"),
                    Label(Child(row, "Total", {{0.75f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}), 40, "#B0BEC5")});
    }
    Engine::Ref<Engine::Text> closeText;
    Engine::Button& close = MakeButton(panel, "Close", At(0, 90, 360, 100, {0.5f, 0.0f}), "#3D6B8C", &closeText);
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetController(PetDialogsClips::LevelUpAlert());
    auto* alert = object.AddComponent<PetLevelUpAlert>();
    // The alert gets the rows' container and not a list of rows. The entries go by position, and
    // the close button and the background button have the same type, so a swap would still
    // compile.
    alert->Bind({animator, title, level, &stats.GetTransform(), &close, closeText, bgButton});
    object.AddComponent<PetLevelUpAlertSingleton>();
    return *alert;
}

CardsCollectionDialog& PetDialogsBuild::BuildCollection(Engine::Transform& dialogs)
{
    Engine::GameObject& object = Child(dialogs.GetGameObject(), "CardsCollectionDialog");
    object.SetActive(false);
    Fill(object, "#16202B", true);
    auto title = Label(Child(object, "Title", At(0, -120, 900, 90, {0.5f, 1.0f})), 60, "#FFFFFF");
    // The two tabs as plain buttons over the scroll views; the tabs panel of the card dialogs comes with its
    // template.
    Engine::GameObject& scrolls = Child(object, "Scrolls", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-60, -480}});
    // The animator sits on the common parent of both scroll views, not on the dialog, so its clips
    // address the views from there.
    auto* animator = scrolls.AddComponent<Engine::Animator>();
    animator->SetController(PetDialogsClips::CollectionTransitions());
    auto scroll = [&](const char* name) -> Engine::GameObject& {
        Engine::GameObject& view = Child(scrolls, name);
        view.AddComponent<Engine::ScrollRect>();
        return view;
    };
    Engine::GameObject& pets = scroll("PetsScroll");
    Engine::GameObject& skills = scroll("SkillsScroll");
    // The pools fill their scroll views and differ in name and parent alone. Each has a prototype
    // of its own.
    CardViewPool& petPool = MakePool(pets, "PetsPool", UiBuild::stretch, true);
    CardViewPool& skillPool = MakePool(skills, "SkillsPool", UiBuild::stretch, true);
    auto* dialog = object.AddComponent<CardsCollectionDialog>();
    Engine::Ref<Engine::Text> petsTabText;
    Engine::Ref<Engine::Text> skillsTabText;
    // The tabs are 420 wide and centred 230 to either side, which leaves 40 between them. They end
    // 280 below the top, just where the scroll area begins: it is 480 shorter than the dialog and
    // shifted down by 40, so 240 + 40 = 280.
    Engine::Button& petsTab =
        MakeButton(object, "PetsTab", At(-230, -230, 420, 100, {0.5f, 1.0f}), "#3D6B8C", &petsTabText);
    Engine::Button& skillsTab =
        MakeButton(object, "SkillsTab", At(230, -230, 420, 100, {0.5f, 1.0f}), "#4E6A3D", &skillsTabText);
    // The handlers hold this reference instead of the raw pointer and test it first, so a tap does
    // nothing once the reference is empty.
    Engine::Ref<CardsCollectionDialog> self(dialog);
    dialog->AddTabButtons(petsTab.AddListener([self] {
        if (self) self->SwitchTab(CardsCollectionDialog::TabType::Pets);
    }),
                          skillsTab.AddListener([self] {
                              if (self) self->SwitchTab(CardsCollectionDialog::TabType::Skills);
                          }));
    // The entries go by position. The null keeps the second place, for which nothing is built
    // here, and the pet and skill entries have matching types, so the compiler would not notice a
    // swap.
    dialog->Bind({title, nullptr, animator, pets.GetComponent<Engine::ScrollRect>(), &petPool,
                  skills.GetComponent<Engine::ScrollRect>(), &skillPool, petsTabText, skillsTabText});
    // The close panel is created here, after the other children, and so draws on top of them.
    dialog->Configure({.closePanel = MakeClosePanel(object)});
    object.AddComponent<CardsCollectionDialogSingleton>();
    return *dialog;
}

CharacterInfoDialog& PetDialogsBuild::BuildCharacterInfo(Engine::Transform& dialogs)
{
    Engine::GameObject& object = Child(dialogs.GetGameObject(), "CharacterInfoDialog");
    object.SetActive(false);
    Fill(object, "#16202B", true);
    // Gathers the references while the tree grows. It is moved into the dialog near the end, so
    // whatever sets a part has to come before that Bind.
    CharacterInfoDialog::Parts p;

    // The main page, and the stat-descriptions page to its right.
    Engine::GameObject& width = Child(object, "MainWidth", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    // An empty object stretched over the dialog: its rectangle follows the dialog's width on any
    // screen, and the dialog can read it from there.
    p.mainWidthRT = width.GetComponent<Engine::RectTransform>();
    // Hangs from the top edge at full width and 1110 high. Children anchored at {0.5f, 1}
    // therefore count their y downward from the dialog's top.
    Engine::GameObject& main = Child(object, "MainInfo", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1110}});
    p.mainInfoContainer = main.GetComponent<Engine::RectTransform>();
    p.nameText = Label(Child(main, "Name", At(0, -110, 800, 80, {0.5f, 1})), 60, "#FFFFFF");
    p.fighterWayText = Label(Child(main, "FighterWay", At(0, -200, 800, 50, {0.5f, 1})), 34, "#B0BEC5");
    Engine::GameObject& stars = Child(main, "Stars", At(0, -190, 200, 60, {0.5f, 1}));
    Fill(stars, "#FFB30040");
    p.starsText = Label(stars, 44, "#FFD54F");
    Engine::GameObject& preview = Child(main, "Preview", At(0, -440, 560, 400, {0.5f, 1}));
    p.avatarImage = &Fill(preview, "#0D141B", true);
    // The relay has no dialog yet, because the component does not exist at this point; it is set
    // just before Bind.
    preview.AddComponent<CharacterDragRelay>();
    Label(Child(preview, "Hint", At(0, 0, 500, 60)), 30, "#455A64")->SetText("3D");
    // The sign of x picks the glyph: -400 gives "<" and 400 gives ">". The button and its glow
    // come back through the two references, which point into the parts.
    auto arrow = [&](const char* name, float x, Engine::Ref<Engine::Button>& button,
                     Engine::Ref<Engine::GameObject>& glow) {
        Engine::Ref<Engine::Text> text;
        button = &MakeButton(main, name, At(x, -440, 110, 160, {0.5f, 1}), "#3D6B8C", &text, 60);
        text->SetText(x < 0 ? "<" : ">");
        // The glow is stretched over the button and 12 larger both ways, so it stands out by 6 on
        // each side. It starts hidden.
        Engine::GameObject& light =
            Child(button->GetGameObject(), "Glow", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {12, 12}});
        Fill(light, "#FFFFFF40");
        light.SetActive(false);
        glow = &light;
    };
    arrow("Prev", -400, p.prevButton, p.prevGlow);
    arrow("Next", 400, p.nextButton, p.nextGlow);

    Engine::GameObject& level = Child(main, "Level", At(-270, -710, 480, 110, {0.5f, 1}));
    Engine::Image& levelFace = Fill(level, "#22303D", true);
    p.levelPanelButton = level.AddComponent<Engine::Button>();
    p.levelPanelButton->SetTargetGraphic(&levelFace);
    p.levelContainer = &level;
    p.levelTitleText = Label(Child(level, "Title", At(-165, 25, 140, 50)), 28, "#B0BEC5");
    p.levelValueText = Label(Child(level, "Value", At(-170, -20, 120, 50)), 42, "#FFFFFF");
    // Spans -90 to 210 in the level block, to the right of the title, which ends at -95.
    Engine::GameObject& bar = Child(level, "Bar", At(60, 0, 300, 40));
    Fill(bar, "#0D141B");
    Engine::GameObject& filler = Child(bar, "Filler");
    Engine::Image& fill = FillerImage(filler, "#4FC3F7");
    // A filled image shows progress by how much of it is drawn, so its rectangle keeps its size as
    // the value changes.
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    auto* expBar = bar.AddComponent<Elements::SimpleProgressbarView>();
    expBar->GetParts().filler = &fill;
    expBar->GetParts().text = Label(Child(bar, "Text"), 26, "#FFFFFF");
    p.experienceBar = expBar;

    Engine::GameObject& star = Child(main, "StarProgress", At(270, -710, 480, 110, {0.5f, 1}));
    Fill(star, "#22303D");
    p.starContainer = &star;
    Engine::GameObject& avatar = Child(star, "Avatar", At(-180, 0, 90, 90));
    p.starAvatarImage = &Fill(avatar, "#FFFFFF");
    // Three separate bars, centred at -60, 50 and 160, each 100 wide with gaps of 10. They are
    // stored from left to right, so an index is also a position. The progress text is centred at
    // 50, over the middle bar.
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject& part =
            Child(star, fmt::format("Part{0}", i), At(-60.0f + 110.0f * static_cast<float>(i), -20, 100, 26));
        Engine::Image& image = Fill(part, "#FFB300");
        image.SetType(Engine::Image::Type::Filled);
        image.SetFillMethod(Engine::Image::FillMethod::Horizontal);
        p.starFillerParts.emplace_back(&image);
    }
    p.starProgressText = Label(Child(star, "Text", At(50, 22, 300, 40)), 30, "#FFFFFF");

    // Stats, the next star's gains beside them, and the page switch.
    Engine::GameObject& stats = Child(main, "Stats", {{0, 0}, {0.6f, 0}, {0.5f, 0}, {0, 20}, {-60, 300}});
    p.statsContainer = &stats.GetTransform();
    // Each row starts 58 below the one before and is 54 high, leaving 4 between them: row 0 begins
    // 30 below the top and row 2 at 30 + 116 = 146.
    for (int i = 0; i < CharacterInfoDialog::statsCount; ++i) {
        Engine::GameObject& row =
            Child(stats, fmt::format("Stat{0}", i),
                  {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30.0f - 58.0f * static_cast<float>(i)}, {0, 54}});
        auto* view = row.AddComponent<Elements::CharacterInfoDialogStatView>();
        view->titleText =
            Label(Child(row, "Title", {{0, 0}, {0.6f, 1}, {0, 0.5f}, {30, 0}, {}}), 34, "#B0BEC5", Left::Left);
        view->valueText = Label(Child(row, "Value", {{0.6f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}), 36, "#FFFFFF");
    }
    // One button covers the whole stats block. Its face is almost clear, as it is there to catch
    // taps and not to be seen.
    p.statsHitArea = stats.AddComponent<Engine::Button>();
    p.statsHitArea->SetTargetGraphic(&Fill(stats, "#FFFFFF08", true));
    Engine::GameObject& next = Child(main, "NextStar", {{0.6f, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-30, 300}});
    auto nextLabel = Label(Child(next, "Label", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 40}}), 26, "#FFD54F");
    // This is a list because the ability panel adds a second label to it further down.
    p.nextLevelLabels.push_back(nextLabel);
    // Titles and values in two columns that stack from the top: a gain the star lacks hides its title and its
    // value, and the rows below move up in both columns alike.
    auto column = [&next](const char* name, const Place& place) -> Engine::GameObject& {
        Engine::GameObject& object = Child(next, name, place);
        auto* layout = object.AddComponent<Engine::VerticalLayout>();
        layout->SetChildForceExpandHeight(false);
        layout->SetChildAlignment(Engine::LayoutAlignment::UpperLeft);
        layout->SetSpacing(6);
        return object;
    };
    // Both columns begin 70 below the top, under the label. Their rows are 40 high with 6 between,
    // so row i starts at 46 * i in each; a change to one column's offset, spacing or row height
    // must be made in the other too.
    Engine::GameObject& titles = column("Titles", {{0, 0}, {0.65f, 1}, {0, 1}, {10, -70}, {-10, -70}});
    Engine::GameObject& values = column("Values", {{0.65f, 0}, {1, 1}, {0.5f, 1}, {0, -70}, {0, -70}});
    auto row = [](Engine::GameObject& parent, const std::string& name) -> Engine::GameObject& {
        Engine::GameObject& object = Child(parent, name.c_str());
        // The column does not stretch its children in height, so each row states the height it
        // wants.
        object.AddComponent<Engine::LayoutElement>()->SetPreferredHeight(40);
        return object;
    };
    for (int i = 0; i < CharacterInfoDialog::statsCount; ++i) {
        // Title i and value i belong to the same stat. The dialog has to hide or show both
        // together to keep the columns level.
        p.nextStatTitleTexts[i] = Label(row(titles, fmt::format("Title{0}", i)), 26, "#B0BEC5", Left::Left);
        p.nextStatValueTexts[i] = Label(row(values, fmt::format("Value{0}", i)), 28, "#A5D6A7");
    }
    Engine::Ref<Engine::Text> switchText;
    p.statDescriptionsButton =
        &MakeButton(main, "StatDescriptions", At(-400, -190, 200, 70, {0.5f, 1}), "#37474F", &switchText, 28);
    p.statDescriptionsButtonText = switchText;
    // The arrow and the question mark are both left active here. The dialog holds each of them and
    // can switch them with the page.
    Engine::GameObject& arrowIcon = Child(p.statDescriptionsButton->GetGameObject(), "Arrow", At(-80, 0, 30, 30));
    Fill(arrowIcon, "#90CAF9");
    p.arrowIcon = &arrowIcon;
    Engine::GameObject& question = Child(p.statDescriptionsButton->GetGameObject(), "Question", At(0, 0, 40, 40));
    Label(question, 36, "#FFD54F")->SetText("?");
    p.questionIcon = &question;
    p.jumperText = Label(Child(main, "Jumper", At(300, -190, 300, 40, {0.5f, 1})), 28, "#78909C");

    // Lies in the same band, 710 below the top, as the level and star blocks and is made after
    // them, so it covers them while active. The dialog has all three containers and can show one
    // set or the other.
    Engine::GameObject& locked = Child(main, "LockedPet", At(0, -710, 960, 120, {0.5f, 1}));
    Fill(locked, "#3E2723");
    p.lockedPetContainer = &locked;
    p.howGetText = Label(Child(locked, "HowGet"), 30, "#FFCC80");
    p.lockedDescText = Label(Child(locked, "Desc"), 26, "#FFFFFF");

    Engine::GameObject& descriptions =
        Child(object, "StatDescriptions", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1110}});
    // This page has the same rectangle as the main one, so the two lie on each other until one is
    // moved. The dialog gets both rectangles for that.
    p.statDescriptionContainer = descriptions.GetComponent<Engine::RectTransform>();
    // The first text starts 300 below the top, leaving 20 under the pet description, which spans
    // 140 to 280. The next ones follow at steps of 90, each 80 high.
    for (int i = 0; i < CharacterInfoDialog::statsCount; ++i)
        p.statDescriptionTexts[i] =
            Label(Child(descriptions, fmt::format("Desc{0}", i),
                        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -300.0f - 90.0f * static_cast<float>(i)}, {-120, 80}}),
                  28, "#CFD8DC", Left::Left);
    Engine::GameObject& petDescription =
        Child(object, "PetDescription", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -140}, {0, 140}});
    p.petDescriptionScroll = petDescription.GetComponent<Engine::RectTransform>();
    p.petDescriptionText = Label(petDescription, 30, "#FFFFFF");

    // The player's gold.
    Engine::Ref<Engine::Text> goldText;
    // Anchored to the top right corner: the centre is 200 to the left and the width 340, so the
    // panel ends 30 short of the right edge.
    p.userPanelButton = &MakeButton(object, "UserPanel", At(-200, -50, 340, 70, {1, 1}), "#5D4037", &goldText, 34);
    p.userPanelText = goldText;

    // The bottom panel.
    Engine::GameObject& heights = Child(object, "Heights");
    // These objects are rulers, not widgets: the dialog reads the bottom panel's height for each
    // state from their rectangles. Inactive, they take no part in the display. The panel itself is
    // built at 700, the "Abilities" height.
    heights.SetActive(false);
    p.emptyBottomPanelHeightRT = Child(heights, "Empty", At(0, 0, 10, 160)).GetComponent<Engine::RectTransform>();
    p.abilitiesBottomPanelHeightRT =
        Child(heights, "Abilities", At(0, 0, 10, 700)).GetComponent<Engine::RectTransform>();
    p.upgradeAbilityBottomPanelHeightRT =
        Child(heights, "Upgrade", At(0, 0, 10, 860)).GetComponent<Engine::RectTransform>();
    Engine::GameObject& bottom = Child(object, "BottomPanel", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 700}});
    Fill(bottom, "#1E2A36", true);
    p.bottomPanel = bottom.GetComponent<Engine::RectTransform>();
    Engine::GameObject& mask = Child(bottom, "Mask");
    p.bottomPanelMask = &mask;

    Engine::GameObject& abilitiesArea = Child(mask, "AbilitiesArea", {{0, 1}, {1, 1}, {0.5f, 0}, {0, -660}, {0, 660}});
    // The pivot is at the bottom, so this rectangle runs from 0 to 660 in its own space, while the
    // abilities panel beside it hangs from its top edge.
    p.abilitiesPanelArea = abilitiesArea.GetComponent<Engine::RectTransform>();
    Engine::GameObject& abilities = Child(mask, "Abilities", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 640}});
    p.abilitiesPanel = abilities.GetComponent<Engine::RectTransform>();
    // The group lets the two card rows fade as one.
    p.abilitiesPanelGroup = abilities.AddComponent<Engine::CanvasGroup>();
    // The active cards take 20 to 320 below the top and the passive ones 330 to 630, which fits
    // the panel's 640.
    p.abilityPool = &MakePool(abilities, "AbilityPool", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 300}}, false);
    p.passivePool = &MakePool(abilities, "PassivePool", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -330}, {0, 300}}, false);

    // Stands on the bottom panel's top edge, at 700. If that panel's built height changes, this
    // offset has to follow.
    Engine::GameObject& enhanceArea =
        Child(object, "EnhanceButtonArea", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 700}, {0, 110}});
    p.enhanceButtonArea = &enhanceArea;
    Engine::GameObject& enhanceMove = Child(enhanceArea, "Move", {{0, 0}, {1, 1}, {0.5f, 0}, {}, {}});
    p.enhanceButtonMoveArea = enhanceMove.GetComponent<Engine::RectTransform>();
    Engine::Ref<Engine::Text> enhanceText;
    Engine::Button& enhance = MakeButton(enhanceArea, "Enhance", At(0, 0, 380, 100), "#2E7D32", &enhanceText, 40);
    p.enhanceButton = &enhance;
    p.enhanceButtonText = enhanceText;
    p.enhanceButtonRect = enhance.GetGameObject().GetComponent<Engine::RectTransform>();
    // The badge sits on the button's upper right corner. It reaches 40 + 18 = 58 above the centre,
    // 8 beyond the button's own edge.
    Engine::GameObject& indicator = Child(enhance.GetGameObject(), "Indicator", At(170, 40, 36, 36));
    Fill(indicator, "#F44336");
    p.enhanceIndicator = &indicator;
    // The bottom panel grows over the enhance button when a card's upgrade shows: it draws above it.
    enhanceArea.GetTransform().SetSiblingIndex(bottom.GetTransform().GetSiblingIndex());

    // The star panel rises from the dialog's bottom edge; the ability panel comes down into the grown bottom
    // panel. Their areas' rectangles run from 0 (bottom) to their height (top) and from minus it to 0.
    auto upgradePanel = [&](const char* name, CharacterInfoDialog::UpgradePanel& u, float height,
                            bool fromDialogBottom) {
        // Area and panel start on the same rectangle. The panel is the one that is hidden, while
        // the area stays as a fixed measure of where it belongs.
        Engine::GameObject& parent = fromDialogBottom ? object : bottom;
        const Place place = fromDialogBottom ? Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, height}}
                                             : Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}};
        Engine::GameObject& area = Child(parent, fmt::format("{0}Area", name), place);
        u.area = area.GetComponent<Engine::RectTransform>();
        Engine::GameObject& panel = Child(parent, name, place);
        Fill(panel, "#263545", true);
        panel.SetActive(false);
        u.panel = panel.GetComponent<Engine::RectTransform>();
        u.titleText = Label(Child(panel, "Title", At(-200, -60, 500, 60, {0.5f, 1})), 44, "#FFFFFF", Left::Left);
        u.valueText = Label(Child(panel, "Value", At(300, -60, 160, 60, {0.5f, 1})), 44, "#FFD54F");
        u.descriptionText =
            Label(Child(panel, "Description", At(0, -200, 960, 160, {0.5f, 1})), 30, "#CFD8DC", Left::Left);
        Engine::Ref<Engine::Text> buttonText;
        u.button = &MakeButton(panel, "Upgrade", At(130, 190, 360, 100, {0.5f, 0}), "#2E7D32", &buttonText, 38);
        u.buttonText = buttonText;
        // This is the face that MakeButton put on the button, fetched again so that the dialog can
        // change its look.
        u.buttonImage = u.button->GetGameObject().GetComponent<Engine::Image>();
        Engine::GameObject& price = Child(panel, "Price", At(-250, 190, 260, 80, {0.5f, 0}));
        Engine::GameObject& icon = Child(price, "Icon", At(-100, 0, 50, 50));
        u.priceIcon = &Fill(icon, "#FFD54F");
        // The icon and the text carry separate color sets, so a price that can't be paid needs
        // both switched.
        u.priceIconColors = PriceColors(icon);
        Engine::GameObject& priceLabel = Child(price, "Text", At(30, 0, 200, 70));
        u.priceText = Label(priceLabel, 42, "#FFFFFF");
        u.priceTextColors = PriceColors(priceLabel);
        return &panel;
    };
    // The returned panel lets the parts that differ be added after the shared ones. The star panel
    // shows a step from one number to the next, 330 below its top and clear of the description,
    // which ends at 280.
    Engine::GameObject* starPanel = upgradePanel("StarPanel", p.starPanel, 600, true);
    p.starPanel.fromText = Label(Child(*starPanel, "From", At(-120, -330, 120, 80, {0.5f, 1})), 56, "#FFFFFF");
    Label(Child(*starPanel, "Arrow", At(0, -330, 80, 80, {0.5f, 1})), 56, "#FFD54F")->SetText("→");
    p.starPanel.toText = Label(Child(*starPanel, "To", At(120, -330, 120, 80, {0.5f, 1})), 56, "#A5D6A7");
    // The height of 860 equals the "Upgrade" ruler above, so the panel fills the bottom panel once
    // that has grown. The two numbers must change together.
    Engine::GameObject* abilityPanel = upgradePanel("AbilityPanel", p.abilityPanel, 860, false);
    p.abilityPanel.levelLabelText =
        Label(Child(*abilityPanel, "LevelLabel", At(180, -60, 120, 60, {0.5f, 1})), 34, "#B0BEC5");
    p.abilityPanel.typeText =
        Label(Child(*abilityPanel, "Type", At(-200, -120, 500, 40, {0.5f, 1})), 28, "#CE93D8", Left::Left);
    // The texts scroll in a view below the title: their content goes back to the view's top at each card.
    Engine::GameObject& infoView =
        Child(*abilityPanel, "InfoView", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -300}, {-60, -480}});
    Engine::GameObject& info = Child(infoView, "Info", {{0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    // The pivot is at the top, so position 0 shows the first line.
    p.abilityPanel.infoScrollContent = info.GetComponent<Engine::RectTransform>();
    p.abilityPanel.valuesText =
        Label(Child(info, "Values", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}}), 30, "#FFFFFF", Left::Left);
    Engine::GameObject& nextLevel = Child(info, "NextLevel", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -140}, {0, 120}});
    // Caption and text are children of one object, so a card without a next level can drop both at
    // once. The block starts 140 below the top, 20 under the values.
    p.abilityPanel.nextLevelPanel = &nextLevel;
    p.nextLevelLabels.push_back(
        Label(Child(nextLevel, "Label", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}}), 26, "#FFD54F", Left::Left));
    p.abilityPanel.nextLevelText =
        Label(Child(nextLevel, "Text", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -40}, {0, -40}}), 28, "#A5D6A7", Left::Left);

    Engine::GameObject& above = Child(object, "AboveBottomPanel", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
    // Covers the upper 1000 of the dialog with a dim face that takes taps. While it is active, the
    // arrows and buttons of the main page under it can't be reached.
    p.aboveBottomPanelArea = above.AddComponent<Engine::Button>();
    p.aboveBottomPanelArea->SetTargetGraphic(&Fill(above, "#00000040", true));

    // The upgrade notice and the locker on top.
    Engine::GameObject& notice = Child(object, "UpgradeNotice", At(0, 300, 800, 110));
    Fill(notice, "#2E7D32E0");
    auto* noticeAnimator = notice.AddComponent<Engine::Animator>();
    noticeAnimator->SetController(PetDialogsClips::UpgradeNotice());
    auto* noticeScript = notice.AddComponent<SkillUnlockedScript>();
    // The script is bound before the notice is hidden, and the dialog keeps the script rather than
    // the object.
    noticeScript->Bind({Label(Child(notice, "Text"), 44, "#FFFFFF"), noticeAnimator});
    notice.SetActive(false);
    p.upgradeNotice = noticeScript;
    Engine::GameObject& locker = Child(object, "Locker");
    // Almost invisible, yet it takes taps: while active, it blocks the widgets made before it. The
    // close panel is made later and so lies above it.
    Fill(locker, "#00000001", true);
    locker.SetActive(false);
    p.locker = &locker;

    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetController(PetDialogsClips::CharacterInfoDialog());
    p.animator = animator;
    auto* dialog = object.AddComponent<CharacterInfoDialog>();
    // The relay on the preview can now be given its dialog, so drags on the preview have somewhere
    // to go.
    preview.GetComponent<CharacterDragRelay>()->dialog = dialog;
    // The parts are moved out here, so `p` must not be read below this line.
    dialog->Bind(std::move(p));
    dialog->Configure({.closePanel = MakeClosePanel(object)});
    object.AddComponent<CharacterInfoDialogSingleton>();
    return *dialog;
}

PetDialogsBuild::Built PetDialogsBuild::Build(Engine::Transform& dialogs)
{
    Built built;
    built.collection = &BuildCollection(dialogs);
    built.characterInfo = &BuildCharacterInfo(dialogs);
    // Above every dialog: dialogs come on top of their siblings whenever they are shown.
    Engine::Transform* above = dialogs.Parent();
    // The parent of `dialogs` takes the alert, as a sibling of the whole dialog layer. If
    // `dialogs` has no parent, the alert goes in beside the two dialogs and is then just the last
    // of them.
    built.levelUpAlert = &BuildLevelUpAlert(above ? *above : dialogs);
    return built;
}

} // namespace Game::Dialogs
