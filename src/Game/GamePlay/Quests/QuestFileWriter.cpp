/*
 * Checks the file name, creates the quest folder and hands the text to an atomic write, turning a
 * failure of these steps into an exception. The name is tested before the log line and before the
 * disk is touched, so a rejected name leaves no trace.
 */
#include "Game/GamePlay/Quests/QuestFileWriter.h"

#include <string>
#include <system_error>
#include <utility>

#include "Engine/Storage/AtomicFile.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Quests {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("QuestsJson");
    return instance;
}

} // namespace

QuestFileWriter::QuestFileWriter(std::filesystem::path folder) : folder(std::move(folder)) {}

bool QuestFileWriter::IsBaseName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; a view built from the bare literal would end
    // before it and hold just the two slashes.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::filesystem::path QuestFileWriter::Write(const std::string& fileName, std::string_view json) const
{
    if (!IsBaseName(fileName)) throw ArgumentException("Quest file name is not a plain file name: '" + fileName + "'");
    logger().Log("Save " + fileName);
    const std::filesystem::path quests = folder / GlobalConst::QuestsFolderName;
    std::error_code code;
    // A folder that already exists sets no error code, so repeated writes pass here.
    std::filesystem::create_directories(quests, code);
    if (code) throw IOException("Cannot create " + quests.string() + ": " + code.message());
    const std::filesystem::path file = quests / fileName;
    std::string content(json);
    content += '\n';
    std::string error;
    if (!Engine::AtomicFile::Write(file, content, error))
        throw IOException("Cannot write " + file.string() + ": " + error);
    return file;
}

} // namespace Game::Quests
