#pragma once

#include <string>
#include <vector>

#include "Game/Net/Server/GameServer.h"

namespace TestSupport {

// The blocking overlay's keys as they go on and off: "on <key>", "off <key>", "force".
class RecordingBlocker final : public Game::IGlobalBlockingUI {
public:
    void Activate(Game::BlockingKeyObject key) override { events.push_back("on " + key.ToString()); }
    void Deactivate(const Game::BlockingKeyObject& key) override { events.push_back("off " + key.ToString()); }
    void ForceDeactivate() override { events.push_back("force"); }
    std::vector<std::string> events;
};

} // namespace TestSupport
