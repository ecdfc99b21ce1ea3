#pragma once

#include <string>
#include <vector>

#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"

namespace TestSupport {

// Every cross-reference of a parsed design-data set that the game will follow: each problem is one line naming
// the table (its file under the resources) and the row, and what it names that is not there. Nothing found:
// no line.
std::vector<std::string> CheckContent(const Game::GameDataCsvParser::Result& parsed);

} // namespace TestSupport
