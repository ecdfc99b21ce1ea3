#include "Game/Protocol/MessageParse.h"

#include <limits>

namespace Game::Protocol {

bool ParseInto(google::protobuf::Message& target, std::string_view bytes)
{
    // ParseFromArray takes an int size; a longer input must not wrap round to a short one.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        target.Clear();
        return false;
    }
    return target.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace Game::Protocol
