/*
 * Carries the type of the button the player has looked at; the local answer returns that type with
 * the flag false in a HUD notification event.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Clears the mark of new content on a main-screen button.
class MarkHUDButtonAsViewedRequest final
    : public AbstractRequest<MarkHUDButtonAsViewedRequest, PMarkHUDButtonAsViewedRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PMarkHUDButtonAsViewedRequest> Case{
        PRequest::kMarkHUDButtonAsViewedRequest, &PRequest::markhudbuttonasviewedrequest,
        &PRequest::mutable_markhudbuttonasviewedrequest};

    explicit MarkHUDButtonAsViewedRequest(PHUDButtonType buttonType) : AbstractRequest(CreateProto(buttonType)) {}

    static PMarkHUDButtonAsViewedRequest CreateProto(PHUDButtonType buttonType)
    {
        PMarkHUDButtonAsViewedRequest message;
        message.set_buttontype(buttonType);
        return message;
    }

    // The other profile requests return false here; this one is marked as a background request.
    bool IsBackground() const override { return true; }
};

} // namespace Game
