#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Resources/Resources.h"

namespace Engine {

// A settings asset: a plain object read from a JSON file "<path>.asset" under the resources folder.
class ScriptableObject {
public:
    virtual ~ScriptableObject() = default;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // Fills the asset from its file. The default reads nothing.
    virtual void Deserialize(const nlohmann::json& json) { (void)json; }

    // "name (Type)", the asset's text form in logs.
    virtual std::string ToString() const { return name + " (ScriptableObject)"; }

    // Every settings asset directly inside a folder, in path order, read as a `T`. A file that is not valid
    // JSON is logged and skipped; one that `Deserialize` refuses (by throwing) likewise.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder);

private:
    std::string name;
};

// Names the asset after its file and deserializes it; false (with the error logged) when that fails.
bool ReadAsset(ScriptableObject& asset, const std::string& path, const nlohmann::json& json);

template <class T>
std::vector<std::shared_ptr<T>> ScriptableObject::LoadAll(std::string_view folder)
{
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : Resources::List(folder)) {
        auto json = Resources::LoadSettings(path);
        if (!json) continue;
        auto asset = std::make_shared<T>();
        if (!ReadAsset(*asset, path, *json)) continue;
        assets.push_back(std::move(asset));
    }
    return assets;
}

} // namespace Engine
