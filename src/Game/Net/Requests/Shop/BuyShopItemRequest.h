/*
 * Puts one item kind string into a protobuf message for the request base; supply, daily chest and
 * table row share this one field.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Buys a supply, the daily chest or a row of the shop table.
class BuyShopItemRequest final : public AbstractRequest<BuyShopItemRequest, PBuyShopItemRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PBuyShopItemRequest> Case{
        PRequest::kBuyShopItemRequest, &PRequest::buyshopitemrequest, &PRequest::mutable_buyshopitemrequest};

    explicit BuyShopItemRequest(std::string itemKind) : AbstractRequest(CreateProto(std::move(itemKind))) {}

    static PBuyShopItemRequest CreateProto(std::string itemKind)
    {
        PBuyShopItemRequest message;
        // The kind is not looked up here, and no price is sent, so both are matters for whoever
        // answers.
        message.set_itemkind(std::move(itemKind));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
