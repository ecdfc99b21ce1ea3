// Feeds arbitrary bytes to the readers of the animation timing files (a character, the projectiles, the
// effects). What a reader takes must survive a round trip: written and read back it is written the same.
// Anything else must be refused with the readers' own error.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Game/Battle/FastBattleSimulation/AnimationsInfo.h"
#include "Game/Utils/Exceptions.h"

namespace {

using Game::FastSimulation::AnimationsInfo;

template <class Read>
void RoundTrip(std::string_view text, Read read)
{
    try {
        const auto first = read(text);
        const auto written = AnimationsInfo::Write(first).dump();
        const auto second = read(written);
        if (AnimationsInfo::Write(second).dump() != written) std::abort();
    } catch (const Game::ArgumentException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip(text, [](std::string_view t) { return AnimationsInfo::ReadCharacter(t); });
    RoundTrip(text, [](std::string_view t) { return AnimationsInfo::ReadProjectiles(t); });
    RoundTrip(text, [](std::string_view t) { return AnimationsInfo::ReadEffects(t); });
    return 0;
}
