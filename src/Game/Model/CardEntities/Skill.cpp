/*
 * Implements the special card: its charges and energy limits, energy that regenerates over time,
 * and its upgrade. The card keeps the dictionary and config it was built with, while the static
 * helpers read the current dictionary. Stored energy lives in the record and is reached through
 * energyRV, which calls back into the card for the extrapolated value. Upgrades and previews work
 * on separate records, so the source card stays as it was.
 */
#include "Game/Model/CardEntities/Skill.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Model/User/GlobalEvents.h"
#include "Game/Model/User/UserEvents.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

const Logger& SkillLogger()
{
    static const Logger& instance = Logger::Create("Skill");
    return instance;
}

// A table that is absent or empty throws with the card's kind and the table's name, so a gap in
// the design data can be traced.
int RequiredAt(const OnyraCardConfig::IntTable& table, const char* name, const std::string& kind, int level)
{
    if (!table || table->Data().empty())
        throw InvalidOperationException(std::string("The special card '") + kind + "' has no " + name + " table");
    return table->Value(level);
}

// Uses the aliasing constructor of shared_ptr: the result points at the config but shares
// ownership of the dictionary, so the config stays valid for as long as anyone holds it.
std::shared_ptr<const OnyraCardConfig> ConfigOf(const DictionaryRef& dictionary, const std::string& kind)
{
    return std::shared_ptr<const OnyraCardConfig>(dictionary, &dictionary->GetOnyraCardConfig(kind));
}

// Matches the level exactly, with no fall back to a lower row. Callers must handle null, and the
// pointer is valid only while the dictionary lives.
const PRegenerableValueRegenInfo* RegenInfo(const GameDictionary& dictionary, int level)
{
    for (const auto& row : dictionary.OnyraCardEnergyRegenInfoItems())
        if (row.level() == level) return &row;
    return nullptr;
}

std::string Line(std::string_view name, const std::string& value)
{
    return fmt::format("\n{}:{}", name, value);
}

} // namespace

// The base is initialised first, so protoData is still intact there and is moved into `record`
// only afterwards. `config` needs both Kind() and `dictionary`, so `dictionary` has to be declared
// before it in the class.
Skill::Skill(RecordRef<PBaseCard> protoData)
    : BaseCard(protoData ? protoData.Part(protoData.Get()) : nullptr), record(std::move(protoData)),
      dictionary(CurrentDictionary()), config(ConfigOf(dictionary, Kind()))
{
    // The callbacks capture `this`, so energyRV must stay with this object. A record without
    // energy reads as null, and the first write creates the field.
    energyRV = std::make_unique<RegenerableValue>(
        [this]() -> PRegenerableValue* { return record->has_energy() ? record->mutable_energy() : nullptr; },
        [this](const PRegenerableValue& value) { *record->mutable_energy() = value; },
        [this] { return CalcExtrapolatedEnergy(); }, [this] { return "Kind='" + Kind() + "'"; });
}

Skill::Skill(PBaseCard protoData) : Skill(RecordRef<PBaseCard>::New(std::move(protoData))) {}

Skill::~Skill() = default;

// The table is chosen by rarity, so cards of equal rarity share their level steps.
const BaseCard::LevelInfoTable& Skill::LevelInfos() const
{
    return dictionary->GetOnyraSkillLevelInfos(config->Rarity);
}

int Skill::MaxCharges() const
{
    return RequiredAt(config->MaxCharges, "MaxCharges", Kind(), Level());
}

int Skill::EnergyInCharge() const
{
    return RequiredAt(config->EnergyInCharge, "EnergyInCharge", Kind(), Level());
}

int Skill::MaxEnergy() const
{
    return CalcMaxEnergy(EnergyInCharge(), MaxCharges());
}

// Answers for a kind and level without needing a card. The local `dictionary` keeps the config
// reference valid until both tables are read.
int Skill::CalcMaxEnergy(const std::string& kind, int level)
{
    const auto dictionary = CurrentDictionary();
    const auto& config = dictionary->GetOnyraCardConfig(kind);
    return CalcMaxEnergy(RequiredAt(config.EnergyInCharge, "EnergyInCharge", kind, level),
                         RequiredAt(config.MaxCharges, "MaxCharges", kind, level));
}

// Multiplies in 64 bits and clamps to the int range: 50000 energy in each of 50000 charges is
// 2500000000, which becomes 2147483647 instead of overflowing.
int Skill::CalcMaxEnergy(int energyInCharge, int maxCharges)
{
    const std::int64_t product = static_cast<std::int64_t>(energyInCharge) * maxCharges;
    if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

// Each call makes a new property holding the maximum at that moment.
std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> Skill::MaxEnergyRP() const
{
    return std::make_shared<Engine::ReactiveProperty<int>>(MaxEnergy());
}

float Skill::EnergyRegenTimeInterval()
{
    return CurrentDictionary()->ReferencesInfo().onyracardsenergyregentimeinterval();
}

// A level without a regen row counts as a rate of 0, whereas CalcTimeToFullEnergy gives no time at
// all in that case.
int Skill::CalcExtrapolatedEnergy() const
{
    const PRegenerableValueRegenInfo* regen = RegenInfo(*dictionary, Level());
    return RegenerableValue::CalcExtrapolatedValue(
        regen ? regen->valueregen() : 0, dictionary->ReferencesInfo().onyracardsenergyregentimeinterval(), Energy(),
        MaxEnergy(), EnergyDeltaTime(), [this] { return fmt::format("Kind:{}; Level:{}", Kind(), Level()); });
}

// customValue replaces only the starting energy; the rate, the maximum and the time since the last
// change still come from this card.
std::optional<double> Skill::CalcTimeToFullEnergy(std::optional<int> customValue) const
{
    const PRegenerableValueRegenInfo* regen = RegenInfo(*dictionary, Level());
    if (!regen) return std::nullopt;
    return RegenerableValue::CalcTimeToFullValue(regen->valueregen(),
                                                 dictionary->ReferencesInfo().onyracardsenergyregentimeinterval(),
                                                 customValue.value_or(Energy()), MaxEnergy(), EnergyDeltaTime());
}

// The event reports the change in stored energy, not in the extrapolated value: going from 30 to
// 10 gives -20. `before` has to be read ahead of the change.
void Skill::ChangeEnergy(const PRegenerableValue& energy, bool withEvent)
{
    const int before = Energy();
    energyRV->ChangeValue(energy);
    if (!withEvent) return;
    const int delta = static_cast<int>(static_cast<std::int64_t>(Energy()) - before);
    // weak_from_this().lock() gives null rather than throwing when no shared_ptr owns the card, so
    // the event may carry no skill.
    GlobalEvents::Singleton().FireSkillEnergyChanged(SkillEnergyChangedEventArgs{weak_from_this().lock(), delta});
}

// Uses the energy regenerated up to now, while BattleDataWithEnergy takes the caller's figure as
// it is.
std::shared_ptr<OnyraCardData> Skill::BattleData()
{
    return std::make_shared<OnyraCardData>(config, Level(), ExtrapolatedEnergy());
}

std::shared_ptr<OnyraCardData> Skill::BattleDataWithEnergy(int energy) const
{
    return std::make_shared<OnyraCardData>(config, Level(), energy);
}

Engine::Subject<SomeEventArgs>* Skill::CardsChangedSubject() const
{
    auto* events = EventsFor(record.Cell()->Keeper());
    return events ? &events->SkillsChangedSubject : nullptr;
}

// On success newSkill is a new object over its own record, and replacing the player's card is left
// to the caller. On failure newSkill is oldSkill itself, the experience is 0 and the result is
// false, so a caller must test the return value rather than newSkill.
bool Skill::Skill_TryCreateNewWithUpgradedSlot(const std::shared_ptr<Skill>& oldSkill, std::shared_ptr<Skill>& newSkill,
                                               int& deltaExperience, std::optional<PUpgradeCost>& upgradeCost)
{
    if (!oldSkill) throw ArgumentNullException("oldSkill");
    // The check and the upgrade run on a copy: the player's card changes only when the answer replaces it.
    auto trial = std::make_shared<Skill>(PBaseCard(oldSkill->ProtoData()));
    std::optional<PUpgradeReward> reward;
    const UpgradeResult result = trial->TryToPerformUpgrade(nullptr, upgradeCost, reward);
    if (result.Type() != UpgradeResultType::Success) {
        SkillLogger().LogError(fmt::format("Invalid {}:{}", "upgradeResult", result.ToString()));
        newSkill = oldSkill;
        deltaExperience = 0;
        return false;
    }
    // Both the reward and its experience are optional, and either one missing counts as 0.
    deltaExperience = reward && reward->has_experience() ? reward->experience().value() : 0;
    // Level and cards come from the trial, which the upgrade has changed, but kind and energy come
    // from the old card.
    PBaseCard next;
    next.set_type(PBaseCardType_OnyraCard);
    next.set_kind(oldSkill->Kind());
    next.set_level(trial->Level());
    next.set_cards(trial->Cards());
    auto* energy = next.mutable_energy();
    energy->set_value(oldSkill->Energy());
    energy->set_valuechangedtime(RegenerableValue::CalcValueChangedTimeForNew());
    energy->set_valuemode(PRegenerableValueMode_Regen);
    newSkill = std::make_shared<Skill>(std::move(next));
    return true;
}

std::shared_ptr<Skill> Skill::CreateModifiedSkill(const Skill* skill, int deltaCards)
{
    if (!skill) {
        SkillLogger().LogError("skill == null");
        return nullptr;
    }
    PBaseCard next;
    next.set_type(skill->Type());
    next.set_kind(skill->Kind());
    next.set_level(skill->Level());
    next.set_cards(skill->Cards() + deltaCards);
    // Copies the energy together with its time stamp and mode, so the preview regenerates from the
    // same starting point. A card without energy stays without it.
    if (skill->ProtoData().has_energy()) *next.mutable_energy() = skill->ProtoData().energy();
    return std::make_shared<Skill>(std::move(next));
}

std::string Skill::ToString() const
{
    return GetDetailedInfo();
}

// Unlike the slot's text, this one asks for the level limits unconditionally, and energy is not
// part of it.
std::string Skill::GetDetailedInfo() const
{
    std::string text = "[Skill:";
    text += Line("Type", ProtoEntitiesExtensions::EnumName(Type()));
    text += "\nKind:" + Kind();
    text += Line("LevelRP", std::to_string(LevelRP().Value()));
    text += Line("CardsRP", std::to_string(CardsRP().Value()));
    text += Line("MaxCards", std::to_string(MaxCards()));
    text += Line("MaxLevel", std::to_string(MaxLevel()));
    text += Line("IsMaxLevel", IsMaxLevel() ? "True" : "False");
    text += "\n]";
    return text;
}

} // namespace Game
