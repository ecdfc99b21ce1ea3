#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The remote side of the asset system as it is simulated: there is no bundle host, so downloads are bytes
// counted over frames. Tests and the dev scene drive the failure paths through it.
//  - Offline: no remote bundle can be fetched (also while the platform reports no network).
//  - Failures: the next n operations that name a key (an address, a label, or an address they reach) fail.
//  - Latency: operations that are not answered at once complete no sooner than this many frames later.
//  - Rate: bytes downloaded per frame, for one bundle at a time.
class NetworkSimulator {
public:
    static constexpr std::int64_t defaultBytesPerFrame = 256 * 1024;

    bool IsOfflineSwitch() const { return offline; }
    void SetOffline(bool value) { offline = value; }
    // The next `count` operations naming `key` fail (a count of 0 or less forgets the key).
    void FailNext(std::string key, int count);
    int LatencyFrames() const { return latencyFrames; }
    // At least 1.
    void SetLatencyFrames(int frames) { latencyFrames = frames < 1 ? 1 : frames; }
    std::int64_t BytesPerFrame() const { return bytesPerFrame; }
    // At least 1.
    void SetBytesPerFrame(std::int64_t bytes) { bytesPerFrame = bytes < 1 ? 1 : bytes; }

    // Takes one failure of the first of the keys that has one left; the key, or empty when none fails.
    std::string ConsumeFailure(const std::vector<std::string>& keys);

private:
    bool offline = false;
    int latencyFrames = 1;
    std::int64_t bytesPerFrame = defaultBytesPerFrame;
    std::map<std::string, int, std::less<>> failures;
};

} // namespace Engine
