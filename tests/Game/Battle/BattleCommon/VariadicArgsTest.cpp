/*
 * Checks a keyed bag of values of mixed type together with its JSON form. The getter tests share
 * the bag built by Sample and tell apart three outcomes: a value, an empty or default result, and
 * an exception for a missing key or a wrong type. The JSON tests parse text, write bags in the
 * plain and the type-named style and compare the results, so the type of a value has to survive
 * the trip as well as its content.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleCommon/VariadicArgsJsonConverter.h"
#include "Game/Utils/Exceptions.h"

using namespace Game::BattleCommon;
using Game::ArgumentException;
using Game::InvalidCastException;
using Game::KeyNotFoundException;
using Json = nlohmann::ordered_json;

namespace {

// Holds one entry for several of the kinds a bag can store, null included, so a test can ask a
// getter for the wrong kind as easily as for the right one. Each call builds a new bag.
VariadicArgs Sample()
{
    return VariadicArgs{{"i", 3},
                        {"f", 0.5f},
                        {"b", true},
                        {"s", std::string("x")},
                        {"n", nullptr},
                        {"ai", std::vector<std::int32_t>{1, 2}},
                        {"as", std::vector<std::string>{"p", "q"}}};
}

} // namespace

TEST(VariadicArgsTest, NumericGettersConvertIntsButNotFloats)
{
    const auto args = Sample();
    EXPECT_EQ(args.GetInt("i"), 3);
    EXPECT_EQ(args.TryGetInt("i"), 3);
    EXPECT_FLOAT_EQ(args.GetFloat("i"), 3.0f);
    EXPECT_FLOAT_EQ(*args.TryGetFloat("i"), 3.0f);
    EXPECT_FLOAT_EQ(args.GetFloat("f"), 0.5f);
    // The Try form forgives only an absent key. A key that is there with another type still
    // throws, even for 0.5f, which is not cut down to an int.
    EXPECT_THROW((void)args.TryGetInt("f"), InvalidCastException);
    EXPECT_THROW((void)args.GetInt("f"), InvalidCastException);
    EXPECT_THROW((void)args.TryGetFloat("b"), InvalidCastException);
    // A key holding null counts as present, so the error is about the type and not about a missing
    // key.
    EXPECT_THROW((void)args.GetInt("n"), InvalidCastException);
}

TEST(VariadicArgsTest, MissingKeys)
{
    const auto args = Sample();
    EXPECT_FALSE(args.TryGetInt("missing"));
    EXPECT_FALSE(args.TryGetFloat("missing"));
    EXPECT_FLOAT_EQ(args.TryGetFloat("missing", 0.5f), 0.5f);
    EXPECT_FALSE(args.GetBool("missing"));
    EXPECT_TRUE(args.GetBool("missing", true));
    EXPECT_FALSE(args.GetString("missing"));
    EXPECT_EQ(args.GetObject<std::int32_t>("missing"), 0);
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // three lambdas would have three different types and the braced list could not be deduced.
    for (auto get : {+[](const VariadicArgs& a) { (void)a.GetInt("damage"); },
                     +[](const VariadicArgs& a) { (void)a.GetFloat("damage"); },
                     +[](const VariadicArgs& a) { (void)a.GetArrayString("damage"); }}) {
        try {
            get(args);
            FAIL() << "expected a missing-key error";
        } catch (const KeyNotFoundException& e) {
            EXPECT_STREQ(e.what(), "can't find damage in variadicArgs");
        }
    }
}

// The message quotes the stored type, the value and the key, so all three parts have to stay in
// this order and punctuation.
TEST(VariadicArgsTest, GetFloatOfAnotherTypeNamesTypeValueAndKey)
{
    try {
        (void)Sample().GetFloat("s");
        FAIL();
    } catch (const InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "Unexpected result type:string, result:'x', name:s");
    }
}

TEST(VariadicArgsTest, TextBoolAndObjectGetters)
{
    const auto args = Sample();
    EXPECT_EQ(args.GetString("s"), "x");
    EXPECT_FALSE(args.GetString("n")); // null stays null
    EXPECT_THROW((void)args.GetString("i"), InvalidCastException);
    EXPECT_EQ(args.TryGetBool("b"), true);
    EXPECT_THROW((void)args.GetBool("i"), InvalidCastException);
    EXPECT_EQ(args.GetObject<std::string>("s"), "x");
    EXPECT_EQ(args.GetObject<std::string>("i"), ""); // not a string: the default
    EXPECT_EQ(args.GetObject<std::vector<std::int32_t>>("ai"), (std::vector<std::int32_t>{1, 2}));
}

TEST(VariadicArgsTest, GetArrayString)
{
    const auto args = Sample();
    using Texts = std::vector<std::optional<std::string>>;
    EXPECT_EQ(args.GetArrayString("as"), (Texts{"p", "q"}));
    EXPECT_EQ(args.GetArrayString("ai"), (Texts{std::nullopt, std::nullopt})); // same length, no texts
    // Null and a single text give no list at all instead of throwing, whereas an absent key does
    // throw from this getter, as MissingKeys shows.
    EXPECT_FALSE(args.GetArrayString("n"));
    EXPECT_FALSE(args.GetArrayString("s"));
}

TEST(VariadicArgsTest, AddRejectsDuplicateKeysSetReplaces)
{
    VariadicArgs args;
    args.Add("a", 1);
    EXPECT_THROW(args.Add("a", 2), ArgumentException);
    args.Set("a", 2.5f);
    args.Set("b", false);
    EXPECT_FLOAT_EQ(args.GetFloat("a"), 2.5f);
    // Set replaced "a", changing it from int to float, and added "b"; the refused Add left no
    // second entry, which makes two.
    EXPECT_EQ(args.Count(), 2u);
    EXPECT_TRUE(VariadicArgs::Empty().IsEmpty());
}

TEST(VariadicArgsJsonTest, ReadsEachTokenKind)
{
    const auto args = VariadicArgsJsonConverter::Parse(
        R"({"a": [], "b": [1, 2], "c": [0.5, 1.5], "d": ["x"], "e": true, "i": 1, "f": 1.0, "s": "t", "n": null, "o": {"k": 1}})");
    EXPECT_EQ(args.GetObject<std::vector<std::string>>("a"), std::vector<std::string>{});
    // An empty array has no element to tell its type and is stored as a list of texts. The stored
    // alternative is checked directly because GetObject would also return an empty vector as the
    // default for another type.
    EXPECT_TRUE(std::holds_alternative<std::vector<std::string>>(*args.Find("a")));
    EXPECT_EQ(args.GetObject<std::vector<std::int32_t>>("b"), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(args.GetObject<std::vector<float>>("c"), (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(args.GetObject<std::vector<std::string>>("d"), std::vector<std::string>{"x"});
    EXPECT_EQ(args.GetBool("e"), true);
    EXPECT_EQ(args.GetInt("i"), 1);
    EXPECT_THROW((void)args.TryGetInt("f"), InvalidCastException); // 1.0 is a float
    EXPECT_EQ(args.GetString("s"), "t");
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(*args.Find("n")));
    ASSERT_TRUE(std::holds_alternative<OtherJsonValue>(*args.Find("o")));
    // Keys keep the document's order.
    std::vector<std::string> keys;
    for (const auto& [key, value] : args) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "d", "e", "i", "f", "s", "n", "o"}));
}

TEST(VariadicArgsJsonTest, MalformedInputFails)
{
    struct Case {
        const char* json;
        const char* message; // nullptr: any ArgumentException
    };
    // The cases cover mixed and nested arrays, repeated keys at both levels, broken or non-object
    // documents, and numbers just past a limit: 2147483648 is INT_MAX + 1 and -2147483649 is
    // INT_MIN - 1.
    const Case cases[] = {
        {R"({"a": [1, 2.5]})", "VariadicArgs arrays must by homogenous"},
        {R"({"a": ["x", 1]})", "VariadicArgs arrays must by homogenous"},
        {R"({"a": [true]})", "VariadicArgs arrays must contain simple types"},
        {R"({"a": [[1]]})", "VariadicArgs arrays must contain simple types"},
        {R"({"a": [null]})", "VariadicArgs arrays must contain simple types"},
        {R"({"a": 1, "a": 2})", "An item with the same key has already been added. Key: a"},
        {R"({"a": 2147483648})", nullptr},
        {R"({"a": -2147483649})", nullptr},
        {R"({"a": [1, 99999999999]})", nullptr},
        {R"({"a": 1)", nullptr},
        {R"([1, 2])", nullptr},
        {R"({"a": {"$type": "decimal[], Hollowmere", "$values": [1]}})", nullptr},
        // Numbers beyond the float range are refused rather than read as infinities.
        {R"({"a": 1.5e300})", "VariadicArgs value of 'a' does not fit in a float: 1.5e+300"},
        {R"({"a": [1.5, -1e39]})", nullptr},
        {R"({"a": {"$type": "float[], Hollowmere", "$values": [1e300]}})", nullptr},
        {R"({"a": {"b": 1, "b": 2}})", "An item with the same key has already been added. Key: b"},
    };
    for (const auto& c : cases) {
        // Only ArgumentException is caught, so an error of another type, such as one from the JSON
        // library, would escape and fail the test.
        try {
            (void)VariadicArgsJsonConverter::Parse(c.json);
            // Unlike FAIL, this does not leave the test, so the remaining cases are still tried.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const ArgumentException& e) {
            if (c.message) {
                EXPECT_STREQ(e.what(), c.message) << c.json;
            }
        }
    }
    // The 32-bit edges themselves are ints.
    const auto edges = VariadicArgsJsonConverter::Parse(R"({"max": 2147483647, "min": -2147483648})");
    EXPECT_EQ(edges.GetInt("max"), INT_MAX);
    EXPECT_EQ(edges.GetInt("min"), INT_MIN);
}

TEST(VariadicArgsJsonTest, WritesInOrderWithShortFloats)
{
    VariadicArgs args{{"z", 1},
                      {"damage_factor", 0.1f},
                      {"whole", 2.0f},
                      {"flag", false},
                      {"arr", std::vector<float>{0.3f}},
                      {"txt", std::string("k")},
                      {"nothing", nullptr}};
    // 0.1f widened to double would print as 0.10000000149011612; the writer has to give the
    // shortest text that names the float. 2.0 keeps its fraction because a bare 2 would be read
    // back as an int.
    EXPECT_EQ(args.ToString(),
              R"({"z":1,"damage_factor":0.1,"whole":2.0,"flag":false,"arr":[0.3],"txt":"k","nothing":null})");
}

TEST(VariadicArgsJsonTest, RoundTripsPlainAndTypeNamedForms)
{
    const auto args = Sample();
    // One parser reads both styles, with no hint about which one wrote the text.
    for (const JsonStyle style : {JsonStyle::Plain(), JsonStyle::BattleDump()}) {
        const auto text = VariadicArgsJsonConverter::Write(args, style).dump();
        EXPECT_EQ(VariadicArgsJsonConverter::Parse(text), args) << text;
    }
    const auto wrapped = VariadicArgsJsonConverter::Write(args, JsonStyle::BattleDump());
    EXPECT_EQ(wrapped["ai"]["$type"], std::string(VariadicArgsJsonConverter::IntArrayTypeName));
    EXPECT_EQ(wrapped["ai"]["$values"], Json::parse("[1,2]"));
    // In the dump style the array is wrapped in an object with its type name, while a single int
    // stays a bare number.
    EXPECT_EQ(wrapped["i"], 3);
}

TEST(VariadicArgsJsonTest, NlohmannHooks)
{
    const Json json = Json::parse(R"({"damage": 5, "damage_factor": 1.5})");
    const auto args = json.get<VariadicArgs>();
    EXPECT_EQ(args.GetInt("damage"), 5);
    // The comparison is exact, which works because 1.5 has an exact float value.
    EXPECT_EQ(Json(args), json);
}
