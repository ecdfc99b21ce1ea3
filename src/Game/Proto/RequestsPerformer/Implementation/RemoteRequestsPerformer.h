#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "Game/Proto/RequestsPerformer/IRequestsPerformer.h"

namespace Game {

// A failed HTTP exchange with the code the HTTP client reports (0 when no answer came).
class RemoteRequestsPerformerException : public std::runtime_error {
public:
    RemoteRequestsPerformerException(const std::string& message, std::int64_t responseCode)
        : std::runtime_error(message), ResponseCode(responseCode)
    {
    }

    std::int64_t ResponseCode;
};

// The performer that carries each request to the game server over HTTP. This build has no HTTP transport
// yet: every attempt fails with RemoteRequestsPerformerException (code 0), as an unreachable server would.
class RemoteRequestsPerformer final : public IRequestsPerformer,
                                      public std::enable_shared_from_this<RemoteRequestsPerformer> {
public:
    explicit RemoteRequestsPerformer(std::string url);

    void SetSid(const std::string& sid) override;
    Engine::Task<RequestResult> SendRequest(std::shared_ptr<IRequest> request) override;

    const std::string& Url() const { return url; }
    bool HasSid() const { return !sid.empty(); }

private:
    std::string url;
    std::string sid;
};

} // namespace Game
