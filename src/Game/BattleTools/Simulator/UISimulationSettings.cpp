/*
 * Moves the simulator's run settings between a plain model and the widgets that edit them. Prepare
 * fills the number lists and attaches two listeners, and both SetData and GetData call it first,
 * so either works before Awake has run. List positions count from 0 while the settings count from
 * 1; Select, Selected and OnTeamSize_Changed each bridge that gap. Edits of the team size and the
 * repeat count go out through two subjects, which complete when the component is destroyed.
 */
#include "Game/BattleTools/Simulator/UISimulationSettings.h"

#include <vector>

#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextField.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game::BattleSimulator {

namespace {

Logger& logger = Logger::Create<UISimulationSettings>();

// Option i holds the number i + 1, with no gaps; Select and Selected rely on this instead of
// reading the option texts.
void FillNumbers(Engine::Dropdown* list, int last)
{
    if (!list) return;
    std::vector<std::string> options;
    for (int i = 1; i <= last; ++i) options.push_back(std::to_string(i));
    list->ClearOptions();
    list->AddOptions(options);
}

// The setting 3 selects index 2.
void Select(Engine::Dropdown* list, int value)
{
    if (list) list->SetValue(value - 1);
}

// A list that is not assigned reads as 1, the lowest number the lists offer.
int Selected(const Engine::Dropdown* list)
{
    return list ? list->Value() + 1 : 1;
}

} // namespace

// The guard matters beyond saving work: a second pass would attach the listeners again and
// overwrite the stored handles, so OnDestroy could no longer remove the first pair.
void UISimulationSettings::Prepare()
{
    if (prepared) return;
    prepared = true;
    FillNumbers(level.Get(), 24);
    FillNumbers(abilityLevel.Get(), 12);
    FillNumbers(passiveLevel.Get(), 8);
    FillNumbers(teamSize.Get(), 5);
    if (teamSize)
        teamSizeListener = teamSize->OnValueChanged().AddListener([this](int index) { OnTeamSize_Changed(index); });
    if (repeatCount)
        repeatCountListener =
            repeatCount->OnValueChanged().AddListener([this](const std::string& text) { OnRepeatCount_Changed(text); });
}

// Both listeners capture this, so they must leave the widgets before the component goes. The
// handles mean something only after Prepare, hence the check.
void UISimulationSettings::OnDestroy()
{
    if (prepared) {
        if (teamSize) teamSize->OnValueChanged().RemoveListener(teamSizeListener);
        if (repeatCount) repeatCount->OnValueChanged().RemoveListener(repeatCountListener);
    }
    repeatCountChanged.OnCompleted();
    teamSizeChanged.OnCompleted();
}

void UISimulationSettings::SetData(const Model& model)
{
    Prepare();
    Select(level.Get(), model.Level);
    Select(abilityLevel.Get(), model.AbLevel);
    Select(passiveLevel.Get(), model.PassiveLevel);
    Select(teamSize.Get(), model.TeamSize);
    if (repeatCount) repeatCount->SetText(std::to_string(model.Repeats));
}

// When the repeat text does not parse, "1" is also written back into the field, so what the user
// sees agrees with the returned model.
UISimulationSettings::Model UISimulationSettings::GetData()
{
    Prepare();
    int repeats = 1;
    if (repeatCount) {
        const auto parsed = NumberText::TryParseInt32(repeatCount->GetText());
        if (parsed)
            repeats = *parsed;
        else
            repeatCount->SetText("1");
    }
    return Model(Selected(level.Get()), Selected(abilityLevel.Get()), Selected(passiveLevel.Get()),
                 Selected(teamSize.Get()), repeats);
}

void UISimulationSettings::OnTeamSize_Changed(int index)
{
    logger.Log("Team size changed");
    teamSizeChanged.OnNext(index + 1);
}

// Black is set again for every text that parses, which is what clears an earlier red.
void UISimulationSettings::OnRepeatCount_Changed(const std::string& text)
{
    const auto parsed = NumberText::TryParseInt32(text);
    if (repeatCount && repeatCount->TextComponent())
        repeatCount->TextComponent()->SetColor(parsed ? Engine::Color::Black() : Engine::Color::Red());
    if (parsed) repeatCountChanged.OnNext(*parsed);
}

void UISimulationSettings::SwitchInput(bool on)
{
    for (Engine::Dropdown* list : {level.Get(), abilityLevel.Get(), passiveLevel.Get(), teamSize.Get()})
        if (list) list->SetEnabled(on);
    if (repeatCount) repeatCount->SetEnabled(on);
}

void UISimulationSettings::Disable()
{
    SwitchInput(false);
}

void UISimulationSettings::Enable()
{
    SwitchInput(true);
}

// Copies the widget references alone. The listener handles stay behind because they name listeners
// that call this object, not the copy.
Engine::Component* UISimulationSettings::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<UISimulationSettings>();
    copy->level = level;
    copy->abilityLevel = abilityLevel;
    copy->passiveLevel = passiveLevel;
    copy->teamSize = teamSize;
    copy->repeatCount = repeatCount;
    return copy;
}

// After CopyTo the references still name the source's widgets; the map swaps them for their cloned
// counterparts.
void UISimulationSettings::RemapReferences(const Engine::CloneMap& map)
{
    level = map.Remap(level);
    abilityLevel = map.Remap(abilityLevel);
    passiveLevel = map.Remap(passiveLevel);
    teamSize = map.Remap(teamSize);
    repeatCount = map.Remap(repeatCount);
}

} // namespace Game::BattleSimulator
