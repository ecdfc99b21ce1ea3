/*
 * Converts any protobuf message to JSON and back through reflection, without code for single
 * message types. `ToJson` walks the fields and calls `Value` for each item, which calls `ToJson`
 * again for nested messages; `ReadFromJson` and `SetValue` mirror this pair on the way in. Both
 * directions take member names from `Protocol::PropertyName`, so they agree on the spelling.
 * Reading ignores unknown names but throws SaveFormatError on a wrong type or range, with the
 * member's path in the message.
 */
#include "Game/LocalServer/Saves/SaveJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/reflection.h>

#include "Game/Protocol/MessageNames.h"
#include "Game/Utils/NumberText.h"

namespace Game::SaveJson {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Protobuf models a proto3 `optional` field as a synthetic oneof with one member. The "real" query
// leaves those out, so they go to the presence branch of `ToJson` and are written as null when
// unset.
bool InRealOneof(const FieldDescriptor& field)
{
    return field.real_containing_oneof() != nullptr;
}

// An index from 0 up reads that item of a repeated field, and -1 reads a singular one. The two
// need different reflection calls, and protobuf treats the wrong kind as a fatal usage error.
nlohmann::ordered_json Value(const Message& message, const FieldDescriptor& field, int index)
{
    const Reflection& r = *message.GetReflection();
    const bool repeated = index >= 0;
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return repeated ? r.GetRepeatedInt32(message, &field, index) : r.GetInt32(message, &field);
    case FieldDescriptor::CPPTYPE_INT64:
        return repeated ? r.GetRepeatedInt64(message, &field, index) : r.GetInt64(message, &field);
    case FieldDescriptor::CPPTYPE_UINT32:
        return repeated ? r.GetRepeatedUInt32(message, &field, index) : r.GetUInt32(message, &field);
    case FieldDescriptor::CPPTYPE_UINT64:
        return repeated ? r.GetRepeatedUInt64(message, &field, index) : r.GetUInt64(message, &field);
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return repeated ? r.GetRepeatedDouble(message, &field, index) : r.GetDouble(message, &field);
    case FieldDescriptor::CPPTYPE_FLOAT:
        // Stored directly, 0.1f would be widened to a double and dumped as 0.10000000149011612.
        // Floats go through `ForJson` instead, while doubles are stored as they are.
        return NumberText::ForJson(repeated ? r.GetRepeatedFloat(message, &field, index) : r.GetFloat(message, &field));
    case FieldDescriptor::CPPTYPE_BOOL:
        return repeated ? r.GetRepeatedBool(message, &field, index) : r.GetBool(message, &field);
    case FieldDescriptor::CPPTYPE_ENUM:
        // Enums are written as their numbers and read back as 32-bit integers, so renaming an
        // enumerator does not affect existing saves, but renumbering one does.
        return repeated ? r.GetRepeatedEnumValue(message, &field, index) : r.GetEnumValue(message, &field);
    case FieldDescriptor::CPPTYPE_STRING:
        return repeated ? r.GetRepeatedString(message, &field, index) : r.GetString(message, &field);
    case FieldDescriptor::CPPTYPE_MESSAGE:
        return ToJson(repeated ? r.GetRepeatedMessage(message, &field, index) : r.GetMessage(message, &field));
    }
    return nullptr;
}

// JSON object keys are always text, so a key 7 becomes "7" and true becomes "true". A string key
// is taken directly, because dump would put quotes around it. `SetMapKey` is the reverse.
std::string MapKeyText(const Message& entry, const FieldDescriptor& keyField)
{
    const nlohmann::ordered_json key = Value(entry, keyField, -1);
    return key.is_string() ? key.get<std::string>() : key.dump();
}

[[noreturn]] void Fail(const std::string& path, const std::string& what)
{
    throw SaveFormatError(fmt::format("save member '{0}': {1}", path, what));
}

// Reads an integer without silent narrowing. A number written with a fraction, even 1.0, is stored
// as floating point and is refused. `Fail` does not return, which is why the function can end
// without a value.
template <class T>
T Integer(const nlohmann::ordered_json& json, const std::string& path)
{
    if (json.is_number_integer()) {
        if constexpr (std::is_signed_v<T>) {
            // The parser stores numbers from 0 up as unsigned, so they are compared as unsigned
            // first. Read as a signed 64-bit value, 18446744073709551615 would turn into -1 and
            // pass the range test. For a 32-bit T, 3000000000 exceeds 2147483647 and fails here.
            if (json.is_number_unsigned()) {
                const auto v = json.get<std::uint64_t>();
                if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) Fail(path, "number out of range");
                return static_cast<T>(v);
            }
            const auto v = json.get<std::int64_t>();
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                Fail(path, "number out of range");
            return static_cast<T>(v);
        } else {
            // For an unsigned target, parsed negatives are the ones held as signed, so the storage
            // type alone tells them apart.
            if (!json.is_number_unsigned()) Fail(path, "negative number for an unsigned member");
            const auto v = json.get<std::uint64_t>();
            if (v > std::numeric_limits<T>::max()) Fail(path, "number out of range");
            return static_cast<T>(v);
        }
    }
    Fail(path, "an integer is expected");
}

// Integers are accepted too, so a member written as 3 reads as 3.0.
double Floating(const nlohmann::ordered_json& json, const std::string& path)
{
    if (!json.is_number()) Fail(path, "a number is expected");
    return json.get<double>();
}

void ReadFromJson(const nlohmann::ordered_json& json, Message& message, const std::string& path);

// Reads one value of the field into the message (appended for a repeated field).
void SetValue(Message& message, const FieldDescriptor& field, const nlohmann::ordered_json& json,
              const std::string& path)
{
    const Reflection& r = *message.GetReflection();
    const bool repeated = field.is_repeated();
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: {
        const auto v = Integer<std::int32_t>(json, path);
        repeated ? r.AddInt32(&message, &field, v) : r.SetInt32(&message, &field, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_INT64: {
        const auto v = Integer<std::int64_t>(json, path);
        repeated ? r.AddInt64(&message, &field, v) : r.SetInt64(&message, &field, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_UINT32: {
        const auto v = Integer<std::uint32_t>(json, path);
        repeated ? r.AddUInt32(&message, &field, v) : r.SetUInt32(&message, &field, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_UINT64: {
        const auto v = Integer<std::uint64_t>(json, path);
        repeated ? r.AddUInt64(&message, &field, v) : r.SetUInt64(&message, &field, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_DOUBLE: {
        const double v = Floating(json, path);
        repeated ? r.AddDouble(&message, &field, v) : r.SetDouble(&message, &field, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_FLOAT: {
        const double d = Floating(json, path);
        // Converting a finite double beyond the float range is undefined behaviour in C++, so 1e39
        // is refused before the cast; the largest float is about 3.4e38.
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
            Fail(path, "number out of range");
        const auto v = static_cast<float>(d);
        repeated ? r.AddFloat(&message, &field, v) : r.SetFloat(&message, &field, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_BOOL: {
        if (!json.is_boolean()) Fail(path, "true or false is expected");
        const bool v = json.get<bool>();
        repeated ? r.AddBool(&message, &field, v) : r.SetBool(&message, &field, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_ENUM: {
        const auto v = Integer<std::int32_t>(json, path);
        repeated ? r.AddEnumValue(&message, &field, v) : r.SetEnumValue(&message, &field, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
        if (!json.is_string()) Fail(path, "a text is expected");
        auto v = json.get<std::string>();
        repeated ? r.AddString(&message, &field, std::move(v)) : r.SetString(&message, &field, std::move(v));
        break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: {
        if (!json.is_object()) Fail(path, "an object is expected");
        // Getting the mutable child marks the record as present even when the JSON object is
        // empty. So `{}` gives a present record with default values, while null, skipped in
        // `ReadFromJson`, leaves it absent.
        Message* child = repeated ? r.AddMessage(&message, &field) : r.MutableMessage(&message, &field);
        ReadFromJson(json, *child, path);
        break;
    }
    }
}

// Turns the text of a JSON key back into the key field's type. Strings are taken as they are, and
// booleans must match exactly. Other keys are parsed as JSON and go through the checks of
// `SetValue`: "7" gives 7, "abc" fails in the parser, and "1.5" parses but is refused as no
// integer.
void SetMapKey(Message& entry, const FieldDescriptor& keyField, const std::string& key, const std::string& path)
{
    if (keyField.cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
        entry.GetReflection()->SetString(&entry, &keyField, key);
        return;
    }
    if (keyField.cpp_type() == FieldDescriptor::CPPTYPE_BOOL) {
        if (key != "true" && key != "false") Fail(path, "a map key true or false is expected");
        entry.GetReflection()->SetBool(&entry, &keyField, key == "true");
        return;
    }
    nlohmann::ordered_json number;
    try {
        number = nlohmann::ordered_json::parse(key);
    } catch (const nlohmann::ordered_json::exception&) {
        Fail(path, "a map key that is a number is expected");
    }
    SetValue(entry, keyField, number, path);
}

// Adds to the message without clearing it: members missing from the JSON keep their values, and
// lists grow. It therefore expects an empty message, which `FromJson` provides by its Clear and
// nested calls by a new child.
void ReadFromJson(const nlohmann::ordered_json& json, Message& message, const std::string& path)
{
    if (!json.is_object()) Fail(path, "an object is expected");
    const auto* descriptor = message.GetDescriptor();
    std::map<std::string, const FieldDescriptor*> byName;
    for (int i = 0; i < descriptor->field_count(); ++i)
        byName.emplace(Protocol::PropertyName(descriptor->field(i)->name()), descriptor->field(i));
    for (const auto& [name, value] : json.items()) {
        const auto found = byName.find(name);
        // Unknown members are skipped, so a save with additional members still loads; their
        // content does not reach the message.
        if (found == byName.end()) continue;
        const FieldDescriptor& field = *found->second;
        const std::string memberPath = path.empty() ? name : path + "." + name;
        if (value.is_null()) {
            // `ToJson` writes an empty list or map as `[]` or `{}`, so a null here is damage, not
            // absence. Maps count as repeated fields in protobuf and are refused by the same test.
            if (field.is_repeated()) Fail(memberPath, "a list is expected");
            continue; // an absent record or value
        }
        // Maps must be tested before repeated fields, because protobuf holds a map as repeated key
        // and value entries and is_repeated is true for both. The same order applies in `ToJson`.
        if (field.is_map()) {
            if (!value.is_object()) Fail(memberPath, "an object is expected");
            const FieldDescriptor& keyField = *field.message_type()->map_key();
            const FieldDescriptor& valueField = *field.message_type()->map_value();
            for (const auto& [key, item] : value.items()) {
                Message* entry = message.GetReflection()->AddMessage(&message, &field);
                SetMapKey(*entry, keyField, key, memberPath);
                // A null item is not skipped as a null member is: `SetValue` refuses it for each
                // type, here and in the list below. The path gains the key, as in "Outer.7", while
                // list items give "Outer[2]".
                SetValue(*entry, valueField, item, memberPath + "." + key);
            }
        } else if (field.is_repeated()) {
            if (!value.is_array()) Fail(memberPath, "a list is expected");
            for (std::size_t i = 0; i < value.size(); ++i)
                SetValue(message, field, value[i], fmt::format("{}[{}]", memberPath, i));
        } else {
            SetValue(message, field, value, memberPath);
        }
    }
}

} // namespace

// Members follow the declaration order of the fields, which ordered_json keeps. Unset values are
// treated by kind: empty lists and maps are written empty, unset oneof members are left out,
// absent records and optionals become null, and plain values are written even when they are 0 or
// empty.
nlohmann::ordered_json ToJson(const Message& message)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    const auto* descriptor = message.GetDescriptor();
    const Reflection& r = *message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor& field = *descriptor->field(i);
        const std::string name = Protocol::PropertyName(field.name());
        if (field.is_map()) {
            nlohmann::ordered_json map = nlohmann::ordered_json::object();
            const FieldDescriptor& keyField = *field.message_type()->map_key();
            const FieldDescriptor& valueField = *field.message_type()->map_value();
            for (int k = 0; k < r.FieldSize(message, &field); ++k) {
                const Message& entry = r.GetRepeatedMessage(message, &field, k);
                map[MapKeyText(entry, keyField)] = Value(entry, valueField, -1);
            }
            json[name] = std::move(map);
        } else if (field.is_repeated()) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (int k = 0; k < r.FieldSize(message, &field); ++k) list.push_back(Value(message, field, k));
            json[name] = std::move(list);
        } else if (InRealOneof(field)) {
            // Writing defaults for the unset members would break reading: setting one member of a
            // oneof clears the others, so the last one read would win over the one that was really
            // set.
            if (r.HasField(message, &field)) json[name] = Value(message, field, -1);
        } else if (field.has_presence() && !r.HasField(message, &field)) {
            json[name] = nullptr;
        } else {
            json[name] = Value(message, field, -1);
        }
    }
    return json;
}

void FromJson(const nlohmann::ordered_json& json, Message& message)
{
    // Makes the result depend on the JSON alone. There is no rollback: when reading throws, the
    // message is left partly filled and should be dropped. The empty path marks the root, so error
    // paths start at the first member without a leading dot.
    message.Clear();
    ReadFromJson(json, message, "");
}

} // namespace Game::SaveJson
