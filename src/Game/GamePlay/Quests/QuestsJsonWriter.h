#pragma once

#include <string>

#include "Game/DesignDocuments/Quests/QuestsJson.h"
#include "Game/GamePlay/Quests/QuestFileWriter.h"

namespace Game::Quests {

// Writes quest definitions back to quest files for the authoring tools; the game never calls it. The written
// form is the one the quest reader takes: the state, sub-task kind, action kind and trigger by name, a
// tutorial kind by number, missing texts as null; no file name, no singular room kind, no win counter of a
// dungeon win.
class QuestsJsonWriter {
public:
    explicit QuestsJsonWriter(QuestFileWriter files) : files(std::move(files)) {}

    // One file per file name, in the order of first use, quests then givers each in the set's order. A giver
    // without file name is an ArgumentException naming it, before anything is written.
    void SaveToFiles(const QuestsJson& set) const;
    void SaveToJson(const QuestsJson& set, const std::string& fileName) const;

    // The indented JSON text of the set.
    static std::string ToJson(const QuestsJson& set);

private:
    QuestFileWriter files;
};

} // namespace Game::Quests
