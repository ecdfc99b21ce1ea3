#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <vector>

#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

class Pet;

// Upgrades a card: a slot card of a pet, or a special card (no pet kind).
class UpgradeCardEntityRequest final : public AbstractRequest<UpgradeCardEntityRequest, PUpgradeCardEntityRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PUpgradeCardEntityRequest> Case{
        PRequest::kUpgradeCardEntityRequest, &PRequest::upgradecardentityrequest,
        &PRequest::mutable_upgradecardentityrequest};

    UpgradeCardEntityRequest(const PBaseCard& card, std::optional<std::string> petKind)
        : AbstractRequest(CreateProto(card, std::move(petKind)))
    {
    }

    // The card's type and kind; no pet kind sends the empty one.
    static PUpgradeCardEntityRequest CreateProto(const PBaseCard& card, std::optional<std::string> petKind)
    {
        PUpgradeCardEntityRequest message;
        message.set_type(card.type());
        message.set_kind(card.kind());
        message.set_petkind(petKind ? std::move(*petKind) : std::string());
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
