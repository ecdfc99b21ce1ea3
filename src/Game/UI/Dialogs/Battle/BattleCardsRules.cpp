/*
 * Works out the battle team's rules as plain data: which kinds fill the slots, what has to be
 * saved, how much energy a charge takes, and how holding a heal button or healing the whole team
 * progresses. The free functions keep no state and work only on their arguments. HealHold runs
 * from Begin through repeated CardStep calls to End, which turns the last recorded value into the
 * amount to apply. ApplyToAllTransfer takes fills such as those PairByKind makes, then follows the
 * cards and the bottle separately through CardStep and BottleStep until each reaches its target.
 */
#include "Game/UI/Dialogs/Battle/BattleCardsRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Game/Utils/Logger.h"

namespace Game::Dialogs::BattleCards {

namespace {

const Logger& RulesLogger()
{
    static const Logger& logger = Logger::Create("BattleCardsDialog");
    return logger;
}

PBattleTeamItems Item(PBattleTeamItemsType type, const std::vector<std::string>& kinds)
{
    PBattleTeamItems item;
    item.set_type(type);
    for (const auto& kind : kinds) item.add_values(kind);
    return item;
}

} // namespace

// Team kinds that are not owned are dropped before the slots are filled, so later kinds move up.
// With owned a, b, c, team b, x and three slots, the members are b and two empty slots, and the
// candidates are a and c.
TeamKinds BuildTeamKinds(const std::vector<std::string>& owned, const std::vector<std::string>& team, int slotCount,
                         bool allSkillsMode)
{
    std::vector<std::string> teamKinds;
    for (const auto& kind : team) {
        if (std::find(owned.begin(), owned.end(), kind) == owned.end()) {
            RulesLogger().LogWarning(fmt::format("skip team kind the player does not own, kind={0}", kind));
            continue;
        }
        teamKinds.push_back(kind);
    }
    TeamKinds result;
    if (allSkillsMode) {
        result.candidates = teamKinds;
        // The passed slot count is replaced here, so this mode has no empty slots and lists the
        // same kinds, in team order, as members and candidates.
        slotCount = static_cast<int>(teamKinds.size());
    } else {
        for (const auto& kind : owned)
            if (std::find(teamKinds.begin(), teamKinds.end(), kind) == teamKinds.end())
                result.candidates.push_back(kind);
    }
    for (int i = 0; i < slotCount; ++i) {
        if (i < static_cast<int>(teamKinds.size()))
            result.members.emplace_back(teamKinds[static_cast<std::size_t>(i)]);
        else
            result.members.emplace_back(std::nullopt);
    }
    return result;
}

std::vector<std::string> FilledKinds(const std::vector<std::optional<std::string>>& members)
{
    std::vector<std::string> kinds;
    for (const auto& member : members)
        if (member) kinds.push_back(*member);
    return kinds;
}

// The lists are compared element by element, so a changed order alone counts as an edit. An empty
// result means neither list differs from the stored one.
std::vector<PBattleTeamItems> ItemsForSave(const std::vector<std::string>& pets, const std::vector<std::string>& skills,
                                           const std::vector<std::string>& storedPets,
                                           const std::vector<std::string>& storedSkills, bool isPatrol)
{
    std::vector<PBattleTeamItems> items;
    if (pets != storedPets)
        items.push_back(Item(isPatrol ? PBattleTeamItemsType_PatrolPets : PBattleTeamItemsType_Pets, pets));
    if (skills != storedSkills)
        items.push_back(Item(isPatrol ? PBattleTeamItemsType_PatrolSkills : PBattleTeamItemsType_Skills, skills));
    return items;
}

// Both lists are taken by value because they are sorted here; order is ignored, but a duplicate on
// one side still makes them differ.
bool SkillTeamDiffers(std::vector<std::string> owned, std::vector<std::string> battle)
{
    std::sort(owned.begin(), owned.end());
    std::sort(battle.begin(), battle.end());
    return owned != battle;
}

std::optional<int> ChargeDelta(const std::string& kind, int energy, int energyInCharge, int maxCharges, bool isCheat)
{
    // Guards the division below against zero.
    if (energyInCharge <= 0) {
        RulesLogger().LogError(
            fmt::format("a charge of the card holds no energy, kind={0}, energyInCharge={1}", kind, energyInCharge));
        return std::nullopt;
    }
    if (isCheat) return -energyInCharge;
    // Aims at the next whole charge, capped at maxCharges. With 10 energy per charge and 5
    // charges, 25 energy aims at 3 charges and gives 5, exactly 30 gives 10, and a full 50 gives
    // 0.
    const int charges = std::clamp(energy / energyInCharge + 1, 0, std::max(maxCharges, 0));
    return std::max(energyInCharge * charges - energy, 0);
}

bool HealHold::Begin(std::string holdKind, int cur, int maximum, bool cheat)
{
    // A second hold is refused before any field changes, so the running one keeps its kind and
    // values.
    if (running) {
        RulesLogger().LogWarning(
            fmt::format("stop because a hold runs already, kind={0}, second kind={1}", kind, holdKind));
        return false;
    }
    running = true;
    isCheat = cheat;
    kind = std::move(holdKind);
    oldCur = cur;
    newCur = cur;
    max = maximum;
    return true;
}

// Returns true once the hold has reached its limit: max when healing, below 1 when cheating. The
// value is recorded even on that last step, since End computes the change from it.
bool HealHold::CardStep(int shownCur)
{
    if (!running) return false;
    newCur = std::clamp(shownCur, 0, max);
    return isCheat ? shownCur < 1 : shownCur >= max;
}

std::optional<HealHold::Result> HealHold::End(int bottleAmount)
{
    if (!running) return std::nullopt;
    // Cleared first, so a second End returns nothing and the change is not reported twice.
    running = false;
    int change = newCur - oldCur;
    // A heal cannot exceed the bottle: going from 40 to 70 with 20 left yields 20. A cheat's
    // change skips this limit and may be negative.
    if (!isCheat) change = std::clamp(change, 0, std::max(bottleAmount, 0));
    return Result{kind, change};
}

std::vector<ApplyToAllTransfer::Fill>
ApplyToAllTransfer::PairByKind(const KindValues& before, const KindValues& after,
                               const std::function<float(const std::string&)>& speedOf)
{
    std::vector<Fill> fills;
    for (const auto& [kind, from] : before) {
        auto found = std::find_if(after.begin(), after.end(), [&](const auto& entry) { return entry.first == kind; });
        // Kinds that are gone afterwards or kept their value need no animation, and speedOf is not
        // asked about them.
        if (found == after.end() || found->second == from) continue;
        fills.push_back({kind, from, found->second, speedOf(kind)});
    }
    return fills;
}

ApplyToAllTransfer::ApplyToAllTransfer(std::vector<Fill> value, int from, int to)
    : fills(std::move(value)), bottleFrom(from), bottleTo(to)
{
    // The bottle drains at the combined speed of the cards, hence the negative sign: speeds 3 and
    // 5 contribute -8.
    for (const auto& fill : fills) bottleSpeed -= fill.speed;
    // With no card to fill (or a bottle that stays) nothing drains it: the bar shows its new amount at once.
    if (fills.empty() || bottleSpeed == 0.0f || bottleTo >= bottleFrom) bottleDone = true;
}

bool ApplyToAllTransfer::CardStep(const std::string& kind, int shown)
{
    auto found = std::find_if(fills.begin(), fills.end(), [&](const Fill& fill) { return fill.kind == kind; });
    if (found == fills.end()) return false;
    // The direction comes from the fill itself: 10 to 50 ends at 50 or above, 50 to 10 ends at 10
    // or below.
    const bool reached = found->to >= found->from ? shown >= found->to : shown <= found->to;
    if (!reached) return false;
    // Erasing the fill makes this method return true once per finished card; later steps for it
    // return false.
    fills.erase(found);
    // The speed is recomputed from the cards still filling. After the last card it keeps its
    // value, so a bottle that has not reached its target does not drop to speed zero.
    if (!fills.empty()) {
        bottleSpeed = 0.0f;
        for (const auto& fill : fills) bottleSpeed -= fill.speed;
    }
    return true;
}

bool ApplyToAllTransfer::BottleStep(float shown)
{
    if (bottleDone) return true;
    // The bottle only counts down, so it is done at or below its target, and stays done whatever
    // is shown later.
    if (static_cast<float>(bottleTo) >= shown) bottleDone = true;
    return bottleDone;
}

// Afterwards CardStep finds no fill and returns false, while BottleStep reports done.
void ApplyToAllTransfer::Cancel()
{
    fills.clear();
    bottleDone = true;
}

} // namespace Game::Dialogs::BattleCards
