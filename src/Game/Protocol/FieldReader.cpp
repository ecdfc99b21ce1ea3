/*
 * Turns a field descriptor and an index into a typed value through the matching reflection getter:
 * Singular (-1) picks the lone-value getter, other indexes the one for an element of a repeated
 * field. One macro stamps out the number and bool readers, while enums, strings and sub-messages
 * have getters of their own shape. The index is passed on unchecked, so callers keep it below
 * Size(field) and match it to the field's kind.
 */
#include "Game/Protocol/FieldReader.h"

namespace Game::Protocol {

using google::protobuf::FieldDescriptor;

#define HM_FIELD_READER_READ(Type, Name)                                                                               \
    template <>                                                                                                        \
    Type FieldReader::Read<Type>(const FieldDescriptor* field, int index) const                                        \
    {                                                                                                                  \
        return index == Singular ? reflection.Get##Name(message, field)                                                \
                                 : reflection.GetRepeated##Name(message, field, index);                                \
    }

HM_FIELD_READER_READ(int32_t, Int32)
HM_FIELD_READER_READ(int64_t, Int64)
HM_FIELD_READER_READ(uint32_t, UInt32)
HM_FIELD_READER_READ(uint64_t, UInt64)
HM_FIELD_READER_READ(float, Float)
HM_FIELD_READER_READ(double, Double)
HM_FIELD_READER_READ(bool, Bool)

#undef HM_FIELD_READER_READ

int FieldReader::ReadEnum(const FieldDescriptor* field, int index) const
{
    return index == Singular ? reflection.GetEnumValue(message, field)
                             : reflection.GetRepeatedEnumValue(message, field, index);
}

// The result may refer to `scratch`, so `scratch` must outlive every use of it and not be reused
// meanwhile.
const std::string& FieldReader::ReadString(const FieldDescriptor* field, int index, std::string& scratch) const
{
    return index == Singular ? reflection.GetStringReference(message, field, &scratch)
                             : reflection.GetRepeatedStringReference(message, field, index, &scratch);
}

// An absent singular sub-message reads as its type's default instance; use Has to tell the two
// apart.
const google::protobuf::Message& FieldReader::ReadMessage(const FieldDescriptor* field, int index) const
{
    return index == Singular ? reflection.GetMessage(message, field)
                             : reflection.GetRepeatedMessage(message, field, index);
}

} // namespace Game::Protocol
