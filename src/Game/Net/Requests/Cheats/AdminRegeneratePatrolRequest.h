/*
 * Carries a single flag that chooses between making the current patrol again and moving on to the
 * next one.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Makes the patrol again, or the next one (debug panel).
class AdminRegeneratePatrolRequest final
    : public AbstractRequest<AdminRegeneratePatrolRequest, PAdminRegeneratePatrolRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PAdminRegeneratePatrolRequest> Case{
        PRequest::kAdminRegeneratePatrolRequest, &PRequest::adminregeneratepatrolrequest,
        &PRequest::mutable_adminregeneratepatrolrequest};

    explicit AdminRegeneratePatrolRequest(bool goToNext) : AbstractRequest(CreateProto(goToNext)) {}

    static PAdminRegeneratePatrolRequest CreateProto(bool goToNext)
    {
        PAdminRegeneratePatrolRequest message;
        // False asks for the same patrol to be made anew, true for the next; both go out under the
        // same envelope case.
        message.set_gotonext(goToNext);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
