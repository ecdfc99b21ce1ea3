#pragma once

#include <optional>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Game::Widgets {

namespace OnyraSkillStatsPanelTypes {
struct StatModel {
    int Value1 = 0;
    int Value2 = 0;
};
struct Model {
    bool IsFullInfo = false;
    std::optional<StatModel> Strength;
    std::optional<StatModel> Healing;
    std::optional<StatModel> Charges;
    std::optional<StatModel> Application;
    std::optional<StatModel> EnergyPerCharge;
    std::optional<StatModel> Concentration;
};
// One statistic's row: its root and its three labels.
struct StatRow {
    Engine::Ref<Engine::GameObject> panel;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> value1Text;
    Engine::Ref<Engine::Text> value2Text;
};
} // namespace OnyraSkillStatsPanelTypes

// The battle statistics of a special card: each value, or in full-info mode each change with its sign and the
// next value in parentheses. A statistic the model leaves out has no row.
class OnyraSkillStatsPanel final : public AbstractView<OnyraSkillStatsPanelTypes::Model> {
public:
    using Model = OnyraSkillStatsPanelTypes::Model;
    using StatModel = OnyraSkillStatsPanelTypes::StatModel;
    using StatRow = OnyraSkillStatsPanelTypes::StatRow;

    StatRow strength;
    StatRow healing;
    StatRow charges;
    StatRow application;
    StatRow energyPerCharge;
    StatRow concentration;
    Engine::Ref<Engine::Button> concentrationHintIcon;
    Engine::Ref<Engine::Transform> chargeViewPanel;

    static void RefreshStat1(const StatRow& row, const std::optional<StatModel>& stat, const char* titleKey,
                             bool isFullInfo);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::CompositeDisposable wiring;
    std::vector<Engine::Ref<Engine::Transform>> chargeViews;
};

} // namespace Game::Widgets
