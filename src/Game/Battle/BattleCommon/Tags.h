#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// An immutable list of battle tags (a tag may appear more than once; order is kept); every change returns a new
// set. Sets of up to `InlineCapacity` tags (every set of the design data and of the abilities) are held inside the
// object, so making, changing and handing them to every damage costs no allocation; a longer one shares its array.
class Tags {
public:
    static constexpr std::size_t InlineCapacity = 6;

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
        Tags result;
        for (auto&& tag : tags) result.Append(tag);
        return result;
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

    // Asked several times per damage and by the handlers of every damage: one bit read for the tags of the
    // enumeration, a scan only for a number beyond the mask.
    bool Has(Tag tag) const
    {
        const auto bit = static_cast<std::uint32_t>(tag);
        if (bit < MaskBits) return (mask >> bit & 1u) != 0;
        const std::span<const Tag> all = All();
        for (Tag t : all)
            if (t == tag) return true;
        return false;
    }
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

    std::span<const Tag> All() const
    {
        if (spilled) return std::span<const Tag>(*spilled);
        return std::span<const Tag>(local.data(), count);
    }
    bool IsEmpty() const { return All().empty(); }

    // "Tags :" and the names joined by ", ".
    std::string ToString() const;

    friend bool operator==(const Tags& a, const Tags& b);

private:
    explicit Tags(std::span<const Tag> list);
    // Inline: every set is made by it, the abilities' damage tags and the states' ones at each battle.
    void Append(Tag tag)
    {
        if (spilled || count == InlineCapacity) [[unlikely]]
            AppendSpilled(tag);
        else
            local[count] = tag;
        ++count;
        if (const auto bit = static_cast<std::uint32_t>(tag); bit < MaskBits) mask |= 1u << bit;
    }
    // Into the shared array, made from the inline tags first when the set is about to outgrow them.
    void AppendSpilled(Tag tag);

    static constexpr std::uint32_t MaskBits = 32;
    static_assert(TagCount <= MaskBits);

    std::array<Tag, InlineCapacity> local{};
    std::uint32_t count = 0;
    // Bit t set when the set holds the tag numbered t (below MaskBits); kept by Append, which makes every set.
    std::uint32_t mask = 0;
    // Only for a set longer than InlineCapacity: then it holds every tag and `local` none.
    std::shared_ptr<std::vector<Tag>> spilled;
};

// JSON form (TagsJsonConverter): an array of tag numbers; the dump writes names instead.
void to_json(nlohmann::ordered_json& json, const Tags& tags);
void from_json(const nlohmann::ordered_json& json, Tags& tags);
void to_json(nlohmann::json& json, const Tags& tags);
void from_json(const nlohmann::json& json, Tags& tags);

} // namespace Game::BattleCommon
