#include "Engine/Net/Idn.h"

#include <algorithm>

#include <idn2.h>

namespace Engine {

std::optional<std::string> IdnToAscii(std::string_view domain)
{
    if (std::all_of(domain.begin(), domain.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(domain);
    // The library reads a terminated string: a name with a zero byte inside is no domain.
    if (domain.find('\0') != std::string_view::npos) return std::nullopt;
    const std::string input(domain);
    char* output = nullptr;
    const int result = idn2_to_ascii_8z(input.c_str(), &output, IDN2_NONTRANSITIONAL | IDN2_NFC_INPUT);
    if (result != IDN2_OK) {
        idn2_free(output);
        return std::nullopt;
    }
    std::string ascii(output);
    idn2_free(output);
    return ascii;
}

} // namespace Engine
