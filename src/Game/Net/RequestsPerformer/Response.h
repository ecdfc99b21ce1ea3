#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Net/Events/PProtoEventArgs.h"
#include "game_proto.pb.h"

namespace Game {

class IRequest;

// An answer as it leaves a performer.
class Response {
public:
    explicit Response(::PResponse pResponse) : pResponse(std::move(pResponse)) {}
    virtual ~Response() = default;
    Response(const Response&) = delete;
    Response& operator=(const Response&) = delete;

    const ::PResponse& PResponse() const { return pResponse; }

    // "[" + class name + ": \n proto:\n" + the answer as indented JSON (secrets masked) + "\n]"
    std::string GetFormattedInfo() const;
    std::string ToString() const { return GetFormattedInfo(); }
    virtual std::string ClassName() const { return "Response"; }

private:
    ::PResponse pResponse;
};

// The local data of each event of a local answer, by the event's position. The envelopes themselves live in
// the answer only.
class LocalDataDict {
public:
    LocalDataDict() = default;
    explicit LocalDataDict(const std::vector<PProtoEventArgs>& items);

    // The local data of event `evIndex` (null when it has none); `ev` is not read. An index outside the
    // answer fails with ArgumentOutOfRangeException.
    std::shared_ptr<const IProtoEventLocalData> TryGetValue(int evIndex, const PProtoEvent& ev) const;
    std::size_t Count() const { return dict.size(); }

private:
    std::vector<std::shared_ptr<const IProtoEventLocalData>> dict;
};

// An answer computed on the device, with the local data of each event.
class LocalResponse final : public Response {
public:
    LocalResponse(::PResponse pResponse, LocalDataDict localDataDict)
        : Response(std::move(pResponse)), localDataDict(std::move(localDataDict))
    {
    }

    const Game::LocalDataDict& LocalDataDict() const { return localDataDict; }
    std::string ClassName() const override { return "LocalResponse"; }

    // The answer's events paired again with their local data, for a local answer that takes in another
    // request's. An error answer gives none, after the error "Has response.Error='{0}', request={1}".
    std::vector<PProtoEventArgs> CreateProtoEvents(const IRequest& request) const;

private:
    Game::LocalDataDict localDataDict;
};

} // namespace Game
