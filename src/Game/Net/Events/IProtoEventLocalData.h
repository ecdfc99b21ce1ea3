#pragma once

#include <string>

namespace Game {

// Marks the small records by which the local server passes, beside an event, what the protocol does not
// carry (a change of its own state). Never sent.
class IProtoEventLocalData {
public:
    virtual ~IProtoEventLocalData() = default;
    // The record's text form, "Name { Field = value, ... }".
    virtual std::string ToString() const = 0;
};

// The local data of every event class that takes none.
struct NullLocalDataProtoEvent final : IProtoEventLocalData {
    std::string ToString() const override { return "NullLocalDataProtoEvent { }"; }
};

} // namespace Game
