/*
 * Builds a sorted index from map key to entry message by walking the map field as the repeated
 * list of entries that reflection exposes. Each key is read through a FieldReader on its entry and
 * widened to one of the four Key alternatives. Only pointers to the entries are stored.
 */
#include "Game/Protocol/MapEntries.h"

namespace Game::Protocol {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

MapEntries::MapEntries(const FieldReader& reader, const FieldDescriptor* mapField)
{
    const FieldDescriptor* keyField = mapField->message_type()->map_key();
    const int count = reader.Size(mapField);
    for (int i = 0; i < count; ++i) {
        const Message& entry = reader.ReadMessage(mapField, i);
        // Assigning rather than inserting lets a later duplicate replace the earlier entry, so
        // Size() counts distinct keys.
        byKey.insert_or_assign(KeyOf(FieldReader(entry), keyField), &entry);
    }
}

const Message* MapEntries::Find(const Key& key) const
{
    auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
}

MapEntries::Key MapEntries::KeyOf(const FieldReader& entry, const FieldDescriptor* keyField)
{
    constexpr int singular = FieldReader::Singular;
    switch (keyField->cpp_type()) {
    case FieldDescriptor::CPPTYPE_BOOL:
        return entry.Read<bool>(keyField, singular);
    case FieldDescriptor::CPPTYPE_INT32:
        return int64_t{entry.Read<int32_t>(keyField, singular)};
    case FieldDescriptor::CPPTYPE_INT64:
        return entry.Read<int64_t>(keyField, singular);
    case FieldDescriptor::CPPTYPE_UINT32:
        // The widening names the alternative: a bare uint32_t converts equally well to int64_t and
        // uint64_t, which is ambiguous.
        return uint64_t{entry.Read<uint32_t>(keyField, singular)};
    case FieldDescriptor::CPPTYPE_UINT64:
        return entry.Read<uint64_t>(keyField, singular);
    case FieldDescriptor::CPPTYPE_STRING: {
        std::string scratch;
        // The string is copied into the Key, so it survives `scratch`.
        return entry.ReadString(keyField, singular, scratch);
    }
    default:
        // Map keys are integral, bool or string; the schema language admits nothing else.
        return std::string();
    }
}

} // namespace Game::Protocol
