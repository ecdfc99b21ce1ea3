/*
 * Fills the statistics table and turns its rows' check-box changes into changes of a kind. Init
 * makes one row per model from the template, and UpdateStats later deals the ranked models out to
 * those rows. Rows stay in place while kinds move between them, so a row's kind is read when it is
 * needed and not stored here.
 */
#include "Game/BattleTools/Simulator/UIFightersStat.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Text.h"

namespace Game::BattleSimulator {

// The template itself is the first row, so twelve models need eleven clones. Meant to be called
// once: a second call would add more clones and subscribe to the first row again.
void UIFightersStat::Init(const std::vector<UIFighterStat::Model>& models)
{
    if (!uiFighterStatTemplate) return;
    Engine::Transform* parent = uiFighterStatTemplate->GetTransform().Parent();
    for (std::size_t i = 0; i < models.size(); ++i) {
        UIFighterStat* row = uiFighterStatTemplate.Get();
        if (i > 0) row = &Engine::ObjectCloner::Clone(*uiFighterStatTemplate, parent);
        row->SetData(models[i]);
        // Subscribed after SetData, so the initial selection is not reported as a change.
        rowSubscriptions.Add(row->SelectionChanged().Subscribe(
            [this](const FighterSelection& change) { FighterStatSelectionChanged(change); }));
    }
}

void UIFightersStat::FighterStatSelectionChanged(const FighterSelection& change)
{
    selectionChanged.OnNext({change.row ? change.row->Kind() : std::string(), change.selected});
}

// Reads the rows from the template's parent at each call, in child order, which is the order ranks
// are given out. Destroyed children and those without a row component are left out.
std::vector<UIFighterStat*> UIFightersStat::Rows() const
{
    std::vector<UIFighterStat*> rows;
    if (!uiFighterStatTemplate) return rows;
    const Engine::Transform* parent = uiFighterStatTemplate->GetTransform().Parent();
    if (!parent) return {uiFighterStatTemplate.Get()};
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        Engine::GameObject& child = parent->GetChild(i)->GetGameObject();
        if (child.IsDestroyed()) continue;
        if (auto* row = child.GetComponent<UIFighterStat>()) rows.push_back(row);
    }
    return rows;
}

// Row 0 gets the best-ranked model. With fewer models than rows, the last rows keep what they
// showed; surplus models are not shown. Each SetData also sets the row's box, so a refresh can
// send selection changes through this table.
void UIFightersStat::UpdateStats(const std::vector<UIFighterStat::Model>& models)
{
    const auto ranked = RankByWinRate(models);
    const auto rows = Rows();
    for (std::size_t i = 0; i < rows.size() && i < ranked.size(); ++i) rows[i]->SetData(ranked[i]);
}

void UIFightersStat::UpdateBattleTime(std::int64_t total, std::int64_t min, std::int64_t max, std::int64_t battlesCount)
{
    if (battleTime) battleTime->SetText(BattleTimeText(total, min, max, battlesCount));
}

void UIFightersStat::DisableSelections()
{
    for (auto* row : Rows()) row->DisableSelection();
}

void UIFightersStat::EnableSelections()
{
    for (auto* row : Rows()) row->EnableSelection();
}

// The row subscriptions capture this table, so they end before its own stream completes.
void UIFightersStat::OnDestroy()
{
    rowSubscriptions.Dispose();
    selectionChanged.OnCompleted();
}

// Row subscriptions are not copied; a cloned table needs its own Init.
Engine::Component* UIFightersStat::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<UIFightersStat>();
    copy->uiFighterStatTemplate = uiFighterStatTemplate;
    copy->battleTime = battleTime;
    return copy;
}

void UIFightersStat::RemapReferences(const Engine::CloneMap& map)
{
    uiFighterStatTemplate = map.Remap(uiFighterStatTemplate);
    battleTime = map.Remap(battleTime);
}

} // namespace Game::BattleSimulator
