#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Game/UIBase/GlobalBlockingUI/IGlobalBlockingUI.h"
#include "game_proto.pb.h"

namespace Game {

class LocalAnswerContext;
class LocalResponse;

// One request to the game server as the pipeline sees it: its envelope, whether it blocks the screen, its
// number and its local answer. A request is also the key it holds on the input blocker while in flight.
class IRequest : public IBlockingKeyOwner {
public:
    // True for the requests that must not block the screen.
    virtual bool IsBackground() const = 0;
    virtual const PRequest& ProtoRequest() const = 0;
    // The answer computed on the device in local mode, in a new answer context over the current player (an
    // InvalidOperationException without one). Throws what the local rules throw.
    std::shared_ptr<const LocalResponse> HandleLocal();
    // The answer within a running answer: a local answer that runs another request's answer passes its own
    // context on, so the inner events continue from the outer ones. What every class implements.
    virtual std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context) = 0;
    // -1 until the performer numbers it; every attempt gets the next number.
    virtual int Id() const = 0;
    virtual void SetId(int value) = 0;
    virtual std::string GetFormattedInfo() const = 0;
    virtual const std::string& DebugInfo() const = 0;
    // The class's short name ("AddPetRequest").
    virtual std::string ClassName() const = 0;

    std::string ToString() const override { return GetFormattedInfo(); }
};

// A request with its own message.
template <class TProtoData>
class ITypedRequest : public IRequest {
public:
    virtual const TProtoData& ProtoData() const = 0;
};

} // namespace Game
