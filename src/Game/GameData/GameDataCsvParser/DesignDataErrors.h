#pragma once

#include <string>
#include <utility>

#include "Game/GameData/GameDataCsvParser/CSVParser.h"

namespace Game {

// Raises the error being handled again, as the same type, with `suffix` appended to its message, so that a
// failure deep in a cell reader still names the table, line and column (or the dictionary row) it came from.
// Errors of types the design data does not raise go on unchanged. Only call it inside a handler.
[[noreturn]] void RethrowWithSuffix(const std::string& suffix);

// Runs `f`; whatever it raises is raised again with the suffix. Keep it around code that does not add a place
// of its own (the text readers of ProtoEntitiesExtensions, the item parser, the level tables), or the place
// would be written twice.
template <class F>
decltype(auto) WithSuffix(const std::string& suffix, F&& f)
{
    try {
        return std::forward<F>(f)();
    } catch (...) {
        RethrowWithSuffix(suffix);
    }
}

template <class F>
decltype(auto) WithPlace(const CsvPlace& place, F&& f)
{
    try {
        return std::forward<F>(f)();
    } catch (...) {
        RethrowWithSuffix(place.Suffix());
    }
}

} // namespace Game
