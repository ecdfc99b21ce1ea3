/*
 * Keeps a countdown of simulated failures per key, set by FailNext and used up one at a time by
 * ConsumeFailure.
 */
#include "Engine/Addressables/NetworkSimulator.h"

namespace Engine {

void NetworkSimulator::FailNext(std::string key, int count)
{
    if (count <= 0) {
        failures.erase(key);
        return;
    }
    failures.insert_or_assign(std::move(key), count);
}

std::string NetworkSimulator::ConsumeFailure(const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) {
        auto it = failures.find(key);
        if (it == failures.end()) continue;
        // A count of 1 drops to 0 and is erased, so stored counts stay positive.
        if (--it->second <= 0) failures.erase(it);
        return key;
    }
    return {};
}

} // namespace Engine
