#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// What only the local answer of `IncRegenerableValueRequest` reads; never sent.
struct IncRegenerableValueRequestLocalData final : IRequestLocalData {
    IncRegenerableValueRequestLocalData() = default;
    IncRegenerableValueRequestLocalData(std::optional<int> overrideUserBottle, std::optional<int> overrideDeltaValue)
        : OverrideUserBottle(overrideUserBottle), OverrideDeltaValue(overrideDeltaValue)
    {
    }

    // The bottle value to use instead of the player's.
    std::optional<int> OverrideUserBottle;
    // The change to apply instead of the message's.
    std::optional<int> OverrideDeltaValue;

    std::string ToString() const override;
};

// Pours bottle units into one pet's health or one special card's energy. The message carries the change that
// survives the clamp to 0 .. maximum, so the constructor reads the object's current value: a change of 1 to
// an object one below its maximum sends 1, to a full object 0.
class IncRegenerableValueRequest final : public AbstractRequest<IncRegenerableValueRequest, PIncRegenerableValueRequest,
                                                                IncRegenerableValueRequestLocalData> {
public:
    using LocalData = IncRegenerableValueRequestLocalData;

    static constexpr EnvelopeCase<PRequest, PIncRegenerableValueRequest> Case{
        PRequest::kIncRegenerableValueRequest, &PRequest::incregenerablevaluerequest,
        &PRequest::mutable_incregenerablevaluerequest};

    // An object's value now (extrapolated to the model time) and its maximum.
    struct ObjectValue {
        int current = 0;
        int maximum = 0;
    };
    // Reads the value of the player's pet (health) or special card (energy) of a kind. The one installed
    // from the start is ReadPlayerObjectValue; without any the constructor fails with
    // InvalidOperationException.
    using ObjectValueReader = std::function<ObjectValue(PRegenerableObjectType objectType, const std::string& kind)>;
    // Returns the reader installed before.
    static ObjectValueReader SetObjectValueReader(ObjectValueReader reader);
    // The current player's (UserHolder) pet's extrapolated health and maximum health, or special card's
    // extrapolated energy and maximum energy, read at each call, so a replaced player is read at once. No
    // player is an InvalidOperationException, a kind the player does not own a KeyNotFoundException naming
    // it.
    static ObjectValue ReadPlayerObjectValue(PRegenerableObjectType objectType, const std::string& kind);

    IncRegenerableValueRequest(PRegenerableObjectType objectType, std::string objectKind, int deltaValue, bool isCheat,
                               std::optional<LocalData> localData = std::nullopt)
        : AbstractRequest(CreateProto(objectType, std::move(objectKind), deltaValue, isCheat), std::move(localData))
    {
    }

    static PIncRegenerableValueRequest CreateProto(PRegenerableObjectType objectType, std::string objectKind,
                                                   int deltaValue, bool isCheat);

    // The object's value after the change, clamped to 0 .. maximum, and (in `objExtrapolatedValue`) its value
    // now. A type other than pet health and skill energy fails "unexpected objectType={0}, objectKind='{1}'".
    static int CalcNewValue(PRegenerableObjectType objectType, const std::string& objectKind, int deltaValue,
                            int& objExtrapolatedValue);

    bool IsBackground() const override { return false; }
};

} // namespace Game
