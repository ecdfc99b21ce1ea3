#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include <google/protobuf/message.h>

#include "Game/Protocol/FieldReader.h"

namespace Game::Protocol {

// The entries of a map field ordered by key, for comparing and hashing maps as sets of entries: the order
// in which reflection lists them depends on how the map was filled and is no part of its value.
// A key listed twice (only possible through reflection edits not yet synced into the map) keeps its last
// entry, as the map itself does. The view borrows the entries of the message, which must outlive it.
class MapEntries {
public:
    using Key = std::variant<bool, int64_t, uint64_t, std::string>;

    MapEntries(const FieldReader& reader, const google::protobuf::FieldDescriptor* mapField);

    std::size_t Size() const { return byKey.size(); }
    // The entry message with this key, or nullptr.
    const google::protobuf::Message* Find(const Key& key) const;

    auto begin() const { return byKey.begin(); }
    auto end() const { return byKey.end(); }

private:
    static Key KeyOf(const FieldReader& entry, const google::protobuf::FieldDescriptor* keyField);

    std::map<Key, const google::protobuf::Message*> byKey;
};

} // namespace Game::Protocol
