/*
 * Builds, queries and compares tag lists. Each way of making a set feeds its tags one at a time
 * through Append, which keeps the count and the bit mask in step with the stored tags;
 * AppendSpilled takes over once the inline array is full. Add and Replace leave the source set
 * untouched and fill a separate result.
 */
#include "Game/Battle/BattleCommon/Tags.h"

#include <algorithm>

#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleCommon {

Tags::Tags(std::vector<Tag> list) : Tags(std::span<const Tag>(list)) {}

Tags::Tags(std::span<const Tag> list)
{
    for (Tag tag : list) Append(tag);
}

void Tags::AppendSpilled(Tag tag)
{
    // Only while a set is being made: no other set shares the spilled array yet.
    if (!spilled) spilled = std::make_shared<std::vector<Tag>>(local.begin(), local.end());
    spilled->push_back(tag);
}

const Tags& Tags::Empty()
{
    static const Tags empty;
    return empty;
}

Tags Tags::Create(std::initializer_list<Tag> list)
{
    return Tags(std::span<const Tag>(list.begin(), list.size()));
}

Tags Tags::Create(std::vector<Tag> list)
{
    return Tags(std::move(list));
}

Tags Tags::Parse(const char* text)
{
    if (!text) throw ArgumentNullException("text");
    return Parse(std::string_view(text));
}

Tags Tags::Parse(std::string_view text)
{
    if (text.empty()) return Empty();
    Tags result;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(';', start);
        result.Append(Utils::ParseTag(text.substr(start, end == std::string_view::npos ? text.npos : end - start)));
        if (end == std::string_view::npos) break;
        // For "stun;aoe" the first piece is [0, 4) and start becomes 5; the next find gives npos,
        // so the rest is the last piece.
        start = end + 1;
    }
    return result;
}

Tags Tags::Add(Tag tag) const
{
    // An inline set is copied whole; a spilled array is shared, so a longer set makes its own.
    Tags result = spilled ? Tags(All()) : *this;
    result.Append(tag);
    return result;
}

Tags Tags::Replace(Tag tag, Tag newTag) const
{
    Tags result;
    // Refilling an empty set also drops the old tag's bit from the mask, which overwriting in
    // place would leave set.
    for (Tag each : All()) result.Append(each == tag ? newTag : each);
    return result;
}

bool Tags::HasAny(std::span<const Tag> list) const
{
    return std::ranges::any_of(list, [this](Tag tag) { return Has(tag); });
}

bool Tags::HasAll(std::span<const Tag> list) const
{
    return std::ranges::all_of(list, [this](Tag tag) { return Has(tag); });
}

bool Tags::Test(std::span<const std::pair<Tag, bool>> conditions) const
{
    return std::ranges::all_of(conditions, [this](const auto& c) { return Has(c.first) == c.second; });
}

std::string Tags::ToString() const
{
    std::string text = "Tags :";
    bool first = true;
    for (Tag tag : All()) {
        if (!first) text += ", ";
        first = false;
        const auto name = TagName(tag);
        text += name.empty() ? std::to_string(static_cast<int>(tag)) : std::string(name);
    }
    return text;
}

bool operator==(const Tags& a, const Tags& b)
{
    // Order and repeats count: {stun, aoe} differs from {aoe, stun}.
    return std::ranges::equal(a.All(), b.All());
}

} // namespace Game::BattleCommon
