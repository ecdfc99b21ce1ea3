#include "Game/Battle/BattleCommon/Tags.h"

#include <algorithm>

#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleCommon {

Tags::Tags(std::vector<Tag> list)
{
    if (!list.empty()) tags = std::make_shared<const std::vector<Tag>>(std::move(list));
}

const Tags& Tags::Empty()
{
    static const Tags empty;
    return empty;
}

Tags Tags::Create(std::initializer_list<Tag> list)
{
    return Tags(std::vector<Tag>(list));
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
    std::vector<Tag> list;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(';', start);
        list.push_back(Utils::ParseTag(text.substr(start, end == std::string_view::npos ? text.npos : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return Tags(std::move(list));
}

Tags Tags::Add(Tag tag) const
{
    std::vector<Tag> list(All().begin(), All().end());
    list.push_back(tag);
    return Tags(std::move(list));
}

Tags Tags::Replace(Tag tag, Tag newTag) const
{
    std::vector<Tag> list(All().begin(), All().end());
    std::ranges::replace(list, tag, newTag);
    return Tags(std::move(list));
}

bool Tags::Has(Tag tag) const
{
    return std::ranges::find(All(), tag) != All().end();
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

std::span<const Tag> Tags::All() const
{
    if (!tags) return {};
    return std::span<const Tag>(*tags);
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
    return std::ranges::equal(a.All(), b.All());
}

} // namespace Game::BattleCommon
