/*
 * Caches quest definitions and givers as lookup tables over the shared dictionary and player, and
 * reads quest records straight from the player model. Lookups compare the cached source pointers
 * with the current ones and rebuild on a mismatch. Quest records are filtered through the
 * definitions, so a record whose kind the dictionary lacks is left out. Pointers handed out lead
 * into the tables or the model and hold only until those change.
 */
#include "Game/GamePlay/Quests/QuestTables.h"

#include <utility>

#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Quests {

namespace {

[[noreturn]] void Repeated(const std::string& kind)
{
    throw ArgumentException("An item with the same key has already been added. Key: " + kind);
}

} // namespace

// The shared pointer in `source` keeps the dictionary alive while the table holds raw pointers to
// its definitions. After a repeated kind `source` is still the old one, so the next call tries the
// build again.
const QuestTables::Definitions& QuestTables::CurrentDefinitions()
{
    std::shared_ptr<const GameDictionary> held = GameDictionaryHolder::SharedGameDictionary();
    if (held == definitions.source && (held || definitions.order.empty())) return definitions;
    // Built aside and swapped in whole, so that a repeated kind leaves the previous table as it was.
    Definitions built;
    if (held) {
        for (const PQuestInfo& info : held->QuestInfos()) {
            if (!built.byKind.emplace(info.kind(), &info).second) Repeated(info.kind());
            built.order.push_back(&info);
        }
    }
    built.source = std::move(held);
    definitions = std::move(built);
    return definitions;
}

const std::vector<const PQuestInfo*>& QuestTables::AllQuests()
{
    return CurrentDefinitions().order;
}

const PQuestInfo* QuestTables::GetQuestInfo(const std::string& questKind)
{
    const Definitions& table = CurrentDefinitions();
    const auto found = table.byKind.find(questKind);
    return found == table.byKind.end() ? nullptr : found->second;
}

std::vector<const PQuest*> QuestTables::UserQuests()
{
    std::vector<const PQuest*> quests;
    const User* user = UserHolder::User();
    if (!user) return quests;
    const Definitions& table = CurrentDefinitions();
    quests.reserve(static_cast<std::size_t>(user->Quests().size()));
    for (const PQuest& quest : user->Quests())
        if (table.byKind.contains(quest.kind())) quests.push_back(&quest);
    return quests;
}

const PQuest* QuestTables::GetQuest(const std::string& questKind)
{
    const User* user = UserHolder::User();
    if (!user || !GetQuestInfo(questKind)) return nullptr;
    for (const PQuest& quest : user->Quests())
        if (quest.kind() == questKind) return &quest;
    return nullptr;
}

// The closed list is searched without asking for a definition, so a kind on it counts as closed
// even when the dictionary has none; the held record is found only with one.
bool QuestTables::QuestIsClosed(const std::string& questKind)
{
    if (const User* user = UserHolder::User())
        for (const std::string& closed : user->ClosedQuests())
            if (closed == questKind) return true;
    const PQuest* held = GetQuest(questKind);
    return held && held->state() == PQuestState_Closed;
}

const std::map<std::string, PQuestGiver>& QuestTables::AllGivers()
{
    std::shared_ptr<const GameDictionary> dictionary = GameDictionaryHolder::SharedGameDictionary();
    std::shared_ptr<const User> user = UserHolder::SharedUser();
    // Compares the identity of dictionary and player only. The table holds copies, so a giver
    // record changed inside the same player stays unseen until `CancelAllGivers` drops the table.
    if (givers && givers->dictionary == dictionary && givers->user == user) return givers->byKind;
    Givers built{std::move(dictionary), std::move(user), {}};
    if (built.dictionary) {
        for (const PQuestGiver& giver : built.dictionary->QuestGivers()) {
            const PQuestGiver* own = built.user ? built.user->GetQuestGiver(giver.kind()) : nullptr;
            if (!built.byKind.emplace(giver.kind(), own ? *own : giver).second) Repeated(giver.kind());
        }
    }
    givers = std::move(built);
    return givers->byKind;
}

const PQuestGiver* QuestTables::GetGiver(const std::string& kind)
{
    if (kind.empty()) return nullptr;
    const auto& table = AllGivers();
    const auto found = table.find(kind);
    return found == table.end() ? nullptr : &found->second;
}

void QuestTables::CancelAllGivers()
{
    givers.reset();
}

} // namespace Game::Quests
