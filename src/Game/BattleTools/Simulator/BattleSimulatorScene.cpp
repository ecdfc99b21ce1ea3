/*
 * Builds the balance simulator's screen in code and connects its objects to the components that
 * run it. Register gives Build to the scene manager. Build makes the canvas and an inactive
 * holder, then calls the helpers for settings, header, pop-up and table, and stores the components
 * they return in the simulator's references. Positions come from the constants below, and CellX
 * keeps the header's titles and the rows' numbers in the same columns. The holder is switched on
 * last, when the references are in place.
 */
#include "Game/BattleTools/Simulator/BattleSimulatorScene.h"

#include <array>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/BattleSimulator/BalanceModel.h"
#include "Game/BattleTools/Common/ToolsUiBuild.h"
#include "Game/BattleTools/Simulator/BattleSimulator.h"
#include "Game/BattleTools/Simulator/UIFightersStat.h"
#include "Game/BattleTools/Simulator/UIHint.h"
#include "Game/BattleTools/Simulator/UISimulationSettings.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::BattleSimulator {

namespace {

using namespace BattleTools::ToolsUiBuild;
using UiBuild::Child;
using UiBuild::Fill;

constexpr float Width = 1080.0f;
constexpr float BoxWidth = 44.0f;
constexpr float KindWidth = 170.0f;
// Fourteen number columns share what the side margins, the check box and the kind leave: (1080 -
// 20 - 44 - 170) / 14 = 846 / 14, about 60.4. A new column needs this divisor, the cells of
// BuildRow and the CSV header changed together.
constexpr float CellWidth = (Width - 20.0f - BoxWidth - KindWidth) / 14.0f;
constexpr float RowHeight = 58.0f;
// The table and the pop-up hang from this height. The header starts 50 above it, at 200, below the
// settings panel, which ends at 20 + 150 = 170.
constexpr float TableTop = 250.0f;
constexpr float CellFont = 19.0f;

// Left edge of a number column, counted from 0 after the kind: column 0 starts at 10 + 44 + 170 =
// 224, and column 13 ends at about 1070, leaving a right margin of 10.
float CellX(int column)
{
    return 10.0f + BoxWidth + KindWidth + CellWidth * static_cast<float>(column);
}

UISimulationSettings& BuildSettings(Engine::GameObject& root)
{
    Engine::GameObject& panel = Child(root, "Settings", TopLeft(0, 20, Width, 150));
    auto* settings = panel.AddComponent<UISimulationSettings>();
    const std::array<const char*, 5> titles{"Stars", "Ability", "Passive", "Team", "Repeats"};
    for (std::size_t i = 0; i < titles.size(); ++i)
        Caption(panel, std::string(titles[i]) + "Title", TopLeft(20.0f + 212.0f * static_cast<float>(i), 0, 200, 50),
                28, titles[i]);
    // Uses the same step of 212 as the titles, so an input stands under its title: index 3 gives
    // 20 + 3 * 212 = 656 for both "Team" and its list.
    const auto place = [](int i) { return TopLeft(20.0f + 212.0f * static_cast<float>(i), 55, 190, 70); };
    settings->level = Engine::Ref<Engine::Dropdown>(&List(panel, "Level", place(0), 30));
    settings->abilityLevel = Engine::Ref<Engine::Dropdown>(&List(panel, "AbilityLevel", place(1), 30));
    settings->passiveLevel = Engine::Ref<Engine::Dropdown>(&List(panel, "PassiveLevel", place(2), 30));
    settings->teamSize = Engine::Ref<Engine::Dropdown>(&List(panel, "TeamSize", place(3), 30));
    settings->repeatCount = Engine::Ref<Engine::TextField>(&Field(panel, "RepeatCount", place(4), 30));
    return *settings;
}

void BuildHeader(Engine::GameObject& root)
{
    Engine::GameObject& header = Child(root, "Header", TopLeft(0, TableTop - 50, Width, 46));
    Caption(header, "kind", TopLeft(10 + BoxWidth, 0, KindWidth, 46), 22, "kind", "#9FB3C8");
    // Entry 0 of the CSV header is the kind, captioned above in its wider column. The loop
    // therefore starts at 1 and shifts back by one: entry 1 goes to column 0.
    for (std::size_t i = 1; i < BalanceModel::CsvHeader.size(); ++i)
        Caption(header, std::string(BalanceModel::CsvHeader[i]),
                TopLeft(CellX(static_cast<int>(i) - 1), 0, CellWidth, 46), CellFont,
                std::string(BalanceModel::CsvHeader[i]), "#9FB3C8", Engine::HorizontalTextAlignment::Center);
}

// The place given here is only the initial one: a row moves the pop-up under itself before showing
// a histogram.
UIHint& BuildHint(Engine::GameObject& root)
{
    Engine::GameObject& pop = Child(root, "Hint", TopLeft(40, TableTop, Width - 80, 120));
    Fill(pop, "#0E1620F0", true);
    pop.AddComponent<Engine::Button>();
    auto* hint = pop.AddComponent<UIHint>();
    // Makes one horizontal strip with a single "Cell" in it. The layout neither stretches nor
    // resizes its children, so a cell keeps its own width. The strip's transform is returned, not
    // the cell's, because the pop-up's references name the strips.
    const auto line = [&](const char* name, float top, const char* color) -> Engine::Transform& {
        Engine::GameObject& object = Child(pop, name, TopLeft(10, top, Width - 100, 50));
        auto* layout = object.AddComponent<Engine::HorizontalLayout>();
        layout->SetSpacing(6.0f);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildControlWidth(false);
        Engine::GameObject& cell = Child(object, "Cell", TopLeft(0, 0, 60, 50));
        UiBuild::Label(cell, 22, color);
        return object.GetTransform();
    };
    hint->valueLine = Engine::Ref<Engine::Transform>(&line("Values", 8, "#F5C542"));
    hint->countLine = Engine::Ref<Engine::Transform>(&line("Counts", 62, "#E8EDF2"));
    pop.SetActive(false);
    return *hint;
}

// The template row: the check box, the kind and the fourteen numbers; the histogram cells take clicks.
UIFighterStat& BuildRow(Engine::GameObject& rows)
{
    Engine::GameObject& object = Child(rows, "Row", TopLeft(0, 0, Width, RowHeight));
    Fill(object, "#18222C");
    auto* row = object.AddComponent<UIFighterStat>();
    row->selected = Engine::Ref<Engine::Toggle>(&CheckBox(object, "Selected", TopLeft(10, 8, 40, 40)));
    row->kind =
        Engine::Ref<Engine::Text>(&Caption(object, "Kind", TopLeft(10 + BoxWidth, 0, KindWidth, RowHeight), 22));
    // Pairs a cell's object name with the row member that receives its text. The index is also the
    // column, so the order must follow the CSV header from its entry 1. The usage names run one
    // ahead of the members: "ab1Us" shows defaultUsages and "ab2Us" shows ab1Usages.
    const std::array<std::pair<const char*, Engine::Ref<Engine::Text> UIFighterStat::*>, 14> cells{{
        {"battles", &UIFighterStat::battleCount},
        {"ab1Us", &UIFighterStat::defaultUsages},
        {"ab2Us", &UIFighterStat::ab1Usages},
        {"ab3Us", &UIFighterStat::ab2Usages},
        {"pab1Us", &UIFighterStat::pab1Usages},
        {"pab2Us", &UIFighterStat::pab2Usages},
        {"pab3Us", &UIFighterStat::pab3Usages},
        {"damage", &UIFighterStat::damageApplied},
        {"dodges", &UIFighterStat::dodgeCount},
        {"crits", &UIFighterStat::critCount},
        {"rest", &UIFighterStat::restCount},
        {"ltime", &UIFighterStat::lifeTime},
        {"%dies", &UIFighterStat::pctDies},
        {"%wins", &UIFighterStat::pctWins},
    }};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Engine::Text& text =
            Caption(object, cells[i].first, TopLeft(CellX(static_cast<int>(i)), 0, CellWidth, RowHeight), CellFont, "-",
                    "#E8EDF2", Engine::HorizontalTextAlignment::Center);
        // Columns 1 to 6 (usages) and 8 to 11 (dodges, crits, rests, life time) hold histograms.
        // Battles, damage and the two percentages are single numbers and get no button. The choice
        // must match the cells that UIFighterStat::SetData fills through SetRowData, which adds a
        // click only where it finds a button.
        const bool histogram = (i >= 1 && i <= 6) || (i >= 8 && i <= 11);
        if (histogram) {
            text.SetRaycastTarget(true);
            text.GetGameObject().AddComponent<Engine::Button>();
        }
        row->*(cells[i].second) = Engine::Ref<Engine::Text>(&text);
    }
    return *row;
}

// Builds a single row. UIFightersStat::Init uses it as the first row and clones it under "Rows"
// for the other kinds, where the vertical layout stacks them without changing their height.
UIFightersStat& BuildTable(Engine::GameObject& root, UIHint& hint)
{
    Engine::GameObject& table = Child(root, "FightersStat", TopLeft(0, TableTop, Width, RowHeight * 12 + 80));
    auto* stats = table.AddComponent<UIFightersStat>();
    Engine::GameObject& rows = Child(table, "Rows", TopLeft(0, 0, Width, RowHeight * 12));
    auto* layout = rows.AddComponent<Engine::VerticalLayout>();
    layout->SetSpacing(4.0f);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlHeight(false);
    UIFighterStat& row = BuildRow(rows);
    // Set on the template before any cloning, so that the clones take over the reference and all
    // rows share one pop-up.
    row.hint = Engine::Ref<UIHint>(&hint);
    stats->uiFighterStatTemplate = Engine::Ref<UIFighterStat>(&row);
    stats->battleTime = Engine::Ref<Engine::Text>(
        &Caption(table, "BattleTime", TopLeft(20, RowHeight * 12 + 70, Width - 40, 50), 28, "-"));
    Caption(table, "BattleTimeTitle", TopLeft(20, RowHeight * 12 + 25, Width - 40, 44), 22,
            "battle time, s (average/shortest/longest)", "#9FB3C8");
    return *stats;
}

} // namespace

void BattleSimulatorScene::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(sceneName), &BattleSimulatorScene::Build);
}

// Keeps no state between calls: the objects are made anew in the scene passed in.
void BattleSimulatorScene::Build(Engine::Scene& scene)
{
    UiBuild::EventSystem(scene);
    Engine::GameObject& root = UiBuild::RootCanvas(scene, "BattleSimulator");
    Fill(root, "#101820");
    Engine::GameObject& holder = Child(root, "Simulator");
    // Inactive while it is filled, so that the simulator does not start before its references are
    // set.
    holder.SetActive(false);
    auto* simulator = holder.AddComponent<BattleSimulator>();
    simulator->simulationSettings = Engine::Ref<UISimulationSettings>(&BuildSettings(holder));
    BuildHeader(holder);
    // The pop-up is made first and drawn last: it goes above the table once both are built.
    UIHint& hint = BuildHint(holder);
    simulator->uiFightersStat = Engine::Ref<UIFightersStat>(&BuildTable(holder, hint));
    hint.GetTransform().SetAsLastSibling();
    // Starts the part below the table: 250 + 58 * 12 + 150 = 1096. The status takes 60 from there,
    // and the buttons stand at 1176.
    const float bottom = TableTop + RowHeight * 12 + 150;
    simulator->statusText =
        Engine::Ref<Engine::Text>(&Caption(holder, "Status", TopLeft(20, bottom, Width - 40, 60), 32));
    // Lets the status text carry markup, such as colours.
    simulator->statusText->SetRichText(true);
    simulator->startButton =
        Engine::Ref<Engine::Button>(&TextButton(holder, "Start", TopLeft(20, bottom + 80, 330, 90), "Simulate", 34));
    simulator->saveResultsButton = Engine::Ref<Engine::Button>(
        &TextButton(holder, "SaveResults", TopLeft(375, bottom + 80, 330, 90), "Save results", 34, "#2E7D32"));
    simulator->importCSVSButton = Engine::Ref<Engine::Button>(
        &TextButton(holder, "ImportCSVs", TopLeft(730, bottom + 80, 330, 90), "Import CSV", 34, "#455A64"));
    holder.SetActive(true);
}

} // namespace Game::BattleSimulator
