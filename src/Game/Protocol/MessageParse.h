#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <span>
#include <string_view>
#include <type_traits>

#include <google/protobuf/message.h>

namespace Game::Protocol {

// Parses the whole input into `target`, which is cleared first. Fails (false) on truncated or corrupted
// bytes, a length running past the end, an invalid wire type, an end-group tag without its group, nesting
// deeper than protobuf's recursion limit, invalid UTF-8 in a string field, and input over 2 GiB.
// A tag the schema does not know, including a known field number with another wire type, is kept as an
// unknown field, as the wire format requires. After a failure `target` holds whatever was read before the
// fault: use `Parse`, which never hands out such a half-filled message.
bool ParseInto(google::protobuf::Message& target, std::string_view bytes);

// A message of type T read from the whole input, or nothing when the input does not parse.
template <class T>
requires std::derived_from<T, google::protobuf::Message> &&
    (!std::is_abstract_v<T>)std::optional<T> Parse(std::string_view bytes)
{
    T message;
    if (!ParseInto(message, bytes)) return std::nullopt;
    return message;
}

// Bytes that do not read as a whole message of the expected type.
class InvalidProtocolBufferException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A message of type T read from the whole input; input that does not parse fails with
// InvalidProtocolBufferException naming the type and the length.
template <class T>
requires std::derived_from<T, google::protobuf::Message> &&(!std::is_abstract_v<T>)T
    ParseOrThrow(std::string_view bytes)
{
    T message;
    if (!ParseInto(message, bytes)) {
        throw InvalidProtocolBufferException("The " + std::to_string(bytes.size()) + " bytes do not read as a " +
                                             message.GetTypeName());
    }
    return message;
}

template <class T>
requires std::derived_from<T, google::protobuf::Message> &&
    (!std::is_abstract_v<T>)std::optional<T> Parse(std::span<const std::byte> bytes)
{
    return Parse<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

template <class T>
requires std::derived_from<T, google::protobuf::Message> &&
    (!std::is_abstract_v<T>)std::optional<T> Parse(std::span<const unsigned char> bytes)
{
    return Parse<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace Game::Protocol
