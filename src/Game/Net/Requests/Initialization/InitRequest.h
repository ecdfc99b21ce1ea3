#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/LocalServer/Data/LocalNewUser.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Asks for the player record, the design data and the server time.
class InitRequest final : public AbstractRequest<InitRequest, PInitRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PInitRequest> Case{PRequest::kInitRequest, &PRequest::initrequest,
                                                               &PRequest::mutable_initrequest};

    InitRequest() : AbstractRequest(CreateProto()) {}

    static PInitRequest CreateProto()
    {
        PInitRequest message;
        return message;
    }

    bool IsBackground() const override { return false; }
    // The local start: the init event (the design data, the saved or a new player, the server time), then in the
    // default game mode the starting quests of a player without quests.
    std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context) override;

    // Parses and installs the design data, loads the save (or makes a new player), brings the player's patrol
    // and quests up to date and builds the init event with the local server user as its local data.
    static PProtoEventArgs Local_CreateEvent();
    // The new player with its local server user.
    static LocalNewUser::Pair Local_CreateNewUser(const GameDictionary* gameDictionary);
    // The start events of every quest of the design data open at the level without previous quests, in order.
    static std::vector<PProtoEventArgs> Local_StartingQuests(const PGameDictionary& dictionary, int level);
};

} // namespace Game
