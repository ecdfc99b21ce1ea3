/*
 * Turns the JSON design documents of the patrols into plain structures and writes a finished
 * PatrolInfo back as JSON. The readers share one path: Parse makes the document, Expect checks
 * that its top level is the array or object this reader needs, and a JsonObject wraps each entry
 * together with a text saying where it stands. That text begins with the file, so an error can be
 * traced to its entry. Settings and enemy variants come as arrays, while prizes, supplies and
 * teams are objects of named groups that go through ReadGroups.
 */
#include "Game/GamePlay/Patrols/PatrolDocuments.h"

#include <array>
#include <utility>

#include "Game/DesignDocuments/DocumentReading.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Patrol {

using Documents::Json;
using Documents::JsonObject;
using Documents::NameMatch;

const std::string& PatrolSetting::Kind() const
{
    // The result is a reference, so the fallback for a setting without a kind has to outlive the
    // call, hence the static.
    static const std::string none;
    return kind ? *kind : none;
}

namespace PatrolDocuments {

namespace {

Json Parse(std::string_view text, const std::string& file)
{
    try {
        auto document = Documents::ParseDocument(text);
        if (!document) throw ArgumentException(file + ": the document is empty");
        return std::move(*document);
    } catch (const ArgumentException& e) {
        const std::string message = e.what();
        // The error thrown above for an empty document lands in this catch too. Its text already
        // begins with the file, so it is passed on as it is and the name is not put in front
        // twice.
        if (message.rfind(file, 0) == 0) throw;
        throw ArgumentException(file + ": " + message);
    }
}

const Json& Expect(const Json& node, bool array, const std::string& what)
{
    if (array ? !node.is_array() : !node.is_object())
        throw ArgumentException(what + ": expected " + (array ? "an array" : "an object"));
    return node;
}

// Positions in messages are counted from one: index 0 becomes "element 1".
std::string Element(const std::string& file, std::size_t index)
{
    return file + ", element " + std::to_string(index + 1);
}

std::optional<std::vector<std::string>> OptionalTexts(const JsonObject& object, std::string_view name)
{
    // A list that is not there gives nullopt and an empty one gives an empty vector, so the two
    // stay distinct in the setting.
    const Json* list = object.Array(name, true);
    if (!list) return std::nullopt;
    std::vector<std::string> texts;
    for (const Json& entry : *list) {
        if (!entry.is_string()) object.Fail("the member '" + std::string(name) + "' must hold texts only");
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

// Nothing is required here: texts and lists may be absent, and the difficulty falls back to 0.
PatrolSetting ReadSetting(const JsonObject& object)
{
    PatrolSetting setting;
    setting.kind = object.Text("patrol_kind");
    setting.difficult = object.Int("difficulty", 0);
    setting.patrolPattern = OptionalTexts(object, "patrol_patterns");
    setting.easyEnemies = OptionalTexts(object, "easy_enemies");
    setting.mediumEnemies = OptionalTexts(object, "medium_enemies");
    setting.hardEnemies = OptionalTexts(object, "hard_enemies");
    setting.hardBossEnemies = OptionalTexts(object, "hard_boss_enemies");
    setting.easyBossEnemies = OptionalTexts(object, "easy_boss_enemies");
    setting.mediumBossEnemies = OptionalTexts(object, "medium_boss_enemies");
    setting.patrolBossEnemies = OptionalTexts(object, "patrol_boss_enemies");
    setting.elixir = object.Text("elixir_supplies");
    setting.energy = object.Text("energy_supplies");
    setting.easyPrize = object.Text("easy_prize");
    setting.mediumPrize = object.Text("medium_prize");
    setting.hardPrize = object.Text("hard_prize");
    setting.hardBossPrize = object.Text("hard_boss_prize");
    setting.patrolBossPrize = object.Text("patrol_boss_prize");
    setting.easyBossPrize = object.Text("easy_boss_prize");
    setting.mediumBossPrize = object.Text("medium_boss_prize");
    setting.patrolBossBattlePrize = object.Text("patrol_boss_battle_prize");
    return setting;
}

// Each group of a document: name -> its array of entry objects, read by `read`.
template <class T, class Read>
std::map<std::string, std::vector<T>> ReadGroups(std::string_view text, const std::string& file, Read read)
{
    const Json document = Parse(text, file);
    Expect(document, false, file);
    std::map<std::string, std::vector<T>> groups;
    for (const auto& [name, entries] : document.items()) {
        const std::string where = file + ", group '" + name + "'";
        Expect(entries, true, where);
        // Created before the entries are read, so a group with an empty array still appears under
        // its name.
        std::vector<T>& group = groups[name];
        for (std::size_t i = 0; i < entries.size(); ++i)
            group.push_back(read(JsonObject(entries[i], where + ", entry " + std::to_string(i + 1), NameMatch::Exact)));
    }
    return groups;
}

// Indexed by the number of a TypePatrolRoom, so the order must follow that enum: 0 is the start
// room, 5 the boss, 10 the medium boss battle. A name put in the middle would shift those after
// it.
constexpr std::array<std::string_view, 11> roomTypeNames{
    "PatrolStartRoom",      "PatrolEasyBattle",       "PatrolMediumBattle",
    "PatrolHardBattle",     "PatrolHardBossBattle",   "PatrolBoss",
    "PatrolSupplyHealRoom", "PatrolSupplyEnergyRoom", "PatrolSupplyHealAndEnergyRoom",
    "PatrolEasyBossBattle", "PatrolMediumBossBattle"};

Json ToJson(const PatrolEnemy& enemy)
{
    return Json{{"kind", enemy.kind}, {"level", enemy.level}};
}

Json ToJson(const PatrolSupply& supply)
{
    return Json{{"kind", supply.kind == PatrolSupply::PatrolSupplyKind::elixir ? "elixir" : "energy"},
                {"value", supply.value}};
}

} // namespace

std::vector<PatrolSetting> ReadSettings(std::string_view text, const std::string& file)
{
    const Json document = Parse(text, file);
    Expect(document, true, file);
    std::vector<PatrolSetting> settings;
    for (std::size_t i = 0; i < document.size(); ++i)
        settings.push_back(ReadSetting(JsonObject(document[i], Element(file, i), NameMatch::Exact)));
    return settings;
}

std::map<std::string, std::vector<std::string>> ReadEnemyVariants(std::string_view text, const std::string& file)
{
    const Json document = Parse(text, file);
    Expect(document, true, file);
    std::map<std::string, std::vector<std::string>> variants;
    for (std::size_t i = 0; i < document.size(); ++i) {
        const JsonObject object(document[i], Element(file, i), NameMatch::Exact);
        const std::optional<std::string> kind = object.RequiredText("kind");
        // The lines below use *kind, so they depend on Fail not returning.
        if (!kind) object.Fail("the member 'kind' must be a text");
        // Without this test emplace would silently keep the first entry of a repeated enemy and
        // drop the second.
        if (variants.count(*kind)) object.Fail("the enemy '" + *kind + "' is listed twice");
        variants.emplace(*kind, object.Texts("variants"));
    }
    return variants;
}

std::map<std::string, std::vector<PatrolPrize>> ReadPrizes(std::string_view text, const std::string& file)
{
    return ReadGroups<PatrolPrize>(text, file, [](const JsonObject& object) {
        PatrolPrize prize{object.Text("kind").value_or(""), object.Int("weight", 0)};
        // Zero stays allowed, and is also what a missing weight gives.
        if (prize.weight < 0) object.Fail("the member 'weight' must not be negative");
        return prize;
    });
}

std::map<std::string, std::vector<PatrolSupply>> ReadSupplies(std::string_view text, const std::string& file)
{
    return ReadGroups<PatrolSupply>(text, file, [](const JsonObject& object) {
        PatrolSupply supply;
        const std::optional<std::string> kind = object.RequiredText("kind");
        // An absent kind equals neither text and so ends in the error, where it is shown as null.
        if (kind == "elixir")
            supply.kind = PatrolSupply::PatrolSupplyKind::elixir;
        else if (kind == "energy")
            supply.kind = PatrolSupply::PatrolSupplyKind::energy;
        else
            object.Fail("the member 'kind' must be elixir or energy, not '" + kind.value_or("null") + "'");
        supply.value = object.Int("value", 0);
        return supply;
    });
}

std::map<std::string, std::vector<PatrolEnemy>> ReadTeams(std::string_view text, const std::string& file)
{
    return ReadGroups<PatrolEnemy>(text, file, [](const JsonObject& object) {
        return PatrolEnemy{object.Text("kind").value_or(""), object.Int("level", 0)};
    });
}

std::string_view RoomTypeName(TypePatrolRoom type)
{
    // A negative value becomes a very large unsigned index, so one comparison covers both ends: -1
    // and 11 are refused, 10 is the last one accepted. The message converts to int to show the
    // number as given.
    const auto index = static_cast<std::size_t>(type);
    if (index >= roomTypeNames.size())
        throw ArgumentOutOfRangeException("type", "Unknown patrol room type " + std::to_string(static_cast<int>(type)));
    return roomTypeNames[index];
}

std::string Write(const PatrolInfo& patrol, int indent)
{
    Json rooms = Json::array();
    for (const PatrolRoom& room : patrol.rooms) {
        // A room without an enemy team is written as null and one with an empty team as an empty
        // array, so the two can be told apart. The supply is an array even when the room has none.
        Json enemies = nullptr;
        if (room.enemyTeam) {
            enemies = Json::array();
            for (const PatrolEnemy& enemy : *room.enemyTeam) enemies.push_back(ToJson(enemy));
        }
        Json supply = Json::array();
        for (const PatrolSupply& each : room.supply) supply.push_back(ToJson(each));
        rooms.push_back(Json{{"kind", room.kind},
                             {"type_room", RoomTypeName(room.typePatrolRoom)},
                             {"enemies", std::move(enemies)},
                             {"supply", std::move(supply)},
                             {"prize", room.prize},
                             {"visited", room.visited}});
    }
    const Json document{{"patrol_kind", patrol.kind},
                        {"map_kind", patrol.mapKind},
                        {"patrol_rooms", std::move(rooms)},
                        {"patrol_prize", patrol.patrolPrize}};
    return document.dump(indent);
}

} // namespace PatrolDocuments

} // namespace Game::Patrol
