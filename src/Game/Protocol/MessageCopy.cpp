#include "Game/Protocol/MessageCopy.h"

#include "Game/Protocol/ProtocolExceptions.h"

namespace Game::Protocol {

using google::protobuf::Message;

std::unique_ptr<Message> Clone(const Message& message)
{
    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    return copy;
}

void Merge(Message& into, const Message& from)
{
    // protobuf's own MergeFrom already follows every rule above, the wrapper rule included: merging a
    // wrapper merges its single `value` field, which a 0 does not overwrite. What it does not do is refuse
    // a message of another type or itself gently; it aborts the process on both.
    if (into.GetDescriptor() != from.GetDescriptor())
        throw MessageArgumentException("cannot merge a " + from.GetDescriptor()->full_name() + " into a " +
                                       into.GetDescriptor()->full_name());
    if (&into == &from) {
        const std::unique_ptr<Message> copy = Clone(from);
        into.MergeFrom(*copy);
        return;
    }
    into.MergeFrom(from);
}

} // namespace Game::Protocol
