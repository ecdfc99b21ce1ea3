#pragma once

#include <optional>
#include <string>

namespace Game::Dialogs {

// The sums of the patrol supply dialogs: how much a tap on a special card takes from the bottle, and what one
// hold on a pet's heal button pours. The dialogs show; these decide.
class PatrolSupplyRules {
public:
    // The pour speed is this share of the card's maximum a second: an empty bar fills in two seconds.
    static constexpr float NormalizedValueFactorPerSecond = 0.5f;

    // A tap tops the card up to one more whole charge than it holds, never past its last charge: the energy the
    // tap takes, or none when the bottle holds less. A card that holds more than its charges take gets 0, never
    // a negative amount that would fill the bottle up. None, with the reason in `error`, when a charge holds no
    // energy.
    static std::optional<int> TapAmount(int energy, int energyInCharge, int maxCharges, int bottle,
                                        std::string* error = nullptr);

    static float Speed(int max) { return NormalizedValueFactorPerSecond * static_cast<float>(max); }
};

// One hold on a card's heal button: the bar rises while the bottle label counts down; the hold ends by itself at
// a full bar, or (when the bottle limits it) when the bottle would drop below 1, and pours at its end what the bar
// rose, never more than the bottle nor than the card's missing value. The cheat's hold lowers the card instead:
// it needs no bottle, ends when the shown value drops below 1 and takes at most what the card holds.
class SupplyPour {
public:
    // What ends a hold besides the release and the full bar.
    enum class Limit {
        // The bottle label counts down and the hold ends before it would show less than 1.
        Bottle,
        // The bar runs on to full; the bottle clamps the amount only at the end.
        FullBar,
    };

    struct Step {
        // The hold must end now (as if released).
        bool end = false;
        // What the bottle label shows while it runs.
        int bottleShown = 0;
    };

    // False when a heal finds the bottle empty: nothing starts.
    bool Begin(std::string kind, int cur, int max, int bottle, Limit limit = Limit::Bottle, bool isUnheal = false);
    bool IsRunning() const { return running; }
    bool IsUnheal() const { return isUnheal; }
    const std::string& Kind() const { return kind; }
    // Each frame of the bar, with its animated current value.
    Step Frame(int animatedCur);
    // The release: the amount to pour into a card now at `cur` of `max` (negative for the cheat); 0 when no hold
    // runs (it ended already).
    int End(int cur, int max);
    // The display ended during the hold: nothing is poured.
    void Cancel() { running = false; }

private:
    bool running = false;
    bool isUnheal = false;
    Limit limit = Limit::Bottle;
    std::string kind;
    int startCur = 0;
    int newCur = 0;
    int max = 0;
    int bottle = 0;
};

} // namespace Game::Dialogs
