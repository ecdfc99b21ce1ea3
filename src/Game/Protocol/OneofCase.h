#pragma once

#include <string>
#include <string_view>

#include <google/protobuf/message.h>

namespace Game::Protocol {

// The set case of a message's oneof, looked up by the oneof's declared name ("Data" of PRequest).
// Both throw MessageArgumentException (an std::invalid_argument) when the message's type declares no oneof of that
// name.

// The field of the set case, or nullptr for the case None.
const google::protobuf::FieldDescriptor* SetCaseField(const google::protobuf::Message& message,
                                                      std::string_view oneofName);

// The case's name as the game names it: "None", or the property name of the case's field ("InitRequest").
std::string CaseName(const google::protobuf::Message& message, std::string_view oneofName);

} // namespace Game::Protocol
