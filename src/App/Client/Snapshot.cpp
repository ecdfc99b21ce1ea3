/*
 * Draws the runtime's current frame into a fresh list and dumps it as text.
 */
#include "Snapshot.h"

#include <fstream>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/World/WorldDrawing.h"

namespace Client {

bool WriteSnapshot(const std::string& file)
{
    Engine::DrawList list;
    Engine::WorldDrawing::AppendFrame(list, Engine::Runtime::Current());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << list.Dump();
    // Closing flushes the buffer, so a late write error still reaches the result.
    out.close();
    return static_cast<bool>(out);
}

} // namespace Client
