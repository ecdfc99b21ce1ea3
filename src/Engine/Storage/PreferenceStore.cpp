/*
 * Keeps typed preferences in one map in memory, loads them from a JSON file on first use and
 * writes the whole map back on a save. Readers and setters pass through EnsureLoaded first, so a
 * setter cannot be overwritten by a later load. Two flags steer saving: `changed` marks edits not
 * yet on disk, and `keepUnreadable` marks a file that must be copied before it is replaced.
 * Serialize and Load mirror each other, with one JSON section per type.
 */
#include "Engine/Storage/PreferenceStore.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/StrictJson.h"
#include "Engine/Storage/AtomicFile.h"

namespace Engine {

namespace {
constexpr const char* intSection = "int";
constexpr const char* floatSection = "float";
constexpr const char* stringSection = "string";

std::string LogName(const std::filesystem::path& file)
{
    return "Preferences " + file.string();
}

// A missing section gives null and is skipped by Load, while one of the wrong kind throws and so
// rejects the whole file.
const nlohmann::json* Section(const nlohmann::json& document, const char* name)
{
    auto it = document.find(name);
    if (it == document.end()) return nullptr;
    if (!it->is_object()) throw std::runtime_error(std::string("\"") + name + "\" is not an object");
    return &*it;
}

int ReadInt(const std::string& key, const nlohmann::json& value)
{
    constexpr auto low = std::numeric_limits<int>::min();
    constexpr auto high = std::numeric_limits<int>::max();
    // Unsigned numbers are compared as unsigned, because 18446744073709551615 read as a signed
    // 64-bit value would turn into -1 and pass. 2147483648 is refused, being one above the highest
    // 32-bit int.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                          : value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
    if (!fits) throw std::runtime_error("\"" + key + "\" is out of range");
    return static_cast<int>(value.get<std::int64_t>());
}

// A double beyond the float range has no float to become (converting it is undefined behaviour).
float ReadFloat(const std::string& key, const nlohmann::json& value)
{
    const double number = value.get<double>();
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        throw std::runtime_error("\"" + key + "\" is out of range");
    return static_cast<float>(number);
}

// JSON has no infinities or NaN (they would come back as null): they are kept as the nearest it can say.
float Writable(float value)
{
    if (std::isnan(value)) return 0.0f;
    // The sign is kept: minus infinity is written as the lowest finite float. The value in memory
    // stays infinite until the file is read again.
    if (std::isinf(value)) return std::copysign(std::numeric_limits<float>::max(), value);
    return value;
}

std::filesystem::path CorruptCopyPath(const std::filesystem::path& file)
{
    std::filesystem::path copy = file;
    copy += ".corrupt";
    return copy;
}
} // namespace

PreferenceStore::PreferenceStore(std::function<std::filesystem::path()> locate) : locate(std::move(locate)) {}

const std::filesystem::path& PreferenceStore::FilePath()
{
    // An empty path means that `locate` has not been asked yet; its answer is kept for later
    // calls.
    if (file.empty()) file = locate();
    return file;
}

void PreferenceStore::EnsureLoaded()
{
    if (loaded) return;
    // Set before loading, so a missing or malformed file is not read and logged again on each
    // access.
    loaded = true;
    Load();
}

void PreferenceStore::Load()
{
    const std::filesystem::path& path = FilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // The normal state of a first start; not an error.
        Debug::Log(LogName(path) + " not found; starting with no preferences");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file sets the fail bit of `text`, not of `in`, so it goes on to the parser instead
    // of counting as unreadable.
    if (!in || in.bad()) {
        keepUnreadable = true;
        Debug::LogError(LogName(path) +
                        " cannot be read; starting with no preferences, the file is kept until the next save");
        return;
    }
    try {
        const nlohmann::json document = ParseJsonStrict(text.str());
        if (!document.is_object()) throw std::runtime_error("the document is not an object");
        // Filled apart from `values` and moved in after all sections have passed, so one bad entry
        // cannot leave a half-loaded store.
        std::map<std::string, Value, std::less<>> read;
        if (const auto* ints = Section(document, intSection)) {
            for (const auto& [key, value] : ints->items()) {
                if (!value.is_number_integer()) throw std::runtime_error("\"" + key + "\" is not a whole number");
                read.insert_or_assign(key, ReadInt(key, value));
            }
        }
        if (const auto* floats = Section(document, floatSection)) {
            for (const auto& [key, value] : floats->items()) {
                // Whole numbers are accepted here too: 1 in this section becomes 1.0f.
                if (!value.is_number()) throw std::runtime_error("\"" + key + "\" is not a number");
                read.insert_or_assign(key, ReadFloat(key, value));
            }
        }
        if (const auto* strings = Section(document, stringSection)) {
            for (const auto& [key, value] : strings->items()) {
                if (!value.is_string()) throw std::runtime_error("\"" + key + "\" is not a text");
                // Sections are read in the order int, float, string, and a key found in two of
                // them keeps the later value.
                read.insert_or_assign(key, value.get<std::string>());
            }
        }
        values = std::move(read);
    } catch (const std::exception& e) {
        values.clear();
        keepUnreadable = true;
        Debug::LogError(LogName(path) + " is malformed (" + e.what() +
                        "); starting with no preferences, the file is kept until the next save");
    }
}

template <class T>
T PreferenceStore::Get(std::string_view key, T defaultValue)
{
    EnsureLoaded();
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // The stored type must match exactly, with no conversion: a key set to the int 3 gives
    // GetFloat its default.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

void PreferenceStore::Set(std::string_view key, Value value)
{
    EnsureLoaded();
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        // Replaces the type along with the value, so a key that held an int can become a text.
        it->second = std::move(value);
    }
    // Set even when the new value equals the old one; the two are not compared.
    changed = true;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue)
{
    return Get<int>(key, defaultValue);
}
float PreferenceStore::GetFloat(std::string_view key, float defaultValue)
{
    return Get<float>(key, defaultValue);
}
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue)
{
    return Get<std::string>(key, std::string(defaultValue));
}
void PreferenceStore::SetInt(std::string_view key, int value)
{
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value)
{
    // Made a std::string here because a string_view does not convert to the variant by itself.
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key)
{
    EnsureLoaded();
    return values.find(key) != values.end();
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    EnsureLoaded();
    auto it = values.find(key);
    // Deleting an absent key is not a change, so it does not cause a write at the next
    // SaveIfChanged.
    if (it == values.end()) return;
    values.erase(it);
    changed = true;
}

void PreferenceStore::DeleteAll()
{
    EnsureLoaded();
    if (values.empty()) return;
    values.clear();
    changed = true;
}

std::string PreferenceStore::Serialize() const
{
    // Pairs that begin with a string make this a JSON object rather than an array. The three
    // sections are present even when empty.
    nlohmann::json document = {{intSection, nlohmann::json::object()},
                               {floatSection, nlohmann::json::object()},
                               {stringSection, nlohmann::json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            document[intSection][key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            document[floatSection][key] = Writable(*f);
        } else {
            document[stringSection][key] = std::get<std::string>(value);
        }
    }
    return document.dump(2) + "\n";
}

bool PreferenceStore::Save()
{
    EnsureLoaded();
    const std::filesystem::path& path = FilePath();
    if (keepUnreadable) {
        std::error_code ec;
        // An older copy under the same name is overwritten, so just the latest unreadable file is
        // kept.
        std::filesystem::copy_file(path, CorruptCopyPath(path), std::filesystem::copy_options::overwrite_existing, ec);
        // If the file has vanished since loading, there is nothing to preserve and the save goes
        // ahead. If it is still there, saving stops, since the write would destroy its only copy.
        if (ec && std::filesystem::exists(path)) {
            Debug::LogError(LogName(path) + ": cannot keep a copy of the unreadable file (" + ec.message() +
                            "); not saved");
            return false;
        }
        // Cleared once the copy exists, so a retry after a failed write does not copy again.
        keepUnreadable = false;
    }
    std::string error;
    if (!AtomicFile::Write(path, Serialize(), error)) {
        Debug::LogError(LogName(path) + " not saved: " + error);
        return false;
    }
    // Reached only after a successful write; a failed one leaves the mark set, and SaveIfChanged
    // will try again.
    changed = false;
    return true;
}

bool PreferenceStore::SaveIfChanged()
{
    // Comes before Save, so a store that was never used is neither loaded nor written.
    if (!changed) return true;
    if (keepUnreadable) {
        Debug::LogWarning(
            LogName(FilePath()) +
            ": changes are not saved automatically over the unreadable file; an explicit save replaces it");
        return false;
    }
    return Save();
}

} // namespace Engine
