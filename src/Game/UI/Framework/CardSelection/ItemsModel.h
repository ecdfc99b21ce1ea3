#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Game/UI/Framework/CardSelection/CardSelectionTiles.h"

namespace Game {

// One editable team: the cards that can be added and the member slots in slot order.
class CardSelectionItemsModel {
public:
    using CandidateMapper = std::function<CardView::Model(const std::string&)>;
    using MemberMapper = std::function<MemberCardView::Model(const std::string&)>;

    // Missing mappers are an ArgumentNullException of "candidateMapper" or "memberMapper".
    CardSelectionItemsModel(std::vector<CardView::Model> candidates, std::vector<MemberCardView::Model> members,
                            CandidateMapper candidateMapper, MemberMapper memberMapper);
    // The kinds mapped: each candidate by the mapper, each member slot to a slot holding the mapped card (an
    // empty slot for none).
    static CardSelectionItemsModel FromKinds(const std::vector<std::string>& candidateKinds,
                                             const std::vector<std::optional<std::string>>& memberKinds,
                                             CandidateMapper candidateMapper);

    const std::vector<CardView::Model>& Candidates() const { return candidates; }
    const std::vector<MemberCardView::Model>& Members() const { return members; }
    const CandidateMapper& GetCandidateMapper() const { return candidateMapper; }
    const MemberMapper& GetMemberMapper() const { return memberMapper; }

    // The first member whose card is of `fromKind` (none: the first empty slot) takes `to`'s place.
    void ReplaceMember(const std::optional<std::string>& fromKind, MemberCardView::Model to);
    void RemoveCandidate(const std::string& targetKind);
    void AddCandidate(CardView::Model target) { candidates.push_back(std::move(target)); }
    void AddMember(MemberCardView::Model member) { members.push_back(std::move(member)); }
    void ClearCandidates() { candidates.clear(); }
    void ClearMembers() { members.clear(); }
    bool HasEmptyMemberSlot() const;
    bool HasFilledMemberSlot() const;

private:
    std::vector<CardView::Model> candidates;
    std::vector<MemberCardView::Model> members;
    CandidateMapper candidateMapper;
    MemberMapper memberMapper;
};

} // namespace Game
