/*
 * Translates the patrol generator's room types, supply kinds and supplies into their protocol
 * counterparts. Values are matched name by name through switches, because the two room enums do
 * not share their numbering and a cast would pick wrong rooms. PPatrolSupply relies on
 * PatrolSupplyKind, so a bad kind makes the whole conversion throw.
 */
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Patrols.h"

#include <string>

#include "Game/Utils/Exceptions.h"

namespace Game::ProtoEntitiesExtensions {

namespace {

[[noreturn]] void ThrowBad(const std::string& what, int value)
{
    throw ArgumentOutOfRangeException(what + " " + std::to_string(value),
                                      "Specified argument was out of the range of valid values.");
}

} // namespace

PPatrolRoomType PatrolRoomType(TypePatrolRoom typePatrolRoom)
{
    // Without a default, the compiler can warn when a new room type is added to the enum but not
    // mapped here.
    switch (typePatrolRoom) {
    case TypePatrolRoom::PatrolStartRoom:
        return PPatrolRoomType_StartRoom;
    case TypePatrolRoom::PatrolEasyBattle:
        return PPatrolRoomType_EasyBattle;
    case TypePatrolRoom::PatrolMediumBattle:
        return PPatrolRoomType_MediumBattle;
    case TypePatrolRoom::PatrolHardBattle:
        return PPatrolRoomType_HardBattle;
    case TypePatrolRoom::PatrolHardBossBattle:
        return PPatrolRoomType_HardBossBattle;
    case TypePatrolRoom::PatrolBoss:
        return PPatrolRoomType_Boss;
    case TypePatrolRoom::PatrolSupplyHealRoom:
        return PPatrolRoomType_SupplyHealRoom;
    case TypePatrolRoom::PatrolSupplyEnergyRoom:
        return PPatrolRoomType_SupplyEnergyRoom;
    case TypePatrolRoom::PatrolSupplyHealAndEnergyRoom:
        return PPatrolRoomType_SupplyHealAndEnergyRoom;
    case TypePatrolRoom::PatrolEasyBossBattle:
        return PPatrolRoomType_EasyBossBattle;
    case TypePatrolRoom::PatrolMediumBossBattle:
        return PPatrolRoomType_MediumBossBattle;
    }
    // Reached only by a number outside the enum, such as 11, which gives the text "Bad typeroom
    // 11". ThrowBad never returns, so no value is needed after it.
    ThrowBad("Bad typeroom", static_cast<int>(typePatrolRoom));
}

PPatrolSupplyKind PatrolSupplyKind(PatrolSupply::PatrolSupplyKind kind)
{
    switch (kind) {
    case PatrolSupply::PatrolSupplyKind::elixir:
        return PPatrolSupplyKind_Elixir;
    case PatrolSupply::PatrolSupplyKind::energy:
        return PPatrolSupplyKind_Energy;
    }
    ThrowBad("Bad supply kind", static_cast<int>(kind));
}

std::optional<::PPatrolSupply> PPatrolSupply(const PatrolSupply* supply)
{
    // No supply is a valid input and gives an empty optional, not an error.
    if (supply == nullptr) return std::nullopt;
    ::PPatrolSupply message;
    message.set_kind(PatrolSupplyKind(supply->kind));
    message.set_value(supply->value);
    // A converted supply starts out as not yet applied.
    message.set_isapply(false);
    return message;
}

} // namespace Game::ProtoEntitiesExtensions
