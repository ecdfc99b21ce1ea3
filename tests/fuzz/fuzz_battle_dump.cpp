// Feeds arbitrary bytes to the reader of battle dumps, which stored and downloaded dumps pass through. A text
// the reader takes must be whole: written again and read back it gives the same text and records equal to
// the first reading's. Anything else must be refused with the reader's own error (after its "Bad Dump" line).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Engine/Debug/Debug.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Utils/Exceptions.h"

namespace {

// The reader logs every refused text; the noise would only slow the run down.
class Silent final : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType, std::string_view) override {}
    void LogException(const std::exception_ptr&) override {}
};

std::shared_ptr<Game::BattleLogic::Debug::BattleDump> Read(std::string_view text)
{
    try {
        return Game::BattleLogic::Debug::BattleDump::Deserialize(text, nullptr, nullptr);
    } catch (const Game::ArgumentException&) {
        return nullptr;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static Silent silent;
    Engine::Debug::SetHandler(&silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto dump = Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!dump) return 0;
    const std::string written = dump->Serialize();
    const auto again = Read(written);
    if (!again || again->Serialize() != written) std::abort();
    if (again->Logs->size() != dump->Logs->size()) std::abort();
    for (std::size_t i = 0; i < dump->Logs->size(); ++i)
        if (!(*again->Logs)[i]->Equals(*(*dump->Logs)[i])) std::abort();
    return 0;
}
