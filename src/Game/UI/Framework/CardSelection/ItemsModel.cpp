/*
 * Keeps the two lists of a team being edited and finds their entries by card kind. Replacing and
 * removing act on the first match and throw when there is none, leaving the lists unchanged, so
 * callers check first or rely on the entry being there. Moving a card takes two calls, one for
 * each list; nothing here ties them together. FromKinds builds both lists from kinds through a
 * single mapper.
 */
#include "Game/UI/Framework/CardSelection/ItemsModel.h"

#include <algorithm>

#include "Game/Utils/Exceptions.h"

namespace Game {

CardSelectionItemsModel::CardSelectionItemsModel(std::vector<CardView::Model> candidates,
                                                 std::vector<MemberCardView::Model> members,
                                                 CandidateMapper candidateMapper, MemberMapper memberMapper)
    : candidates(std::move(candidates)), members(std::move(members)), candidateMapper(std::move(candidateMapper)),
      memberMapper(std::move(memberMapper))
{
    // `this->` matters: the parameters of the same name have been moved from by now, and only the
    // fields tell whether a mapper was given.
    if (!this->candidateMapper) throw ArgumentNullException("candidateMapper");
    if (!this->memberMapper) throw ArgumentNullException("memberMapper");
}

void CardSelectionItemsModel::ReplaceMember(const std::optional<std::string>& fromKind, MemberCardView::Model to)
{
    // With slots [A, empty, B, empty], kind B finds index 2 and no kind finds index 1. An empty
    // slot never matches a kind, as its card is tested first.
    auto found = std::find_if(members.begin(), members.end(), [&](const MemberCardView::Model& member) {
        return fromKind ? member.Card && member.Card->Kind == *fromKind : !member.Card;
    });
    if (found == members.end()) throw InvalidOperationException("Sequence contains no matching element");
    *found = std::move(to);
}

void CardSelectionItemsModel::RemoveCandidate(const std::string& targetKind)
{
    auto found = std::find_if(candidates.begin(), candidates.end(),
                              [&](const CardView::Model& candidate) { return candidate.Kind == targetKind; });
    if (found == candidates.end()) throw InvalidOperationException("Sequence contains no matching element");
    // Erases one entry only; a second candidate of the same kind stays.
    candidates.erase(found);
}

bool CardSelectionItemsModel::HasEmptyMemberSlot() const
{
    return std::any_of(members.begin(), members.end(), [](const MemberCardView::Model& m) { return !m.Card; });
}

// Not the opposite of HasEmptyMemberSlot: a half-filled team answers true to both, a team without
// slots false to both.
bool CardSelectionItemsModel::HasFilledMemberSlot() const
{
    return std::any_of(members.begin(), members.end(),
                       [](const MemberCardView::Model& m) { return m.Card.has_value(); });
}

CardSelectionItemsModel CardSelectionItemsModel::FromKinds(const std::vector<std::string>& candidateKinds,
                                                           const std::vector<std::optional<std::string>>& memberKinds,
                                                           CandidateMapper candidateMapper)
{
    // Captures a copy of the mapper, since the original is moved into the model below while this
    // lambda lives on inside it.
    MemberMapper memberMapper = [candidateMapper](const std::string& kind) {
        return MemberCardView::Model(candidateMapper(kind));
    };
    std::vector<CardView::Model> candidates;
    for (const auto& kind : candidateKinds) candidates.push_back(candidateMapper(kind));
    std::vector<MemberCardView::Model> members;
    // Empty kinds keep their place, so slot positions survive: [A, none, B] becomes three slots
    // with the middle one empty.
    for (const auto& kind : memberKinds) members.push_back(kind ? memberMapper(*kind) : MemberCardView::Model());
    return CardSelectionItemsModel(std::move(candidates), std::move(members), std::move(candidateMapper),
                                   std::move(memberMapper));
}

} // namespace Game
