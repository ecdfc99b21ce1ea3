#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Game/BattleTools/Simulator/UIFighterStat.h"

namespace Engine {
class Text;
}

namespace Game::BattleSimulator {

// A kind's check box changed in the table.
struct KindSelection {
    std::string kind;
    bool selected = false;
};

// The statistics table: one row a kind, the first row the template of the others, ranked by win rate at
// each refresh; under it the line of battle times.
class UIFightersStat final : public Engine::Component {
public:
    Engine::Ref<UIFighterStat> uiFighterStatTemplate;
    Engine::Ref<Engine::Text> battleTime;

    Engine::Observable<KindSelection> SelectionChanged() const { return selectionChanged.AsObservable(); }

    // A row a model in the models' order: the template first, copies of it under the same parent after it.
    void Init(const std::vector<UIFighterStat::Model>& models);
    // The models ranked by win rate (stable, not-a-number last) into the rows in their order in the scene.
    void UpdateStats(const std::vector<UIFighterStat::Model>& models);
    void UpdateBattleTime(std::int64_t total, std::int64_t min, std::int64_t max, std::int64_t battlesCount);
    void DisableSelections();
    void EnableSelections();
    // The rows in their order in the scene.
    std::vector<UIFighterStat*> Rows() const;

protected:
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void FighterStatSelectionChanged(const FighterSelection& change);

    Engine::CompositeDisposable rowSubscriptions;
    Engine::Subject<KindSelection> selectionChanged;
};

} // namespace Game::BattleSimulator
