/*
 * Turns a battle's random draws into a log that can be read back, and supplies the seeds, the
 * rarer draws and the slower storage paths behind the inline code of the header. Draws append
 * entries, and checks also append a side record pointing at their entry. Texts are put together
 * only on reading, by joining the two through the entry's index.
 */
#include "Game/Battle/BattleLogic/BRandom.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include <fmt/args.h>
#include <fmt/format.h>

#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game::BattleLogic {

namespace {

int TimeSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The high half is folded into the low one, so the cast to 32 bits doesn't simply drop it.
    const auto folded = static_cast<std::uint64_t>(ticks) ^ (static_cast<std::uint64_t>(ticks) >> 32);
    return static_cast<int>(static_cast<std::uint32_t>(folded));
}

bool HasCaller(const std::source_location& place)
{
    return place.line() != 0 || place.file_name()[0] != '\0';
}

} // namespace

namespace Detail {

TextBlocks::Ref TextBlocks::AppendToNewBlock(std::string_view text)
{
    // A text that fits the last block is at most a block long: only a longer one can pass 4 GB.
    if (text.size() > UINT32_MAX) throw OverflowException("TextBlocks: a text of more than 4 GB");
    const std::size_t size = std::max(BlockSize, text.size());
    if (blocks.size() >= UINT32_MAX) throw OverflowException("TextBlocks: too many blocks");
    // The old block's unused tail is given up, but earlier Refs stay valid because stored blocks
    // never move. A text longer than BlockSize fills its block exactly, so the next non-empty
    // append comes here again.
    blocks.push_back(MakePooledBlock<char>(size));
    capacity = size;
    used = 0;
    const Ref ref{static_cast<std::uint32_t>(blocks.size() - 1), 0, static_cast<std::uint32_t>(text.size())};
    std::copy(text.begin(), text.end(), blocks.back().get());
    used = text.size();
    return ref;
}

} // namespace Detail

std::string RandomCallLog::CheckText(const CheckInfo& check) const
{
    if (!check.deferred) return std::string(messages.Get(check.message));
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (std::size_t i = 0; i < check.count; ++i) {
        // The mask picks the union member that was written: for a text then a number it is binary
        // 01, so argument 0 is read as text and argument 1 as a number.
        if (check.textMask & (1u << i))
            store.push_back(messages.Get(check.args[i].text));
        else
            store.push_back(check.args[i].number);
    }
    return fmt::vformat(check.pattern, store);
}

const RandomCallLog::Entry& RandomCallLog::At(std::size_t index) const
{
    if (countOnly) throw InvalidOperationException("RandomCallLog: this log keeps only the number of draws");
    if (index >= entries.Size()) throw IndexOutOfRangeException("RandomCallLog: no draw " + std::to_string(index));
    return entries[index];
}

const RandomCallLog::CheckInfo* RandomCallLog::FindCheck(std::size_t entry) const
{
    // Entries ascend, since each check records the log's size just before its own draw is pushed.
    // With checks at entries 2, 5 and 9, entry 5 ends at low = 1 and matches; entry 6 ends at low
    // = 2, finds 9 and gives null.
    std::size_t low = 0, high = checks.Size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (checks[middle].entry < entry)
            low = middle + 1;
        else
            high = middle;
    }
    return low < checks.Size() && checks[low].entry == entry ? &checks[low] : nullptr;
}

std::string RandomCallLog::Place(std::size_t index) const
{
    const Entry& entry = At(index);
    if (!HasCaller(entry.place)) return "at unknown:0[unknown]";
    const std::string member = Logger::MemberName(entry.place.function_name());
    const CheckInfo* check = FindCheck(index);
    if (!check) return fmt::format("at {}:{}[{}]", entry.place.file_name(), entry.place.line(), member);
    const std::string message = CheckText(*check);
    return fmt::format("check:{}:{} at [{}:{}[{}]", NumberText::Format(check->probability), message,
                       entry.place.file_name(), entry.place.line(), member);
}

std::vector<RandomCall> RandomCallLog::ToList() const
{
    std::vector<RandomCall> list;
    list.reserve(Count());
    for (std::size_t i = 0; i < Count(); ++i) list.push_back((*this)[i]);
    return list;
}

// The seed comes from a temporary generator, so this draw is neither logged nor taken from the
// battle's own sequence.
BRandom::BRandom() : BRandom(SubtractiveRandom(TimeSeed()).Next(INT_MIN, INT_MAX)) {}

BRandom::BRandom(int seed) : seed(seed), random(seed) {}

BRandom::BRandom(int seed, DrawLog kept) : seed(seed), random(seed), randomCalls(kept) {}

BRandom::BRandom(DrawLog kept) : BRandom(SubtractiveRandom(TimeSeed()).Next(INT_MIN, INT_MAX), kept) {}

int BRandom::Range(int min, int max)
{
    const int value = random.Next(min, max);
    randomCalls.Add(value, std::source_location());
    return value;
}

std::size_t BRandom::ElementIndex(std::size_t count, std::source_location place)
{
    if (count == 0) throw ArgumentException("BRandom.Element: the collection is empty");
    // No draw is used here, so a list shrinking to one element shifts every later draw of the same
    // seed.
    if (count == 1) return 0;
    if (count > static_cast<std::size_t>(INT_MAX))
        throw ArgumentException("BRandom.Element: the collection has more than 2147483647 elements");
    return static_cast<std::size_t>(Range(static_cast<int>(count), place));
}

} // namespace Game::BattleLogic
