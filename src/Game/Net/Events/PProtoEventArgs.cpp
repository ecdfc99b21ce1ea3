#include "Game/Net/Events/PProtoEventArgs.h"

#include <fmt/format.h>

#include "Game/Net/Requests/ProtoTexts.h"

namespace Game {

std::string PProtoEventArgs::ToString() const
{
    return "[PProtoEventArgs:" + fmt::format("\n{0}={1},", "PProtoEvent", ProtoTexts::ToMaskedString(PProtoEvent)) +
           fmt::format("\n{0}={1}", "ProtoEventLocalData",
                       ProtoEventLocalData ? ProtoEventLocalData->ToString() : std::string()) +
           "\n]";
}

} // namespace Game
