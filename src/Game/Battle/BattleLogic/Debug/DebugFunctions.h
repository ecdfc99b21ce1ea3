#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"

namespace Game::BattleCommon {

// The two transfers of battle dumps to and from the error-report endpoint, which keeps uploaded dumps under
// their id and gives them back by id.
class IDumpTransfer {
public:
    virtual ~IDumpTransfer() = default;
    // True when the endpoint took the dump (a 2xx answer).
    virtual Engine::Task<bool> SaveDump(std::string id, std::string data) = 0;
    // The dump's text, or none when the endpoint did not give one (no answer, an error status).
    virtual Engine::Task<std::optional<std::string>> LoadDump(std::string id) = 0;
};

// Stores and fetches battle dumps: as files "<id>.json" in the folder "BattleDumps" of the data folder,
// written and read only when that folder exists (nobody makes it but a developer), and through the dump
// transfer of the error-report endpoint. Saving a dump hands its id to the clipboard hook, so that a tester
// can pass it on. Dump ids come from outside (a command line, a tester), so only the id form of a dump is
// taken into a path or an address: anything else is refused.
class DebugFunctions {
public:
    using ClipboardHook = std::function<void(const std::string& id)>;

    // `dataFolder` is the application's data folder; `transfer` may be null (no endpoint).
    DebugFunctions(std::filesystem::path dataFolder, std::shared_ptr<IDumpTransfer> transfer = nullptr,
                   ClipboardHook clipboard = nullptr);

    const std::filesystem::path& DumpsFolder() const { return dumpsFolder; }
    // The folder exists.
    bool WriteLocalDumps() const;
    // The file of a dump id; ArgumentException for a text that is not a dump id.
    std::filesystem::path DumpPath(std::string_view id) const;

    // Writes the dump's text to its file when local dumps are written ("Dump serialized", "Try write dump to
    // <path>", "Dump <id> saved to local disk!"); a file that cannot be written is an error of the call. Without
    // the folder the dump is not even serialized. True when the file was written.
    bool TrySaveLocalDump(const BattleLogic::Debug::BattleDump& dump);
    bool TrySaveLocalDump(std::string_view id, std::string_view serializedDump);
    // Saves locally, then uploads (UploadDump). True when the upload succeeded.
    Engine::Task<bool> SaveDump(std::shared_ptr<const BattleLogic::Debug::BattleDump> dump);
    // Only the upload of a dump already serialized: nothing is written locally. A dump read back or recorded
    // from a replayed battle is never uploaded (false, and the clipboard is left alone); on success the id goes
    // to the clipboard hook ("[<id> saved to server!"), else "[<id> failed to save on server" is logged.
    Engine::Task<bool> UploadDump(std::shared_ptr<const BattleLogic::Debug::BattleDump> dump, std::string serialized);
    // Whether the dump is of a battle replayed from a dump (or is such a dump read back).
    static bool IsReplay(const BattleLogic::Debug::BattleDump& dump);
    // The local file read as a dump (a missing file is an error of the call).
    std::shared_ptr<BattleLogic::Debug::BattleDump> LoadLocalDump(std::string_view dumpId) const;
    // The local file when there is one, else the endpoint's text, kept locally only when it reads as a dump.
    Engine::Task<std::shared_ptr<BattleLogic::Debug::BattleDump>> LoadDump(std::string dumpId);

    // The lookups a dump read back serves its monsters and state configurations from.
    void SetLookups(BattleLogic::BattleConfig::GetMonsterDataFunc getMonsterData,
                    BattleLogic::BattleConfig::GetStateConfigFunc getStateConfig);

private:
    std::shared_ptr<BattleLogic::Debug::BattleDump> Read(std::string_view text) const;

    std::filesystem::path dumpsFolder;
    std::shared_ptr<IDumpTransfer> transfer;
    ClipboardHook clipboard;
    BattleLogic::BattleConfig::GetMonsterDataFunc getMonsterData;
    BattleLogic::BattleConfig::GetStateConfigFunc getStateConfig;
};

} // namespace Game::BattleCommon
