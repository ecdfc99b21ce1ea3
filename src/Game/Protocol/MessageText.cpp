#include "Game/Protocol/MessageText.h"

#include <google/protobuf/util/json_util.h>

namespace Game::Protocol {

std::string ToString(const google::protobuf::Message& message)
{
    std::string text;
    // The default options are the proto3 JSON mapping: JSON names, defaults omitted, enums by name.
    const auto status = google::protobuf::util::MessageToJsonString(message, &text);
    if (status.ok()) return text;
    return "<" + message.GetDescriptor()->full_name() + ": not printable as JSON: " + status.ToString() + ">";
}

} // namespace Game::Protocol
