#pragma once

#include <string>

namespace Client {

// The frame as the last one left it (the list a window draws), as the draw list's text; false when the file cannot
// be written.
bool WriteSnapshot(const std::string& file);

} // namespace Client
