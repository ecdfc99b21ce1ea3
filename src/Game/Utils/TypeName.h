#pragma once

#include <string>
#include <string_view>

namespace Game {

namespace Detail {
template <class T>
constexpr std::string_view RawTypeName()
{
    std::string_view f = __PRETTY_FUNCTION__;
    // GCC: "... [with T = Game::Foo; std::string_view = ...]"; clang: "... [T = Game::Foo]"
    auto begin = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", begin);
    return f.substr(begin, end - begin);
}
std::string NormalizeTypeName(std::string_view raw);
} // namespace Detail

// The full name a type is known by in logs and configuration: its qualified name without the root
// namespace "Game", nested namespaces joined by "." ("Game::Battle::CFighter" -> "Battle.CFighter").
template <class T>
std::string TypeName()
{
    return Detail::NormalizeTypeName(Detail::RawTypeName<T>());
}

// The simple name: the last component of the full name ("Battle.CFighter" -> "CFighter").
template <class T>
std::string SimpleTypeName()
{
    std::string full = TypeName<T>();
    auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

} // namespace Game
