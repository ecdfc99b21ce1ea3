/*
 * Carries battle data from its interfaces into plain records, and those records to JSON and back.
 * The copying constructors read a source once through its interface, or directly when it is itself
 * a stored record, since the interface getters can't tell an absent value from an empty one.
 * `ToJson` and `FromJson` of a record must agree on member names, because a name that isn't found
 * is read as a default and raises no error. The readers reach members through `Member`, which
 * treats null as absent; a JSON value that isn't an object is refused with an `ArgumentException`.
 */
#include "Game/Battle/BattleLogic/DumpData.h"

#include <fmt/format.h>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleCommon/JsonStyle.h"
#include "Game/Battle/BattleCommon/TagsJsonConverter.h"
#include "Game/Battle/BattleCommon/VariadicArgsJsonConverter.h"
#include "Game/Battle/BattleLogic/EnumNames.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleLogic {

using Json = nlohmann::ordered_json;
using BattleCommon::JsonStyle;

namespace DumpJson {

// Walks the members in their stored order and stops at the first match, so of "kind" followed by
// "Kind" the former is returned. The pointer leads into `object` and is good only while that lives
// unchanged. A value that isn't an object gives null, as a missing key does.
const Json* Find(const Json& object, std::string_view key)
{
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (EnumNames::EqualsIgnoringCase(it.key(), key)) return &it.value();
    return nullptr;
}

Json Write(Position position)
{
    Json json = Json::object();
    json["X"] = position.X;
    json["Y"] = position.Y;
    return json;
}

Position ReadPosition(const Json& json)
{
    if (!json.is_object()) throw ArgumentException("a position must be an object {\"X\", \"Y\"}: " + json.dump());
    const Json* x = Find(json, "X");
    const Json* y = Find(json, "Y");
    // A missing or null coordinate counts as 0, so {"x": 3} reads as (3, 0). A coordinate of a
    // wrong type, such as a string, makes `get<int>` throw.
    return {x && !x->is_null() ? x->get<int>() : 0, y && !y->is_null() ? y->get<int>() : 0};
}

} // namespace DumpJson

namespace {

using DumpJson::Find;

// A present, non-null member.
const Json* Member(const Json& object, std::string_view key)
{
    // Folding null into absence here spares the readers below a second test: "Level": null and no
    // "Level" at all give the same result.
    const Json* value = Find(object, key);
    return value && !value->is_null() ? value : nullptr;
}

// The fallback covers only an absent or null member. A string throws from `get<int>`, and a
// fraction is cut: 2.7 reads as 2.
int IntOr(const Json& object, std::string_view key, int fallback = 0)
{
    const Json* value = Member(object, key);
    return value ? value->get<int>() : fallback;
}

// Keeps "not recorded" apart from a recorded 0, so that writing the record again leaves the member
// out rather than adding a 0.
std::optional<int> OptionalInt(const Json& object, std::string_view key)
{
    const Json* value = Member(object, key);
    if (!value) return std::nullopt;
    return value->get<int>();
}

std::optional<std::string> OptionalString(const Json& object, std::string_view key)
{
    const Json* value = Member(object, key);
    if (!value) return std::nullopt;
    return value->get<std::string>();
}

BattleCommon::Tags ReadTags(const Json& object, std::string_view key)
{
    const Json* value = Member(object, key);
    return value ? BattleCommon::TagsJsonConverter::Read(*value) : BattleCommon::Tags();
}

BattleCommon::VariadicArgs ReadArgs(const Json& object, std::string_view key)
{
    const Json* value = Member(object, key);
    return value ? BattleCommon::VariadicArgsJsonConverter::Read(*value) : BattleCommon::VariadicArgs();
}

Json WriteTags(const BattleCommon::Tags& tags)
{
    return BattleCommon::TagsJsonConverter::Write(tags, JsonStyle::ConfigDump());
}

Json WriteArgs(const BattleCommon::VariadicArgs& args)
{
    return BattleCommon::VariadicArgsJsonConverter::Write(args, JsonStyle::ConfigDump());
}

// Like `IntOr`, falls back only when the member is absent or null; a value that is present goes to
// `EnumNames::Read`, whatever it holds.
template <class E, std::size_t N>
E EnumOr(const Json& object, std::string_view key, const std::array<std::string_view, N>& names, E fallback)
{
    const Json* value = Member(object, key);
    return value ? EnumNames::Read<E>(*value, names, key) : fallback;
}

template <class E, std::size_t N>
std::string EnumName(E value, const std::array<std::string_view, N>& names)
{
    return std::string(EnumNames::Name(value, names));
}

} // namespace

// ---- DAbilityData ----

DAbilityData::DAbilityData(const IAbilityData& other)
    : kind(other.Kind()), level(other.Level()), radius(other.Radius()), abilityType(other.AbilityType()),
      abilityTargetType(other.AbilityTargetType()), targetPriority(other.TargetPriority()),
      initCooldown(other.InitCooldown()), cooldown(other.Cooldown()), requiredEndurance(other.RequiredEndurance()),
      mana(other.Mana()), tags(other.Tags()), conditions(other.Conditions()), args(other.Args())
{
    // The initialiser list went through the interface, where an absent script reads as an empty
    // string and absent conditions as an empty list. A stored source still knows the difference,
    // so its optionals replace those values. `keptParameters` isn't copied by this constructor:
    // the new record works out its own at the first read.
    if (auto* stored = dynamic_cast<const DAbilityData*>(&other)) {
        script = stored->script;
        conditions = stored->conditions;
    } else {
        // An empty script counts as none, so "Script" is left out of the dump. The conditions have
        // no such test: from a source that isn't stored they are set even when empty, and are
        // written as [].
        std::string text = other.Script();
        if (!text.empty()) script = std::move(text);
    }
}

// The order of the assignments is the order of the members in the dump, since ordered JSON keeps
// insertion order; moving a line changes the written text but not how it reads back.
Json DAbilityData::ToJson() const
{
    Json json = Json::object();
    json["Kind"] = kind;
    if (script) json["Script"] = *script;
    json["Level"] = level;
    json["Radius"] = radius;
    json["AbilityType"] = EnumName(abilityType, EnumNames::AbilityType);
    json["AbilityTargetType"] = EnumName(abilityTargetType, EnumNames::AbilityTargetType);
    json["TargetPriority"] = EnumName(targetPriority, EnumNames::AbilityTargetPriority);
    if (initCooldown) json["InitCooldown"] = *initCooldown;
    json["Cooldown"] = cooldown;
    json["RequiredEndurance"] = requiredEndurance;
    json["Mana"] = mana;
    json["Tags"] = WriteTags(tags);
    if (conditions) {
        Json list = Json::array();
        for (AbilityCondition condition : *conditions) list.push_back(EnumName(condition, EnumNames::AbilityCondition));
        json["Conditions"] = std::move(list);
    }
    json["Args"] = WriteArgs(args);
    return json;
}

std::shared_ptr<DAbilityData> DAbilityData::FromJson(const Json& json)
{
    if (!json.is_object()) throw ArgumentException("an ability must be an object: " + json.dump());
    auto data = std::make_shared<DAbilityData>();
    data->kind = OptionalString(json, "Kind").value_or(std::string());
    data->script = OptionalString(json, "Script");
    data->level = IntOr(json, "Level");
    data->radius = IntOr(json, "Radius");
    // The fallbacks here and below repeat the initialisers in the class, so an ability read from
    // {} equals a default-constructed one apart from the conversions of its tags and args. Change
    // both together.
    data->abilityType = EnumOr(json, "AbilityType", EnumNames::AbilityType, AbilityType::Range);
    data->abilityTargetType = EnumOr(json, "AbilityTargetType", EnumNames::AbilityTargetType, AbilityTargetType::None);
    data->targetPriority =
        EnumOr(json, "TargetPriority", EnumNames::AbilityTargetPriority, AbilityTargetPriority::Unset);
    data->initCooldown = OptionalInt(json, "InitCooldown");
    data->cooldown = IntOr(json, "Cooldown");
    data->requiredEndurance = IntOr(json, "RequiredEndurance");
    data->mana = IntOr(json, "Mana");
    data->tags = ReadTags(json, "Tags");
    // No "Conditions" leaves the optional unset, while [] sets it to an empty list. `Conditions()`
    // returns an empty list for both, but `ToJson` writes the member only for the second, so each
    // form survives a round trip.
    if (const Json* list = Member(json, "Conditions")) {
        std::vector<AbilityCondition> conditions;
        for (const Json& item : *list)
            conditions.push_back(EnumNames::Read<AbilityCondition>(item, EnumNames::AbilityCondition, "Conditions"));
        data->conditions = std::move(conditions);
    }
    data->args = ReadArgs(json, "Args");
    return data;
}

// ---- DPassiveData ----

DPassiveData::DPassiveData(std::string kind, int level, BattleCommon::VariadicArgs args)
    : kind(std::move(kind)), level(level), args(std::move(args))
{
}

DPassiveData::DPassiveData(const IPassiveStateData& other)
    : kind(other.Kind()), level(other.Level()), args(other.Args())
{
}

Json DPassiveData::ToJson() const
{
    Json json = Json::object();
    json["Kind"] = kind;
    json["Level"] = level;
    json["Args"] = WriteArgs(args);
    return json;
}

// A passive without "Level" gets 0. It stays in the fighter it was read into, but is dropped as
// soon as that fighter is copied, since the copies keep only levels above 0.
std::shared_ptr<DPassiveData> DPassiveData::FromJson(const Json& json)
{
    if (!json.is_object()) throw ArgumentException("a passive must be an object: " + json.dump());
    return std::make_shared<DPassiveData>(OptionalString(json, "Kind").value_or(std::string()), IntOr(json, "Level"),
                                          ReadArgs(json, "Args"));
}

// ---- DFighterData ----

DFighterData::DFighterData(const IFighterData& other)
    : id(other.ID()), kind(other.Kind()), strength(other.Strength()), endurance(other.Endurance()),
      enduranceRefillTime(other.EnduranceRefillTime()), enduranceAutoRecovery(other.EnduranceAutoRecovery()),
      intelligence(other.Intelligence()), lucky(other.Lucky()), manaCapacity(other.ManaCapacity()),
      level(other.Level()), tags(other.Tags()), health(other.Health()), maxHealth(other.MaxHealth()),
      hexPosition(other.HexPosition())
{
    // Made for every fighter of every recorded battle: the copies from the frame pool, and stored lists read in
    // place (a stored ability or passive copied member by member is the same as one read through its interface).
    const auto copyParts = [this](const auto& abilityList, const auto& passiveList) {
        // Generic because the two callers bring different lists: stored ones hold `DAbilityData`
        // in a pool-allocated vector, the interface gives handles to `const IAbilityData`. The
        // pointee's type picks the constructor, so a stored ability takes the plain member-wise
        // copy and the `dynamic_cast` is skipped. Null entries are dropped along with those of
        // level 0 or below.
        for (const auto& ability : abilityList)
            if (ability && ability->Level() > 0) abilities.push_back(Engine::MakePooled<DAbilityData>(*ability));
        for (const auto& passive : passiveList)
            if (passive && passive->Level() > 0) passives.push_back(Engine::MakePooled<DPassiveData>(*passive));
    };
    // The optionals are taken as they are from a stored fighter, so an absent race stays absent
    // and an empty one stays empty. The other branch can only infer absence from an empty string.
    if (const DFighterData* stored = other.AsStored()) {
        race = stored->race;
        prefabName = stored->prefabName;
        boardHexes = stored->boardHexes;
        copyParts(stored->abilities, stored->passives);
    } else {
        std::string text = other.Race();
        if (!text.empty()) race = std::move(text);
        text = other.PrefabName();
        if (!text.empty()) prefabName = std::move(text);
        // `HasBoardHexes()` of a stored fighter is false for an empty list too; a source answering
        // likewise ends up with no "BoardHexes" in its dump, whereas the stored branch above would
        // keep the empty list.
        if (other.HasBoardHexes()) boardHexes = other.BoardHexes();
        copyParts(other.Abilities(), other.Passives());
    }
}

// Only stored data has records that can be shared; other sources take the full copy, which applies
// the same level filter. The shared records bring their kept damage parameters along, so a battle
// needn't work them out again.
std::shared_ptr<DFighterData> DFighterData::SharingParts(const IFighterData& other)
{
    const DFighterData* stored = other.AsStored();
    if (!stored) return Engine::MakePooled<DFighterData>(other);
    // Member by member, the lists' handles included; then without the parts the other copy leaves out.
    auto copy = Engine::MakePooled<DFighterData>(*stored);
    // Erases handles from this copy's own list; the source's list and the records stay untouched.
    // Levels 2, 0, 1 leave the first and third abilities, in that order.
    std::erase_if(copy->abilities, [](const auto& ability) { return !ability || ability->Level() <= 0; });
    std::erase_if(copy->passives, [](const auto& passive) { return !passive || passive->Level() <= 0; });
    return copy;
}

// Computes from `args` until a result has been kept, then returns that one. Args changed after it
// was kept are therefore not seen through this record, only through a copy, which starts with
// nothing kept.
Damage::Parameters DAbilityData::DamageParameters() const
{
    if (const Damage::Parameters* kept = keptParameters.Find()) return *kept;
    const Damage::Parameters parameters = Damage::Parameters::Of(args);
    // Does nothing if another thread has already begun to store its result. That result may not be
    // readable yet, so the local value is returned instead of asking `Find()` again; both come
    // from the same args and are equal.
    keptParameters.Keep(parameters);
    return parameters;
}

// The first ability alone decides, so the order of the list matters, and a fighter without
// abilities isn't melee. In a copy the front one is the first whose level is above 0, since the
// others were dropped.
bool DFighterData::IsMelee() const
{
    return !abilities.empty() && abilities.front()->abilityType == AbilityType::Melee;
}

// Each call builds a new vector, because a list of `DAbilityData` handles isn't a list of
// interface handles. The records are shared with it, not copied, but every handle costs a
// reference count: keep the result rather than calling in a loop.
std::vector<std::shared_ptr<const IAbilityData>> DFighterData::Abilities() const
{
    return {abilities.begin(), abilities.end()};
}

std::vector<std::shared_ptr<const IPassiveStateData>> DFighterData::Passives() const
{
    return {passives.begin(), passives.end()};
}

// Entries of both lists must be non-null here. `FromJson` and the two copying paths see to it;
// code that fills the public lists by hand must do the same.
Json DFighterData::ToJson() const
{
    Json json = Json::object();
    Json abilityList = Json::array();
    for (const auto& ability : abilities) abilityList.push_back(ability->ToJson());
    json["abilities"] = std::move(abilityList);
    Json passiveList = Json::array();
    for (const auto& passive : passives) passiveList.push_back(passive->ToJson());
    json["passives"] = std::move(passiveList);
    json["ID"] = id;
    if (race) json["Race"] = *race;
    json["Kind"] = kind;
    if (prefabName) json["PrefabName"] = *prefabName;
    json["Strength"] = strength;
    json["Endurance"] = endurance;
    json["EnduranceRefillTime"] = enduranceRefillTime;
    json["EnduranceAutoRecovery"] = enduranceAutoRecovery;
    json["Intelligence"] = intelligence;
    json["Lucky"] = lucky;
    json["ManaCapacity"] = manaCapacity;
    json["Level"] = level;
    json["Tags"] = WriteTags(tags);
    // Left out when unset, so that a fighter with no recorded health isn't read back as one with
    // 0.
    if (health) json["Health"] = *health;
    json["MaxHealth"] = maxHealth;
    json["HexPosition"] = DumpJson::Write(hexPosition);
    if (boardHexes) {
        Json list = Json::array();
        for (Position p : *boardHexes) list.push_back(DumpJson::Write(p));
        json["BoardHexes"] = std::move(list);
    }
    return json;
}

// Keeps abilities and passives of any level, so writing the fighter again loses none of them; the
// level filter applies only when a fighter is copied.
std::shared_ptr<DFighterData> DFighterData::FromJson(const Json& json)
{
    if (!json.is_object()) throw ArgumentException("a fighter must be an object: " + json.dump());
    auto data = std::make_shared<DFighterData>();
    if (const Json* list = Member(json, "abilities"))
        for (const Json& item : *list) data->abilities.push_back(DAbilityData::FromJson(item));
    if (const Json* list = Member(json, "passives"))
        for (const Json& item : *list) data->passives.push_back(DPassiveData::FromJson(item));
    data->id = IntOr(json, "ID");
    data->race = OptionalString(json, "Race");
    data->kind = OptionalString(json, "Kind").value_or(std::string());
    data->prefabName = OptionalString(json, "PrefabName");
    data->strength = IntOr(json, "Strength");
    data->endurance = IntOr(json, "Endurance");
    data->enduranceRefillTime = IntOr(json, "EnduranceRefillTime");
    data->enduranceAutoRecovery = IntOr(json, "EnduranceAutoRecovery");
    data->intelligence = IntOr(json, "Intelligence");
    data->lucky = IntOr(json, "Lucky");
    data->manaCapacity = IntOr(json, "ManaCapacity");
    data->level = IntOr(json, "Level");
    data->tags = ReadTags(json, "Tags");
    data->health = OptionalInt(json, "Health");
    data->maxHealth = IntOr(json, "MaxHealth");
    // Without the member the position keeps its default. One that is present must be an object, or
    // `ReadPosition` throws.
    if (const Json* hex = Member(json, "HexPosition")) data->hexPosition = DumpJson::ReadPosition(*hex);
    // An empty array gives a set but empty list: `HasBoardHexes()` is then false, yet `ToJson`
    // still writes "BoardHexes": [].
    if (const Json* list = Member(json, "BoardHexes")) {
        std::vector<Position> hexes;
        for (const Json& item : *list) hexes.push_back(DumpJson::ReadPosition(item));
        data->boardHexes = std::move(hexes);
    }
    return data;
}

// ---- deck copies ----

DOnyraCardData::DOnyraCardData(const IOnyraCardData& other)
    : kind(other.Kind()), level(other.Level()), requiredMana(other.RequiredMana()), tags(other.Tags()),
      strength(other.Strength()), energy(other.Energy()), maxCharges(other.MaxCharges()),
      energyInCharge(other.EnergyInCharge()), intelligence(other.Intelligence()), lucky(other.Lucky()),
      critProbability(other.CritProbability()), args(other.Args())
{
}

std::shared_ptr<DOnyraCardData> DOnyraCardData::Create(const IOnyraCardData& data)
{
    return std::make_shared<DOnyraCardData>(data);
}

Json DOnyraCardData::ToJson() const
{
    Json json = Json::object();
    json["Kind"] = kind;
    json["Level"] = level;
    json["RequiredMana"] = requiredMana;
    json["Tags"] = WriteTags(tags);
    json["Strength"] = strength;
    json["Energy"] = energy;
    json["MaxCharges"] = maxCharges;
    json["EnergyInCharge"] = energyInCharge;
    json["Intelligence"] = intelligence;
    json["Lucky"] = lucky;
    json["CritProbability"] = critProbability;
    json["Args"] = WriteArgs(args);
    return json;
}

// Missing numbers become 0 and a missing kind an empty string, so {} is accepted as a card; only a
// value that isn't an object is refused outright.
std::shared_ptr<DOnyraCardData> DOnyraCardData::FromJson(const Json& json)
{
    if (!json.is_object()) throw ArgumentException("a card must be an object: " + json.dump());
    auto card = std::make_shared<DOnyraCardData>();
    card->kind = OptionalString(json, "Kind").value_or(std::string());
    card->level = IntOr(json, "Level");
    card->requiredMana = IntOr(json, "RequiredMana");
    card->tags = ReadTags(json, "Tags");
    card->strength = IntOr(json, "Strength");
    card->energy = IntOr(json, "Energy");
    card->maxCharges = IntOr(json, "MaxCharges");
    card->energyInCharge = IntOr(json, "EnergyInCharge");
    card->intelligence = IntOr(json, "Intelligence");
    card->lucky = IntOr(json, "Lucky");
    // The only fractional member, hence read apart from `IntOr`, which would cut a probability of
    // 0.25 to 0.
    const Json* crit = Member(json, "CritProbability");
    card->critProbability = crit ? crit->get<float>() : 0.0f;
    card->args = ReadArgs(json, "Args");
    return card;
}

// Reading `MaxMana()` here fixes the number: for an `OnyraData` source it runs the lookup by level
// if that hasn't happened yet, and the copy no longer needs the lookup.
DOnyraData::DOnyraData(const IOnyraData& data) : id(data.ID()), level(data.Level()), maxMana(data.MaxMana())
{
    // Null cards are skipped because `ToJson` dereferences its cards untested. Cards of level 0
    // stay, unlike a fighter's abilities.
    for (const auto& card : data.Cards())
        if (card) cards.push_back(DOnyraCardData::Create(*card));
}

DOnyraData::DOnyraData(int id, int level, int maxMana, std::vector<std::shared_ptr<DOnyraCardData>> cards)
    : id(id), level(level), maxMana(maxMana), cards(std::move(cards))
{
}

// Converts the handles into a new vector on each call; the cards themselves are shared with the
// deck.
std::vector<std::shared_ptr<const IOnyraCardData>> DOnyraData::Cards() const
{
    return {cards.begin(), cards.end()};
}

Json DOnyraData::ToJson() const
{
    Json json = Json::object();
    json["ID"] = id;
    json["Level"] = level;
    json["MaxMana"] = maxMana;
    Json list = Json::array();
    for (const auto& card : cards) list.push_back(card->ToJson());
    json["Cards"] = std::move(list);
    return json;
}

std::shared_ptr<DOnyraData> DOnyraData::FromJson(const Json& json)
{
    if (!json.is_object()) throw ArgumentException("a deck must be an object: " + json.dump());
    // The cards are gathered first because a deck has no default constructor to fill in
    // afterwards. A missing or null "Cards" gives an empty deck.
    std::vector<std::shared_ptr<DOnyraCardData>> cards;
    if (const Json* list = Member(json, "Cards"))
        for (const Json& item : *list) cards.push_back(DOnyraCardData::FromJson(item));
    return std::make_shared<DOnyraData>(IntOr(json, "ID"), IntOr(json, "Level"), IntOr(json, "MaxMana"),
                                        std::move(cards));
}

OnyraData::OnyraData(int id, int level, std::vector<std::shared_ptr<const IOnyraCardData>> cards,
                     ManaLookup maxManaByLevel)
    : id(id), level(level), cards(std::move(cards)), maxManaByLevel(std::move(maxManaByLevel))
{
    // Must test the member: the parameter of the same name has been moved from by now and says
    // nothing about what was passed. Without the test an empty function would fail only at the
    // first `MaxMana()`, far from its cause.
    if (!this->maxManaByLevel) throw ArgumentNullException("maxManaByLevel");
}

// An optional marks "not looked up yet", so a maximum of 0 is kept like any other. If the lookup
// throws, nothing is kept and the next call tries again. The write isn't synchronised although the
// method is const, so the first read must not run on two threads at once.
int OnyraData::MaxMana() const
{
    if (!maxMana) maxMana = maxManaByLevel(level);
    return *maxMana;
}

namespace {

// Differs from card to card only in its kind; tags and args are the shared empty ones, and the
// critical probability is the one number that is 0 instead of 1.
class StubOnyraCardData final : public IOnyraCardData {
public:
    explicit StubOnyraCardData(std::string kind) : kind(std::move(kind)) {}
    std::string Kind() const override { return kind; }
    int Level() const override { return 1; }
    int RequiredMana() const override { return 1; }
    BattleCommon::Tags Tags() const override { return BattleCommon::Tags::Empty(); }
    const BattleCommon::VariadicArgs& Args() const override { return BattleCommon::VariadicArgs::Empty(); }
    int Intelligence() const override { return 1; }
    int Lucky() const override { return 1; }
    float CritProbability() const override { return 0; }
    int Strength() const override { return 1; }
    int Energy() const override { return 1; }
    int MaxCharges() const override { return 1; }
    int EnergyInCharge() const override { return 1; }

private:
    std::string kind;
};

} // namespace

// Makes new cards at each call, so callers don't share them; the order is fixed.
std::vector<std::shared_ptr<const IOnyraCardData>> StubData::OnyraCardsData()
{
    return {std::make_shared<StubOnyraCardData>("armagedon"), std::make_shared<StubOnyraCardData>("first_aid"),
            std::make_shared<StubOnyraCardData>("healing")};
}

} // namespace Game::BattleLogic
