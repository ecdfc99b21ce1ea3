#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "Game/Global/GameConfig.h"
#include "Game/Net/Requests/EnvelopeCase.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Net/Requests/IRequestLocalData.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Utils/TypeName.h"

namespace Game {

// The base of every request class: one class per case of `PRequest`, named like the case. The class passes
// its message to this constructor, which builds the envelope at once, so the envelope is complete when the
// request exists. The class names its case as the constant `Case` (an `EnvelopeCase` of `PRequest`), which
// the constructor reads through `TSelf`: a base constructor cannot call into the derived class, but it can
// read the derived class's constants.
//
// A class supplies `Case`, its constructors (usually through a static `CreateProto`) and `IsBackground`, and
// optionally a local-data record (`TLocalData`, declared outside the class) of arguments that only its local
// answer reads. The local answer itself is the local server's `HandleLocal(context, const TSelf&)`.
template <class TSelf, class TProtoData, class TLocalData = NullLocalDataRequest>
class AbstractRequest : public ITypedRequest<TProtoData> {
    static_assert(std::is_base_of_v<IRequestLocalData, TLocalData>);

public:
    using ProtoDataType = TProtoData;
    using LocalDataType = TLocalData;

    // The message is read through a pointer into the request's own envelope.
    AbstractRequest(const AbstractRequest&) = delete;
    AbstractRequest& operator=(const AbstractRequest&) = delete;

    const TProtoData& ProtoData() const final { return *protoData; }
    const PRequest& ProtoRequest() const final { return protoRequest; }
    int Id() const final { return id; }
    void SetId(int value) final { id = value; }
    const std::string& DebugInfo() const final { return debugInfo; }
    std::string ClassName() const final { return SimpleTypeName<TSelf>(); }
    // What the class's local answer reads beside the message; none for most requests.
    // kept-name: _LocalData, spelled so on purpose.
    const std::optional<TLocalData>& _LocalData() const { return localData; }

    // "[{0} (id={1}): \n IsBackground={2}, \n proto:\n{3},\n localData={4}\n]": the class name, the id, the
    // background flag, the message as indented JSON (secrets masked), the local data or nothing.
    std::string GetFormattedInfo() const final
    {
        return fmt::format("[{0} (id={1}): \n IsBackground={2}, \n proto:\n{3},\n localData={4}\n]", ClassName(), id,
                           ProtoTexts::BoolText(this->IsBackground()), ProtoTexts::ToFormattedString(*protoData),
                           localData ? localData->ToString() : std::string());
    }

protected:
    explicit AbstractRequest(TProtoData message, std::optional<TLocalData> localData = std::nullopt,
                             std::string debugInfo = {})
        : localData(std::move(localData)), debugInfo(std::move(debugInfo))
    {
        Internal_AdjustProtoRequest(protoRequest, std::move(message));
    }

    // Puts the message under the class's own case of the envelope.
    void Internal_AdjustProtoRequest(PRequest& request, TProtoData message)
    {
        protoData = &TSelf::Case.Set(request, std::move(message));
    }

    static bool IsLocalMode() { return GameConfig::IsLocalMode(); }
    static bool IsRemoteMode() { return GameConfig::IsRemoteMode(); }

private:
    std::optional<TLocalData> localData;
    const TProtoData* protoData = nullptr;
    PRequest protoRequest;
    int id = -1;
    std::string debugInfo;
};

} // namespace Game
