#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "Game/Global/GameConfig.h"
#include "Game/Net/Events/IProtoEvent.h"
#include "Game/Net/Requests/EnvelopeCase.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/TypeName.h"

namespace Game {

// The base of every server event class: one class per case of `PProtoEvent`, named exactly like the case.
// The constructor takes the payload and builds the event's own envelope around it, so an event owns its
// payload and nothing points into the answer it came from. The class names its case as the constant `Case`
// (an `EnvelopeCase` of `PProtoEvent`), read through `TSelf`, and supplies `InternalProcess`, its step.
// Every class also registers with `PProtoEventToIProtoEventMapper` (the table in its source file).
template <class TSelf, class TProtoData, class TLocalData = NullLocalDataProtoEvent>
class AbstractProtoEvent : public ITypedProtoEvent<TProtoData> {
    static_assert(std::is_base_of_v<IProtoEventLocalData, TLocalData>);

public:
    using ProtoDataType = TProtoData;
    using LocalDataType = TLocalData;

    AbstractProtoEvent(const AbstractProtoEvent&) = delete;
    AbstractProtoEvent& operator=(const AbstractProtoEvent&) = delete;

    const TProtoData& ProtoData() const final { return TSelf::Case.Get(protoEvent); }
    const PProtoEvent& ProtoEvent() const final { return protoEvent; }

    // Runs the class's step and then marks the event processed; an error of the step propagates and leaves
    // it unmarked. Nothing is checked: a second call runs the step again.
    void Process() final
    {
        InternalProcess();
        isProcessed = true;
    }

    void InitLocalData(std::shared_ptr<const IProtoEventLocalData> value) final
    {
        if (value) {
            auto typed = std::dynamic_pointer_cast<const TLocalData>(value);
            if (!typed) {
                throw InvalidCastException(fmt::format("Unable to cast the local data {0} to type '{1}'.",
                                                       value->ToString(), TypeName<TLocalData>()));
            }
            localData = std::move(typed);
        } else {
            localData.reset();
        }
        localDataInited = true;
    }

    // "[{0}: \n protoData={1}, \n localData={2}]"
    std::string ToString() const final
    {
        return fmt::format("[{0}: \n protoData={1}, \n localData={2}]", SimpleTypeName<TSelf>(), PayloadText(),
                           localData ? localData->ToString() : std::string());
    }

    bool IsLocalDataInited() const { return localDataInited; }
    bool IsProcessed() const { return isProcessed; }

protected:
    explicit AbstractProtoEvent(TProtoData payload) { Internal_AdjustProtoEvent(protoEvent, std::move(payload)); }

    virtual void InternalProcess() = 0;

    // Puts the payload under the class's own case of the envelope.
    static void Internal_AdjustProtoEvent(PProtoEvent& envelope, TProtoData payload)
    {
        TSelf::Case.Set(envelope, std::move(payload));
    }

    // A new envelope holding the payload under the class's case: what the local builders hand out.
    static PProtoEvent Local_CreateEnvelope(TProtoData payload)
    {
        PProtoEvent envelope;
        Internal_AdjustProtoEvent(envelope, std::move(payload));
        return envelope;
    }

    // Empty unless the local server attached data.
    // kept-name: _LocalData, spelled so on purpose.
    const TLocalData* _LocalData() const { return localData.get(); }
    static bool IsLocalMode() { return GameConfig::IsLocalMode(); }
    static bool IsRemoteMode() { return GameConfig::IsRemoteMode(); }

private:
    std::string PayloadText() const
    {
        if constexpr (std::is_same_v<TProtoData, std::string>) {
            return ProtoData();
        } else {
            return ProtoTexts::ToMaskedString(ProtoData());
        }
    }

    bool localDataInited = false;
    std::shared_ptr<const TLocalData> localData;
    PProtoEvent protoEvent;
    bool isProcessed = false;
};

} // namespace Game
