#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// A small key-value store of whole numbers, floats and texts, kept as a JSON file:
//   {"int": {"key": 1}, "float": {"key": 0.5}, "string": {"key": "text"}}
// Read on first use. A file that cannot be read or does not hold together is logged as an error and the
// store starts empty; the file itself is left alone until the next explicit `Save`, which first keeps a copy
// of it as "<file>.corrupt". Writes are crash-safe (AtomicFile). A key holds one value of one type; reading
// it as another type gives the default.
class PreferenceStore {
public:
    // `locate` gives the file's path when the store is first used (so that the data folder is made only then).
    explicit PreferenceStore(std::function<std::filesystem::path()> locate);

    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store (also when nothing changed). False, with an error logged, when it could not.
    bool Save();
    // Writes only when something changed since the last read or write (the application's quit does this),
    // and never over a file that could not be read: false, with a warning, then.
    bool SaveIfChanged();

    const std::filesystem::path& FilePath();

private:
    using Value = std::variant<int, float, std::string>;

    void EnsureLoaded();
    void Load();
    template <class T>
    T Get(std::string_view key, T defaultValue);
    void Set(std::string_view key, Value value);
    std::string Serialize() const;

    std::function<std::filesystem::path()> locate;
    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool loaded = false;
    bool changed = false;
    // The file on disk could not be read: keep a copy of it before the first write replaces it.
    bool keepUnreadable = false;
};

} // namespace Engine
