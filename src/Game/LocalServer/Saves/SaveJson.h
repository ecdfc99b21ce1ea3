#pragma once

#include <nlohmann/json.hpp>

#include <google/protobuf/message.h>

namespace Game::SaveJson {

// A record of the save file, written member by member: one member per field under its property name
// (`Protocol::PropertyName`), nested records as objects and an absent one as null, repeated fields as arrays,
// map fields as objects keyed by the map key's text, enumeration values as numbers, 64-bit integers as
// numbers, floating-point values in their shortest round-trip form. Of a oneof only the set case is written.
nlohmann::ordered_json ToJson(const google::protobuf::Message& message);

// Fills `message` (cleared first) from such an object. Members the record does not have are skipped (a save
// of a later version); a member of the wrong kind, a number outside its field's range, or a map key that is no
// number of its key type is a SaveFormatError naming the member's path.
void FromJson(const nlohmann::ordered_json& json, google::protobuf::Message& message);

class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Game::SaveJson
