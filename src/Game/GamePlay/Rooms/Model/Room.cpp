#include "Game/GamePlay/Rooms/Model/Room.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "Game/Global/GlobalConst.h"
#include "Game/Model/Characters/Character.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms {

namespace {

const char* const defaultLocation = "DefaultLocation";

template <class Range>
std::string Joined(const Range& items, std::string_view separator)
{
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += separator;
        text += item;
    }
    return text;
}

} // namespace

std::string Door::ToString() const
{
    return "[" + Room + ", " + std::string(DirectionOperations::Name(Direction)) + ", " + FlagText(IsLock) +
           ", key=" + KeyItem + ", needLevel=" + std::to_string(NeedLevel) + "]";
}

Room::Room(std::string kind, std::string location, std::string locationPrefab, std::optional<std::vector<Door>> doors,
           bool isStartRoom)
    : Kind(std::move(kind)), ActorMap(std::move(location)), Doors(std::move(doors)),
      locationPrefabName(std::move(locationPrefab)), isStartRoom(isStartRoom)
{
}

// The board refers to the characters: it goes first.
Room::~Room()
{
    board.reset();
}

const std::string& Room::LocationPrefab(const ActorsMapLookup& lookup)
{
    if (!locationPrefabName.empty()) return locationPrefabName;
    bool found = false;
    std::optional<std::string> name;
    if (lookup) name = lookup(ActorMap, found);
    if (!found) throw InvalidOperationException("null actorsMap, ActorMap:" + ActorMap);
    locationPrefabName = name && !name->empty() ? *name : defaultLocation;
    return locationPrefabName;
}

Door* Room::GetDoor(Direction direction)
{
    if (!Doors) return nullptr;
    const auto door = std::ranges::find(*Doors, direction, &Door::Direction);
    return door == Doors->end() ? nullptr : &*door;
}

const Door* Room::GetDoor(Direction direction) const
{
    return const_cast<Room*>(this)->GetDoor(direction);
}

void Room::AddDoor(Direction direction, const std::string& roomKind, bool isLock, const std::string& key,
                   std::int32_t level)
{
    if (Door* door = GetDoor(direction)) {
        door->Room = roomKind;
        door->KeyItem = key;
        door->NeedLevel = level;
        door->IsLock = isLock;
        return;
    }
    if (!Doors) Doors.emplace();
    Doors->push_back({direction, roomKind, isLock, key, level});
}

void Room::RemoveDoor(Direction direction)
{
    if (Doors) std::erase_if(*Doors, [direction](const Door& door) { return door.Direction == direction; });
}

void Room::ClearDoors()
{
    if (Doors) Doors->clear();
}

HexBoard& Room::Board() const
{
    if (!board) board = std::make_unique<HexBoard>(GlobalConst::HexBoardSize, true);
    return *board;
}

void Room::SetBlockingHexes(std::vector<Position> hexes)
{
    const HexBoard& old = Board();
    board = std::make_unique<HexBoard>(old.Width, old.Height, old.PathFindBoard() != nullptr, std::move(hexes));
}

void Room::AddCharacter(const std::shared_ptr<Character>& character, bool isEnemy,
                        std::optional<Position> customHexPosition)
{
    HexBoard& hexes = Board();
    if (customHexPosition) character->SetHexPosition(*customHexPosition);
    if (!character->HasHexPosition())
        Logger::ThrowAssert("no hex pos for character=" + character->ToString() + ", isEnemy=" + FlagText(isEnemy) +
                            ", customHexPosition='" + (customHexPosition ? customHexPosition->ToString() : "") + "'");
    if (!hexes.CanBePlaced(*character)) character->SetHexPosition(hexes.NearestFreePositionFor(*character));
    if (isEnemy) {
        const auto health = character->Health();
        if (!health || *health < 1) return;
        hexes.AddOccupant(*character);
        enemyTeam.push_back(character);
        enemyFighters.push_back(character);
        return;
    }
    hexes.AddOccupant(*character);
    playerTeam.push_back(character);
    playerFighters.push_back(character);
}

std::vector<std::shared_ptr<Character>> Room::AllCharacters() const
{
    std::vector<std::shared_ptr<Character>> all = playerTeam;
    all.insert(all.end(), enemyTeam.begin(), enemyTeam.end());
    return all;
}

void Room::ClearPlayerTeam()
{
    for (const auto& character : playerTeam) Board().RemoveOccupant(*character);
    playerTeam.clear();
    playerFighters.clear();
}

void Room::ClearAllCharacters()
{
    for (const auto& character : AllCharacters()) Board().RemoveOccupant(*character);
    playerTeam.clear();
    playerFighters.clear();
    for (const auto& character : enemyTeam) character->Dispose();
    enemyTeam.clear();
    enemyFighters.clear();
}

std::string Room::ToString() const
{
    std::vector<std::string> doors;
    if (Doors)
        for (const Door& door : *Doors) doors.push_back(door.ToString());
    std::string prizes;
    if (PVPPrizes)
        for (const auto& [difficult, kinds] : *PVPPrizes)
            prizes += fmt::format("({0}:{1}); ", Name(difficult), Joined(kinds, ","));
    return fmt::format("[Kind={0}, TypePatrolRoom={1}, LocationPRefab={2}, Doors={3}, PVPPrizs = {4}]", Kind,
                       Name(TypePatrolRoom), locationPrefabName, Joined(doors, "; "), prizes);
}

std::string_view Name(Game::TypePatrolRoom type)
{
    static constexpr std::array<std::string_view, 11> names{
        "PatrolStartRoom",      "PatrolEasyBattle",       "PatrolMediumBattle",
        "PatrolHardBattle",     "PatrolHardBossBattle",   "PatrolBoss",
        "PatrolSupplyHealRoom", "PatrolSupplyEnergyRoom", "PatrolSupplyHealAndEnergyRoom",
        "PatrolEasyBossBattle", "PatrolMediumBossBattle"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view();
}

std::string_view Name(Difficult difficult)
{
    static constexpr std::array<std::string_view, 3> names{"Easy", "Normal", "Hard"};
    const auto index = static_cast<std::size_t>(difficult);
    return index < names.size() ? names[index] : std::string_view();
}

std::string Room::TemplateName()
{
    return locationPrefabName.empty() ? std::string(defaultLocation) : locationPrefabName;
}

std::optional<IRoomModel::DoorLock> Room::DoorOn(Direction direction) const
{
    const Door* door = GetDoor(direction);
    if (!door) return std::nullopt;
    return DoorLock{door->NeedLevel, door->KeyItem};
}

} // namespace Game::Rooms
