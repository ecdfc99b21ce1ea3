// Feeds arbitrary bytes to the parser of the two envelopes that come from outside (answers from the game
// server, requests to the local server). Whatever parses must survive a round trip: written again and read
// back it is equal, hashes alike and is as long as protobuf computed; printing, copying and merging it
// must not fail.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <google/protobuf/stubs/logging.h>

#include "Game/Protocol/MessageCopy.h"
#include "Game/Protocol/MessageEqual.h"
#include "Game/Protocol/MessageHash.h"
#include "Game/Protocol/MessageParse.h"
#include "Game/Protocol/MessageText.h"
#include "game_proto.pb.h"

namespace {

using namespace Game::Protocol;

template <class T>
void RoundTrip(std::string_view bytes)
{
    const auto parsed = Parse<T>(bytes);
    if (!parsed) return;

    std::string written;
    if (!parsed->SerializeToString(&written)) std::abort();
    if (written.size() != parsed->ByteSizeLong()) std::abort();
    const auto reparsed = Parse<T>(written);
    if (!reparsed || !Equals(*parsed, *reparsed) || Hash(*parsed) != Hash(*reparsed)) std::abort();

    (void)ToString(*parsed);

    T copy = Clone(*parsed);
    if (!Equals(copy, *parsed)) std::abort();
    Merge(copy, *parsed);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Invalid UTF-8 in a string field makes protobuf log an error for every such input; parse failure is
    // the expected outcome and the noise would only slow the run down.
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RoundTrip<PResponse>(bytes);
    RoundTrip<PRequest>(bytes);
    return 0;
}
