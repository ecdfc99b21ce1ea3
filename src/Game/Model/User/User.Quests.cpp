/*
 * Reads and writes the quest part of the player record: quests, closed quest kinds, barks and
 * quest givers. The setters here change the record without raising an event or an observable
 * value. The quest points of the map are kept outside the record, in a member of User that is
 * filled on first reading or by InitLocation.
 */
#include <algorithm>

#include "Game/Model/User/ProtoUtils.h"
#include "Game/Model/User/User.h"
#include "Game/Protocol/MessageEqual.h"

namespace Game {

void User::SetQuests(std::vector<PQuest> quests)
{
    ProtoUtils::RefillList(*ProtoData().mutable_quests(), quests);
}

void User::AddQuest(const PQuest& quest)
{
    *ProtoData().add_quests() = quest;
}

void User::RemoveQuest(const PQuest& quest)
{
    auto& quests = *ProtoData().mutable_quests();
    for (int i = 0; i < quests.size(); ++i) {
        // The match is made by Protocol::Equals, while ReplaceQuest goes by kind. The first match
        // alone is removed.
        if (!Protocol::Equals(quests.Get(i), quest)) continue;
        quests.DeleteSubrange(i, 1);
        return;
    }
}

void User::ReplaceQuest(const PQuest& quest)
{
    const PQuest copy = quest; // the given quest may be one of the list's
    auto& quests = *ProtoData().mutable_quests();
    for (int i = 0; i < quests.size(); ++i) {
        // The new quest goes to the end: replacing B in A, B, C gives A, C, B. A kind not in the
        // list is simply appended.
        if (quests.Get(i).kind() != copy.kind()) continue;
        quests.DeleteSubrange(i, 1);
        break;
    }
    *quests.Add() = copy;
}

void User::AddToCloseQuest(const std::string& questKind)
{
    ProtoData().add_closedquests(questKind);
}

std::vector<PQuestBarks> User::QuestBarks() const
{
    return {ProtoData().questbarks().begin(), ProtoData().questbarks().end()};
}

void User::SetQuestBarks(std::vector<PQuestBarks> barks)
{
    ProtoUtils::RefillList(*ProtoData().mutable_questbarks(), barks);
}

std::string User::GetBarkForQuestGiver(const std::string& questGiver) const
{
    for (const auto& entry : ProtoData().questbarks()) {
        if (entry.questgiverkind() != questGiver) continue;
        // A giver with an empty bark list gets the fallback too: "smith" gives "smith_quest_bark".
        if (entry.barkkinds().empty()) break;
        const int index = RandomIndex(entry.barkkinds_size());
        // The draw can be replaced through SetRandomRange, so its result is held in range: 3 with
        // three barks becomes 2.
        return entry.barkkinds(std::clamp(index, 0, entry.barkkinds_size() - 1));
    }
    return questGiver + "_quest_bark";
}

void User::SetBarksForQuestGiver(const std::string& questGiver, std::vector<std::string> barks)
{
    for (auto& entry : *ProtoData().mutable_questbarks()) {
        if (entry.questgiverkind() != questGiver) continue;
        ProtoUtils::RefillList(*entry.mutable_barkkinds(), barks);
        return;
    }
    auto* entry = ProtoData().add_questbarks();
    entry->set_questgiverkind(questGiver);
    for (auto& bark : barks) entry->add_barkkinds(std::move(bark));
}

std::vector<PQuestGiver> User::QuestGivers() const
{
    return {ProtoData().questgivers().begin(), ProtoData().questgivers().end()};
}

void User::SetQuestGivers(std::vector<PQuestGiver> questGivers)
{
    ProtoUtils::RefillList(*ProtoData().mutable_questgivers(), questGivers);
}

void User::SetQuestGiver(const PQuestGiver& questGiver)
{
    std::vector<PQuestGiver> givers;
    for (const auto& giver : ProtoData().questgivers())
        if (giver.kind() != questGiver.kind()) givers.push_back(giver);
    // Copied before the refill, so questGiver may itself be an entry of the record's list. It ends
    // up last.
    givers.push_back(questGiver);
    ProtoUtils::RefillList(*ProtoData().mutable_questgivers(), givers);
}

const PQuestGiver* User::GetQuestGiver(const std::string& kind) const
{
    // The pointer leads into the record's list, so it must not be kept across a change of the
    // givers.
    for (const auto& giver : ProtoData().questgivers())
        if (giver.kind() == kind) return &giver;
    return nullptr;
}

const std::vector<QuestPointForLocation>& User::QuestLocations()
{
    if (!questLocations)
        questLocations = questPointsProvider ? questPointsProvider() : std::vector<QuestPointForLocation>();
    return *questLocations;
}

void User::InitLocation(const std::vector<QuestPointForLocation>& newLocations)
{
    // The first call wins, even over points already taken from the provider; later calls are
    // ignored.
    if (isInitLocation) return;
    questLocations = newLocations;
    isInitLocation = true;
}

} // namespace Game
