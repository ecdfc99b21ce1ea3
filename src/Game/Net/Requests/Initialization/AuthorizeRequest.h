#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Opens a session: the device, the protocol version and the signed-in market user. Its fields are secrets in every text
// form.
class AuthorizeRequest final : public AbstractRequest<AuthorizeRequest, PAuthorizeRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PAuthorizeRequest> Case{
        PRequest::kAuthorizeRequest, &PRequest::authorizerequest, &PRequest::mutable_authorizerequest};

    AuthorizeRequest(std::string deviceId, std::int32_t protoVersion, std::optional<PMarketUser> marketUser,
                     PMarket market)
        : AbstractRequest(CreateProto(std::move(deviceId), protoVersion, std::move(marketUser), market))
    {
    }

    static PAuthorizeRequest CreateProto(std::string deviceId, std::int32_t protoVersion,
                                         std::optional<PMarketUser> marketUser, PMarket market)
    {
        PAuthorizeRequest message;
        message.set_deviceid(std::move(deviceId));
        message.set_protoversion(protoVersion);
        if (marketUser) *message.mutable_marketuser() = std::move(*marketUser);
        message.set_market(market);
        return message;
    }

    bool IsBackground() const override { return false; }
    // The session id of a local login: this fixed text followed by the device id.
    static constexpr const char* LocalSidPrefix = "local_sid_";
};

} // namespace Game
