#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Game/UIBase/GlobalBlockingUI/IGlobalBlockingUI.h"
#include "game_proto.pb.h"

namespace Game {

// One request to the game server as the pipeline sees it: its envelope, whether it blocks the screen and its
// number. A request is also the key it holds on the input blocker while in flight. Its local answer is the
// local server's (found there by the envelope's case), not the request's.
class IRequest : public IBlockingKeyOwner {
public:
    // True for the requests that must not block the screen.
    virtual bool IsBackground() const = 0;
    virtual const PRequest& ProtoRequest() const = 0;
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
