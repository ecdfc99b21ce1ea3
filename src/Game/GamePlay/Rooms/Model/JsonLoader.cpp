#include "Game/GamePlay/Rooms/Model/JsonLoader.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "Engine/Resources/Resources.h"
#include "Engine/Storage/AtomicFile.h"
#include "Game/DesignDocuments/DocumentReading.h"
#include "Game/Utils/EnumText.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms {

namespace {

using Documents::Json;
using Documents::JsonObject;

const Logger& logger()
{
    static const Logger& instance = Logger::Create("JsonLoader");
    return instance;
}

constexpr std::size_t maxFileName = 64;

// The member's value by name (or number), "<what>: the member 'X' has no value 'Y'" otherwise.
int ReadEnum(const JsonObject& object, std::string_view name, std::span<const EnumMember> members, int absent)
{
    const Json* value = object.Find(name);
    if (!value) return absent;
    if (value->is_number_integer()) {
        const int number = object.AsInt(name, *value);
        if (std::ranges::any_of(members, [number](const EnumMember& member) { return member.value == number; }))
            return number;
    } else if (const auto text = object.AsText(name, *value)) {
        if (const auto parsed = ParseEnumText(members, *text)) return *parsed;
    }
    object.Fail("the member '" + std::string(name) + "' has no value " + value->dump());
}

template <class E, std::size_t N, class NameOf>
std::array<EnumMember, N> Members(NameOf nameOf)
{
    std::array<EnumMember, N> members{};
    for (std::size_t i = 0; i < N; ++i) members[i] = {nameOf(static_cast<E>(i)), static_cast<int>(i)};
    return members;
}

const std::array<EnumMember, 4>& DirectionMembers()
{
    static const auto members = Members<Direction, 4>([](Direction d) { return DirectionOperations::Name(d); });
    return members;
}

const std::array<EnumMember, 11>& PatrolRoomMembers()
{
    static const auto members = Members<TypePatrolRoom, 11>([](TypePatrolRoom t) { return Name(t); });
    return members;
}

const std::array<EnumMember, 3>& DifficultMembers()
{
    static const auto members = Members<Difficult, 3>([](Difficult d) { return Name(d); });
    return members;
}

std::string TextOf(const JsonObject& object, std::string_view name)
{
    return object.Text(name).value_or(std::string());
}

std::optional<std::vector<std::string>> NullableTexts(const JsonObject& object, std::string_view name)
{
    const Json* array = object.Array(name, true);
    if (!array) return std::nullopt;
    std::vector<std::string> texts;
    for (const Json& item : *array) texts.push_back(object.AsText(name, item).value_or(std::string()));
    return texts;
}

Door ReadDoor(const JsonObject& object)
{
    return {static_cast<Direction>(ReadEnum(object, "Direction", DirectionMembers(), 0)), TextOf(object, "Room"),
            object.Bool("IsLock", false), TextOf(object, "KeyItem"), object.Int("NeedLevel", 0)};
}

template <class T, class ReadOne>
std::optional<std::vector<T>> ReadList(const JsonObject& room, std::string_view name, std::string_view word,
                                       ReadOne readOne)
{
    const Json* array = room.Array(name, true);
    if (!array) return std::nullopt;
    if (!array->is_array()) room.Fail("the member '" + std::string(name) + "' must be an array");
    std::vector<T> items;
    for (std::size_t i = 0; i < array->size(); ++i)
        items.push_back(readOne(room.Object(std::string(word) + " " + std::to_string(i + 1), (*array)[i])));
    return items;
}

std::optional<PvpPrizes> ReadPrizes(const JsonObject& room)
{
    const Json* node = room.Find("PVPPrizes");
    if (!node || node->is_null()) return std::nullopt;
    const JsonObject prizes = room.Object("PVPPrizes", *node);
    PvpPrizes result;
    for (const auto& [key, value] : node->items()) {
        const auto difficult = ParseEnumText(DifficultMembers(), key);
        if (!difficult) prizes.Fail("no difficulty '" + key + "'");
        std::vector<std::string> kinds;
        if (!value.is_null()) {
            if (!value.is_array()) prizes.Fail("the member '" + key + "' must be an array");
            for (const Json& item : value) kinds.push_back(prizes.AsText(key, item).value_or(std::string()));
        }
        result.emplace_back(static_cast<Difficult>(*difficult), std::move(kinds));
    }
    return result;
}

std::shared_ptr<Room> ReadRoom(const JsonObject& object)
{
    const auto kind = object.RequiredText("Kind");
    if (!kind || kind->empty()) object.Fail("the member 'Kind' is missing");
    auto doors = ReadList<Door>(object, "Doors", "door", ReadDoor);
    if (!doors) object.Fail("room '" + *kind + "': the member 'Doors' is missing");
    auto room = std::make_shared<Room>(*kind, TextOf(object, "Location"), TextOf(object, "LocationPrefab"),
                                       std::move(doors), object.Bool("isStartRoom", false));
    room->TypePatrolRoom = static_cast<TypePatrolRoom>(ReadEnum(object, "TypePatrolRoom", PatrolRoomMembers(), 0));
    room->Enemies = ReadList<BattleEnemyModel>(object, "Enemies", "enemy", Documents::ReadBattleEnemyModel);
    room->PVPPrizes = ReadPrizes(object);
    room->dailyPrize = NullableTexts(object, "dailyPrize");
    room->Showed = object.Bool("Showed", false);
    room->Visited = object.Bool("Visited", false);
    return room;
}

Json Nullable(const auto& value)
{
    return value ? Json(*value) : Json(nullptr);
}

Json WriteEnemy(const BattleEnemyModel& enemy)
{
    Json node = Json::object();
    node["Kind"] = enemy.Kind;
    node["Level"] = enemy.Level;
    node["Health"] = Nullable(enemy.Health);
    node["Stars"] = enemy.Stars;
    node["AbilitiesLevels"] = Nullable(enemy.AbilitiesLevels);
    node["PassivesLevels"] = Nullable(enemy.PassivesLevels);
    node["HealthChangedTime"] = Nullable(enemy.HealthChangedTime);
    return node;
}

Json WriteRoom(const Room& room)
{
    Json node = Json::object();
    node["Kind"] = room.Kind;
    node["Location"] = room.ActorMap;
    node["LocationPrefab"] = room.LocationPrefabName();
    node["TypePatrolRoom"] = Name(room.TypePatrolRoom);
    node["Doors"] = nullptr;
    if (room.Doors) {
        node["Doors"] = Json::array();
        for (const Door& door : *room.Doors)
            node["Doors"].push_back({{"Direction", DirectionOperations::Name(door.Direction)},
                                     {"Room", door.Room},
                                     {"IsLock", door.IsLock},
                                     {"KeyItem", door.KeyItem},
                                     {"NeedLevel", door.NeedLevel}});
    }
    node["Enemies"] = nullptr;
    if (room.Enemies) {
        node["Enemies"] = Json::array();
        for (const auto& enemy : *room.Enemies) node["Enemies"].push_back(WriteEnemy(enemy));
    }
    node["PVPPrizes"] = nullptr;
    if (room.PVPPrizes) {
        node["PVPPrizes"] = Json::object();
        for (const auto& [difficult, kinds] : *room.PVPPrizes) node["PVPPrizes"][std::string(Name(difficult))] = kinds;
    }
    node["dailyPrize"] = Nullable(room.dailyPrize);
    node["isStartRoom"] = room.IsStartRoom();
    node["Showed"] = room.Showed;
    node["Visited"] = room.Visited;
    node["MarkerPrefab"] = nullptr;
    node["MarkerPrefabAnimation"] = nullptr;
    node["IsFake"] = false;
    return node;
}

} // namespace

std::unique_ptr<Level> JsonLoader::GetLevel(const std::string& name)
{
    const std::string path = std::string(LevelsFolder) + "/" + name;
    const auto text = Engine::Resources::LoadText(path);
    if (!text) throw ArgumentException("No level " + path);
    return Read(*text, path);
}

std::unique_ptr<Level> JsonLoader::Read(std::string_view text, const std::string& what)
{
    const auto document = Documents::ParseDocument(text);
    if (!document) throw ArgumentException(what + ": no level in the text");
    const JsonObject object(*document, what, Documents::NameMatch::IgnoreCase);
    auto level = std::make_unique<Level>();
    if (const Json* rooms = object.Array("Rooms", true)) {
        if (!rooms->is_array()) object.Fail("the member 'Rooms' must be an array");
        for (std::size_t i = 0; i < rooms->size(); ++i)
            level->AddRoom(ReadRoom(object.Object("room " + std::to_string(i + 1), (*rooms)[i])));
    }
    level->FogAssetName = TextOf(object, "FogAssetName");
    level->BakedIsWholly = object.Bool("BakedIsWholly", true);
    level->DirectionalLight = TextOf(object, "DirectionalLight");
    level->ToAsset = object.Bool("ToAsset", true);
    return level;
}

std::string JsonLoader::Write(const Level& level)
{
    Json node = Json::object();
    node["Rooms"] = Json::array();
    for (const auto& room : level.Rooms) node["Rooms"].push_back(WriteRoom(*room));
    node["FogAssetName"] = level.FogAssetName;
    node["BakedIsWholly"] = level.BakedIsWholly;
    node["DirectionalLight"] = level.DirectionalLight;
    node["ToAsset"] = level.ToAsset;
    return node.dump();
}

bool JsonLoader::IsLevelFileName(std::string_view name)
{
    return !name.empty() && name.size() <= maxFileName && std::ranges::all_of(name, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::filesystem::path JsonLoader::SaveLevel(const Level& level, const std::string& fileName)
{
    if (!IsLevelFileName(fileName))
        throw ArgumentException("Level file name must be 1 to 64 of A-Z, a-z, 0-9, _ and -: '" + fileName + "'");
    const std::filesystem::path folder = Engine::Resources::Root() / LevelsFolder;
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code) throw IOException("Cannot create " + folder.string() + ": " + code.message());
    const std::filesystem::path file = folder / (fileName + ".json");
    logger().Log("Save level " + file.string());
    std::string error;
    if (!Engine::AtomicFile::Write(file, Write(level), error))
        throw IOException("Cannot write " + file.string() + ": " + error);
    return file;
}

} // namespace Game::Rooms
