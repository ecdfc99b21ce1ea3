#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reactive/IDisposable.h"
#include "Game/Battle/FastBattleSimulation/Animations/Animations.h"
#include "Game/Common/Hexes/HexMath.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Subsystems/Tickable/TickListener.h"

namespace Game::FastSimulation {

class DataContainer;

// The board in world units: 7 x 7 hexes of the unit flat layout scaled by HexSize and centred on the origin.
struct SimulationSettings {
    static constexpr int Columns = 7;
    static constexpr int Rows = 7;
    static constexpr float HexSize = 0.86f;
    static constexpr float HexWidth = 2.0f * HexSize;
    static constexpr float HexQuarterWidth = HexWidth * 0.25f;
    static constexpr float HexHeight = 1.7320508f * HexSize;
    static constexpr float BoardWidth = HexQuarterWidth + HexQuarterWidth * 3.0f * static_cast<float>(Columns);
    static constexpr float BoardHalfWidth = BoardWidth * 0.5f;
    static constexpr float BoardHeight = HexHeight * static_cast<float>(Rows);
    static constexpr float BoardHalfHeight = BoardHeight * 0.5f;
};

// Hexes and board points (x, y), and the world points (x, 0, y) above them.
struct Utils {
    static Engine::Vector2 Vector2FromHex(Position hex);
    static Engine::Vector3 Vector3FromHex(Position hex) { return WorldPointFromHex(hex); }
    static Engine::Vector3 WorldPointFromVector2(Engine::Vector2 point) { return {point.x, 0.0f, point.y}; }
    static Engine::Vector3 WorldPointFromHex(Position hex) { return WorldPointFromVector2(Vector2FromHex(hex)); }
    static Position HexFromVector2(Engine::Vector2 point);
};

// Free objects by kind, handed out oldest released first.
template <class T>
class ObjectsPool {
public:
    virtual ~ObjectsPool() = default;

    std::shared_ptr<T> Get(const std::string& kind)
    {
        auto& free = freeLists[kind];
        if (free.empty()) return CreateObj(kind);
        auto object = std::move(free.front());
        free.pop_front();
        return object;
    }
    void Release(std::shared_ptr<T> object)
    {
        const std::string kind = ClearObj(*object);
        freeLists[kind].push_back(std::move(object));
    }
    std::size_t FreeCount(const std::string& kind) const
    {
        auto it = freeLists.find(kind);
        return it == freeLists.end() ? 0 : it->second.size();
    }

protected:
    virtual std::shared_ptr<T> CreateObj(const std::string& kind) = 0;
    // Makes the object ready for its next user; gives its kind.
    virtual std::string ClearObj(T& object) = 0;

private:
    std::map<std::string, std::deque<std::shared_ptr<T>>> freeLists;
};

// The rotations the views of a performer turn to, by the bits of the direction each is made from. A battle's fighters
// face each other from a few dozen pairs of hexes, the same battle after battle, so that a rotation (four square roots
// and a dozen divisions) is made once per direction and found again: the same bits make the same rotation.
class RotationTable {
public:
    RotationTable() : slots(InitialSlots), mask(InitialSlots - 1) {}
    Engine::Quaternion Of(Engine::Vector3 direction);
    std::size_t Count() const { return count; }

    // The rotation a view faces the direction by, as the table holds it.
    static Engine::Quaternion Make(Engine::Vector3 direction);

private:
    struct Key {
        std::uint32_t x = 0;
        std::uint32_t y = 0;
        std::uint32_t z = 0;
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        Key key;
        bool used = false;
        Engine::Quaternion rotation;
    };
    // Beyond this the directions of walks caught half-way go unkept rather than growing the table without end.
    static constexpr std::size_t MaxCount = 4096;
    // Room for the directions of a few battles, kept at most half full.
    static constexpr std::size_t InitialSlots = 64;
    // Where the search for the key's slot starts, before the mask of the table's size.
    static std::size_t Start(Key key);
    // A direction met for the first time: out of line, so that a lookup saves no registers for the making.
    [[gnu::noinline]] Engine::Quaternion Add(Engine::Vector3 direction, Key key);
    void Place(const Slot& slot);
    void Grow();

    std::vector<Slot> slots;
    std::size_t mask;
    std::size_t count = 0;
};

// A fighter of a headless battle in place of its scene object: where it stands on the board in world units,
// which way it faces, where its shots start and land, how long its animations last and how fast it walks.
// Its animation set comes from a pool of the performer, so the players of a kind are built once and reused.
class FighterView final : public Animations::ITransform, public std::enable_shared_from_this<FighterView> {
public:
    class AnimationSet;
    class AnimationsPool;
    class MoveEvent;
    class Effect;

    FighterView(int id, std::string kind, Position hex, AnimationsPool& pool);
    ~FighterView() override;

    const int Id;
    // The kind the view was made for; a replaced view keeps it (its animation set has the new kind).
    const std::string& Kind() const { return kind; }
    Position Hex() const
    {
        Settle();
        return hex;
    }
    void SetHex(Position value);
    Engine::Vector2 BoardPoint() const
    {
        Settle();
        return position;
    }
    // Also sets the hex under the point.
    void SetBoardPoint(Engine::Vector2 value);

    Engine::Vector3 WorldPosition() const override
    {
        Settle();
        return {position.x, 0.0f, position.y};
    }
    Engine::Vector3 ApplyTransform(Engine::Vector3 point) const override;
    // Turns towards the world point; facing changes the shot points, never the position.
    void LookTo(Engine::Vector3 point);
    // Turns towards the world point of the hex.
    void LookToHex(Position target)
    {
        // A fighter mostly turns again to the hex it faces from where it stands: the same hex and board point, bit
        // for bit, make the same direction. A walk that stepped since its point was last worked out turns on the
        // long way, which works it out first.
        if (!stepped && facing.lookedHexValid && target == facing.lookedHex &&
            std::bit_cast<std::uint64_t>(position) == facing.lookedFrom)
            return;
        TurnToHex(target);
    }
    const Engine::Quaternion& Rotation() const;
    // The projectile argument of the view's last shot, which the next shot may bind anew, and the shot's
    // animation arguments that hold it.
    std::shared_ptr<Animations::ProjectilesArg>& ShotArgument() { return shotArgs.Projectiles; }
    const Animations::AnimationArgs& ShotArgs() const { return shotArgs; }
    // Where projectiles aimed at this fighter land and where its effects start.
    Engine::Vector3 ShotTargetPosition() const;

    float AnimationSpeed() const;
    // Also changes the speed of the move in progress.
    void SetAnimationSpeed(float speed);
    bool IsPaused() const;
    // Also pauses or resumes the move in progress.
    void SetIsPaused(bool paused);

    Engine::Task<bool> PlayAnimationAsync(Simulator& simulator, const std::string& animation,
                                          const Engine::CancellationToken& token, bool force);
    Engine::Task<bool> PlayAnimationAsync(Simulator& simulator, const std::string& animation,
                                          const Animations::AnimationArgs& args,
                                          const Engine::CancellationToken& token);
    bool HasAnimation(const std::string& animation) const;
    std::optional<double> AnimationDuration(const std::string& animation) const;
    std::shared_ptr<Effect> CreateEffect(const std::string& name);

    // Walks to the hex at `speed` world units per second (the kind's speed when none), calling onMove with the
    // destination at the end; true when it arrived. A move in progress is stopped first and ends on its own
    // destination. The hexes on the way are not told: a fighter reads the hex it is shown on only where it arrives.
    Engine::Task<bool> MoveAsync(Simulator& simulator, Position toHex, std::optional<int> speed, bool lookTo,
                                 Engine::CancellationToken token, std::function<void(Position)> onMove);
    void StopMove();
    bool IsMoving() const { return mover != nullptr; }
    // Takes the animation set of another kind, keeping speed and pause.
    void ReplaceView(const std::string& newKind);
    void Deactivate() {}
    // Stops the move and gives the animation set back to the pool.
    void Dispose();
    // After its battle, for a view its performer keeps for the next battle's fighter of the same id and kind: stops
    // the move, stops and resets the animation set (a set of another kind goes back to the pool) and lets the last
    // shot's tracks go, so that nothing of the battle outlives it.
    void Retire();
    // Makes a retired view as a new one of its kind on the hex: a kept view spares the making of the view, the
    // pool's lookups of its set and the next first shot's argument.
    void Renew(Position startHex);
    const AnimationSet& AnimationsSet() const { return *animations; }

private:
    // The turn of LookToHex to a hex it does not face from here (or of a walk that stepped): out of line, so that
    // the turn it skips saves no registers for it.
    [[gnu::noinline]] void TurnToHex(Position target);
    void OnMoveEnd(MoveEvent& event);
    // On the hex, at its centre's board point (`Utils::Vector2FromHex`, or a walk's destination worked out so).
    void PlaceOn(Position value, Engine::Vector2 centre);

    // The hex under a board point, asked at every tick of a walk: the point mostly stays well inside the hex it
    // was on, which a look at the hex's centre tells (inline into the walk's tick), and only the rest goes through
    // the board's partition.
    void SetHexUnder(Engine::Vector2 point) const;
    // The part of a hex's cell around its centre that the board's partition (HexMath::Flat::PointToHex, in units of
    // SimulationSettings::HexSize) surely gives to that hex: its column's strip right of the slanted borders, half a
    // unit to either side of the centre, and its row from a half height below the centre to the rest of the row's
    // height above it; less a margin far beyond any rounding. It holds for the hexes of the square from the origin,
    // where the partition's truncations do not meet a negative value or lose the margin.
    static constexpr float CellMargin = 0.01f;
    static constexpr float CellHalfWidth =
        (HexMath::Flat::HexHalfWidth - HexMath::Flat::HexQuarterWidth - CellMargin) * SimulationSettings::HexSize;
    static constexpr float CellBelow = (HexMath::Flat::HexHalfHeight - CellMargin) * SimulationSettings::HexSize;
    static constexpr float CellAbove =
        (HexMath::Flat::HexHeight - HexMath::Flat::HexHalfHeight - CellMargin) * SimulationSettings::HexSize;
    [[gnu::noinline]] void SetHexThroughPartition(Engine::Vector2 point) const;
    // A walk's ticks only add to its elapsed time: its point (and the hex under it) is worked out when something
    // asks for it, from the same elapsed time the tick left, so that a walk nobody looks at costs no point a tick.
    [[gnu::always_inline]] void Settle() const
    {
        if (stepped) [[unlikely]]
            SettleWalk();
    }
    [[gnu::noinline]] void SettleWalk() const;

    std::string kind;
    AnimationsPool* pool;
    // The point and the hex as of the walk's last settling (see `Settle`).
    mutable Position hex;
    mutable Engine::Vector2 position;
    // The board point of the hex's centre, or infinite for a hex off the board's square, where the look at the
    // centre does not hold.
    mutable Engine::Vector2 hexCentre;
    // The current walk has stepped since its point was last worked out.
    mutable bool stepped = false;
    // How the view faces: as a new view does until its first turn, and as `Renew` sets it back.
    struct Facing {
        // Turning happens far more often than shooting: the rotation is made when a shot point asks for it.
        Engine::Vector3 lookDirection;
        // The hex and the board point (its bits) the direction was made from by the last LookToHex, while no other turn
        // came after it.
        Position lookedHex;
        std::uint64_t lookedFrom = 0;
        bool lookedHexValid = false;
        mutable Engine::Quaternion rotation;
        mutable bool rotationDirty = false;
        // The effect point turned by the rotation, asked for by every projectile aimed at the fighter: made anew
        // only when the rotation or the animation set changed.
        mutable Engine::Vector3 turnedEffectPoint;
        mutable bool effectPointDirty = true;
        // The last local point ApplyTransform turned and the point it made, until the rotation changes: a shooter
        // mostly fires the same muzzle again while it faces the same way.
        mutable Engine::Vector3 turnedFrom;
        mutable Engine::Vector3 turnedPoint;
        mutable bool turnedPointDirty = true;
    };
    Facing facing;
    std::shared_ptr<AnimationSet> animations;
    Animations::AnimationArgs shotArgs;
    // The current move: the view's own event, or the one in `busyMove`.
    MoveEvent* mover = nullptr;
    // The view's own move event, made at its first move and held for good (it takes no hold on itself), so that a
    // move makes and drops no event.
    std::shared_ptr<MoveEvent> ownMove;
    // The event of a move started while the view's own was still busy (from inside the end of the move it served),
    // held while it is the current move.
    std::shared_ptr<MoveEvent> busyMove;
    // The step of the view's current move at every tick, listening from the move's start to its end.
    struct MoveTick final : TickListener {
        void OnTick(float seconds) override;
        MoveEvent* event = nullptr;
    };
    MoveTick moveTick;
};

// The animation players of one kind, one per simple and per complex animation of its timing data, and the
// one now playing.
class FighterView::AnimationSet final : private Animations::IAnimationStopListener {
public:
    AnimationSet(const std::string& kind, DataContainer& container);
    AnimationSet(const AnimationSet&) = delete;
    AnimationSet& operator=(const AnimationSet&) = delete;

    const std::string& Kind() const { return kind; }
    float MoveSpeed() const { return moveSpeed; }
    Engine::Vector3 EffectPoint() const { return effectPoint; }

    // Makes the named player current (stopping the one playing); false, without a restart, when it is
    // already playing and `force` is false. Inline into every play, up to the stop of a player still current. The
    // search starts at the table's entry `from` (see `Find`).
    [[gnu::always_inline]] bool SetCurrent(const std::string& animation, bool force, std::size_t from = 0)
    {
        // A name is in the table once: the entry found is the current one exactly when the names are the same.
        const Entry* entry = Find(animation, from);
        if (!force && current && entry == current) return false;
        if (waitStop || !entry) [[unlikely]]
            FailToSetCurrent(animation);
        if (current) StopCurrent();
        current = entry;
        entry->onStop->SetListener(this);
        return true;
    }
    Engine::Task<bool> PlayAsync(Simulator& simulator, const std::string& animation,
                                 const Engine::CancellationToken& token, bool force);
    Engine::Task<bool> PlayAsync(Simulator& simulator, const std::string& animation,
                                 const Animations::AnimationArgs& args, const Engine::CancellationToken& token);
    bool Has(const std::string& animation) const { return Find(animation) != nullptr; }
    std::optional<double> Duration(const std::string& animation) const;
    Animations::IAnimationPlayer* Current() const { return current ? current->player.get() : nullptr; }
    // Before the set goes back to the pool: the player stopped, no pause, speed 1.
    void Reset();

    float Speed() const { return speed; }
    void SetSpeed(float value);
    bool IsPaused() const { return paused; }
    void SetIsPaused(bool value);

private:
    // A name's first and last eight bytes (four, or three of its characters, when it is shorter), overlapping in a
    // name shorter than sixteen: with the length they cover every character of a name of up to sixteen.
    struct Words {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        bool operator==(const Words&) const = default;
    };
    // A player by its name. The table is made with the set and never changes, so that an entry stays where it is
    // while the set lives, and the set lives as long as its pool.
    struct Entry {
        std::string name;
        std::shared_ptr<Animations::IAnimationPlayer> player;
        // The same player when it is a timeline animation, which a shot plays without the virtual call, or a simple
        // one, which a play without arguments plays so.
        Animations::ComplexAnimation* complex;
        Animations::SimpleAnimation* simple;
        Animations::AnimationStopEvent* onStop;
        // The name's length and last character: a kind's names are a dozen or two, and those of one length mostly
        // differ at their end (atk_m1, atk_m2), so that one comparison passes over all but the entry sought.
        std::uint32_t key;
        Words words;
    };
    static std::uint32_t KeyOf(std::string_view name)
    {
        return name.empty() ? 0u
                            : static_cast<std::uint32_t>(name.size()) << 8 | static_cast<unsigned char>(name.back());
    }
    // Names up to this long are told apart by their length and words alone, without a call to compare them.
    static constexpr std::size_t ShortName = 16;
    [[gnu::always_inline]] static Words WordsOf(std::string_view name)
    {
        const char* text = name.data();
        const std::size_t size = name.size();
        Words words;
        if (size >= 8) {
            std::memcpy(&words.head, text, 8);
            std::memcpy(&words.tail, text + size - 8, 8);
        } else if (size >= 4) {
            std::uint32_t head = 0;
            std::uint32_t tail = 0;
            std::memcpy(&head, text, 4);
            std::memcpy(&tail, text + size - 4, 4);
            words = {head, tail};
        } else if (size > 0) {
            const auto at = [text](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(text[i])}; };
            words.head = at(0) | at(size / 2) << 8 | at(size - 1) << 16;
        }
        return words;
    }
    // Inline for the short names every play asks for, which it finds without a call. The search goes from the entry
    // `from` to the end, then from the start: a name is in the table once, so the order only tells how soon it is
    // found (a play without arguments mostly asks for a simple animation, a rest's pause, so it starts at those).
    [[gnu::always_inline]] const Entry* Find(std::string_view name, std::size_t from = 0) const
    {
        if (name.size() > ShortName) return FindLong(name);
        const std::uint32_t key = KeyOf(name);
        const Words words = WordsOf(name);
        const Entry* const first = animations.data();
        const Entry* const start = first + from;
        const Entry* const last = first + animations.size();
        for (const Entry* entry = start; entry != last; ++entry)
            if (entry->key == key && entry->words == words) return entry;
        for (const Entry* entry = first; entry != start; ++entry)
            if (entry->key == key && entry->words == words) return entry;
        return nullptr;
    }
    [[gnu::noinline]] const Entry* FindLong(std::string_view name) const;
    void Add(const std::string& name, std::shared_ptr<Animations::IAnimationPlayer> player,
             Animations::ComplexAnimation* complex, Animations::SimpleAnimation* simple);
    void OnAnimationStop(Animations::IAnimationPlayer& player, bool completed) override;
    // The current player stops before another becomes current; most plays find none current (the last one ended).
    [[gnu::noinline]] void StopCurrent();
    [[noreturn, gnu::noinline, gnu::cold]] void FailToSetCurrent(const std::string& animation) const;
    // The current player is no longer current: it tells this set nothing more.
    void Release();

    std::string kind;
    float moveSpeed = 0;
    Engine::Vector3 effectPoint;
    std::vector<Entry> animations;
    // The timeline animations come first in the table, the simple ones from this entry on.
    std::size_t simpleFrom = 0;
    const Entry* current = nullptr;
    bool waitStop = false;
    float speed = 1.0f;
    bool paused = false;
};

// Inline, with the look at the hex's centre, into every tick of a walk.
inline void FighterView::SetBoardPoint(Engine::Vector2 value)
{
    stepped = false;
    position = value;
    SetHexUnder(value);
}

[[gnu::always_inline]] inline void FighterView::SetHexUnder(Engine::Vector2 point) const
{
    const float dx = point.x - hexCentre.x;
    const float dy = point.y - hexCentre.y;
    if (dx > -CellHalfWidth && dx < CellHalfWidth && dy > -CellBelow && dy < CellAbove) return;
    SetHexThroughPartition(point);
}

// Inline: a play goes straight to the set.
inline Engine::Task<bool> FighterView::PlayAnimationAsync(Simulator& simulator, const std::string& animation,
                                                          const Engine::CancellationToken& token, bool force)
{
    return animations->PlayAsync(simulator, animation, token, force);
}

inline Engine::Task<bool> FighterView::PlayAnimationAsync(Simulator& simulator, const std::string& animation,
                                                          const Animations::AnimationArgs& args,
                                                          const Engine::CancellationToken& token)
{
    return animations->PlayAsync(simulator, animation, args, token);
}

// The performer's pool of animation sets.
class FighterView::AnimationsPool final : public ObjectsPool<AnimationSet> {
public:
    explicit AnimationsPool(DataContainer& container) : container(&container) {}
    DataContainer& Container() const { return *container; }
    RotationTable& Rotations() { return rotations; }

protected:
    std::shared_ptr<AnimationSet> CreateObj(const std::string& kind) override;
    std::string ClearObj(AnimationSet& set) override;

private:
    DataContainer* container;
    RotationTable rotations;
};

// An effect played on a view: only its shots, from the view's shot target point.
class FighterView::Effect final : public Animations::ComplexAnimation, public Animations::ITransform {
public:
    Effect(const std::string& name, std::shared_ptr<FighterView> owner, DataContainer& container);

    Engine::Vector3 WorldPosition() const override { return owner->ShotTargetPosition(); }
    Engine::Vector3 ApplyTransform(Engine::Vector3 point) const override { return owner->ShotTargetPosition() + point; }
    using Animations::ComplexAnimation::Play;
    void Play(Simulator& simulator, const Animations::AnimationArgs& args, float speed);

private:
    std::shared_ptr<FighterView> owner;
};

} // namespace Game::FastSimulation
