#pragma once

#include <cstdint>
#include <string>

#include <google/protobuf/message.h>

namespace Game::Protocol {

// Reads the fields of one message through its reflection, fetched once: every GetReflection() of a
// compiled message goes through a once-only initialisation check that would otherwise dominate a walk.
// Singular and repeated fields share one read path (`Singular` as index reads the lone value), so that
// the walks over a message treat an element of a list and a lone value alike.
class FieldReader {
public:
    static constexpr int Singular = -1;

    explicit FieldReader(const google::protobuf::Message& message)
        : message(message), reflection(*message.GetReflection())
    {
    }

    // Numbers and bool: int32_t, int64_t, uint32_t, uint64_t, float, double, bool.
    template <class T>
    T Read(const google::protobuf::FieldDescriptor* field, int index) const;

    // Enums by number: proto3 enums are open, and a number the schema does not declare must still count.
    int ReadEnum(const google::protobuf::FieldDescriptor* field, int index) const;

    // Strings and bytes without a copy where the message holds them; `scratch` backs the result otherwise.
    const std::string& ReadString(const google::protobuf::FieldDescriptor* field, int index,
                                  std::string& scratch) const;

    const google::protobuf::Message& ReadMessage(const google::protobuf::FieldDescriptor* field, int index) const;

    bool Has(const google::protobuf::FieldDescriptor* field) const { return reflection.HasField(message, field); }
    int Size(const google::protobuf::FieldDescriptor* field) const { return reflection.FieldSize(message, field); }
    // The field of the set case, or nullptr.
    const google::protobuf::FieldDescriptor* SetCase(const google::protobuf::OneofDescriptor* oneof) const
    {
        return reflection.GetOneofFieldDescriptor(message, oneof);
    }
    const google::protobuf::UnknownFieldSet& UnknownFields() const { return reflection.GetUnknownFields(message); }

private:
    const google::protobuf::Message& message;
    const google::protobuf::Reflection& reflection;
};

#define HM_FIELD_READER_DECLARE(Type)                                                                                  \
    template <>                                                                                                        \
    Type FieldReader::Read<Type>(const google::protobuf::FieldDescriptor* field, int index) const;
HM_FIELD_READER_DECLARE(int32_t)
HM_FIELD_READER_DECLARE(int64_t)
HM_FIELD_READER_DECLARE(uint32_t)
HM_FIELD_READER_DECLARE(uint64_t)
HM_FIELD_READER_DECLARE(float)
HM_FIELD_READER_DECLARE(double)
HM_FIELD_READER_DECLARE(bool)
#undef HM_FIELD_READER_DECLARE

} // namespace Game::Protocol
