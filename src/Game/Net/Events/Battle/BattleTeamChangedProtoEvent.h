/*
 * Carries new team lists from a list of items into a protobuf envelope, and from a received
 * payload to the user. On the making side the items become a payload, the payload an envelope, and
 * the envelope the event arguments.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 50: the player's team lists (battle, arena attack and defence, patrol), item by item in order.
class BattleTeamChangedProtoEvent final
    : public AbstractProtoEvent<BattleTeamChangedProtoEvent, PBattleTeamChangedProtoEvent> {
public:
    // Ties the envelope's case to its reader and its writer. All three must name the same field,
    // or the payload would be read from or written to another case.
    static constexpr EnvelopeCase<PProtoEvent, PBattleTeamChangedProtoEvent> Case{
        PProtoEvent::kBattleTeamChangedProtoEvent, &PProtoEvent::battleteamchangedprotoevent,
        &PProtoEvent::mutable_battleteamchangedprotoevent};

    explicit BattleTeamChangedProtoEvent(PBattleTeamChangedProtoEvent payload) : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent(std::vector<PBattleTeamItems> items)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(items))));
    }

protected:
    void InternalProcess() override;

private:
    static PBattleTeamChangedProtoEvent Local_CreateProtoSelf(std::vector<PBattleTeamItems> items)
    {
        PBattleTeamChangedProtoEvent payload;
        // Appends in the order given, which is also the order of processing. An empty vector gives
        // a payload without items.
        for (auto& item : items) *payload.add_items() = std::move(item);
        return payload;
    }
};

} // namespace Game
