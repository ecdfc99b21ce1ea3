#pragma once

#include <cstddef>

#include <google/protobuf/message.h>

namespace Game::Protocol {

// A hash consistent with `Equals`: messages that are equal hash alike, so messages can key unordered
// containers together with `MessageEqual`. Floats hash by their bits, maps independently of the order of
// their entries. The value depends only on the message's content and type name, not on addresses, so it
// is the same from run to run.
struct MessageHash {
    std::size_t operator()(const google::protobuf::Message& message) const;
};

std::size_t Hash(const google::protobuf::Message& message);

} // namespace Game::Protocol
