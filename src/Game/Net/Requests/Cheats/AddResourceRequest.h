/*
 * Sends one resource record, whose content says both what to add and how much, so this class needs
 * no fields of its own.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Adds to a resource (debug panel).
class AddResourceRequest final : public AbstractRequest<AddResourceRequest, PAddResourceRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PAddResourceRequest> Case{
        PRequest::kAddResourceRequest, &PRequest::addresourcerequest, &PRequest::mutable_addresourcerequest};

    // The record is taken by value and moved through to the message; a caller that passes a named
    // object keeps its own copy.
    explicit AddResourceRequest(PResource resource) : AbstractRequest(CreateProto(std::move(resource))) {}

    static PAddResourceRequest CreateProto(PResource resource)
    {
        PAddResourceRequest message;
        *message.mutable_resource() = std::move(resource);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
