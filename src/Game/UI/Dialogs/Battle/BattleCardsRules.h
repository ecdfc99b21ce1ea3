#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game_proto.pb.h"

namespace Game::Dialogs::BattleCards {

// The kinds one tab of the battle team dialog shows: the cards to pick from and the team's places in order (an
// empty place as none).
struct TeamKinds {
    std::vector<std::string> candidates;
    std::vector<std::optional<std::string>> members;
};

// Owned kinds in collection order against the team list. A team entry the player does not own is left out with a
// warning (it would otherwise read as nothing). Candidates are the owned kinds outside the team; the team fills
// `slotCount` places and a longer list shows its first entries. In all-skills mode every team kind is a
// candidate in team order, with one place per team kind.
TeamKinds BuildTeamKinds(const std::vector<std::string>& owned, const std::vector<std::string>& team, int slotCount,
                         bool allSkillsMode);

// The team to save: the filled places in order, no gaps.
std::vector<std::string> FilledKinds(const std::vector<std::optional<std::string>>& members);

// The team items to send when the edited teams differ from the stored ones (element by element, in order): the
// pets first, then the skills; none when both are equal.
std::vector<PBattleTeamItems> ItemsForSave(const std::vector<std::string>& pets, const std::vector<std::string>& skills,
                                           const std::vector<std::string>& storedPets,
                                           const std::vector<std::string>& storedSkills, bool isPatrol);

// Whether the owned skill cards and the battle skill list hold different kinds, whatever their order.
bool SkillTeamDiffers(std::vector<std::string> owned, std::vector<std::string> battle);

// The energy a tap pours into a skill card: up to its next whole charge, or minus one charge for the cheat.
// None when a charge holds no energy: such a card cannot be charged (an error names the kind).
std::optional<int> ChargeDelta(const std::string& kind, int energy, int energyInCharge, int maxCharges, bool isCheat);

// One hold of a card's heal button: the card's shown value rises at its speed while the bottle bar falls, and the
// hold ends at the card's maximum (the cheat: below 1) or when the bar is empty. Only one hold runs at a time,
// and only its first end sends anything.
class HealHold {
public:
    struct Result {
        std::string kind;
        int change = 0;
    };

    // False (a warning) when another hold runs: a second finger is ignored.
    bool Begin(std::string kind, int cur, int max, bool isCheat);
    bool IsRunning() const { return running; }
    const std::string& Kind() const { return kind; }
    // Each animation step of the card; true when the hold must end now.
    bool CardStep(int shownCur);
    // Each animation step of the bottle bar; true when the hold must end now.
    bool BottleStep(float shownBottle) const { return running && shownBottle <= 0.0f; }
    // The change to send (first end only): a heal never pours more than the bottle holds now.
    std::optional<Result> End(int bottleAmount);
    // The display ended: nothing is sent.
    void Cancel() { running = false; }

private:
    bool running = false;
    bool isCheat = false;
    std::string kind;
    int oldCur = 0;
    int newCur = 0;
    int max = 0;
};

// The animated transfer after a heal-all: each changed card fills from its old to its new value at its own
// speed, the bottle bar drains at minus the sum of the speeds of the cards still filling. Cards are paired by
// kind, so a team changed meanwhile animates only the cards present before and after.
class ApplyToAllTransfer {
public:
    struct Fill {
        std::string kind;
        int from = 0;
        int to = 0;
        float speed = 0.0f;
    };
    using KindValues = std::vector<std::pair<std::string, int>>;

    static std::vector<Fill> PairByKind(const KindValues& before, const KindValues& after,
                                        const std::function<float(const std::string&)>& speedOf);

    ApplyToAllTransfer(std::vector<Fill> fills, int bottleFrom, int bottleTo);

    const std::vector<Fill>& Running() const { return fills; }
    // Minus the summed speeds of the cards still filling; with none left it keeps its last value.
    float BottleSpeed() const { return bottleSpeed; }
    int BottleFrom() const { return bottleFrom; }
    int BottleTo() const { return bottleTo; }
    // A card's shown value; true when it reached its new value (it leaves the running set).
    bool CardStep(const std::string& kind, int shown);
    // The bar's shown value; true when it reached the new amount.
    bool BottleStep(float shown);
    bool IsBottleDone() const { return bottleDone; }
    bool IsDone() const { return fills.empty() && bottleDone; }
    // The display ended: nothing is left to wait for.
    void Cancel();

private:
    std::vector<Fill> fills;
    int bottleFrom;
    int bottleTo;
    float bottleSpeed = 0.0f;
    bool bottleDone = false;
};

// The regeneration sync of each tab, once per display. A tab whose sync is in flight is not asked again; a failed
// one is asked at the next refresh.
class RegenSyncFlags {
public:
    enum class Tab { Pets, Skills };
    void Reset() { done = {false, false}, inFlight = {false, false}; }
    bool ShouldAsk(Tab tab) const { return !done[Index(tab)] && !inFlight[Index(tab)]; }
    void Begin(Tab tab) { inFlight[Index(tab)] = true; }
    void End(Tab tab, bool succeeded)
    {
        inFlight[Index(tab)] = false;
        if (succeeded) done[Index(tab)] = true;
    }

private:
    static std::size_t Index(Tab tab) { return tab == Tab::Pets ? 0 : 1; }
    std::array<bool, 2> done{false, false};
    std::array<bool, 2> inFlight{false, false};
};

} // namespace Game::Dialogs::BattleCards
