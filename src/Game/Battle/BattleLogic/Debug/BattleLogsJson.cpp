// The stored forms of the battle log records: written member by member in their declared order, read back by
// name in any letter case through one fixed table of the record and snapshot classes.
#include <array>
#include <functional>
#include <map>

#include "Game/Battle/BattleCommon/JsonRead.h"
#include "Game/Battle/BattleLogic/Debug/BattleLogs.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/EnumNames.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleLogic::Debug::BattleLogs {

namespace {

namespace JR = BattleCommon::JsonRead;

// Together these frame a stored type name: TypeName puts the first before the class name and the
// second after a comma. On reading, ClassOfTypeName insists on the namespace prefix but drops the
// text after the comma, so the module part is written and not checked.
constexpr std::string_view Namespace = "BattleLogic.Debug.BattleLogs.";
constexpr std::string_view Module = "hm_battle";

// EnumOr looks stored text up in these tables on reading, while the writers get their text from
// LifeStateName, BusyStateName and DelayKindName. A spelling changed on one side only would stop
// written records from reading back.
constexpr std::array<std::string_view, 4> LifeStates{"Alive", "Dying", "Died", "Resurrecting"};
// kept-name: the busy-state text "Resurecting", spelled so on purpose.
constexpr std::array<std::string_view, 13> BusyStates{
    "NotStarted", "UnderControl",    "WaitResurection", "WaitEnemies",      "Buggy",
    "Die",        "ScheduledAction", "DoUltimate",      "TargetingDefault", "Wait",
    "DoDefault",  "Finished",        "Resurecting"};
constexpr std::array<std::string_view, 3> DelayKinds{"Simple", "WithTime", "Async"};
// WriteMessage indexes this table and MessageSkins directly with the enum value, so the entries
// must stay in the order of Message::Kind and Message::Skin. Inserting an enum value in the middle
// without a name at the same position would shift the text of the ones after it.
constexpr std::array<std::string_view, 4> MessageKinds{"Health", "State", "Info", "Debug"};
constexpr std::array<std::string_view, 9> MessageSkins{
    "Damage", "EnemyDamage", "CriticalDamage", "EnemyCriticalDamage", "Heal",
    "State",  "Info",        "PositiveInfo",   "NegativeInfo"};

Json Write(Engine::Vector3 v)
{
    Json json = Json::object();
    json["X"] = JR::FloatValue(v.x);
    json["Y"] = JR::FloatValue(v.y);
    json["Z"] = JR::FloatValue(v.z);
    return json;
}

// The text passed as what names the member for the object check. A component that is absent falls
// back to the default of FloatOr, so a partial vector still yields a value.
Engine::Vector3 ReadVector(const Json& json, std::string_view what)
{
    JR::Object(json, what);
    return {JR::FloatOr(json, "X"), JR::FloatOr(json, "Y"), JR::FloatOr(json, "Z")};
}

// A missing member gives a default Position, but one that is present has to be an object. Records
// written with a default hex and records without one therefore look the same after reading.
Position ReadHex(const Json& object, std::string_view key)
{
    const Json* value = JR::Find(object, key);
    if (!value) return {};
    JR::Object(*value, key);
    return {JR::IntOr(*value, "X"), JR::IntOr(*value, "Y")};
}

// Folds a missing string into an empty one. Members where absence has its own meaning, such as
// CurrentTarget and ColorKey, call JR::OptionalString directly instead.
std::string StringOr(const Json& object, std::string_view key)
{
    return JR::OptionalString(object, key).value_or(std::string());
}

// Keeps "no fighter stored" apart from a fighter with default values: the writers leave the member
// out when the optional is empty, and this turns that absence back into nullopt.
std::optional<LFighter> OptionalFighter(const Json& object, std::string_view key)
{
    const Json* value = JR::Find(object, key);
    if (!value) return std::nullopt;
    return LFighter::FromJson(*value);
}

// The fallback covers only a missing member. Text that is present goes to EnumNames::Read with the
// key and is not replaced by the fallback here. N is deduced from the table, so tables of
// different lengths share this one template.
template <class E, std::size_t N>
E EnumOr(const Json& object, std::string_view key, const std::array<std::string_view, N>& names, E fallback)
{
    const Json* value = JR::Find(object, key);
    return value ? EnumNames::Read<E>(*value, names, key) : fallback;
}

// State kinds have their own reader because their names come from the shared StateKindNames table.
// Both a stored state and a RemoveStateLog without a kind read as stun.
StateKind ReadStateKind(const Json& object, std::string_view key)
{
    const Json* value = JR::Find(object, key);
    if (!value) return StateKind::stun;
    return EnumNames::Read<StateKind>(*value, StateKindNames, key);
}

using Reader = std::function<std::shared_ptr<BattleLog>(const Json&)>;

// Builds the table entry for records that store nothing beyond their fighter. T must be
// constructible from an optional fighter alone; a record that gains another member needs its own
// lambda in the table.
template <class T>
Reader FighterRecord()
{
    return [](const Json& json) { return std::make_shared<T>(OptionalFighter(json, "Fighter")); };
}

// The keys are the class names found in "$type", and the table also decides which names
// ClassOfTypeName accepts, so a record class without an entry cannot be read back. Each reader
// fills only the members of its own class; ReadLog sets the shared ones afterwards. The table is
// built on first call, and std::less<> lets it be searched with a string_view without making a
// string.
const std::map<std::string, Reader, std::less<>>& Readers()
{
    static const std::map<std::string, Reader, std::less<>> table{
        {"StartBattleLog",
         [](const Json& json) { return std::make_shared<StartBattleLog>(JR::BoolOr(json, "DebugMode")); }},
        {"ActivateFighterLog",
         [](const Json& json) {
             return std::make_shared<ActivateFighterLog>(OptionalFighter(json, "Fighter"), StringOr(json, "Animation"),
                                                         StringOr(json, "AdditionalAnimation"));
         }},
        {"PlaceFighterLog",
         [](const Json& json) {
             return std::make_shared<PlaceFighterLog>(OptionalFighter(json, "Fighter"), ReadHex(json, "Hex"));
         }},
        {"MoveFighterLog",
         [](const Json& json) {
             // The constructor takes the hex before the two flags, while
             // MoveFighterLog::WriteFields stores it after them. Reading goes by name, so the two
             // orders need not agree.
             return std::make_shared<MoveFighterLog>(OptionalFighter(json, "Fighter"), ReadHex(json, "Hex"),
                                                     JR::BoolOr(json, "HasOnMove"), JR::BoolOr(json, "Animated"));
         }},
        {"PlayAnimationLog",
         [](const Json& json) {
             return std::make_shared<PlayAnimationLog>(OptionalFighter(json, "Fighter"), StringOr(json, "Animation"));
         }},
        {"PlayAnimationAsyncLog",
         [](const Json& json) {
             return std::make_shared<PlayAnimationAsyncLog>(OptionalFighter(json, "Fighter"),
                                                            StringOr(json, "Animation"));
         }},
        {"ShootLog",
         [](const Json& json) {
             // A record without projectiles gets an empty list of groups, the same value that an
             // empty stored array produces.
             const Json* projectiles = JR::Find(json, "Projectiles");
             return std::make_shared<ShootLog>(OptionalFighter(json, "Fighter"), StringOr(json, "Animation"),
                                               projectiles ? ReadProjectiles(*projectiles) : LProjectileGroups{},
                                               JR::BoolOr(json, "Ultimate"));
         }},
        {"AddStateLog",
         [](const Json& json) {
             const Json* state = JR::Find(json, "State");
             return std::make_shared<AddStateLog>(OptionalFighter(json, "Fighter"),
                                                  state ? LState::FromJson(*state) : LState{});
         }},
        {"RemoveStateLog",
         [](const Json& json) {
             return std::make_shared<RemoveStateLog>(OptionalFighter(json, "Fighter"),
                                                     ReadStateKind(json, "StateKind"));
         }},
        {"PlayAdditionalAnimationLog",
         [](const Json& json) {
             return std::make_shared<PlayAdditionalAnimationLog>(OptionalFighter(json, "Fighter"),
                                                                 StringOr(json, "Animation"));
         }},
        {"StopAdditionalAnimationLog",
         [](const Json& json) {
             return std::make_shared<StopAdditionalAnimationLog>(OptionalFighter(json, "Fighter"),
                                                                 StringOr(json, "Animation"));
         }},
        {"DeathLog",
         [](const Json& json) {
             // Stays empty unless the member is stored, which matches DeathLog::WriteFields
             // leaving it out. Once the object is present the argument exists, even if both of its
             // own members are missing.
             std::optional<CustomDeathArgLog> custom;
             if (const Json* value = JR::Find(json, "CustomDeathArg")) {
                 JR::Object(*value, "CustomDeathArg");
                 const Json* projectiles = JR::Find(*value, "Projectiles");
                 custom = CustomDeathArgLog{StringOr(*value, "AnimationName"),
                                            projectiles ? ReadProjectiles(*projectiles) : LProjectileGroups{}};
             }
             return std::make_shared<DeathLog>(OptionalFighter(json, "Fighter"), std::move(custom));
         }},
        {"DelayLog",
         [](const Json& json) {
             // Milliseconds are read whole: a delay past the 32-bit range reads back as it was written.
             const Json* id = JR::Find(json, "TimerId");
             // The key "Miliseconds" is spelled as DelayLog::WriteOwn stores it; correcting only
             // one side would make the delay read as missing. An absent timer id becomes 0 and an
             // absent kind becomes Simple.
             return std::make_shared<DelayLog>(id ? JR::UInt32(*id, "TimerId") : 0u, JR::Int64Or(json, "Miliseconds"),
                                               EnumOr(json, "DelayKind", DelayKinds, DelayLog::Kind::Simple),
                                               StringOr(json, "Reason"));
         }},
        {"DelayFinishLog",
         [](const Json& json) {
             const Json* id = JR::Find(json, "TimerId");
             return std::make_shared<DelayFinishLog>(id ? JR::UInt32(*id, "TimerId") : 0u, JR::BoolOr(json, "Result"));
         }},
        {"LookToLog",
         [](const Json& json) {
             // Either fighter may be missing without affecting the other, as LookToLog::WriteOwn
             // tests each one separately.
             return std::make_shared<LookToLog>(OptionalFighter(json, "Fighter1"), OptionalFighter(json, "Fighter2"));
         }},
        {"LookToHexLog",
         [](const Json& json) {
             return std::make_shared<LookToHexLog>(OptionalFighter(json, "Fighter"), ReadHex(json, "Hex"));
         }},
        {"FighterUpdateSpeedLog", FighterRecord<FighterUpdateSpeedLog>()},
        {"ShowMessageLog",
         [](const Json& json) {
             const Json* data = JR::Find(json, "MessageData");
             return std::make_shared<ShowMessageLog>(OptionalFighter(json, "Fighter"),
                                                     data ? ReadMessage(*data) : Message::Data{});
         }},
        {"PlayEffectLog",
         [](const Json& json) {
             const Json* projectiles = JR::Find(json, "Projectiles");
             return std::make_shared<PlayEffectLog>(OptionalFighter(json, "Fighter"), StringOr(json, "Animation"),
                                                    projectiles ? ReadProjectiles(*projectiles) : LProjectileGroups{});
         }},
        {"StartDieLog", FighterRecord<StartDieLog>()},
        {"SwitchPauseAnimationLog",
         [](const Json& json) {
             return std::make_shared<SwitchPauseAnimationLog>(OptionalFighter(json, "Fighter"),
                                                              JR::BoolOr(json, "IsPaused"));
         }},
        {"ProjectileHitLog",
         [](const Json& json) { return std::make_shared<ProjectileHitLog>(JR::Int64Or(json, "ProjectileId")); }},
        {"ProjectileStartLog",
         [](const Json& json) {
             // These three are looked up first so that absence survives as nullopt. A stored
             // duration of 0 comes back as an engaged optional holding 0, not as "no duration".
             const Json* duration = JR::Find(json, "FlyDuration");
             const Json* start = JR::Find(json, "StartPosition");
             const Json* target = JR::Find(json, "TargetPosition");
             return std::make_shared<ProjectileStartLog>(
                 StringOr(json, "From"), JR::Int64Or(json, "ProjectileId"),
                 duration ? std::optional<float>(JR::Float(*duration, "FlyDuration")) : std::nullopt,
                 start ? std::optional<Engine::Vector3>(ReadVector(*start, "StartPosition")) : std::nullopt,
                 target ? std::optional<Engine::Vector3>(ReadVector(*target, "TargetPosition")) : std::nullopt);
         }},
        {"ReplaceFighterViewLog",
         [](const Json& json) {
             return std::make_shared<ReplaceFighterViewLog>(OptionalFighter(json, "Fighter"), StringOr(json, "Kind"));
         }},
        {"BattleFinishLog", [](const Json&) { return std::make_shared<BattleFinishLog>(); }},
    };
    return table;
}

// Projectiles are nested snapshots, not BattleLog records, so they have no entry in Readers and
// are recognised here. A further projectile class needs its name here and a branch in
// ReadProjectile.
bool IsProjectileClass(std::string_view name)
{
    return name == "LFighterProjectile" || name == "LSelfProjectile";
}

// The report form of a record names no types.
void StripTypeNames(Json& json)
{
    // Walks objects and arrays to any depth, because projectile entries carry their own "$type"
    // inside groups of a record. The key is erased before the loop over the members starts, so the
    // object does not change while it is being iterated. Other values are left alone.
    if (json.is_object()) {
        json.erase("$type");
        for (auto& [key, value] : json.items()) StripTypeNames(value);
    } else if (json.is_array()) {
        for (auto& value : json) StripTypeNames(value);
    }
}

// Accepts record and projectile names alike, since ClassOfTypeName knows both. Each caller must
// still narrow the result: ReadLog turns away a projectile name, and ReadProjectile turns away a
// record name.
std::string RequiredClass(const Json& json, std::string_view what)
{
    JR::Object(json, what);
    const Json* type = JR::Find(json, "$type");
    if (!type) throw ArgumentException(std::string(what) + ": a stored record needs its \"$type\"");
    const std::string text = JR::String(*type, "$type");
    auto name = ClassOfTypeName(text);
    if (!name) throw ArgumentException(std::string(what) + ": the type " + text + " is not one of the battle logs");
    return *name;
}

} // namespace

// For example, "ShootLog" becomes "BattleLogic.Debug.BattleLogs.ShootLog, hm_battle".
// ClassOfTypeName undoes this for the classes it knows.
std::string TypeName(std::string_view className)
{
    return std::string(Namespace) + std::string(className) + ", " + std::string(Module);
}

std::optional<std::string> ClassOfTypeName(std::string_view typeName)
{
    // Without a comma, find returns npos and substr keeps the whole text, so a name stored without
    // its module is accepted too. Spaces before the comma are trimmed next; leading ones are not
    // and make the prefix test fail.
    std::string_view name = typeName.substr(0, typeName.find(','));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (!name.starts_with(Namespace)) return std::nullopt;
    name.remove_prefix(Namespace.size());
    // The result is copied into a string because name only views the caller's text, and in
    // RequiredClass that text is a local variable. The comparison here is case-sensitive, unlike
    // the lookup of member names.
    if (IsProjectileClass(name) || Readers().find(name) != Readers().end()) return std::string(name);
    return std::nullopt;
}

// ---- snapshots ----

Json LState::ToJson() const
{
    // Duration is left out when unset, so a state without one stays distinct from a state whose
    // duration is 0.
    Json json = Json::object();
    json["Kind"] = StateKindName(Kind);
    json["Applier"] = Applier.Str();
    json["Owner"] = Owner;
    if (Duration) json["Duration"] = *Duration;
    return json;
}

LState LState::FromJson(const Json& json)
{
    JR::Object(json, "State");
    LState state;
    state.Kind = ReadStateKind(json, "Kind");
    state.Applier = StringOr(json, "Applier");
    state.Owner = JR::IntOr(json, "Owner");
    if (const Json* duration = JR::Find(json, "Duration")) state.Duration = JR::Int(*duration, "Duration");
    return state;
}

// States is written even when empty, while CurrentTarget appears only when there is one. Each
// state goes through LState::ToJson in list order.
Json LFighter::ToJson() const
{
    Json json = Json::object();
    json["ID"] = ID;
    json["Kind"] = Kind.Str();
    json["Health"] = Health;
    json["LifeState"] = LifeStateName(LifeState);
    json["Endurance"] = Endurance;
    json["BusyState"] = BusyStateName(BusyState);
    Json states = Json::array();
    for (const auto& state : States) states.push_back(state.ToJson());
    json["States"] = std::move(states);
    if (CurrentTarget) json["CurrentTarget"] = CurrentTarget->Str();
    json["Hex"] = DumpJson::Write(Hex);
    return json;
}

// Every member may be absent: the enums fall back to Alive and NotStarted, the state list stays
// empty and the target stays unset. Members that are present still have to pass the checks of
// their readers.
LFighter LFighter::FromJson(const Json& json)
{
    JR::Object(json, "Fighter");
    LFighter fighter;
    fighter.ID = JR::IntOr(json, "ID");
    fighter.Kind = StringOr(json, "Kind");
    fighter.Health = JR::IntOr(json, "Health");
    fighter.LifeState = EnumOr(json, "LifeState", LifeStates, CFighter::LifeState::Alive);
    fighter.Endurance = JR::IntOr(json, "Endurance");
    fighter.BusyState = EnumOr(json, "BusyState", BusyStates, CFighter::BusyState::NotStarted);
    if (const Json* states = JR::Find(json, "States"))
        for (const auto& state : JR::Array(*states, "States")) fighter.States.push_back(LState::FromJson(state));
    fighter.CurrentTarget = JR::OptionalString(json, "CurrentTarget");
    fighter.Hex = ReadHex(json, "Hex");
    return fighter;
}

// The result is an array of groups, each an array of entries, and empty groups are kept. Without
// typeNames the output cannot be read back, because ReadProjectile picks the class from "$type".
Json WriteProjectiles(const LProjectileGroups& groups, bool typeNames)
{
    Json json = Json::array();
    for (const auto& group : groups) {
        Json entries = Json::array();
        for (const auto& projectile : group) {
            // An empty pointer is stored as null instead of being skipped, so later projectiles
            // keep their position in the group. ReadProjectile turns the null back into an empty
            // pointer.
            if (!projectile) {
                entries.push_back(nullptr);
                continue;
            }
            Json entry = Json::object();
            if (typeNames) entry["$type"] = TypeName(projectile->ClassName());
            projectile->WriteFields(entry);
            entries.push_back(std::move(entry));
        }
        json.push_back(std::move(entries));
    }
    return json;
}

std::shared_ptr<const LProjectile> ReadProjectile(const Json& json)
{
    // This has to come before RequiredClass, which demands an object with a "$type" and would
    // reject the null that WriteProjectiles stores for an empty slot.
    if (json.is_null()) return nullptr;
    const std::string name = RequiredClass(json, "Projectiles");
    const std::int64_t id = JR::Int64Or(json, "ProjectileId");
    if (name == "LFighterProjectile") return std::make_shared<LFighterProjectile>(id, OptionalFighter(json, "Target"));
    if (name == "LSelfProjectile") return std::make_shared<LSelfProjectile>(id);
    // Reached when the type is a known record but no projectile: "ShootLog", for instance, passes
    // RequiredClass and matches neither branch above.
    throw ArgumentException("Projectiles: the record " + name + " is not a projectile");
}

LProjectileGroups ReadProjectiles(const Json& json)
{
    LProjectileGroups groups;
    for (const auto& group : JR::Array(json, "Projectiles")) {
        // The reference points at the group just appended and is filled completely before the next
        // one is added. Holding it across another emplace_back could leave it dangling. An empty
        // inner array still yields an empty group.
        auto& entries = groups.emplace_back();
        for (const auto& entry : JR::Array(group, "Projectiles")) entries.push_back(ReadProjectile(entry));
    }
    return groups;
}

Json WriteMessage(const Message::Data& data)
{
    Json json = Json::object();
    // The JSON type itself tells the reader which alternative was held: a number, a string or an
    // array. The last branch writes an empty array whatever the remaining alternative contains, so
    // only its type survives storage.
    if (const auto* number = std::get_if<std::int32_t>(&data.Message))
        json["Message"] = *number;
    else if (const auto* text = std::get_if<std::string>(&data.Message))
        json["Message"] = *text;
    else
        json["Message"] = Json::array();
    json["Kind"] = MessageKinds[static_cast<std::size_t>(data.Kind)];
    json["Skin"] = MessageSkins[static_cast<std::size_t>(data.Skin)];
    if (data.ColorKey) json["ColorKey"] = *data.ColorKey;
    json["NeedConvert"] = data.NeedConvert;
    return json;
}

Message::Data ReadMessage(const Json& json)
{
    JR::Object(json, "MessageData");
    Message::Data data;
    if (const Json* message = JR::Find(json, "Message")) {
        // The order follows the alternatives of WriteMessage. Values it does not produce are kept
        // as their JSON text: 7 becomes a number, but 7.5 is not an integer and becomes the string
        // "7.5", and true becomes "true". Any array reads as a default ObjectArray, whatever its
        // elements.
        if (message->is_number_integer())
            data.Message = JR::Int(*message, "Message");
        else if (message->is_string())
            data.Message = message->get<std::string>();
        else if (message->is_array())
            data.Message = Message::ObjectArray{};
        else
            data.Message = message->dump();
    }
    // Defaults for a partial message: kind and skin fall back to Info, and NeedConvert falls back
    // to true. A reader that expects false must find it stored.
    data.Kind = EnumOr(json, "Kind", MessageKinds, Message::Kind::Info);
    data.Skin = EnumOr(json, "Skin", MessageSkins, Message::Skin::Info);
    data.ColorKey = JR::OptionalString(json, "ColorKey");
    data.NeedConvert = JR::BoolOr(json, "NeedConvert", true);
    return data;
}

// ---- records ----

Json BattleLog::ToJson(bool typeName) const
{
    // The shared members go in first, then the virtual WriteOwn adds those of the concrete record.
    // The type name comes from ClassName, which must match a key in Readers for ReadLog to accept
    // the result. With typeName false the output is for reports only and cannot be passed to
    // ReadLog.
    Json json = Json::object();
    if (typeName) json["$type"] = TypeName(ClassName());
    json["LogCommand"] = LogCommandName(Command);
    json["Ticks"] = Ticks;
    json["Time"] = Time;
    json["LogIndex"] = LogIndex;
    WriteOwn(json);
    // WriteOwn is not told which form is wanted, and the records with projectiles ask for type
    // names regardless. Removing them afterwards from the finished tree covers every nested entry
    // in one place.
    if (!typeName) StripTypeNames(json);
    return json;
}

// The "$type" alone selects the class; LogCommand is written but not consulted here. The reader
// from the table builds the record from its own members, and the shared ones are then assigned.
// Missing members do not fail by themselves, but a missing or unknown type throws.
std::shared_ptr<BattleLog> ReadLog(const Json& json)
{
    const std::string name = RequiredClass(json, "Logs");
    auto it = Readers().find(name);
    // Guards the iterator before it is used: "LSelfProjectile" passes RequiredClass yet has no
    // reader, so it ends here with an exception.
    if (it == Readers().end()) throw ArgumentException("Logs: the record " + name + " is not a battle log");
    auto log = it->second(json);
    log->Ticks = JR::Int64Or(json, "Ticks");
    log->Time = JR::Int64Or(json, "Time");
    log->LogIndex = JR::IntOr(json, "LogIndex");
    return log;
}

// Puts the fighter, if there is one, ahead of the record's other members. Fighter records add
// theirs by overriding WriteFields; overriding WriteOwn instead would lose the fighter unless it
// were written again.
void BattleFighterLog::WriteOwn(Json& json) const
{
    if (Fighter) json["Fighter"] = Fighter->ToJson();
    WriteFields(json);
}

void StartBattleLog::WriteOwn(Json& json) const
{
    json["DebugMode"] = DebugMode;
}

void ActivateFighterLog::WriteFields(Json& json) const
{
    json["Animation"] = Animation.Str();
    json["AdditionalAnimation"] = AdditionalAnimation.Str();
}

void FighterHexLog::WriteFields(Json& json) const
{
    json["Hex"] = DumpJson::Write(Hex);
}

// Writes all three members itself, so the hex lands after the two flags in the stored order.
void MoveFighterLog::WriteFields(Json& json) const
{
    json["HasOnMove"] = HasOnMove;
    json["Animated"] = Animated;
    json["Hex"] = DumpJson::Write(Hex);
}

void ShootLog::WriteFields(Json& json) const
{
    json["Animation"] = Animation.Str();
    // Type names are requested even for the report form, because WriteFields does not receive the
    // flag; BattleLog::ToJson strips them later. Passing false would make the stored form
    // unreadable for ReadProjectile.
    json["Projectiles"] = WriteProjectiles(Projectiles, true);
    json["Ultimate"] = Ultimate;
}

void AddStateLog::WriteFields(Json& json) const
{
    json["State"] = State.ToJson();
}

// Only the kind is stored, under "StateKind" and directly in the record, whereas AddStateLog nests
// a whole state whose kind is called "Kind".
void RemoveStateLog::WriteFields(Json& json) const
{
    json["StateKind"] = StateKindName(StateKind);
}

void AnimationNameLog::WriteFields(Json& json) const
{
    json["Animation"] = Animation.Str();
}

void DeathLog::WriteFields(Json& json) const
{
    // An ordinary death leaves the member out altogether, and the reader takes its absence as "no
    // custom argument". Writing an empty object instead would come back as a custom argument with
    // an empty name and no projectiles.
    if (!CustomDeathArg) return;
    Json custom = Json::object();
    custom["AnimationName"] = CustomDeathArg->AnimationName;
    custom["Projectiles"] = WriteProjectiles(CustomDeathArg->Projectiles, true);
    json["CustomDeathArg"] = std::move(custom);
}

// The record has no fighter, so it overrides WriteOwn directly. TimerId is also stored by
// DelayFinishLog, and both read a missing one as 0.
void DelayLog::WriteOwn(Json& json) const
{
    json["TimerId"] = TimerId;
    json["Miliseconds"] = Miliseconds;
    json["DelayKind"] = DelayKindName(DelayKind);
    json["Reason"] = Reason.Str();
}

void DelayFinishLog::WriteOwn(Json& json) const
{
    json["TimerId"] = TimerId;
    json["Result"] = Result;
}

void LookToLog::WriteOwn(Json& json) const
{
    // An absent fighter is omitted rather than written as null, and the key shows which of the two
    // is present.
    if (Fighter1) json["Fighter1"] = Fighter1->ToJson();
    if (Fighter2) json["Fighter2"] = Fighter2->ToJson();
}

void ShowMessageLog::WriteFields(Json& json) const
{
    json["MessageData"] = WriteMessage(MessageData);
}

void PlayEffectLog::WriteFields(Json& json) const
{
    json["Animation"] = Animation.Str();
    json["Projectiles"] = WriteProjectiles(Projectiles, true);
}

void SwitchPauseAnimationLog::WriteFields(Json& json) const
{
    json["IsPaused"] = IsPaused;
}

void ProjectileHitLog::WriteOwn(Json& json) const
{
    json["ProjectileId"] = ProjectileId;
}

void ProjectileStartLog::WriteOwn(Json& json) const
{
    json["From"] = From.Str();
    json["ProjectileId"] = ProjectileId;
    // Each optional is written only when set, so the reader can restore nullopt. The test is on
    // the optional and not on its value, which means a duration of 0 is still stored.
    if (FlyDuration) json["FlyDuration"] = JR::FloatValue(*FlyDuration);
    if (StartPosition) json["StartPosition"] = Write(*StartPosition);
    if (TargetPosition) json["TargetPosition"] = Write(*TargetPosition);
}

void ReplaceFighterViewLog::WriteFields(Json& json) const
{
    json["Kind"] = Kind.Str();
}

} // namespace Game::BattleLogic::Debug::BattleLogs
