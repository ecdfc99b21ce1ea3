#pragma once

#include <exception>
#include <memory>
#include <string>

#include "Engine/Tasks/Task.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"

namespace Game {

// What one attempt gives back: an answer or the failure, exactly one of them. Performers never fail their
// task for an ordinary failure; they hand it over here.
struct RequestResult {
    std::shared_ptr<const Response> response;
    std::exception_ptr exception;

    static RequestResult Answer(std::shared_ptr<const Response> value) { return {std::move(value), nullptr}; }
    static RequestResult Failure(std::exception_ptr value) { return {nullptr, std::move(value)}; }
};

// One way of getting an answer: over HTTP, or from the request itself on the device.
class IRequestsPerformer {
public:
    virtual ~IRequestsPerformer() = default;
    virtual void SetSid(const std::string& sid) = 0;
    // The debug session of a developer acting as another player (an access word and that player's id). A
    // performer that puts the session into an address keeps the two apart; the others take them as one id.
    virtual void SetLogInAs(const std::string& accessWord, const std::string& userId)
    {
        SetSid(accessWord + "&uid=" + userId);
    }
    virtual Engine::Task<RequestResult> SendRequest(std::shared_ptr<IRequest> request) = 0;
};

} // namespace Game
