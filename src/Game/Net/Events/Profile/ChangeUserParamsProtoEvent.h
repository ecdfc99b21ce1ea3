#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 520: the player's free-form parameters, all of them: the model's map is refilled from the sent pairs.
class ChangeUserParamsProtoEvent final
    : public AbstractProtoEvent<ChangeUserParamsProtoEvent, PChangeUserParamsProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PChangeUserParamsProtoEvent> Case{
        PProtoEvent::kChangeUserParamsProtoEvent, &PProtoEvent::changeuserparamsprotoevent,
        &PProtoEvent::mutable_changeuserparamsprotoevent};

    explicit ChangeUserParamsProtoEvent(PChangeUserParamsProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEventArgs Local_CreateProtoEvent(const std::map<std::string, std::string>& newParams)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(newParams)));
    }

protected:
    void InternalProcess() override;

private:
    static PChangeUserParamsProtoEvent Local_CreateProtoSelf(const std::map<std::string, std::string>& newParams)
    {
        PChangeUserParamsProtoEvent payload;
        for (const auto& [key, value] : newParams) (*payload.mutable_params())[key] = value;
        return payload;
    }
};

} // namespace Game
