#pragma once

#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/BattleSimulator/StatsText.h"

namespace Engine {
class Text;
class Toggle;
} // namespace Engine

namespace Game::BattleSimulator {

class UIHint;
class UIFighterStat;

// A row's check box changed: the row and whether it is on now.
struct FighterSelection {
    UIFighterStat* row = nullptr;
    bool selected = false;
};

// One row of the statistics table: the check box that puts the kind into the next run, the kind, its
// statistics in text form; a click on a histogram's cell opens the pop-up with the whole histogram under the row.
class UIFighterStat final : public Engine::Component {
public:
    using Model = FighterStatModel;

    Engine::Ref<Engine::Toggle> selected;
    Engine::Ref<Engine::Text> kind;
    Engine::Ref<Engine::Text> battleCount;
    Engine::Ref<Engine::Text> defaultUsages;
    Engine::Ref<Engine::Text> ab1Usages;
    Engine::Ref<Engine::Text> ab2Usages;
    Engine::Ref<Engine::Text> pab1Usages;
    Engine::Ref<Engine::Text> pab2Usages;
    Engine::Ref<Engine::Text> pab3Usages;
    Engine::Ref<Engine::Text> damageApplied;
    Engine::Ref<Engine::Text> dodgeCount;
    Engine::Ref<Engine::Text> critCount;
    Engine::Ref<Engine::Text> restCount;
    Engine::Ref<Engine::Text> lifeTime;
    Engine::Ref<Engine::Text> pctDies;
    Engine::Ref<Engine::Text> pctWins;
    Engine::Ref<UIHint> hint;

    Engine::Observable<FighterSelection> SelectionChanged() const { return selectionChanged.AsObservable(); }
    // The kind the row shows.
    std::string Kind() const;

    // "0" battles and "-" elsewhere, no clicks; nothing when the row shows that already.
    void ResetData();
    void SetData(const Model& model);
    void ShowDefaultUsagesHint(const Histogram& histogram);
    void DisableSelection();
    void EnableSelection();
    bool IsClearData() const { return isClearData; }

    static std::string FormatStatPct(int v, int t) { return Model::FormatStatPct(v, t); }

protected:
    void Start() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // An empty histogram shows "-" and takes no click; else its text, and a click opens the pop-up.
    void SetRowData(const Histogram& histogram, Engine::Text* text);
    void ShowDashes();
    void Select_Clicked(bool on);

    Engine::CompositeDisposable onClickDisposables;
    std::size_t selectedListener = 0;
    bool listening = false;
    bool isClearData = false;
    Engine::Subject<FighterSelection> selectionChanged;
};

} // namespace Game::BattleSimulator
