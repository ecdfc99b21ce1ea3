#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Game/Battle/BattleCommon/Tag.h"

namespace Game::BattleCommon {

// An immutable list of battle tags (a tag may appear more than once; order is kept). Copies share one
// array, so handing tags to every damage costs no allocation; every change returns a new set.
class Tags {
public:
    // The shared empty set.
    Tags() = default;
    explicit Tags(std::vector<Tag> tags);

    static const Tags& Empty();

    static Tags Create(std::initializer_list<Tag> tags);
    static Tags Create(std::vector<Tag> tags);
    template <std::ranges::input_range R>
    requires std::convertible_to<std::ranges::range_reference_t<R>, Tag>
    static Tags Create(R&& tags)
    {
        std::vector<Tag> list;
        for (auto&& tag : tags) list.push_back(tag);
        return Create(std::move(list));
    }

    // ";"-separated tag texts (each as Utils::ParseTag reads it). An empty text is the empty set; an empty
    // piece (a trailing ";") fails like any unknown tag.
    static Tags Parse(std::string_view text);
    // The same from a C string; a null one fails with ArgumentNullException. A literal nullptr does not compile.
    static Tags Parse(const char* text);
    static Tags Parse(std::nullptr_t) = delete;

    Tags Add(Tag tag) const;
    Tags Replace(Tag tag, Tag newTag) const;
    static Tags Replace(const Tags& tags, Tag tag, Tag newTag) { return tags.Replace(tag, newTag); }

    bool Has(Tag tag) const;
    // False for an empty list.
    bool HasAny(std::initializer_list<Tag> tags) const
    {
        return HasAny(std::span<const Tag>(tags.begin(), tags.size()));
    }
    bool HasAny(std::span<const Tag> tags) const;
    // True for an empty list.
    bool HasAll(std::initializer_list<Tag> tags) const
    {
        return HasAll(std::span<const Tag>(tags.begin(), tags.size()));
    }
    bool HasAll(std::span<const Tag> tags) const;
    // True when Has(tag) == present for every pair, checked in order up to the first that fails.
    bool Test(std::initializer_list<std::pair<Tag, bool>> conditions) const
    {
        return Test(std::span<const std::pair<Tag, bool>>(conditions.begin(), conditions.size()));
    }
    bool Test(std::span<const std::pair<Tag, bool>> conditions) const;

    std::span<const Tag> All() const;
    bool IsEmpty() const { return All().empty(); }

    // "Tags :" and the names joined by ", ".
    std::string ToString() const;

    friend bool operator==(const Tags& a, const Tags& b);

private:
    std::shared_ptr<const std::vector<Tag>> tags;
};

// JSON form (TagsJsonConverter): an array of tag numbers; the dump writes names instead.
void to_json(nlohmann::ordered_json& json, const Tags& tags);
void from_json(const nlohmann::ordered_json& json, Tags& tags);
void to_json(nlohmann::json& json, const Tags& tags);
void from_json(const nlohmann::json& json, Tags& tags);

} // namespace Game::BattleCommon
