/*
 * Shows one kind's statistics as a row of texts and reports changes of its check box. SetData is
 * the way in: it writes the kind, sets the box, then fills the cells or falls back to dashes.
 * Histogram cells also get click listeners, held in onClickDisposables and renewed with the data,
 * which open the shared pop-up. The box's changes go through Select_Clicked to selectionChanged,
 * where the table listens.
 */
#include "Game/BattleTools/Simulator/UIFighterStat.h"

#include <array>

#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/BattleTools/Simulator/UIHint.h"

namespace Game::BattleSimulator {

namespace {

// A reference that is not set is skipped, so a row may lack some of its cells.
void Write(const Engine::Ref<Engine::Text>& text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

// The listening flag keeps the box from being subscribed twice. A value that SetData gives the box
// before this runs is not forwarded, and statistics written before it are cleared by the reset.
void UIFighterStat::Start()
{
    if (selected && !listening) {
        selectedListener = selected->OnValueChanged().AddListener([this](bool on) { Select_Clicked(on); });
        listening = true;
    }
    ResetData();
}

void UIFighterStat::OnDestroy()
{
    onClickDisposables.Dispose();
    if (selected && listening) selected->OnValueChanged().RemoveListener(selectedListener);
    listening = false;
    selectionChanged.OnCompleted();
}

std::string UIFighterStat::Kind() const
{
    return kind ? kind->GetText() : std::string();
}

// Leaves the kind and the battle count alone; the callers write those themselves.
void UIFighterStat::ShowDashes()
{
    for (const auto* text : {&defaultUsages, &ab1Usages, &ab2Usages, &pab1Usages, &pab2Usages, &pab3Usages,
                             &damageApplied, &dodgeCount, &critCount, &restCount, &lifeTime, &pctDies, &pctWins})
        Write(*text, "-");
}

// Dropping the click listeners matters as much as the texts: a dash must not open the histogram of
// an earlier run.
void UIFighterStat::ResetData()
{
    if (isClearData) return;
    onClickDisposables.Clear();
    Write(battleCount, "0");
    ShowDashes();
    isClearData = true;
}

void UIFighterStat::SetData(const Model& model)
{
    // The kind goes first: setting the box below can notify the table, which reads Kind() from
    // this row and would otherwise report the previous kind.
    Write(kind, model.Kind);
    // Setting the box tells the table as a click would: the caller's selection is what the row forwards.
    if (selected) selected->SetIsOn(model.Selected);
    if (!model.Stat) {
        ResetData();
        return;
    }
    const FStat& stat = *model.Stat;
    isClearData = false;
    Write(battleCount, std::to_string(stat.CountBattles));
    // Without this, each refresh would add another listener to the same button, and one click
    // would show old histograms too.
    onClickDisposables.Clear();
    // Also guards the divisions below, which need at least one battle.
    if (stat.CountBattles == 0) {
        ShowDashes();
        return;
    }
    SetRowData(stat.DefaultUsages, defaultUsages.Get());
    SetRowData(stat.Ability1Usages, ab1Usages.Get());
    SetRowData(stat.Ability2Usages, ab2Usages.Get());
    SetRowData(stat.Passive1Usages, pab1Usages.Get());
    SetRowData(stat.Passive2Usages, pab2Usages.Get());
    SetRowData(stat.Passive3Usages, pab3Usages.Get());
    // Average per battle: 1200 damage in 40 battles gives 30.
    Write(damageApplied, std::to_string(stat.DamageApplied / stat.CountBattles));
    SetRowData(stat.DodgesCount, dodgeCount.Get());
    SetRowData(stat.CritsCount, critCount.Get());
    SetRowData(stat.LifeTime, lifeTime.Get());
    SetRowData(stat.RestsCount, restCount.Get());
    Write(pctDies, FormatStatPct(stat.Dies, stat.CountBattles));
    Write(pctWins, FormatStatPct(stat.Wins, stat.CountBattles));
}

void UIFighterStat::SetRowData(const Histogram& histogram, Engine::Text* text)
{
    if (!text) return;
    if (histogram.Empty()) {
        text->SetText("-");
        return;
    }
    text->SetText(Utils::RowToString(histogram));
    auto* button = text->GetGameObject().GetComponent<Engine::Button>();
    if (!button) return;
    // The row keeps its own copy: the model's statistics are replaced at the next refresh.
    onClickDisposables.Add(button->AddListener([this, shown = histogram] { ShowDefaultUsagesHint(shown); }));
}

// Serves all histogram cells, not just the default usages. Only the pop-up's height on screen
// changes. The rectangle's height is in local units, so it is scaled to world units first: a row
// 58 high at scale 0.5 moves the pop-up 29 below the row's position.
void UIFighterStat::ShowDefaultUsagesHint(const Histogram& histogram)
{
    if (!hint) return;
    Engine::Transform& pop = hint->GetTransform();
    Engine::Vector3 position = pop.Position();
    float height = 0.0f;
    if (const auto* rect = GetGameObject().GetComponent<Engine::RectTransform>())
        height = rect->GetRect().height * GetTransform().LossyScale().y;
    position.y = GetTransform().Position().y - height;
    pop.SetPosition(position);
    hint->Display(histogram);
}

void UIFighterStat::Select_Clicked(bool on)
{
    selectionChanged.OnNext({this, on});
}

// Only the toggle is switched off; the row stays subscribed to it.
void UIFighterStat::DisableSelection()
{
    if (selected) selected->SetEnabled(false);
}

void UIFighterStat::EnableSelection()
{
    if (selected) selected->SetEnabled(true);
}

// Copies references only, and they still point at the template's cells until RemapReferences runs.
// Listeners and flags stay behind, so the clone subscribes in its own Start. A new cell must be
// added here and in RemapReferences, or clones would write into the template's cell.
Engine::Component* UIFighterStat::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<UIFighterStat>();
    copy->selected = selected;
    copy->kind = kind;
    copy->battleCount = battleCount;
    copy->defaultUsages = defaultUsages;
    copy->ab1Usages = ab1Usages;
    copy->ab2Usages = ab2Usages;
    copy->pab1Usages = pab1Usages;
    copy->pab2Usages = pab2Usages;
    copy->pab3Usages = pab3Usages;
    copy->damageApplied = damageApplied;
    copy->dodgeCount = dodgeCount;
    copy->critCount = critCount;
    copy->restCount = restCount;
    copy->lifeTime = lifeTime;
    copy->pctDies = pctDies;
    copy->pctWins = pctWins;
    copy->hint = hint;
    return copy;
}

void UIFighterStat::RemapReferences(const Engine::CloneMap& map)
{
    selected = map.Remap(selected);
    for (auto* text : {&kind, &battleCount, &defaultUsages, &ab1Usages, &ab2Usages, &pab1Usages, &pab2Usages,
                       &pab3Usages, &damageApplied, &dodgeCount, &critCount, &restCount, &lifeTime, &pctDies, &pctWins})
        *text = map.Remap(*text);
    // The pop-up is the table's, outside the row: it stays the one the template names.
    hint = map.Remap(hint);
}

} // namespace Game::BattleSimulator
