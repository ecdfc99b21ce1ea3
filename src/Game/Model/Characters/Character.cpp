/*
 * Turns a design record and a pair of health accessors into a fighter that a battle can read
 * directly. The constructor copies out ability entries, tags and board hexes, and gives healthRV
 * callbacks into this object, so extrapolated health comes from CalcExtrapolatedHealth. Health
 * changes made here go through ChangeHealth, which also announces them for pets. Ability and
 * passive objects are built later, on first read, from the entries and the design data held by the
 * character.
 */
#include "Game/Model/Characters/Character.h"

#include <cstdint>

#include <fmt/format.h>

#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Global/CharacterIDSProvider.h"
#include "Game/Model/Characters/CharacterRecords.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/GlobalEvents.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game {

namespace {

BattleCommon::Tags ParseTags(const PCharacterData& record)
{
    std::vector<BattleCommon::Tag> list;
    list.reserve(static_cast<std::size_t>(record.tags_size()));
    for (const auto& text : record.tags()) list.push_back(BattleCommon::Utils::ParseTag(text));
    return BattleCommon::Tags::Create(std::move(list));
}

// Finds the row whose level matches exactly; there is no fallback to a nearby level, and the first
// of several equal rows wins. The result points into `rows`, so it is valid only as long as the
// design data that owns them.
const PRegenerableValueRegenInfo* RegenInfo(const google::protobuf::RepeatedPtrField<PRegenerableValueRegenInfo>& rows,
                                            int level)
{
    for (const auto& row : rows)
        if (row.level() == level) return &row;
    return nullptr;
}

} // namespace

const Logger& Character::logger()
{
    static const Logger& instance = Logger::Create("Character");
    return instance;
}

Character::ProtoHealth::ProtoHealth(RegenerableValue::Getter getter, RegenerableValue::Setter setter)
    : ProtoValueGetter(std::move(getter)), ProtoValueSetter(std::move(setter))
{
    // An empty accessor is refused here, at construction, rather than at the first read or write
    // of health.
    if (!ProtoValueGetter) throw ArgumentNullException("protoValueGetter");
    if (!ProtoValueSetter) throw ArgumentNullException("protoValueSetter");
}

Character::Character(std::shared_ptr<const PCharacterData> record, ProtoHealth pHealth,
                     std::optional<Position> position, DictionaryRef designData)
    : dictionary(std::move(designData)), characterData(std::move(record)), hexPosition(position)
{
    // Both checks come before the first dereference below, which reads the record, and before any
    // callback that needs the design data is created.
    if (!characterData) throw ArgumentNullException("characterData");
    if (!dictionary) throw InvalidOperationException("GameDictionary is not initialized");
    // The callbacks capture the raw `this`. That holds because the character cannot be copied and
    // owns healthRV, which is declared after the dictionary and the record and so is destroyed
    // before them.
    healthRV = std::make_unique<RegenerableValue>(
        std::move(pHealth.ProtoValueGetter), std::move(pHealth.ProtoValueSetter),
        [this] { return CalcExtrapolatedHealth(); }, [this] { return HealthDebugText(); });
    // The design record stays as it is; an old-form record is read into lists of this object's own.
    abilityEntries = AbilitiesOf(*characterData);
    passiveEntries = PassivesOf(*characterData);
    id = CharacterIDSProvider::GetID(characterData->kind());
    tags = ParseTags(*characterData);
    boardHexes.reserve(static_cast<std::size_t>(characterData->boardhexes_size()));
    for (const auto& hex : characterData->boardhexes()) boardHexes.emplace_back(hex.x(), hex.y());
}

Character::~Character() = default;

std::string Character::HealthDebugText() const
{
    return fmt::format("[Character: Kind='{}', Level={}, MaxHealth={}, IsDisposed={}]", Kind(), Level(), MaxHealth(),
                       disposed ? "True" : "False");
}

bool Character::IsMelee() const
{
    const auto& abilities = AbilitiesData();
    // The order of abilities matters here: the first one alone decides, so a ranged ability listed
    // ahead of a melee one makes the character not melee.
    if (abilities.empty()) throw InvalidOperationException("The character '" + Kind() + "' has no abilities");
    return abilities.front()->AbilityType() == BattleLogic::AbilityType::Melee;
}

const std::vector<std::shared_ptr<const FighterAbilityData>>& Character::AbilitiesData() const
{
    // The optional tells "not built yet" from "built and empty", so a character without abilities
    // is not rebuilt on each read. Building waits until first use because CreateAbilities is
    // virtual, and a call from the base constructor would not reach an override. The cache is not
    // reset afterwards, so the returned reference lasts as long as the character.
    if (!cachedAbilities) cachedAbilities = CreateAbilities();
    return *cachedAbilities;
}

const std::vector<std::shared_ptr<const FighterPassiveData>>& Character::PassivesData() const
{
    if (!cachedPassives) cachedPassives = CreatePassives();
    return *cachedPassives;
}

std::vector<std::shared_ptr<const BattleLogic::IAbilityData>> Character::Abilities() const
{
    const auto& data = AbilitiesData();
    // Copies the pointers into a vector of the interface type; the ability objects themselves are
    // shared with the cache.
    return {data.begin(), data.end()};
}

std::vector<std::shared_ptr<const BattleLogic::IPassiveStateData>> Character::Passives() const
{
    const auto& data = PassivesData();
    return {data.begin(), data.end()};
}

std::shared_ptr<const FighterAbilityData> Character::MakeAbility(const std::string& kind, int level) const
{
    // The pointer addresses one configuration but shares ownership of the whole dictionary, so the
    // ability can outlive this character.
    std::shared_ptr<const FighterAbilityConfig> config(dictionary, &dictionary->GetFighterAbilityConfig(kind));
    return std::make_shared<const FighterAbilityData>(std::move(config), level);
}

std::shared_ptr<const FighterPassiveData> Character::MakePassive(const std::string& kind, int level) const
{
    std::shared_ptr<const FighterPassiveConfig> config(dictionary, &dictionary->GetFighterPassiveConfig(kind));
    return std::make_shared<const FighterPassiveData>(std::move(config), level);
}

std::vector<std::shared_ptr<const FighterAbilityData>> Character::CreateAbilities() const
{
    std::vector<std::shared_ptr<const FighterAbilityData>> result;
    result.reserve(abilityEntries.size());
    for (const auto& entry : abilityEntries) result.push_back(MakeAbility(entry.abilitykind(), entry.abilitylevel()));
    return result;
}

std::vector<std::shared_ptr<const FighterPassiveData>> Character::CreatePassives() const
{
    std::vector<std::shared_ptr<const FighterPassiveData>> result;
    result.reserve(passiveEntries.size());
    for (const auto& entry : passiveEntries) result.push_back(MakePassive(entry.abilitykind(), entry.abilitylevel()));
    return result;
}

Position Character::HexPosition() const
{
    if (!hexPosition)
        throw InvalidOperationException("position is null id:" + std::to_string(id) + "; kind:" + Kind() +
                                        "; level:" + std::to_string(Level()));
    return *hexPosition;
}

// The difference is taken between stored values, not extrapolated ones: going from 40 to 25
// announces -15. The old value must be read before ChangeValue replaces it, and the event is
// raised last, so listeners see the new health.
void Character::ChangeHealth(const PRegenerableValue& health)
{
    const int before = healthRV->Value();
    healthRV->ChangeValue(health);
    if (!IsPet()) return;
    const int delta = static_cast<int>(static_cast<std::int64_t>(healthRV->Value()) - before);
    // The cast is unchecked and relies on IsPet being true only for a Pet.
    auto self = std::static_pointer_cast<Pet>(weak_from_this().lock());
    GlobalEvents::Singleton().FirePetHealthChanged(PetHealthChangedEventArgs{std::move(self), delta});
}

void Character::ChangeHealthAsExtrapolatedHealth()
{
    // The record is completed before it is applied, since the extrapolated value depends on the
    // old value and time. With 40 stored and 15 regenerated, 55 is stored; moving the change time
    // to now keeps those 15 points from being counted again. A pet's event then carries +15.
    PRegenerableValue health;
    health.set_value(ExtrapolatedHealth());
    health.set_valuechangedtime(ModelTime::Singleton().Now().Value());
    health.set_valuemode(healthRV->ValueMode());
    ChangeHealth(health);
}

int Character::CalcExtrapolatedHealth() const
{
    // Pets and enemies have separate regeneration tables and intervals; both choices must follow
    // the same IsPet answer.
    const auto& rows =
        IsPet() ? dictionary->PetHealthRegenInfoItems() : dictionary->ProtoData().enemyhealthregeninfoitems();
    const auto& references = dictionary->ReferencesInfo();
    const float interval = IsPet() ? references.petshpregentimeinterval() : references.enemieshpregentimeinterval();
    const PRegenerableValueRegenInfo* regen = RegenInfo(rows, Level());
    // A level without a row counts as a regeneration step of 0 here, whereas CalcTimeToFullHealth
    // answers with none.
    return RegenerableValue::CalcExtrapolatedValue(
        regen ? regen->valueregen() : 0, interval, healthRV->Value(), MaxHealth(), HealthDeltaTime(),
        [this] { return fmt::format("Kind:{}; Level:{}", Kind(), Level()); });
}

std::optional<double> Character::CalcTimeToFullHealth(std::optional<int> customValue) const
{
    const auto& rows =
        IsPet() ? dictionary->PetHealthRegenInfoItems() : dictionary->ProtoData().enemyhealthregeninfoitems();
    const auto& references = dictionary->ReferencesInfo();
    const float interval = IsPet() ? references.petshpregentimeinterval() : references.enemieshpregentimeinterval();
    const PRegenerableValueRegenInfo* regen = RegenInfo(rows, Level());
    if (!regen) return std::nullopt;
    // A custom value replaces only the starting health; the elapsed time still comes from the
    // stored record.
    return RegenerableValue::CalcTimeToFullValue(regen->valueregen(), interval, customValue.value_or(healthRV->Value()),
                                                 MaxHealth(), HealthDeltaTime());
}

bool Character::IsMiniBoss() const
{
    return tags.Has(BattleCommon::Tag::mboss);
}

void Character::Dispose()
{
    // A repeated call is reported but not cut short, so the statements below run again.
    if (disposed) logger().LogWarning(fmt::format("already disposed, kind='{}', this={}", Kind(), ToString()));
    healthRV->Dispose();
    disposed = true;
}

void Character::Assert_CheckEqualHpAndExHp(const Character& character, const std::string& debugInfo)
{
    // Problems are gathered first so that one log entry names all of them.
    std::string problems;
    const int hp = character.healthRV->Value();
    const int exHp = character.ExtrapolatedHealth();
    if (hp != exHp) problems += "Diff character hp values, ";
    // Written as a negated comparison so that NaN is reported along with zero and negative times.
    if (!(character.healthRV->ValueChangedTime() > 0))
        problems += "Bad HealthChangedTime=" + NumberText::Format(character.healthRV->ValueChangedTime()) + ", ";
    if (character.HealthDeltaTime() < 0)
        problems += "Bad HealthDeltaTime=" + NumberText::Format(character.HealthDeltaTime()) + ", ";
    if (problems.empty()) return;
    logger().LogError(fmt::format("'{}' for '{}' lvl: {}, {}={}, {}={}, max hp={}, {}='{}'", problems, character.Kind(),
                                  character.Level(), "hp", hp, "exHp", exHp, character.MaxHealth(), "debugInfo",
                                  debugInfo));
}

} // namespace Game
