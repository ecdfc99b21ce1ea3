/*
 * Keeps battle dumps in a local folder and exchanges them with a remote transfer. Saving
 * serializes once and uses that text for both the file and the upload; loading prefers the local
 * file, falls back to the transfer and keeps what it fetched. Local paths are built by DumpPath,
 * which checks the id first, and the existence of the folder switches local writing on. SetLookups
 * has to come before any load, because Read passes the lookups on as they are at that moment.
 */
#include "Game/Battle/BattleLogic/Debug/DebugFunctions.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/RelativePath.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleCommon {

using BattleLogic::Debug::BattleDump;

namespace {

Logger& logger = Logger::Create("BattleCommon.DebugFunctions");

// The character is taken as unsigned char because std::tolower is undefined for negative values
// other than EOF, which a plain char above 127 can give.
std::string Lowercase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// None means the file could not be opened; an empty file gives an empty string instead.
std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

DebugFunctions::DebugFunctions(std::filesystem::path dataFolder, std::shared_ptr<IDumpTransfer> dumpTransfer,
                               ClipboardHook clipboardHook)
    : dumpsFolder(std::move(dataFolder) / "BattleDumps"), transfer(std::move(dumpTransfer)),
      clipboard(std::move(clipboardHook))
{
}

void DebugFunctions::SetLookups(BattleLogic::BattleConfig::GetMonsterDataFunc monsters,
                                BattleLogic::BattleConfig::GetStateConfigFunc states)
{
    getMonsterData = std::move(monsters);
    getStateConfig = std::move(states);
}

bool DebugFunctions::WriteLocalDumps() const
{
    // The error_code overload makes a missing or unreadable folder answer false instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_directory(dumpsFolder, error);
}

std::filesystem::path DebugFunctions::DumpPath(std::string_view id) const
{
    if (!BattleDump::IsValidId(id)) throw ArgumentException("not a battle dump id: '" + std::string(id) + "'");
    // Lowercased so that ids differing only in case share one file; LoadDump sends the transfer
    // the same lowercase form.
    const std::string file = Lowercase(id) + ".json";
    if (!Engine::StaysInsideFolder(file)) throw ArgumentException("not a battle dump id: '" + std::string(id) + "'");
    return dumpsFolder / file;
}

bool DebugFunctions::TrySaveLocalDump(const BattleDump& dump)
{
    // A dump that goes nowhere is not serialized: that costs more than the battle it keeps.
    if (!WriteLocalDumps()) return false;
    const std::string text = dump.Serialize();
    logger.Log("Dump serialized");
    return TrySaveLocalDump(dump.ID, text);
}

bool DebugFunctions::TrySaveLocalDump(std::string_view id, std::string_view serializedDump)
{
    // Checked before the id, so without the folder even a malformed id returns false and does not
    // throw.
    if (!WriteLocalDumps()) return false;
    const auto path = DumpPath(id);
    logger.Log("Try write dump to " + path.string());
    std::string error;
    if (!Engine::AtomicFile::Write(path, serializedDump, error))
        throw InvalidOperationException("the dump " + std::string(id) + " cannot be written: " + error);
    logger.LogWarning("Dump " + std::string(id) + " saved to local disk!");
    return true;
}

bool DebugFunctions::IsReplay(const BattleDump& dump)
{
    // A dump without a Config counts as not replayed, so UploadDump does not hold it back.
    return dump.Config && (dump.Config->FromJson || dump.Config->FromReplay);
}

Engine::Task<bool> DebugFunctions::SaveDump(std::shared_ptr<const BattleDump> dump)
{
    // Serialized even when no local folder exists, since the upload needs the text too.
    std::string text = dump->Serialize();
    // Runs before the upload: a failed local write throws here and nothing is sent. A replayed
    // battle is still written locally, although UploadDump then declines it.
    TrySaveLocalDump(dump->ID, text);
    co_return co_await UploadDump(std::move(dump), std::move(text));
}

Engine::Task<bool> DebugFunctions::UploadDump(std::shared_ptr<const BattleDump> dump, std::string serialized)
{
    // A replayed battle was uploaded (or kept) as the battle it replays.
    if (IsReplay(*dump)) co_return false;
    // Stays false when there is no transfer, so that case is logged and returned like a refused
    // upload.
    bool saved = false;
    if (transfer) saved = co_await transfer->SaveDump(dump->ID, std::move(serialized));
    if (saved) {
        if (clipboard) clipboard(dump->ID);
        logger.LogWarning("[" + dump->ID + " saved to server!");
    } else {
        logger.LogError("[" + dump->ID + " failed to save on server");
    }
    co_return saved;
}

std::shared_ptr<BattleDump> DebugFunctions::Read(std::string_view text) const
{
    return BattleDump::Deserialize(text, getMonsterData, getStateConfig);
}

std::shared_ptr<BattleDump> DebugFunctions::LoadLocalDump(std::string_view dumpId) const
{
    const auto path = DumpPath(dumpId);
    auto text = ReadFile(path);
    if (!text) throw KeyNotFoundException("Could not find file '" + path.string() + "'");
    return Read(*text);
}

Engine::Task<std::shared_ptr<BattleDump>> DebugFunctions::LoadDump(std::string dumpId)
{
    // Built even when no local file will be read, because it throws on a malformed id before the
    // transfer is asked.
    const auto path = DumpPath(dumpId);
    const bool local = WriteLocalDumps();
    if (local)
        if (auto text = ReadFile(path)) co_return Read(*text);
    std::optional<std::string> text;
    if (transfer) text = co_await transfer->LoadDump(Lowercase(dumpId));
    if (!text) throw InvalidOperationException("the battle dump " + dumpId + " could not be loaded");
    // Read first: only a text that is a dump is kept for the next load.
    auto dump = Read(*text);
    if (local) TrySaveLocalDump(dumpId, *text);
    co_return dump;
}

} // namespace Game::BattleCommon
