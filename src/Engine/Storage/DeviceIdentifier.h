#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

// The device's unique identifier: 32 lower-case hexadecimal digits, drawn at random on first use and kept
// in the data folder ("device_id"), so it is stable across starts without exposing a hardware or machine
// identifier. It is never written to the log.
class DeviceIdentifier {
public:
    explicit DeviceIdentifier(std::function<std::filesystem::path()> locate);

    const std::string& Value();

    static bool IsWellFormed(const std::string& text);

private:
    std::function<std::filesystem::path()> locate;
    std::string value;
};

} // namespace Engine
