/*
 * Carries a bottle type and a force flag in the message, with an optional level override beside it
 * that stays out of the protobuf. The constructor passes both to the request base, and leaving out
 * the local data means no override object at all.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// What only the local answer of `TryRecoveryBottleRequest` reads; never sent.
struct TryRecoveryBottleRequestLocalData final : IRequestLocalData {
    TryRecoveryBottleRequestLocalData() = default;
    explicit TryRecoveryBottleRequestLocalData(std::optional<int> overrideLevel) : OverrideLevel(overrideLevel) {}

    // Empty means no override, while 0 is an override to level 0.
    std::optional<int> OverrideLevel;

    std::string ToString() const override
    {
        // Doubled braces print as single ones: level 3 gives LocalData { OverrideLevel = 3 }, and
        // an unset level leaves nothing after the equals sign.
        return fmt::format("LocalData {{ OverrideLevel = {0} }}",
                           OverrideLevel ? fmt::format("{}", *OverrideLevel) : std::string());
    }
};

// Refills a bottle whose recovery time has come (or at once with `force`).
class TryRecoveryBottleRequest final
    : public AbstractRequest<TryRecoveryBottleRequest, PTryRecoveryBottleRequest, TryRecoveryBottleRequestLocalData> {
public:
    using LocalData = TryRecoveryBottleRequestLocalData;

    static constexpr EnvelopeCase<PRequest, PTryRecoveryBottleRequest> Case{
        PRequest::kTryRecoveryBottleRequest, &PRequest::tryrecoverybottlerequest,
        &PRequest::mutable_tryrecoverybottlerequest};

    TryRecoveryBottleRequest(PBottleType type, bool force, std::optional<LocalData> localData = std::nullopt)
        : AbstractRequest(CreateProto(type, force), std::move(localData))
    {
    }

    static PTryRecoveryBottleRequest CreateProto(PBottleType type, bool force)
    {
        PTryRecoveryBottleRequest message;
        message.set_type(type);
        message.set_force(force);
        return message;
    }

    bool IsBackground() const override { return true; }
};

} // namespace Game
