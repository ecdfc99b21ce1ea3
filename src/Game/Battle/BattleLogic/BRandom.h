#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <ranges>
#include <source_location>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/BattleLogic/SubtractiveRandom.h"

namespace Game::BattleLogic {

// One draw of the battle's generator as the replay check reads it: the value and the place that drew it.
struct RandomCall {
    double Value;
    std::string Place;
    friend bool operator==(const RandomCall&, const RandomCall&) = default;
};

namespace Detail {

// A block of storage from the thread's frame pool, given back with its size: blocks of the pool's large size are
// kept for the next battle's log.
struct PooledBlockDelete {
    std::size_t bytes;
    void operator()(void* block) const noexcept { Engine::Detail::FramePool::Deallocate(block, bytes); }
};
template <class T>
using PooledBlock = std::unique_ptr<T[], PooledBlockDelete>;
template <class T>
PooledBlock<T> MakePooledBlock(std::size_t bytes)
{
    return PooledBlock<T>(static_cast<T*>(Engine::Detail::FramePool::Allocate(bytes)), PooledBlockDelete{bytes});
}

// An append-only sequence in blocks of the frame pool's large size: growing never copies what is stored, and the
// blocks are kept from one battle to the next. A recorded battle appends some thousand draws and checks, so an
// append is a test and a store inline, into a block's storage made for it.
template <class T>
class BlockList {
    // Nothing is destroyed but the blocks' storage.
    static_assert(std::is_trivially_destructible_v<T>);
    static constexpr std::size_t BlockBytes = Engine::Detail::FramePool::LargeBlockSize;
    static constexpr std::size_t BlockSize = BlockBytes / sizeof(T);
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    BlockList() = default;
    BlockList(const BlockList&) = delete;
    BlockList& operator=(const BlockList&) = delete;

    void PushBack(const T& value) { ::new (static_cast<void*>(Slot())) T(value); }
    // A new element, default-made (a plain struct's fields unset), to be written in place.
    T& Next() { return *::new (static_cast<void*>(Slot())) T; }
    std::size_t Size() const { return count; }
    const T& operator[](std::size_t index) const
    {
        return *std::launder(reinterpret_cast<const T*>(blocks[index / BlockSize].get()) + index % BlockSize);
    }

private:
    T* Slot()
    {
        if (next == end) [[unlikely]]
            Grow();
        ++count;
        return next++;
    }
    // Out of line: inlined, its vector growth made every draw's caller save and restore registers.
    [[gnu::noinline]] void Grow()
    {
        auto& block = blocks.emplace_back(MakePooledBlock<std::byte>(BlockBytes));
        next = reinterpret_cast<T*>(block.get());
        end = next + BlockSize;
    }

    std::vector<PooledBlock<std::byte>> blocks;
    T* next = nullptr;
    T* end = nullptr;
    std::size_t count = 0;
};

// Texts appended one after the other into blocks of fixed size (a text longer than a block gets its own),
// so that keeping many short texts neither copies them again nor allocates per text.
class TextBlocks {
public:
    struct Ref {
        std::uint32_t block = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    static constexpr std::size_t BlockSize = Engine::Detail::FramePool::LargeBlockSize;

    // Inline while the last block has room (a check's texts are a few names), else out of line.
    Ref Append(std::string_view text)
    {
        if (text.empty()) return {};
        if (text.size() > capacity - used) [[unlikely]]
            return AppendToNewBlock(text);
        const Ref ref{static_cast<std::uint32_t>(blocks.size() - 1), static_cast<std::uint32_t>(used),
                      static_cast<std::uint32_t>(text.size())};
        CopyText(blocks.back().get() + used, text.data(), text.size());
        used += text.size();
        return ref;
    }
    std::string_view Get(Ref ref) const
    {
        return ref.length == 0 ? std::string_view()
                               : std::string_view(blocks[ref.block].get() + ref.offset, ref.length);
    }

private:
    Ref AppendToNewBlock(std::string_view text);
    // A check's texts are names of a few dozen characters: up to 32 they are copied in two fixed-size pieces
    // that together cover the text (the library's general copy is a call that costs more than the text).
    template <std::size_t Piece>
    static void CopyPieces(char* to, const char* from, std::size_t size)
    {
        char first[Piece], last[Piece];
        std::memcpy(first, from, Piece);
        std::memcpy(last, from + size - Piece, Piece);
        std::memcpy(to, first, Piece);
        std::memcpy(to + size - Piece, last, Piece);
    }
    static void CopyText(char* to, const char* from, std::size_t size)
    {
        if (size > 32)
            std::memcpy(to, from, size);
        else if (size >= 16)
            CopyPieces<16>(to, from, size);
        else if (size >= 8)
            CopyPieces<8>(to, from, size);
        else if (size >= 4)
            CopyPieces<4>(to, from, size);
        else
            for (std::size_t i = 0; i < size; ++i) to[i] = from[i];
    }

    std::vector<PooledBlock<char>> blocks;
    std::size_t capacity = 0; // of the last block
    std::size_t used = 0;     // of the last block
};

} // namespace Detail

// Every draw of a battle, in draw order. A simulator draws millions of times, so a draw stores only its
// value and where it came from (16 bytes, in blocks that are never copied as the log grows); the place texts
// are made when they are read. Probability checks keep their probability and message aside.
// What a battle's draw log keeps: every draw with its value and place (a battle that is recorded or checked),
// or only their number (a battle fought bare, whose log nobody reads but for its length).
enum class DrawLog { Full, CountOnly };

class RandomCallLog {
public:
    // A check's message may be a pattern with "{}" places, filled with up to this many numbers or texts when the
    // log is read: the many checks of a battle then cost no text formatting.
    static constexpr std::size_t MaxCheckArgs = 3;

    explicit RandomCallLog(DrawLog kept = DrawLog::Full) : countOnly(kept == DrawLog::CountOnly) {}

    std::size_t Count() const { return countOnly ? counted : entries.Size(); }
    bool Empty() const { return Count() == 0; }
    // The values and places below are an InvalidOperationException in a log that keeps only the count.
    double Value(std::size_t index) const { return At(index).value; }
    // "at {file}:{line}[{member}]", "at unknown:0[unknown]" for a draw without a caller, and for a check
    // "check:{probability}:{message} at [{file}:{line}[{member}]".
    std::string Place(std::size_t index) const;
    RandomCall operator[](std::size_t index) const { return {Value(index), Place(index)}; }
    std::vector<RandomCall> ToList() const;

private:
    friend class BRandom;

    struct Entry {
        double value;
        std::source_location place; // default-made for a draw without a caller
    };
    // A check's probability and message: a text, or a pattern whose arguments wait to be formatted (texts in
    // the log's blocks). Written in place, and only the fields its kind of message reads: a recorded battle
    // checks some four hundred times.
    struct CheckInfo {
        union StoredArg {
            StoredArg() {} // left unset: only the member its argument's kind names is written and read
            int number;
            Detail::TextBlocks::Ref text;
        };
        std::size_t entry;
        float probability;
        bool deferred;                   // a pattern and arguments, not a text
        std::uint8_t count;              // deferred: the arguments
        std::uint8_t textMask;           // deferred: bit i set for a text argument i
        Detail::TextBlocks::Ref message; // not deferred
        std::string_view pattern;        // deferred
        std::array<StoredArg, MaxCheckArgs> args;
    };

    void Add(double value, const std::source_location& place)
    {
        if (countOnly) {
            ++counted;
            return;
        }
        entries.PushBack(Entry{value, place});
    }
    void AddCheck(double value, const std::source_location& place, float probability, std::string_view message)
    {
        if (countOnly) {
            ++counted;
            return;
        }
        CheckInfo& check = checks.Next();
        check.entry = entries.Size();
        check.probability = probability;
        check.deferred = false;
        check.message = message.empty() ? Detail::TextBlocks::Ref{} : messages.Append(message);
        entries.PushBack(Entry{value, place});
    }
    // A check whose message is a pattern and its arguments (numbers and texts, the texts copied into the log; the
    // pattern is kept by reference and must outlive the log: a string literal), written as they come.
    template <class... Args>
    requires(sizeof...(Args) <= MaxCheckArgs)
        [[gnu::noinline]] void AddDeferredCheckOf(double value, const std::source_location& place, float probability,
                                                  std::string_view pattern, Args... args)
    {
        CheckInfo& check = checks.Next();
        check.entry = entries.Size();
        check.probability = probability;
        check.deferred = true;
        check.pattern = pattern;
        check.count = static_cast<std::uint8_t>(sizeof...(Args));
        unsigned textMask = 0;
        std::size_t i = 0;
        (StoreArg(check, i++, textMask, args), ...);
        check.textMask = static_cast<std::uint8_t>(textMask);
        entries.PushBack(Entry{value, place});
    }
    static void StoreArg(CheckInfo& check, std::size_t i, unsigned&, int number) { check.args[i].number = number; }
    void StoreArg(CheckInfo& check, std::size_t i, unsigned& textMask, std::string_view text)
    {
        textMask |= 1u << i;
        check.args[i].text = text.empty() ? Detail::TextBlocks::Ref{} : messages.Append(text);
    }
    std::string CheckText(const CheckInfo& check) const;
    const Entry& At(std::size_t index) const;
    const CheckInfo* FindCheck(std::size_t entry) const;

    bool countOnly;
    std::size_t counted = 0;
    Detail::BlockList<Entry> entries;
    Detail::BlockList<CheckInfo> checks;
    Detail::TextBlocks messages;
};

// The battle's only source of chance: a seeded subtractive generator whose every draw is logged with its
// value and its place in the code, so that a replay can be checked draw by draw. One generator belongs to
// one battle and is used on the thread that runs it.
class BRandom {
public:
    // A fresh seed drawn from a time-seeded generator over the whole int range.
    BRandom();
    explicit BRandom(int seed);
    // With `DrawLog::CountOnly` the draws are the same and only their number is logged.
    BRandom(int seed, DrawLog kept);
    // A fresh seed, as BRandom(), with that log.
    explicit BRandom(DrawLog kept);
    BRandom(const BRandom&) = delete;
    BRandom& operator=(const BRandom&) = delete;

    int Seed() const { return seed; }

    // [0, max); logs the int. A negative max fails without a draw.
    int Range(int max, std::source_location place = std::source_location::current())
    {
        const int value = random.Next(max);
        randomCalls.Add(value, place);
        return value;
    }
    // [min, max); logs the int with the place "unknown".
    int Range(int min, int max);
    // NextDouble * (max - min) + min in double precision, the difference taken in single precision; logs the
    // result.
    double Range(float min, float max, std::source_location place = std::source_location::current())
    {
        const float span = max - min;
        const double value = random.NextDouble() * static_cast<double>(span) + static_cast<double>(min);
        randomCalls.Add(value, place);
        return value;
    }
    double Range(double min, double max, std::source_location place = std::source_location::current())
    {
        return Range(static_cast<float>(min), static_cast<float>(max), place);
    }
    // [0, 1); logs the result.
    double Range(std::source_location place = std::source_location::current())
    {
        const double value = random.NextDouble();
        randomCalls.Add(value, place);
        return value;
    }
    // One draw d in [0, 1): true when d < value; logs d with the probability and the message (copied).
    bool Check(float value, std::string_view message = {}, std::source_location place = std::source_location::current())
    {
        const double draw = random.NextDouble();
        randomCalls.AddCheck(draw, place, value, message);
        return draw < value;
    }
    // The same with a C string message; a null one is no message. A literal nullptr does not compile.
    bool Check(float value, const char* message, std::source_location place = std::source_location::current())
    {
        return Check(value, message ? std::string_view(message) : std::string_view(), place);
    }
    bool Check(float value, std::nullptr_t, std::source_location place = std::source_location::current()) = delete;

    // A random element: one Range(count) draw, logged at this operation, unless the collection has exactly
    // one element (answered without a draw or a log entry). An empty collection is an ArgumentException.
    template <std::ranges::input_range R>
    std::ranges::range_value_t<R> Element(R&& collection)
    {
        if constexpr (std::ranges::random_access_range<R> && std::ranges::sized_range<R>) {
            const auto index = ElementIndex(std::ranges::size(collection));
            return *(std::ranges::begin(collection) + static_cast<std::ranges::range_difference_t<R>>(index));
        } else {
            std::vector<std::ranges::range_value_t<R>> copy(std::ranges::begin(collection),
                                                            std::ranges::end(collection));
            return copy[ElementIndex(copy.size())];
        }
    }
    template <class T>
    T Element(std::initializer_list<T> collection)
    {
        return *(collection.begin() + ElementIndex(collection.size()));
    }

    // The same with a message formatted only when the log is read: a pattern whose arguments `makeArgs` makes as a
    // tuple of numbers and texts, only for a log that keeps them (a battle fought bare checks some thousand times,
    // and the parts would be put together only to be dropped). Inlined by force: the compiler would otherwise
    // call it, a call that costs more than the message.
    template <class MakeArgs>
    [[gnu::always_inline]] bool CheckWith(float value, std::string_view pattern, MakeArgs&& makeArgs,
                                          std::source_location place = std::source_location::current())
    {
        const double draw = random.NextDouble();
        if (randomCalls.countOnly)
            ++randomCalls.counted;
        else
            std::apply([&](auto... args) { randomCalls.AddDeferredCheckOf(draw, place, value, pattern, args...); },
                       makeArgs());
        return draw < value;
    }

    const RandomCallLog& RandomCalls() const { return randomCalls; }

private:
    std::size_t ElementIndex(std::size_t count, std::source_location place = std::source_location::current());

    int seed;
    SubtractiveRandom random;
    RandomCallLog randomCalls;
};

} // namespace Game::BattleLogic
