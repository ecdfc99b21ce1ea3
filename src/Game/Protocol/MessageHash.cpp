/*
 * Hashes a message by feeding its type name, set fields, oneof cases and unknown fields into one
 * running 64-bit state. HashOf walks the descriptor, AddField and AddMap decide what a field
 * contributes, and AddValue feeds single values, calling HashOf again for sub-messages. The state
 * depends on order, so the walk follows descriptor order and sorted map keys. Any change to what
 * Equals ignores or distinguishes has to be checked against this walk.
 */
#include "Game/Protocol/MessageHash.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include <google/protobuf/unknown_field_set.h>

#include "Game/Protocol/FieldReader.h"
#include "Game/Protocol/MapEntries.h"

namespace Game::Protocol {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// Accumulates values into one 64-bit state. Each value goes through a full avalanche before it is
// folded in, so that small numbers in different fields do not cancel out.
class HashState {
public:
    // The added constant matters because Mix(0) is 0: without it, adding 0 to a fresh state would
    // leave no trace.
    void Add(uint64_t value) { state = Mix(state ^ Mix(value + 0x9e3779b97f4a7c15ULL)); }

    void AddBytes(std::string_view bytes)
    {
        // FNV-1a: stable across runs and platforms, unlike std::hash.
        uint64_t h = 0xcbf29ce484222325ULL;
        // Reading as unsigned char keeps bytes above 127 from being sign-extended where char is
        // signed, which would make the result differ by platform.
        for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ULL;
        Add(h);
        Add(bytes.size());
    }

    uint64_t Value() const { return state; }

private:
    // Each step is reversible (a xor with its own shift, a multiplication by an odd number), so
    // distinct inputs never collide here.
    static uint64_t Mix(uint64_t x)
    {
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ULL;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebULL;
        x ^= x >> 31;
        return x;
    }

    uint64_t state = 0;
};

uint64_t HashOf(const Message& message);

void AddValue(HashState& hash, const FieldReader& reader, const FieldDescriptor* field, int index)
{
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        // The cast sign-extends, so -1 becomes 2^64 - 1. Equal values of a field still give equal
        // input, which is all that is needed.
        hash.Add(static_cast<uint64_t>(reader.Read<int32_t>(field, index)));
        return;
    case FieldDescriptor::CPPTYPE_INT64:
        hash.Add(static_cast<uint64_t>(reader.Read<int64_t>(field, index)));
        return;
    case FieldDescriptor::CPPTYPE_UINT32:
        hash.Add(reader.Read<uint32_t>(field, index));
        return;
    case FieldDescriptor::CPPTYPE_UINT64:
        hash.Add(reader.Read<uint64_t>(field, index));
        return;
    case FieldDescriptor::CPPTYPE_FLOAT:
        hash.Add(std::bit_cast<uint32_t>(reader.Read<float>(field, index)));
        return;
    case FieldDescriptor::CPPTYPE_DOUBLE:
        hash.Add(std::bit_cast<uint64_t>(reader.Read<double>(field, index)));
        return;
    case FieldDescriptor::CPPTYPE_BOOL:
        hash.Add(reader.Read<bool>(field, index) ? 1 : 0);
        return;
    case FieldDescriptor::CPPTYPE_ENUM:
        hash.Add(static_cast<uint64_t>(reader.ReadEnum(field, index)));
        return;
    case FieldDescriptor::CPPTYPE_STRING: {
        std::string scratch;
        hash.AddBytes(reader.ReadString(field, index, scratch));
        return;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
        hash.Add(HashOf(reader.ReadMessage(field, index)));
        return;
    }
}

void AddMap(HashState& hash, const FieldReader& reader, const FieldDescriptor* field)
{
    // An empty map or list adds nothing, not even its number, so a message with no fields set
    // hashes just its type name.
    if (reader.Size(field) == 0) return;
    const MapEntries entries(reader, field);
    hash.Add(static_cast<uint64_t>(field->number()));
    hash.Add(entries.Size());
    // Key order, not the order reflection lists the entries in: equal maps filled differently hash alike.
    const FieldDescriptor* keyField = field->message_type()->map_key();
    const FieldDescriptor* valueField = field->message_type()->map_value();
    for (const auto& entry : entries) {
        const FieldReader entryReader(*entry.second);
        AddValue(hash, entryReader, keyField, FieldReader::Singular);
        AddValue(hash, entryReader, valueField, FieldReader::Singular);
    }
}

void AddField(HashState& hash, const FieldReader& reader, const FieldDescriptor* field)
{
    if (field->is_map()) {
        AddMap(hash, reader, field);
        return;
    }
    if (field->is_repeated()) {
        const int size = reader.Size(field);
        if (size == 0) return;
        // The number ties values to their field: 5 in field 1 feeds 1, 5 and in field 2 feeds 2,
        // 5. The count then marks where the list ends.
        hash.Add(static_cast<uint64_t>(field->number()));
        hash.Add(static_cast<uint64_t>(size));
        for (int i = 0; i < size; ++i) AddValue(hash, reader, field, i);
        return;
    }
    // Without presence, HasField tells whether the value's bits are non-zero: still a function of the value.
    if (!reader.Has(field)) return;
    hash.Add(static_cast<uint64_t>(field->number()));
    AddValue(hash, reader, field, FieldReader::Singular);
}

uint64_t HashOf(const Message& message)
{
    HashState hash;
    const Descriptor* type = message.GetDescriptor();
    const FieldReader reader(message);
    hash.AddBytes(type->full_name());
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* field = type->field(i);
        if (field->real_containing_oneof() == nullptr) AddField(hash, reader, field);
    }
    // A set case has presence, so it passes the Has check in AddField and contributes its number
    // and value, even when that value is 0.
    for (int i = 0; i < type->real_oneof_decl_count(); ++i)
        if (const FieldDescriptor* setCase = reader.SetCase(type->oneof_decl(i))) AddField(hash, reader, setCase);

    const auto& unknown = reader.UnknownFields();
    if (!unknown.empty()) {
        std::string bytes;
        unknown.SerializeToString(&bytes);
        hash.AddBytes(bytes);
    }
    return hash.Value();
}

} // namespace

std::size_t Hash(const Message& message)
{
    // Where size_t has 32 bits, this keeps the low half of the hash.
    return static_cast<std::size_t>(HashOf(message));
}

std::size_t MessageHash::operator()(const Message& message) const
{
    return Hash(message);
}

} // namespace Game::Protocol
