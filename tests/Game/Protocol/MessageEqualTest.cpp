/*
 * Defines when two messages are equal and ties the hash to that definition. A table of record
 * pairs gives the expected answer, and one parameterised test compares the pair in both directions
 * and then checks that the hashes agree or differ accordingly. Floating-point values are compared
 * by their bits and presence counts as content, so several pairs that look alike are unequal. The
 * last tests cover messages of different types and the use of both functors in an unordered set.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "Game/Protocol/MessageEqual.h"
#include "Game/Protocol/MessageHash.h"
#include "MessageFixtures.h"

using Game::Protocol::Equals;
using Game::Protocol::Hash;
using hmtest::TRecord;

namespace {

// One row of the table: two functions that fill new records, and whether the results are equal.
struct PairCase {
    const char* name;
    std::function<void(TRecord&)> left;
    std::function<void(TRecord&)> right;
    // Also decides the hash check: equal hashes are demanded when true, different ones when false.
    bool equal;
};

// Leaves the record new, for rows that compare something with nothing set.
void Nothing(TRecord&) {}

// Makes NaNs that differ in their bits, to tell a bitwise comparison from one that treats all NaNs
// alike. The payload must fit in the low 51 bits, or it would run into the bits that make the
// value a quiet NaN.
double NanWithPayload(uint64_t payload)
{
    // Payload 1 gives 0x7ff8000000000001 and payload 2 gives 0x7ff8000000000002.
    return std::bit_cast<double>(0x7ff8000000000000ULL | payload);
}

// Adds a map entry through the list view of the map, which keeps the order of addition: the only way to
// get two equal maps whose entries are listed in different orders, deterministically.
void AddStockEntry(TRecord& record, const std::string& key, int32_t value)
{
    const auto* field = TRecord::descriptor()->FindFieldByName("Stock");
    // Reflection shows a map field as a repeated field of entry messages, so an entry can be
    // appended like any element.
    auto* entry = record.GetReflection()->AddMessage(&record, field);
    // The entry type is generated for the map and has a key and a value field. The setters must
    // match their types, so this helper fits a map from string to int32.
    entry->GetReflection()->SetString(entry, entry->GetDescriptor()->map_key(), key);
    entry->GetReflection()->SetInt32(entry, entry->GetDescriptor()->map_value(), value);
}

// Floats and doubles go by bits: a NaN equals the same NaN, while 0.0 and -0.0 differ, also inside
// wrappers, lists and maps. Absent differs from present but empty or zero, for sub-messages,
// wrappers and oneof cases alike. Enum numbers without a name are compared as numbers. Unknown
// fields count, even when they sit in a sub-message.
const PairCase pairCases[] = {
    {"NewMessages", Nothing, Nothing, true},
    {"SameIntDifferentInt", [](TRecord& r) { r.set_id(1); }, [](TRecord& r) { r.set_id(2); }, false},
    {"IntVersusDefault", [](TRecord& r) { r.set_id(1); }, Nothing, false},
    {"StringContent", [](TRecord& r) { r.set_local_roomsinfo("a"); }, [](TRecord& r) { r.set_local_roomsinfo("b"); },
     false},
    {"BytesWithZeroBytes", [](TRecord& r) { r.mutable_scalars()->set_blob(std::string("a\0b", 3)); },
     [](TRecord& r) { r.mutable_scalars()->set_blob(std::string("a\0c", 3)); }, false},
    {"DoubleSameNaN", [](TRecord& r) { r.mutable_scalars()->set_double_(NanWithPayload(1)); },
     [](TRecord& r) { r.mutable_scalars()->set_double_(NanWithPayload(1)); }, true},
    {"DoubleNaNsOfOtherBits", [](TRecord& r) { r.mutable_scalars()->set_double_(NanWithPayload(1)); },
     [](TRecord& r) { r.mutable_scalars()->set_double_(NanWithPayload(2)); }, false},
    {"DoubleZeroVersusMinusZero", [](TRecord& r) { r.mutable_scalars()->set_double_(0.0); },
     [](TRecord& r) { r.mutable_scalars()->set_double_(-0.0); }, false},
    {"FloatSameNaN", [](TRecord& r) { r.mutable_scalars()->set_single(std::nanf("")); },
     [](TRecord& r) { r.mutable_scalars()->set_single(std::nanf("")); }, true},
    {"FloatZeroVersusMinusZero", [](TRecord& r) { r.mutable_scalars()->set_single(0.0f); },
     [](TRecord& r) { r.mutable_scalars()->set_single(-0.0f); }, false},
    {"RepeatedFloatMinusZero", [](TRecord& r) { r.add_weights(0.0f); }, [](TRecord& r) { r.add_weights(-0.0f); },
     false},
    {"RepeatedFloatNaN", [](TRecord& r) { r.add_weights(std::nanf("")); },
     [](TRecord& r) { r.add_weights(std::nanf("")); }, true},
    {"WrapperSameNaN", [](TRecord& r) { r.mutable_ratio()->set_value(std::nan("")); },
     [](TRecord& r) { r.mutable_ratio()->set_value(std::nan("")); }, true},
    {"WrapperMinusZero", [](TRecord& r) { r.mutable_ratio()->set_value(0.0); },
     [](TRecord& r) { r.mutable_ratio()->set_value(-0.0); }, false},
    {"WrapperAbsentVersusZero", Nothing, [](TRecord& r) { r.mutable_count()->set_value(0); }, false},
    {"WrapperZeroVersusZero", [](TRecord& r) { r.mutable_count(); },
     [](TRecord& r) { r.mutable_count()->set_value(0); }, true},
    {"MessageAbsentVersusEmpty", Nothing, [](TRecord& r) { r.mutable_item(); }, false},
    {"NestedDeepDifference", [](TRecord& r) { r.mutable_child()->mutable_child()->mutable_scalars()->set_fixed32(1); },
     [](TRecord& r) { r.mutable_child()->mutable_child()->mutable_scalars()->set_fixed32(2); }, false},
    {"UnknownEnumNumberSame", [](TRecord& r) { r.mutable_scalars()->set_market(static_cast<hmtest::TMarket>(99)); },
     [](TRecord& r) { r.mutable_scalars()->set_market(static_cast<hmtest::TMarket>(99)); }, true},
    {"UnknownEnumNumberOther", [](TRecord& r) { r.mutable_scalars()->set_market(static_cast<hmtest::TMarket>(99)); },
     [](TRecord& r) { r.mutable_scalars()->set_market(static_cast<hmtest::TMarket>(98)); }, false},
    {"RepeatedOrder",
     [](TRecord& r) {
         // The same two numbers in another order are a different list, so the hash must depend on
         // position here.
         r.add_numbers(1);
         r.add_numbers(2);
     },
     [](TRecord& r) {
         r.add_numbers(2);
         r.add_numbers(1);
     },
     false},
    {"RepeatedLength", [](TRecord& r) { r.add_tags("a"); },
     [](TRecord& r) {
         r.add_tags("a");
         // An empty string still counts as an element, so the lengths are 1 and 2.
         r.add_tags("");
     },
     false},
    {"RepeatedMessageElement", [](TRecord& r) { r.add_items()->set_id(1); },
     [](TRecord& r) { r.add_items()->set_id(2); }, false},
    {"MapListedInOtherOrder",
     [](TRecord& r) {
         // The same three entries are listed as a, b, c on one side and c, a, b on the other.
         // Unlike for a list, the hash must not depend on the order in which it meets map entries.
         AddStockEntry(r, "a", 1);
         AddStockEntry(r, "b", 2);
         AddStockEntry(r, "c", 3);
     },
     [](TRecord& r) {
         AddStockEntry(r, "c", 3);
         AddStockEntry(r, "a", 1);
         AddStockEntry(r, "b", 2);
     },
     true},
    {"MapValue", [](TRecord& r) { (*r.mutable_stock())["a"] = 1; }, [](TRecord& r) { (*r.mutable_stock())["a"] = 2; },
     false},
    {"MapExtraKey", [](TRecord& r) { (*r.mutable_stock())["a"] = 0; },
     [](TRecord& r) {
         (*r.mutable_stock())["a"] = 0;
         (*r.mutable_stock())["b"] = 0;
     },
     false},
    {"MapSameValuesOtherKeys", [](TRecord& r) { (*r.mutable_stock())["a"] = 1; },
     [](TRecord& r) { (*r.mutable_stock())["b"] = 1; }, false},
    {"MapMessageValue", [](TRecord& r) { (*r.mutable_itemsbyid())[1].set_id(1); },
     [](TRecord& r) { (*r.mutable_itemsbyid())[1].set_id(2); }, false},
    {"MapDoubleValueMinusZero", [](TRecord& r) { (*r.mutable_switches())[false] = 0.0; },
     [](TRecord& r) { (*r.mutable_switches())[false] = -0.0; }, false},
    {"OneofSameCaseSameBody", [](TRecord& r) { r.mutable_first_item()->set_id(1); },
     [](TRecord& r) { r.mutable_first_item()->set_id(1); }, true},
    {"OneofSameCaseOtherBody", [](TRecord& r) { r.mutable_first_item()->set_id(1); },
     [](TRecord& r) { r.mutable_first_item()->set_id(2); }, false},
    {"OneofOtherCaseEmptyBodies", [](TRecord& r) { r.mutable_first_item(); },
     [](TRecord& r) { r.mutable_secondscalars(); }, false},
    {"OneofNoneVersusZeroNumber", Nothing, [](TRecord& r) { r.set_plain_number(0); }, false},
    {"OneofNoneVersusEmptyBody", Nothing, [](TRecord& r) { r.mutable_first_item(); }, false},
    {"UnknownFieldsSame", [](TRecord& r) { TestSupport::AddUnknownVarint(r, 99, 1); },
     [](TRecord& r) { TestSupport::AddUnknownVarint(r, 99, 1); }, true},
    {"UnknownFieldsOtherValue", [](TRecord& r) { TestSupport::AddUnknownVarint(r, 99, 1); },
     [](TRecord& r) { TestSupport::AddUnknownVarint(r, 99, 2); }, false},
    {"UnknownFieldsVersusNone", [](TRecord& r) { TestSupport::AddUnknownVarint(r, 99, 0); }, Nothing, false},
    {"UnknownFieldsInSubMessage", [](TRecord& r) { TestSupport::AddUnknownVarint(*r.mutable_item(), 50, 1); },
     [](TRecord& r) { r.mutable_item(); }, false},
    {"FullRecords", [](TRecord& r) { r = TestSupport::FullRecord(); },
     [](TRecord& r) { r = TestSupport::FullRecord(); }, true},
};

class MessagePairTest : public testing::TestWithParam<PairCase> {};

// Fills both records from the row, then checks equality in both directions, equality with itself,
// and the hashes.
TEST_P(MessagePairTest, EqualityBothWaysAndHashAgree)
{
    const PairCase& c = GetParam();
    TRecord left;
    TRecord right;
    c.left(left);
    c.right(right);

    EXPECT_EQ(Equals(left, right), c.equal);
    // A comparison that just looks up the left side's entries in the right one would miss an extra
    // key on the right; swapping the arguments exposes that.
    EXPECT_EQ(Equals(right, left), c.equal);
    // Holds for records with a NaN too, which a field-by-field == would get wrong.
    EXPECT_TRUE(Equals(left, left));
    if (c.equal) {
        // Unordered containers depend on this: equal messages with different hashes would land in
        // different buckets and be stored twice.
        EXPECT_EQ(Hash(left), Hash(right));
    } else {
        // Not required by the contract, but each pair differs in one small way that a hash which takes every
        // part of the value into account must notice; a collision here means a part is left out.
        EXPECT_NE(Hash(left), Hash(right));
    }
}

// Test names come from the name column, so a duplicate there would be rejected by the test
// framework.
INSTANTIATE_TEST_SUITE_P(Cases, MessagePairTest, testing::ValuesIn(pairCases),
                         [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST(MessageEqualTest, DifferentTypesWithTheSameContentDiffer)
{
    hmtest::TItem item;
    item.set_id(1);
    hmtest::TOtherItem other;
    other.set_id(1);
    // Both have an id of 1, so the difference can only come from the message type.
    EXPECT_FALSE(Equals(item, other));
    // Still different with no field set, when there is no content left to compare.
    EXPECT_FALSE(Equals(hmtest::TItem(), hmtest::TOtherItem()));
}

TEST(MessageEqualTest, MessagesKeyUnorderedContainers)
{
    // Takes hash and equality as functors; the two must agree for the set to work.
    std::unordered_set<TRecord, Game::Protocol::MessageHash, Game::Protocol::MessageEqual> set;
    set.insert(TestSupport::FullRecord());
    set.insert(TestSupport::FullRecord());
    TRecord changed = TestSupport::FullRecord();
    // The full record holds 1.5 here, so just the sign of one nested float changes.
    changed.mutable_scalars()->set_single(-1.5f);
    set.insert(changed);
    // Three inserts leave two elements: the second full record equals the first, although both
    // contain NaNs.
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.count(changed), 1u);
}

} // namespace
