/*
 * Resolves a oneof by its declared name through protobuf descriptors and reflection; CaseName
 * builds on SetCaseField, so an unknown name fails the same way in both.
 */
#include "Game/Protocol/OneofCase.h"

#include "Game/Protocol/MessageNames.h"
#include "Game/Protocol/ProtocolExceptions.h"

namespace Game::Protocol {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

const FieldDescriptor* SetCaseField(const Message& message, std::string_view oneofName)
{
    const auto* oneof = message.GetDescriptor()->FindOneofByName(std::string(oneofName));
    // Checked before reflection, which needs a real oneof descriptor; nullptr as a result is
    // thereby kept for "declared but not set".
    if (oneof == nullptr)
        throw MessageArgumentException(message.GetDescriptor()->full_name() + " has no oneof named '" +
                                       std::string(oneofName) + "'");
    return message.GetReflection()->GetOneofFieldDescriptor(message, oneof);
}

std::string CaseName(const Message& message, std::string_view oneofName)
{
    const FieldDescriptor* field = SetCaseField(message, oneofName);
    return field == nullptr ? std::string("None") : PropertyName(field->name());
}

} // namespace Game::Protocol
