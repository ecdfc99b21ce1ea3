#pragma once

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

class IRequest;
class Response;

// The request log: every request and every answer of the running game, appended to one text file per day and
// product in "ProtoLogs" of the data folder, flushed after each entry. Only with `GameConfig.IsWriteProtoLogs`;
// off, it touches nothing. Secrets appear masked, as in every text form of a message. A log that cannot be
// written reports one error and stays off until the soft restart: the requests go on without it.
class ProtoLogger final : public ObjectSingleton<ProtoLogger> {
public:
    static constexpr const char* DataFolderName = "ProtoLogs";

    ProtoLogger();
    ~ProtoLogger() override;

    static std::filesystem::path AppFolderPath();
    static std::filesystem::path DataFolderPath();
    // "ProtoLog_" + product + "_" + the local date + ".txt"
    static std::string FileName();

    void LogRequest(const IRequest& request);
    void LogResponse(const Response* response, const std::exception_ptr& exception, const IRequest& request);

    // The file being written, or empty.
    const std::filesystem::path& FullPath() const { return fullPath; }
    bool IsWriting() const { return streamWriter != nullptr; }

private:
    bool IsEnabled() const;
    void OpenNew();
    void TryCreateDirectory();
    void CloseCurrent();
    void Write(const std::string& entry);
    void Fail(const std::string& what);

    std::unique_ptr<std::ofstream> streamWriter;
    std::filesystem::path fullPath;
    bool failed = false;
};

} // namespace Game
