#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "game_proto.pb.h"

namespace Game {

class GameDictionary;
class User;
struct LocalServerTables;

// A refusal by the rules found deep inside a builder (an inner answer with an error that the outer answer must
// not go on without). The request class that runs the builder turns it into its error answer
// (`PResponseUtils::CreateError(e.what())`); uncaught, it fails the answer as a whole.
class LocalAnswerRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The running view of the player while one local answer is being built.
//
// A local answer describes its changes as events that are applied only after the whole answer exists, and an
// event that sets a value carries the new absolute value. Reading the model alone would let two builders of one
// answer start from the same old value (two quests closing in one answer would each write the old experience
// plus their own gain, and repeat the same level-ups). So every answer has one context: each builder reads the
// value as the answer has left it so far and writes back what its events set. The model itself is not touched.
//
// One context per answer, made by the local server's `HandleLocal(request)` over the current player and handed to
// every builder and to every inner request the answer runs (`HandleLocal(context, inner)`), so inner answers
// continue from the outer one. The answers read the clock and the design data through the context too, never
// from the singletons behind it, so a test or a tool can answer over a clock and tables of its own. Counts are kept in
// 64 bits; a value that leaves the 32 bits of the protocol, a negative count or a resource kind the model does not keep
// fails with an exception before any event of the answer is given out.
class LocalAnswerContext {
public:
    // Over the current player (`UserHolder::User()`). The start-up answers run before there is one: without a
    // player every member that reads the player is an InvalidOperationException.
    LocalAnswerContext();
    explicit LocalAnswerContext(Game::User& user);
    LocalAnswerContext(const LocalAnswerContext&) = delete;
    LocalAnswerContext& operator=(const LocalAnswerContext&) = delete;

    const Game::User& User() const;
    // The model itself, for the few answers that must change it while they are built (a parameter the writer
    // reads back, a quest closed before the quests it opens are looked for); every later builder of the answer
    // then reads the changed model.
    Game::User& ModelUser();
    bool HasUser() const { return user != nullptr; }

    // ---- The clock and the design data ----
    // Where the context reads them. A member left empty reads what is held at each call (the model clock, the
    // device clock, `GameDictionaryHolder`, `LocalServerData`), so an answer that installs the design data (the
    // local start) reads the new data at once.
    struct Sources {
        std::function<double()> now;
        std::function<double()> deviceNow;
        std::function<const GameDictionary*()> dictionary;
        std::function<const LocalServerTables*()> tables;
    };
    void SetSources(Sources value) { sources = std::move(value); }
    // The model time, in seconds.
    double Now() const;
    // The device's own clock, in seconds since the Unix epoch (what the local server's clock counts from).
    double DeviceNow() const;
    // The design data; none is an InvalidOperationException.
    const GameDictionary& Dictionary() const;
    // The local server's own tables (booster and card definitions, the pet card schedule, the start cards);
    // before the local start an ArgumentNullException, as `LocalServerData::Singleton` gives it.
    const LocalServerTables& Tables() const;

    // ---- Experience and level ----
    std::int32_t Exp() const { return exp; }
    std::int32_t Level() const { return level; }
    // The new total after the gain (an OverflowException outside 32 bits or below 0); stored.
    std::int32_t AddExp(std::int64_t deltaExp);
    void SetLevel(std::int32_t value) { level = value; }
    // The level the model holds, before this answer.
    std::int32_t ModelLevel() const;

    // ---- Resources ----
    // What the player holds after the events of this answer so far.
    std::int32_t ResourceCount(const std::string& kind) const;
    // What this answer has added (negative: spent) so far.
    std::int64_t ResourceGranted(const std::string& kind) const;
    // The new absolute count after adding `delta` (negative spends); stored. A kind that names no resource
    // type is an ArgumentException, a result below 0 or above the 32 bits an OverflowException.
    std::int32_t AddResource(const std::string& kind, std::int64_t delta);
    // Whether the player can pay `amount` now.
    bool HasResource(const std::string& kind, std::int64_t amount) const;

    // ---- Special cards (skills) ----
    // Whether the player holds the card: in the model, or added by this answer.
    bool HasSkill(const std::string& kind) const;
    // The card count as the answer leaves it; 0 for a card the player lacks.
    std::int32_t SkillCards(const std::string& kind) const;
    // Adds cards (a card the player lacks counts as added by this answer); the new count.
    std::int32_t AddSkillCards(const std::string& kind, std::int64_t delta);
    // Records a card this answer adds, with its count.
    void NoteSkillAdded(const std::string& kind, std::int32_t cards);

    // ---- Pets and their slot cards ----
    bool HasPet(const std::string& kind) const;
    // Records a pet this answer adds (its slots start from the record's counts).
    void NotePetAdded(const PPet& pet);
    // The record of a pet this answer added, or null.
    const PPet* AddedPet(const std::string& kind) const;
    // The slot's card count as the answer leaves it. A pet or slot the player lacks is a KeyNotFoundException.
    std::int32_t PetSlotCards(const std::string& petKind, std::int32_t slotId) const;
    std::int32_t AddPetSlotCards(const std::string& petKind, std::int32_t slotId, std::int64_t delta);

    // ---- Bottles (elixir, energy crystal; another type is an ArgumentException) ----
    std::int32_t BottleValue(PBottleType type) const;
    std::optional<double> BottleRecoveryEndTime(PBottleType type) const;
    void SetBottle(const PBottle& bottle);

    // ---- Patrol ----
    // Whether the player has a current patrol, or this answer started one.
    bool HasPatrol() const;
    void NotePatrolStarted() { patrolStarted = true; }

    // ---- Boosters ----
    // How this answer makes a booster of a kind (or a random one for an empty kind) for a source: the local
    // server's booster generation, which the local server's `HandleLocal(request)` installs; tests install their
    // own.
    using BoosterMaker =
        std::function<PBooster(const LocalAnswerContext& context, const std::string& kind, PBoosterSourceType)>;
    void SetBoosterMaker(BoosterMaker maker) { boosterMaker = std::move(maker); }
    // Without a maker a NotImplementedException.
    PBooster CreateBooster(const std::string& kind, PBoosterSourceType sourceType) const;

    // A count that must fit the protocol's 32 bits: the value, or an OverflowException naming `what`.
    static std::int32_t CheckedCount(std::int64_t value, std::string_view what);

private:
    struct BottleState {
        std::int32_t value = 0;
        std::optional<double> recoveryEndTime;
    };

    void StartFrom(const Game::User& player);
    BottleState& Bottle(PBottleType type);
    const BottleState& Bottle(PBottleType type) const;

    Game::User* user;
    std::int32_t exp = 0;
    std::int32_t level = 0;
    std::map<std::string, std::int64_t> resourcesGranted;
    std::map<std::string, std::int32_t> skillCards;
    std::map<std::string, PPet> addedPets;
    std::map<std::pair<std::string, std::int32_t>, std::int32_t> slotCards;
    BottleState elixir;
    BottleState energyCrystal;
    bool patrolStarted = false;
    BoosterMaker boosterMaker;
    Sources sources;
};

} // namespace Game
