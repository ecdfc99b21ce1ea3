#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/Model/Characters/OnyraCardData.h"
#include "Game/GameData/OnyraCardConfig.h"
#include "Game/Model/RegenerableValue/RegenerableValue.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Game/Model/User/UserRecordKeeper.h"

namespace Game {

// A special (Onyra) card of the player: a card upgraded from its rarity's level table that also carries
// energy, counted in charges, which regenerates with model time up to energy per charge times charges.
// Card-count changes are announced on the owning player's skills-changed stream. Made with std::make_shared.
class Skill final : public BaseCard, public std::enable_shared_from_this<Skill> {
public:
    // The configuration of the kind comes from the current design data (a kind it lacks fails there, naming
    // the kind); a record without energy is an ArgumentNullException of "protoValue".
    explicit Skill(RecordRef<PBaseCard> protoData);
    explicit Skill(PBaseCard protoData);
    ~Skill() override;

    const RecordRef<PBaseCard>& Record() const { return record; }
    const OnyraCardConfig& Config() const { return *config; }

    // The kind.
    std::string UniqId() const override { return Kind(); }
    // The rarity's table; a rarity without one is an InvalidOperationException.
    const LevelInfoTable& LevelInfos() const override;

    int MaxCharges() const;
    int EnergyInCharge() const;
    int MaxEnergy() const;
    // Energy per charge times charges of the kind at the level, in the current design data.
    static int CalcMaxEnergy(const std::string& kind, int level);
    static int CalcMaxEnergy(int energyInCharge, int maxCharges);
    // A constant observable of MaxEnergy as it is now (it does not follow later levels).
    std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> MaxEnergyRP() const;

    int Energy() const { return energyRV->Value(); }
    const Engine::IReadOnlyReactiveProperty<int>& EnergyRP() const { return energyRV->ValueRP(); }
    const Engine::IReadOnlyReactiveProperty<double>& EnergyChangedTimeRP() const
    {
        return energyRV->ValueChangedTimeRP();
    }
    const Engine::IReadOnlyReactiveProperty<PRegenerableValueMode>& EnergyModeRP() const
    {
        return energyRV->ValueModeRP();
    }
    double EnergyDeltaTime() const { return energyRV->ValueDeltaTime(); }
    int ExtrapolatedEnergy() { return energyRV->ExtrapolatedValueRP().Value(); }
    const Engine::IReadOnlyReactiveProperty<int>& ExtrapolatedEnergyRP() { return energyRV->ExtrapolatedValueRP(); }
    bool IsFullEnergy() { return ExtrapolatedEnergy() >= MaxEnergy(); }
    bool IsNotFullEnergy() { return !IsFullEnergy(); }
    // Seconds until full from `customValue` (else the stored energy); none ("never") when the level has no
    // regeneration row or its step is 0.
    std::optional<double> CalcTimeToFullEnergy(std::optional<int> customValue = {}) const;
    int CalcExtrapolatedEnergy() const;

    // Applies a new energy record; with `withEvent` then raises the global energy change (after minus before).
    void ChangeEnergy(const PRegenerableValue& energy, bool withEvent);

    // The card for a battle at its level with its extrapolated energy, or with the given energy.
    std::shared_ptr<OnyraCardData> BattleData();
    std::shared_ptr<OnyraCardData> BattleDataWithEnergy(int energy) const;

    // The card one upgrade further, over a new record: the player's card is not touched, so the player
    // changes only through the event that replaces the card. The new card keeps the stored energy, changed
    // now and regenerating. A refused upgrade logs "Invalid upgradeResult:..." and gives the old card.
    static bool Skill_TryCreateNewWithUpgradedSlot(const std::shared_ptr<Skill>& oldSkill,
                                                   std::shared_ptr<Skill>& newSkill, int& deltaExperience,
                                                   std::optional<PUpgradeCost>& upgradeCost);
    // A preview with `deltaCards` more cards over a new record with a copy of the energy. A missing card logs
    // "skill == null" and gives none.
    static std::shared_ptr<Skill> CreateModifiedSkill(const Skill* skill, int deltaCards);

    // The regeneration interval of special-card energy, in seconds.
    static float EnergyRegenTimeInterval();

    std::string ToString() const;
    std::string GetDetailedInfo() const;

protected:
    Engine::Subject<SomeEventArgs>* CardsChangedSubject() const override;

private:
    RecordRef<PBaseCard> record;
    DictionaryRef dictionary;
    std::shared_ptr<const OnyraCardConfig> config;
    std::unique_ptr<RegenerableValue> energyRV;
};

} // namespace Game
