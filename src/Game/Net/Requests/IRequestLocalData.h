#pragma once

#include <string>

namespace Game {

// Marks the small records of arguments that only a request's local answer reads; never sent.
class IRequestLocalData {
public:
    virtual ~IRequestLocalData() = default;
    // The record's text form, "Name { Field = value, ... }".
    virtual std::string ToString() const = 0;
};

// The local data of every request that has none.
struct NullLocalDataRequest final : IRequestLocalData {
    std::string ToString() const override { return "NullLocalDataRequest { }"; }
};

} // namespace Game
