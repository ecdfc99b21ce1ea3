#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include <google/protobuf/message.h>

namespace Game::Protocol {

// A deep copy: scalars, strings, present sub-messages and wrappers, every element of repeated and map
// fields, the set oneof case with its body, and the unknown fields.
template <class T>
requires std::derived_from<T, google::protobuf::Message> &&(!std::is_abstract_v<T>)T Clone(const T& message)
{
    return T(message);
}

// The same for a message known only by its base: a new message of the same concrete type.
std::unique_ptr<google::protobuf::Message> Clone(const google::protobuf::Message& message);

// Merges `from` into `into`: scalars, strings and enums of `from` that are not at their default overwrite;
// a present sub-message is merged into this one's (created empty when absent); repeated fields are
// appended; map entries are added, an entry of `from` replacing one with the same key; a oneof case is
// merged into the same case, or replaces a different one; a present wrapper value is taken when this one is
// absent or the value is not 0 (a present 0 leaves a present value alone); unknown fields are appended.
// "Not at its default" is judged by bits, as equality does: a -0.0 overwrites, a 0.0 does not.
// Throws MessageArgumentException (an std::invalid_argument) when the two messages are of different types. Merging a
// message into itself merges a copy of it, doubling its lists.
void Merge(google::protobuf::Message& into, const google::protobuf::Message& from);

} // namespace Game::Protocol
