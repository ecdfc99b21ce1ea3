#pragma once

#include <string>

#include <google/protobuf/message.h>

namespace Game::Protocol {

// The message as proto3 JSON text, the form in which logs and error texts show requests and answers:
// field names in their JSON form (the declared name with each underscore dropped and the letter after it
// capitalised), enum values by declared name, 64-bit numbers as decimal strings, wrappers as bare values,
// fields at their default left out. Unknown fields are not shown.
// Never throws: a message the printer refuses yields a bracketed note with the type name and the reason,
// since a log line must not fail the operation it reports on.
std::string ToString(const google::protobuf::Message& message);

} // namespace Game::Protocol
