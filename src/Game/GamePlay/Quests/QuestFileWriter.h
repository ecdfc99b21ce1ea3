#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Game::Quests {

// Writes the quest files of the authoring tools into the "Quests" folder under the folder it is given. A file
// name comes from the quest data, so only a plain base name is taken: it can never reach outside that folder.
class QuestFileWriter {
public:
    explicit QuestFileWriter(std::filesystem::path folder);

    // Logs "Save <name>", then replaces `<folder>/Quests/<fileName>` at once with the text and a line break,
    // creating the folder; a reader sees the old file or the new one, never a part. A name that is empty, "."
    // or "..", or holds a folder part, is an ArgumentException naming it, and nothing is written. A failed
    // write is an IOException and leaves the old file.
    std::filesystem::path Write(const std::string& fileName, std::string_view json) const;

    // The name is one plain file name: not empty, not "." or "..", without a slash, backslash or NUL.
    static bool IsBaseName(std::string_view name);

private:
    std::filesystem::path folder;
};

} // namespace Game::Quests
