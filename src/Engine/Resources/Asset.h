#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// Content that fails to read as the asset it claims to be; the message names the file and the place.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A typed asset: a JSON file "<path>.json" under the resources folder whose top level names its kind
// ({"kind": "atlas", ...}), read once per runtime and shared by everything that loads it (see AssetCache).
// Each kind is a class with `static constexpr std::string_view kind`.
class Asset {
public:
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    virtual std::string_view Kind() const = 0;
    // The resource path it was loaded from (empty for an asset made in code).
    const std::string& Path() const { return path; }
    // Unique among the objects and assets of the runtime that loaded it.
    int InstanceId() const { return instanceId; }

protected:
    Asset() = default;

private:
    friend class AssetCache;

    std::string path;
    int instanceId = 0;
};

} // namespace Engine
