#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Net/HttpClient.h"
#include "Game/Battle/BattleLogic/Debug/DebugFunctions.h"

namespace Game::BattleCommon {

// The dump transfers of the error-report endpoint over the engine's HTTP client: an upload record posted to
// "<endpoint>/submit?app_name=hollowmere", a dump fetched from "<endpoint>/show/hollowmere/dump_id/<id>".
// Only a 2xx answer counts: an upload answered with an error status did not save the dump, and an error
// page is not a dump.
class LoggerServerDumpTransfer final : public IDumpTransfer {
public:
    // What the upload record tells of where the dump comes from.
    struct Sender {
        std::string deviceUniqueIdentifier;
        std::string deviceModel;
        std::string operationSystem;
        std::string appVersion;
        // The platform's name.
        std::string network;
        // The player's id, when the player model is there.
        std::optional<std::string> userId;
    };

    // `endpoint` is the error-report endpoint's base address (scheme and host, no trailing slash needed).
    LoggerServerDumpTransfer(Engine::HttpClient& client, std::string endpoint, Sender sender);

    Engine::Task<bool> SaveDump(std::string id, std::string data) override;
    Engine::Task<std::optional<std::string>> LoadDump(std::string id) override;

    // The record SaveDump posts.
    nlohmann::ordered_json UploadRecord(const std::string& id, const std::string& data) const;
    std::string SubmitUrl() const;
    std::string ShowUrl(const std::string& id) const;

private:
    Engine::HttpClient* client;
    std::string endpoint;
    Sender sender;
};

} // namespace Game::BattleCommon
