#pragma once

// Small helpers shared by the schema tests: byte strings written as hex, and deterministic serialization.

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace TestSupport {

// "12 00" -> the two bytes 0x12 0x00. Spaces are ignored, so tables can group bytes as the wire does.
inline std::string Bytes(std::string_view hex)
{
    std::string out;
    int pending = -1;
    for (const char c : hex) {
        if (c == ' ') continue;
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw std::invalid_argument("not a hex digit in byte string");
        const int nibble = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        if (pending < 0) {
            pending = nibble;
        } else {
            out.push_back(static_cast<char>(pending * 16 + nibble));
            pending = -1;
        }
    }
    if (pending >= 0) throw std::invalid_argument("odd number of hex digits in byte string");
    return out;
}

// The inverse of Bytes, for readable failure messages.
inline std::string Hex(const std::string& bytes)
{
    std::string out;
    for (const char c : bytes) {
        char buffer[4];
        std::snprintf(buffer, sizeof buffer, out.empty() ? "%02x" : " %02x", static_cast<unsigned char>(c));
        out += buffer;
    }
    return out;
}

// Map entries are written in key order, so two equal messages always give the same bytes.
inline std::string Serialize(const google::protobuf::Message& message)
{
    std::string out;
    {
        google::protobuf::io::StringOutputStream stream(&out);
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.SetSerializationDeterministic(true);
        if (!message.SerializeToCodedStream(&coded)) throw std::runtime_error("serialization failed");
    }
    return out;
}

} // namespace TestSupport
