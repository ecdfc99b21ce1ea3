#pragma once

#include <string>
#include <string_view>

#include <google/protobuf/generated_enum_reflection.h>
#include <google/protobuf/message.h>

namespace Game {

// The text forms of protocol messages in logs, request logs and windows. Secrets never appear in clear: the
// session id of an authorize answer and the device id and market user of an authorize request are masked
// (`ExtraChecker::MaskSecret`), wherever the message sits (alone, in its envelope, in an answer).
class ProtoTexts {
public:
    // The message's JSON text with its secrets masked.
    static std::string ToMaskedString(const google::protobuf::Message& message);
    // The same, laid out by `OtherExtension::FormatJson`. A text that layout cannot handle (brackets inside a
    // string value) stays on one line: a log text must never fail the request it describes.
    static std::string ToFormattedString(const google::protobuf::Message& message);
    // Masks the secrets of the message in place; true when it held any.
    static bool MaskSecrets(google::protobuf::Message& message);
    static bool HasSecrets(const google::protobuf::Message& message);

    // A value of a generated enum as the game names it ("PetHealth"), or its number when it has no name.
    template <class E>
    static std::string EnumText(E value)
    {
        return EnumText(*google::protobuf::GetEnumDescriptor<E>(), static_cast<int>(value));
    }
    static std::string EnumText(const google::protobuf::EnumDescriptor& descriptor, int number);

    static std::string_view BoolText(bool value) { return value ? "True" : "False"; }
};

} // namespace Game
