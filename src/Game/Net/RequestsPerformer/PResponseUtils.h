#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Net/RequestsPerformer/Response.h"

namespace Game {

// The builders of local answers.
class PResponseUtils {
public:
    // The answer with exactly these events, in order, their local data and the error (or none).
    static std::shared_ptr<const LocalResponse> Create(std::vector<PProtoEventArgs> protoEvents,
                                                       std::optional<PError> error = std::nullopt);
    // Each event without local data.
    static std::shared_ptr<const LocalResponse> Create(std::vector<PProtoEvent> protoEvents,
                                                       std::optional<PError> error);
    static std::shared_ptr<const LocalResponse> Create(PProtoEventArgs protoEventArgs,
                                                       std::optional<PError> error = std::nullopt);
    static std::shared_ptr<const LocalResponse> Create(PProtoEvent protoEvent,
                                                       std::shared_ptr<const IProtoEventLocalData> localData,
                                                       std::optional<PError> error = std::nullopt);
    // No events and the error {Other, None, error}.
    static std::shared_ptr<const LocalResponse> CreateError(std::string error);
    static std::shared_ptr<const LocalResponse> CreateError(PError error);

    static bool HasError(const PResponse& pResponse) { return pResponse.has_error(); }
    static bool IsError(const PError* error) { return error != nullptr; }
};

} // namespace Game
