#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Engine/Objects/Ref.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/Hints/AbstractItemHint.h"
#include "Game/UI/Framework/Hints/ItemHintsContainer.h"

namespace Game::Dialogs {

struct OnyraSkillHintCustomArgs {
    std::string Kind;
};

// The item hint of a special card: its name, level, description and stats now, from the skill dialog's model.
class OnyraSkillHint final : public AbstractItemHint<OnyraSkillHintCustomArgs>, public IKindItemHint {
public:
    using CustomArgs = OnyraSkillHintCustomArgs;
    static constexpr const char* EntityKind = "onyra_card_hint";

    // The rows the hint shows; a stat the card lacks has no row.
    struct StatsModel {
        std::optional<int> Strength;
        std::optional<int> Healing;
        std::optional<int> Application;
        std::optional<int> EnergyPerCharge;
        std::optional<int> Concentration;
        // The charges now and the most.
        std::optional<std::pair<int, int>> Charges;
    };

    struct StatRow {
        Engine::Ref<Engine::GameObject> panel;
        Engine::Ref<Engine::Text> valueText;
        // Translated at each display: the hint is built before the texts are read.
        Engine::Ref<Engine::Text> titleText;
        std::string titleKey;
    };

    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> descText;
    StatRow strength;
    StatRow healing;
    StatRow application;
    StatRow energyPerCharge;
    StatRow concentration;
    // The charges row's title (its panel and value are the two below).
    StatRow chargesTitle;
    Engine::Ref<Engine::GameObject> chargesPanel;
    Engine::Ref<Engine::Text> chargesValue1Text;
    Engine::Ref<Engine::Text> chargesValue2Text;

    void DisplayKind(const Engine::RectTransform& rt, std::string_view kind, bool flipX, bool flipY, float widthFactor,
                     float heightFactor) override
    {
        Display(rt, CustomArgs{std::string(kind)}, flipX, flipY, widthFactor, heightFactor);
    }

    // The stats of the kind's card as the hint shows them.
    static StatsModel CreateStats(const std::string& kind);

    // Builds the hint in `container` and hands it over.
    static OnyraSkillHint& Build(ItemHintsContainer& container);

protected:
    void RefreshCustom(const CustomArgs& customArgs) override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Game::Dialogs
