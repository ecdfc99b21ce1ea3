/*
 * Turns protocol messages into text with their secrets masked. One recursive walk, Secrets, both
 * detects and masks: it descends from a request, event or answer envelope to the two message types
 * that hold secrets. The string functions first ask whether there is anything to hide, and mask a
 * clone if there is, so the caller's message stays unchanged. MaskSecrets is the one entry that
 * changes the message it is given.
 */
#include "Game/Net/Requests/ProtoTexts.h"

#include <exception>

#include "Game/Extensions/OtherExtension.h"
#include "Game/Global/ExtraChecker.h"
#include "Game/Protocol/MessageCopy.h"
#include "Game/Protocol/MessageNames.h"
#include "Game/Protocol/MessageText.h"
#include "game_proto.pb.h"

namespace Game {

namespace {

void Mask(std::string& value)
{
    value = ExtraChecker::MaskSecret(value);
}

// With a null mutableMessage this only detects; otherwise it also masks. A non-null mutableMessage
// must have the same concrete type and content as message, because the static_casts rely on the
// type found by dynamic_cast on message. Both may be the same object.
bool Secrets(google::protobuf::Message* mutableMessage, const google::protobuf::Message& message)
{
    if (const auto* authorize = dynamic_cast<const PAuthorizeRequest*>(&message)) {
        // Computed before masking, as the two arguments may be one object. A market user counts by
        // its presence alone, even with an empty id and name.
        const bool has = !authorize->deviceid().empty() || authorize->has_marketuser();
        if (has && mutableMessage) {
            auto& m = static_cast<PAuthorizeRequest&>(*mutableMessage);
            Mask(*m.mutable_deviceid());
            // The guard matters: mutable_marketuser would create the sub-message if it were
            // absent, and the text would then show a user that was never there.
            if (m.has_marketuser()) {
                Mask(*m.mutable_marketuser()->mutable_id());
                Mask(*m.mutable_marketuser()->mutable_name());
            }
        }
        return has;
    }
    if (const auto* authorized = dynamic_cast<const PInitializationAuthorizedProtoEvent*>(&message)) {
        const bool has = !authorized->sid().empty();
        if (has && mutableMessage)
            Mask(*static_cast<PInitializationAuthorizedProtoEvent&>(*mutableMessage).mutable_sid());
        return has;
    }
    if (const auto* request = dynamic_cast<const PRequest*>(&message)) {
        // Checked before the mutable accessor below, which would otherwise switch the envelope to
        // an authorize request.
        if (!request->has_authorizerequest()) return false;
        return Secrets(mutableMessage ? static_cast<PRequest&>(*mutableMessage).mutable_authorizerequest() : nullptr,
                       request->authorizerequest());
    }
    if (const auto* event = dynamic_cast<const PProtoEvent*>(&message)) {
        if (!event->has_initializationauthorizedprotoevent()) return false;
        return Secrets(mutableMessage
                           ? static_cast<PProtoEvent&>(*mutableMessage).mutable_initializationauthorizedprotoevent()
                           : nullptr,
                       event->initializationauthorizedprotoevent());
    }
    if (const auto* response = dynamic_cast<const PResponse*>(&message)) {
        bool has = false;
        for (int i = 0; i < response->protoevents_size(); ++i) {
            auto* target = mutableMessage ? static_cast<PResponse&>(*mutableMessage).mutable_protoevents(i) : nullptr;
            // Secrets must stand left of the ||. With the operands swapped, a first event with a
            // session id would set has to true, and the second event would be skipped and left
            // unmasked.
            has = Secrets(target, response->protoevents(i)) || has;
            // Detection can stop at the first hit; masking has to go through all the events.
            if (has && !mutableMessage) return true;
        }
        return has;
    }
    // A message type without a branch above counts as having no secrets, so ToMaskedString prints
    // it as it is. A new message with a secret needs its own branch, and so does any envelope
    // around it.
    return false;
}

} // namespace

bool ProtoTexts::HasSecrets(const google::protobuf::Message& message)
{
    return Secrets(nullptr, message);
}

bool ProtoTexts::MaskSecrets(google::protobuf::Message& message)
{
    return Secrets(&message, message);
}

std::string ProtoTexts::ToMaskedString(const google::protobuf::Message& message)
{
    // The clone is made only when there is something to mask.
    if (!HasSecrets(message)) return Protocol::ToString(message);
    auto copy = Protocol::Clone(message);
    MaskSecrets(*copy);
    return Protocol::ToString(*copy);
}

std::string ProtoTexts::ToFormattedString(const google::protobuf::Message& message)
{
    std::string text = ToMaskedString(message);
    try {
        return OtherExtension::FormatJson(text);
    } catch (const std::exception&) {
        // Falls back to the unformatted text, which is already masked.
        return text;
    }
}

std::string ProtoTexts::EnumText(const google::protobuf::EnumDescriptor& descriptor, int number)
{
    // A number the descriptor does not know gives null, for instance one added by a newer peer; an
    // unknown 99 then comes out as "99".
    if (const auto* value = descriptor.FindValueByNumber(number)) return Protocol::EnumValueShortName(*value);
    return std::to_string(number);
}

} // namespace Game
