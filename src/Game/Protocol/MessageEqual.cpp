/*
 * Compares two messages by walking their shared descriptor and stopping at the first difference.
 * Messages checks identity and type, All visits plain fields, then oneofs, then unknown fields,
 * and Values compares one pair of values. Sub-messages lead from Values back into Messages, so the
 * recursion follows the nesting of the data. MessageHash.cpp has to agree with these rules:
 * whatever counts as equal here must hash alike there.
 */
#include "Game/Protocol/MessageEqual.h"

#include <bit>
#include <cstdint>
#include <string>

#include <google/protobuf/unknown_field_set.h>

#include "Game/Protocol/FieldReader.h"
#include "Game/Protocol/MapEntries.h"

namespace Game::Protocol {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// Holds a reader for each side of one message pair. The constructor is private so that the walk
// starts in Messages, which ensures both sides share a descriptor; the other methods use one
// FieldDescriptor on both readers and depend on that.
class Comparer {
public:
    static bool Messages(const Message& left, const Message& right);

private:
    Comparer(const Message& left, const Message& right) : left(left), right(right) {}

    bool All(const Descriptor* type) const;
    bool Field(const FieldDescriptor* field) const;
    bool Map(const FieldDescriptor* field) const;
    bool UnknownFields() const;
    static bool Values(const FieldReader& left, int leftIndex, const FieldReader& right, int rightIndex,
                       const FieldDescriptor* field);

    template <class T>
    static bool Same(const FieldReader& left, int leftIndex, const FieldReader& right, int rightIndex,
                     const FieldDescriptor* field)
    {
        return left.Read<T>(field, leftIndex) == right.Read<T>(field, rightIndex);
    }

    FieldReader left;
    FieldReader right;
};

bool Comparer::Messages(const Message& left, const Message& right)
{
    // Gives the same answer as the full walk, since floats compare by bits and even a NaN equals
    // itself.
    if (&left == &right) return true;
    const Descriptor* type = left.GetDescriptor();
    // Descriptors are compared by address, so types of the same name from different descriptor
    // pools count as different.
    if (type != right.GetDescriptor()) return false;
    return Comparer(left, right).All(type);
}

bool Comparer::All(const Descriptor* type) const
{
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* field = type->field(i);
        // Skips only members of declared oneofs. A proto3 `optional` field sits in a synthetic
        // oneof, for which this returns null, so it is compared by Field with its presence.
        if (field->real_containing_oneof() != nullptr) continue;
        if (!Field(field)) return false;
    }
    // A oneof is compared through its set case: one look instead of one per case, and PRequest has many.
    for (int i = 0; i < type->real_oneof_decl_count(); ++i) {
        // Protobuf lists real oneofs before synthetic ones, so an index below
        // real_oneof_decl_count() always names a real one.
        const auto* oneof = type->oneof_decl(i);
        const FieldDescriptor* leftCase = left.SetCase(oneof);
        if (leftCase != right.SetCase(oneof)) return false;
        if (leftCase != nullptr && !Values(left, FieldReader::Singular, right, FieldReader::Singular, leftCase))
            return false;
    }
    return UnknownFields();
}

bool Comparer::Field(const FieldDescriptor* field) const
{
    if (field->is_map()) return Map(field);
    if (field->is_repeated()) {
        const int size = left.Size(field);
        // Besides settling unequal lists early, this keeps the shared index in range on the right
        // side.
        if (size != right.Size(field)) return false;
        for (int i = 0; i < size; ++i)
            if (!Values(left, i, right, i, field)) return false;
        return true;
    }
    // An optional int32 set to 0 differs from an absent one, although both read as 0. Fields
    // without presence skip this and compare by value alone.
    if (field->has_presence()) {
        const bool leftHas = left.Has(field);
        if (leftHas != right.Has(field)) return false;
        if (!leftHas) return true;
    }
    return Values(left, FieldReader::Singular, right, FieldReader::Singular, field);
}

bool Comparer::Map(const FieldDescriptor* field) const
{
    // Avoids building two indexes for the common empty case.
    if (left.Size(field) == 0 && right.Size(field) == 0) return true;
    const MapEntries leftEntries(left, field);
    const MapEntries rightEntries(right, field);
    if (leftEntries.Size() != rightEntries.Size()) return false;
    // An entry's value is compared without its presence: a map holds a value for every key it has.
    const FieldDescriptor* valueField = field->message_type()->map_value();
    // Looking up the left keys is enough: with equal counts of distinct keys, a key found only on
    // the right implies one missing there. For {1, 2} against {1, 3}, the search for 2 fails.
    for (const auto& [key, leftEntry] : leftEntries) {
        const Message* rightEntry = rightEntries.Find(key);
        if (rightEntry == nullptr || !Values(FieldReader(*leftEntry), FieldReader::Singular, FieldReader(*rightEntry),
                                             FieldReader::Singular, valueField))
            return false;
    }
    return true;
}

bool Comparer::UnknownFields() const
{
    const auto& leftUnknown = left.UnknownFields();
    const auto& rightUnknown = right.UnknownFields();
    if (leftUnknown.empty() && rightUnknown.empty()) return true;
    std::string leftBytes;
    std::string rightBytes;
    leftUnknown.SerializeToString(&leftBytes);
    rightUnknown.SerializeToString(&rightBytes);
    // Serialisation keeps the stored order, so the same unknown fields received in a different
    // order compare unequal.
    return leftBytes == rightBytes;
}

bool Comparer::Values(const FieldReader& left, int leftIndex, const FieldReader& right, int rightIndex,
                      const FieldDescriptor* field)
{
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return Same<int32_t>(left, leftIndex, right, rightIndex, field);
    case FieldDescriptor::CPPTYPE_INT64:
        return Same<int64_t>(left, leftIndex, right, rightIndex, field);
    case FieldDescriptor::CPPTYPE_UINT32:
        return Same<uint32_t>(left, leftIndex, right, rightIndex, field);
    case FieldDescriptor::CPPTYPE_UINT64:
        return Same<uint64_t>(left, leftIndex, right, rightIndex, field);
    case FieldDescriptor::CPPTYPE_BOOL:
        return Same<bool>(left, leftIndex, right, rightIndex, field);
    case FieldDescriptor::CPPTYPE_FLOAT:
        return std::bit_cast<uint32_t>(left.Read<float>(field, leftIndex)) ==
               std::bit_cast<uint32_t>(right.Read<float>(field, rightIndex));
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return std::bit_cast<uint64_t>(left.Read<double>(field, leftIndex)) ==
               std::bit_cast<uint64_t>(right.Read<double>(field, rightIndex));
    case FieldDescriptor::CPPTYPE_ENUM:
        return left.ReadEnum(field, leftIndex) == right.ReadEnum(field, rightIndex);
    case FieldDescriptor::CPPTYPE_STRING: {
        // Each side needs its own buffer, because both references are alive during the comparison.
        std::string leftScratch;
        std::string rightScratch;
        return left.ReadString(field, leftIndex, leftScratch) == right.ReadString(field, rightIndex, rightScratch);
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
        return Messages(left.ReadMessage(field, leftIndex), right.ReadMessage(field, rightIndex));
    }
    return false;
}

} // namespace

bool Equals(const Message& left, const Message& right)
{
    return Comparer::Messages(left, right);
}

bool MessageEqual::operator()(const Message& left, const Message& right) const
{
    return Equals(left, right);
}

} // namespace Game::Protocol
