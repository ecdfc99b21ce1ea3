/*
 * Covers the tag enumeration, the parsing of tag names, the immutable Tags list and its JSON form.
 * Tags keeps its entries in order with duplicates, stores short lists inside the object and longer
 * ones outside it, and every change returns a new value. Several tests therefore compare it with a
 * plain vector that went through the same steps, so storage and lookup can change as long as the
 * visible list does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleCommon/TagsJsonConverter.h"
#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Utils/Exceptions.h"

using namespace Game::BattleCommon;
using Game::ArgumentException;
using Game::InvalidCastException;
using Json = nlohmann::ordered_json;

TEST(TagsTest, NamesAndNumbersAreFixed)
{
    EXPECT_EQ(TagCount, 29);
    // The numbers are what JSON carries by default, so shifting one would change the meaning of
    // data already written.
    EXPECT_EQ(static_cast<int>(Tag::ability), 1);
    EXPECT_EQ(static_cast<int>(Tag::melee), 20);
    EXPECT_EQ(static_cast<int>(Tag::deathproof), 24);
    EXPECT_EQ(static_cast<int>(Tag::blood), 28);
    // Goes through every number from 0 to 28, so a tag without a name, or with a name shared with
    // another, is caught.
    for (int i = 0; i < TagCount; ++i) EXPECT_EQ(Utils::ParseTag(TagName(static_cast<Tag>(i))), static_cast<Tag>(i));
}

TEST(TagsTest, ParseTag)
{
    // Surrounding white space and case are ignored, and a decimal number within the enumeration
    // counts as a name.
    const std::pair<const char*, Tag> accepted[] = {
        {"melee", Tag::melee}, {" Melee ", Tag::melee}, {"BOSS", Tag::boss}, {"\tdont_dispel\n", Tag::dont_dispel},
        {"20", Tag::melee},    {" 0 ", Tag::none},      {"28", Tag::blood},
    };
    for (const auto& [text, tag] : accepted) EXPECT_EQ(Utils::ParseTag(text), tag) << text;

    // 29 is one past the last tag, and a list such as "melee, boss" is not split here.
    for (const char* text : {"", " ", "meleee", "29", "-1", "1.0", "melee, boss", "mel ee", "0x1"}) {
        try {
            (void)Utils::ParseTag(text);
            // Needed because a try block, unlike EXPECT_THROW, passes silently when nothing is
            // thrown. The block is used so that the message can be checked.
            ADD_FAILURE() << "accepted [" << text << "]";
        } catch (const InvalidCastException& e) {
            // The message quotes the text as it was given, untrimmed: " " yields "Try parse tag [
            // ]".
            EXPECT_EQ(std::string(e.what()), std::string("Try parse tag [") + text + "]");
        }
    }
}

TEST(TagsTest, ParseText)
{
    EXPECT_EQ(Tags::Parse("melee;Boss"), Tags::Create({Tag::melee, Tag::boss}));
    EXPECT_EQ(Tags::Parse(" Melee "), Tags::Create({Tag::melee}));
    EXPECT_TRUE(Tags::Parse("").IsEmpty());
    EXPECT_EQ(Tags::Parse("boss;boss").All().size(), 2u); // duplicates are kept
    // Wholly empty text is an empty set, but an empty piece beside a separator is an error.
    EXPECT_THROW((void)Tags::Parse("melee;"), InvalidCastException);
    const char* none = nullptr;
    EXPECT_THROW((void)Tags::Parse(none), Game::ArgumentNullException);
    EXPECT_THROW((void)Tags::Parse(";melee"), InvalidCastException);
}

TEST(TagsTest, ChangesMakeNewSets)
{
    const Tags original = Tags::Create({Tag::ability, Tag::target, Tag::melee});
    const Tags replaced = original.Replace(Tag::target, Tag::aoe);
    // The new tag takes the place of the old one, so the order of the others holds.
    EXPECT_EQ(replaced, Tags::Create({Tag::ability, Tag::aoe, Tag::melee}));
    // Replacing a tag that is absent gives an equal set and no error.
    EXPECT_EQ(Tags::Replace(original, Tag::boss, Tag::aoe), original);
    const Tags added = original.Add(Tag::state);
    EXPECT_EQ(added, Tags::Create({Tag::ability, Tag::target, Tag::melee, Tag::state}));
    EXPECT_EQ(original, Tags::Create({Tag::ability, Tag::target, Tag::melee})); // unchanged
    EXPECT_TRUE(Tags::Create(std::vector<Tag>{}).IsEmpty());
    EXPECT_TRUE(Tags::Create({}).IsEmpty());
}

TEST(TagsTest, ShortSetsLiveInsideTheObjectAndLongerOnesKeepEveryTag)
{
    // Sizes around the inline room: made in one go, grown tag by tag, changed, copied and moved.
    const std::vector<Tag> pool{Tag::ability, Tag::target, Tag::melee, Tag::range,  Tag::aoe,
                                Tag::state,   Tag::dot,    Tag::boss,  Tag::counter};
    // Starts at 0 and runs to 9, so both the empty set and the step from inline to outside storage
    // are met.
    for (std::size_t size = 0; size <= pool.size(); ++size) {
        SCOPED_TRACE(size);
        const std::vector<Tag> list(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(size));
        const Tags made = Tags::Create(list);
        Tags grown;
        for (Tag tag : list) grown = grown.Add(tag);
        EXPECT_EQ(made, grown);
        EXPECT_TRUE(std::ranges::equal(made.All(), list));
        // One more leaves the set it came from as it was, inline or spilled.
        std::vector<Tag> longer = list;
        // From size 7 on the list already contains dot, so this also adds a duplicate, which must
        // be kept.
        longer.push_back(Tag::dot);
        EXPECT_TRUE(std::ranges::equal(made.Add(Tag::dot).All(), longer));
        EXPECT_TRUE(std::ranges::equal(made.All(), list));
        std::string text;
        for (Tag tag : list) text += (text.empty() ? "" : ";") + std::string(TagName(tag));
        EXPECT_EQ(Tags::Parse(text), made);

        // The move is made from a copy because made is still compared and inspected below.
        Tags copy = made;
        const Tags moved = std::move(copy);
        EXPECT_EQ(moved, made);
        std::vector<Tag> replaced = list;
        // The first two tags are not melee, so sizes below 3 change nothing; from size 5 on the
        // result holds aoe twice.
        std::ranges::replace(replaced, Tag::melee, Tag::aoe);
        EXPECT_TRUE(std::ranges::equal(made.Replace(Tag::melee, Tag::aoe).All(), replaced));

        const auto* inside = reinterpret_cast<const std::byte*>(&made);
        const auto* data = reinterpret_cast<const std::byte*>(made.All().data());
        // The tags are inline exactly when their data address falls within the bytes of the object
        // itself.
        const bool inside_object = data >= inside && data < inside + sizeof(Tags);
        // An empty set has no tags to place, so where its data pointer leads is left open.
        if (size > 0) {
            EXPECT_EQ(inside_object, size <= Tags::InlineCapacity);
        }
    }
}

TEST(TagsTest, Queries)
{
    const Tags tags = Tags::Create({Tag::ability, Tag::melee});
    EXPECT_TRUE(tags.Has(Tag::melee));
    EXPECT_FALSE(tags.Has(Tag::range));
    // An empty list has nothing to find, so HasAny is false, while HasAll and Test have nothing to
    // fail on and are true.
    EXPECT_FALSE(tags.HasAny({}));
    EXPECT_TRUE(tags.HasAll({}));
    EXPECT_TRUE(tags.HasAny({Tag::range, Tag::melee}));
    EXPECT_FALSE(tags.HasAll({Tag::range, Tag::melee}));
    EXPECT_TRUE(tags.HasAll({Tag::ability, Tag::melee}));
    EXPECT_TRUE(tags.Test({}));
    EXPECT_TRUE(tags.Test({{Tag::melee, true}, {Tag::state, false}}));
    // Each pair names a tag and whether it must be present; ability is there but is asked to be
    // absent, so the whole test fails.
    EXPECT_FALSE(tags.Test({{Tag::melee, true}, {Tag::ability, false}}));
    EXPECT_EQ(tags.ToString(), "Tags :ability, melee");
    EXPECT_EQ(Tags::Empty().ToString(), "Tags :");
}

TEST(TagsTest, HasAnswersAsTheListForEveryNumber)
{
    // Sets made in every way, short and spilled, some holding numbers outside the enumeration; every number
    // from below it to beyond its bits is asked.
    const Tag beyond = static_cast<Tag>(40);
    const Tag negative = static_cast<Tag>(-3);
    const std::vector<Tags> sets{
        Tags(),
        Tags::Create({Tag::none}),
        Tags::Create({Tag::blood, Tag::ability}),
        Tags::Parse("state;dot;blood"),
        Tags::Create({Tag::ability, Tag::target, Tag::melee}).Replace(Tag::target, Tag::aoe).Add(Tag::state),
        Tags::Create({Tag::ability, Tag::target, Tag::melee, Tag::range, Tag::aoe, Tag::state, Tag::boss}),
        Tags(std::vector<Tag>{beyond, Tag::melee}),
        Tags(std::vector<Tag>{negative, static_cast<Tag>(31), static_cast<Tag>(32)}),
    };
    for (std::size_t i = 0; i < sets.size(); ++i) {
        // Asked alongside the original, so whatever Has relies on must survive copying.
        const Tags copy = sets[i];
        for (int number = -4; number <= 41; ++number) {
            const Tag tag = static_cast<Tag>(number);
            // A plain search through the list is the reference that Has must agree with.
            const bool listed = std::ranges::find(sets[i].All(), tag) != sets[i].All().end();
            EXPECT_EQ(sets[i].Has(tag), listed) << "set " << i << ", tag " << number;
            EXPECT_EQ(copy.Has(tag), listed) << "copy of set " << i << ", tag " << number;
        }
    }
    EXPECT_TRUE(sets[6].Has(beyond));
    EXPECT_TRUE(sets[7].Has(negative));
    // The set holds 32, which would pass for 0 if the bit number wrapped.
    EXPECT_FALSE(sets[7].Has(Tag::none));
}

TEST(TagsJsonTest, WritesNumbersOrNames)
{
    const Tags tags = Tags::Create({Tag::boss, Tag::melee});
    // The stored order is kept, not sorted: boss is 12 and melee 20.
    EXPECT_EQ(TagsJsonConverter::Write(tags).dump(), "[12,20]");
    EXPECT_EQ(TagsJsonConverter::Write(tags, JsonStyle::ConfigDump()).dump(), R"(["boss","melee"])");
    EXPECT_EQ(Json(tags).dump(), "[12,20]");
}

TEST(TagsJsonTest, Reads)
{
    EXPECT_EQ(TagsJsonConverter::Read(Json::parse(R"(["Boss", 20])")), Tags::Create({Tag::boss, Tag::melee}));
    // Null reads as an empty set, the same as an empty array.
    EXPECT_TRUE(TagsJsonConverter::Read(Json::parse("null")).IsEmpty());
    EXPECT_TRUE(TagsJsonConverter::Read(Json::parse("[]")).IsEmpty());
    EXPECT_EQ(Json::parse(R"(["onyra"])").get<Tags>(), Tags::Create({Tag::onyra}));
    EXPECT_THROW((void)TagsJsonConverter::Read(Json::parse(R"(["nope"])")), InvalidCastException);
    // An unknown name and an unknown number fail with different exception types, so callers can't
    // rely on catching just one of them.
    EXPECT_THROW((void)TagsJsonConverter::Read(Json::parse("[29]")), ArgumentException);
    EXPECT_THROW((void)TagsJsonConverter::Read(Json::parse("[true]")), ArgumentException);
    // A single name must still be wrapped in an array.
    EXPECT_THROW((void)TagsJsonConverter::Read(Json::parse(R"("melee")")), ArgumentException);
}
