/*
 * Supplies one identifier per device by reading it from a file or drawing and storing a new one.
 * Value does this on its first call and answers later ones from memory. The file's location is
 * asked for only then.
 */
#include "Engine/Storage/DeviceIdentifier.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <system_error>

#include "Engine/Debug/Debug.h"
#include "Engine/Storage/AtomicFile.h"

namespace Engine {

namespace {
constexpr std::size_t length = 32;

std::string Draw()
{
    std::random_device source;
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length);
    while (text.size() < length) {
        std::uint32_t bits = source();
        // Digits come from the low end, so bits ending in 0x2F give "f" and then "2"; a 32-bit
        // draw fills eight places.
        for (int i = 0; i < 8 && text.size() < length; ++i, bits >>= 4) text.push_back(digits[bits & 0xF]);
    }
    return text;
}
} // namespace

DeviceIdentifier::DeviceIdentifier(std::function<std::filesystem::path()> locate) : locate(std::move(locate)) {}

bool DeviceIdentifier::IsWellFormed(const std::string& text)
{
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

const std::string& DeviceIdentifier::Value()
{
    if (!value.empty()) return value;
    const std::filesystem::path file = locate();
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::string stored;
        std::getline(in, stored);
        // getline has removed the newline written below, so exactly 32 characters must remain.
        if (IsWellFormed(stored)) {
            value = stored;
            return value;
        }
        Debug::LogWarning("The stored device identifier in " + file.string() + " is malformed; a new one is made");
    }
    value = Draw();
    std::string error;
    // A failed write keeps the value in memory, so later calls in this run still agree.
    if (!AtomicFile::Write(file, value + "\n", error))
        Debug::LogError("The device identifier is not stored, it will change at the next start: " + error);
    return value;
}

} // namespace Engine
