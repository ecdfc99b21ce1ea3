/*
 * Checks that Clone makes independent copies and that Merge follows the rules of protobuf merging,
 * with the wrapper types as a special case. Merge rules are a table: a row prepares a target, a
 * source and the expected result as three separate records, and one parameterised test merges and
 * compares them with Equals. The separate tests cover what the table cannot express: a source of
 * another type, and a record merged into itself.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Game/Protocol/MessageCopy.h"
#include "Game/Protocol/MessageEqual.h"
#include "Game/Protocol/MessageText.h"
#include "MessageFixtures.h"

using Game::Protocol::Clone;
using Game::Protocol::Equals;
using Game::Protocol::Merge;
using hmtest::TRecord;

namespace {

TEST(MessageCloneTest, CopiesEverythingAndSharesNothing)
{
    const TRecord original = TestSupport::FullRecord();
    TRecord copy = Clone(original);
    ASSERT_TRUE(Equals(copy, original));

    // Changes one place in each kind of nested storage: a sub-message, a repeated element, a map
    // value, the oneof body and a deeper child. If the copy shared any of them, the original would
    // change too.
    copy.mutable_item()->set_name("changed");
    copy.mutable_items(1)->set_id(5);
    (*copy.mutable_itemsbyid())[4].set_id(5);
    copy.mutable_secondscalars()->set_int64(1);
    copy.mutable_child()->mutable_child()->set_id(1);
    // Compared with a freshly built record, since the copy is no longer a usable reference.
    EXPECT_TRUE(Equals(original, TestSupport::FullRecord()));
}

TEST(MessageCloneTest, ThroughTheBaseGivesTheSameConcreteType)
{
    const TRecord original = TestSupport::FullRecord();
    const google::protobuf::Message& base = original;
    // Through the base reference the result is a heap object owned by the caller, whereas the call
    // with a TRecord above returned a value.
    std::unique_ptr<google::protobuf::Message> copy = Clone(base);
    // The cast looks at the object without taking it out of the unique_ptr.
    ASSERT_NE(dynamic_cast<TRecord*>(copy.get()), nullptr);
    EXPECT_TRUE(Equals(*copy, original));
}

// One row of the merge table. The three functions each get a new record to fill, so a row states
// just the fields that matter.
struct MergeCase {
    const char* name;
    std::function<void(TRecord&)> into;
    // Fills the source, which the merge must leave unchanged.
    std::function<void(TRecord&)> from;
    std::function<void(TRecord&)> expected;
};

// For rows where one side stays a new, empty record.
void Nothing(TRecord&) {}

// A plain scalar holding its default counts as not set and leaves the target alone, but -0.0 is a
// value of its own and overwrites 2.0. Sub-messages are created when absent and otherwise merged.
// Wrappers differ: a source wrapper holding 0 is taken when the target has none, but does not
// replace a present 5, while a 7 does. Within a oneof, an explicitly set 0 does replace the other
// case.
const MergeCase mergeCases[] = {
    {"ScalarOverwrites", [](TRecord& r) { r.set_id(5); }, [](TRecord& r) { r.set_id(6); },
     [](TRecord& r) { r.set_id(6); }},
    {"DefaultScalarLeavesValue", [](TRecord& r) { r.set_id(5); }, [](TRecord& r) { r.set_id(0); },
     [](TRecord& r) { r.set_id(5); }},
    {"EmptyStringLeavesValue", [](TRecord& r) { r.set_local_roomsinfo("a"); }, Nothing,
     [](TRecord& r) { r.set_local_roomsinfo("a"); }},
    {"DefaultEnumLeavesValue", [](TRecord& r) { r.mutable_scalars()->set_market(hmtest::TMarket_Pet_Health); },
     [](TRecord& r) { r.mutable_scalars()->set_market(hmtest::TMarket_Unset); },
     [](TRecord& r) { r.mutable_scalars()->set_market(hmtest::TMarket_Pet_Health); }},
    {"MinusZeroIsNotTheDefault", [](TRecord& r) { r.mutable_scalars()->set_double_(2.0); },
     [](TRecord& r) { r.mutable_scalars()->set_double_(-0.0); },
     [](TRecord& r) { r.mutable_scalars()->set_double_(-0.0); }},
    {"SubMessageMergedFieldByField",
     [](TRecord& r) {
         r.mutable_item()->set_id(1);
         r.mutable_item()->set_name("a");
     },
     [](TRecord& r) { r.mutable_item()->set_name("b"); },
     [](TRecord& r) {
         r.mutable_item()->set_id(1);
         r.mutable_item()->set_name("b");
     }},
    {"EmptySubMessageCreatedWhenAbsent", Nothing, [](TRecord& r) { r.mutable_item(); },
     [](TRecord& r) { r.mutable_item(); }},
    {"AbsentSubMessageLeavesValue", [](TRecord& r) { r.mutable_item()->set_id(1); }, Nothing,
     [](TRecord& r) { r.mutable_item()->set_id(1); }},
    {"WrapperZeroTakenWhenAbsent", Nothing, [](TRecord& r) { r.mutable_count()->set_value(0); },
     [](TRecord& r) { r.mutable_count()->set_value(0); }},
    {"WrapperZeroLeavesPresentValue", [](TRecord& r) { r.mutable_count()->set_value(5); },
     [](TRecord& r) { r.mutable_count()->set_value(0); }, [](TRecord& r) { r.mutable_count()->set_value(5); }},
    {"WrapperValueTaken", [](TRecord& r) { r.mutable_count()->set_value(5); },
     [](TRecord& r) { r.mutable_count()->set_value(7); }, [](TRecord& r) { r.mutable_count()->set_value(7); }},
    {"AbsentWrapperLeavesValue", [](TRecord& r) { r.mutable_ratio()->set_value(1.5); }, Nothing,
     [](TRecord& r) { r.mutable_ratio()->set_value(1.5); }},
    {"DoubleWrapperNaNTaken", [](TRecord& r) { r.mutable_ratio()->set_value(1.5); },
     [](TRecord& r) { r.mutable_ratio()->set_value(std::nan("")); },
     [](TRecord& r) { r.mutable_ratio()->set_value(std::nan("")); }},
    {"RepeatedAppended",
     [](TRecord& r) {
         r.add_numbers(1);
         r.add_items()->set_id(1);
     },
     [](TRecord& r) {
         r.add_numbers(2);
         r.add_items()->set_id(2);
     },
     [](TRecord& r) {
         // The target's elements come first and the source's follow; nothing is matched by
         // position or id.
         r.add_numbers(1);
         r.add_numbers(2);
         r.add_items()->set_id(1);
         r.add_items()->set_id(2);
     }},
    {"MapEntriesAddedSameKeyReplaced",
     [](TRecord& r) {
         (*r.mutable_stock())["a"] = 1;
         (*r.mutable_stock())["b"] = 2;
     },
     [](TRecord& r) {
         (*r.mutable_stock())["b"] = 3;
         (*r.mutable_stock())["c"] = 0;
     },
     [](TRecord& r) {
         (*r.mutable_stock())["a"] = 1;
         (*r.mutable_stock())["b"] = 3;
         (*r.mutable_stock())["c"] = 0;
     }},
    {"OneofSameCaseMerged",
     [](TRecord& r) {
         r.mutable_first_item()->set_id(1);
         r.mutable_first_item()->set_name("a");
     },
     [](TRecord& r) { r.mutable_first_item()->set_id(2); },
     [](TRecord& r) {
         // Both sides hold the same case, so the bodies are merged: the id becomes 2 and the name,
         // which the source lacks, stays "a".
         r.mutable_first_item()->set_id(2);
         r.mutable_first_item()->set_name("a");
     }},
    {"OneofOtherCaseReplaces", [](TRecord& r) { r.mutable_first_item()->set_id(1); },
     [](TRecord& r) { r.mutable_secondscalars(); }, [](TRecord& r) { r.mutable_secondscalars(); }},
    {"OneofZeroNumberCaseReplaces", [](TRecord& r) { r.mutable_first_item()->set_id(1); },
     [](TRecord& r) { r.set_plain_number(0); }, [](TRecord& r) { r.set_plain_number(0); }},
    {"OneofNoneLeavesCase", [](TRecord& r) { r.mutable_first_item()->set_id(1); }, Nothing,
     [](TRecord& r) { r.mutable_first_item()->set_id(1); }},
    {"UnknownFieldsAppended", [](TRecord& r) { TestSupport::AddUnknownVarint(r, 99, 1); },
     [](TRecord& r) { TestSupport::AddUnknownVarint(r, 98, 2); },
     [](TRecord& r) {
         // Equals is sensitive to unknown fields, so the expected record adds them in merge order,
         // the target's 99 before the source's 98.
         TestSupport::AddUnknownVarint(r, 99, 1);
         TestSupport::AddUnknownVarint(r, 98, 2);
     }},
    {"IntoNewMessageGivesCopy", Nothing, [](TRecord& r) { r = TestSupport::FullRecord(); },
     [](TRecord& r) { r = TestSupport::FullRecord(); }},
};

class MessageMergeTest : public testing::TestWithParam<MergeCase> {};

TEST_P(MessageMergeTest, Merges)
{
    TRecord into;
    TRecord from;
    TRecord expected;
    GetParam().into(into);
    GetParam().from(from);
    GetParam().expected(expected);
    // Taken before the merge; comparing the source with itself afterwards would prove nothing.
    const TRecord fromBefore = from;

    Merge(into, from);

    EXPECT_TRUE(Equals(into, expected)) << Game::Protocol::ToString(into);
    EXPECT_TRUE(Equals(from, fromBefore));
}

// The names become parts of test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MessageMergeTest, testing::ValuesIn(mergeCases),
                         [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST(MessageMergeTest, OtherTypeIsRefused)
{
    hmtest::TItem item;
    item.set_id(1);
    hmtest::TOtherItem other;
    other.set_id(2);
    // Both messages have an id, but matching fields are not enough: the types must be the same.
    // The target keeps id 1, so the refusal comes before any change.
    EXPECT_THROW(Merge(item, other), std::invalid_argument);
    EXPECT_EQ(item.id(), 1);
}

TEST(MessageMergeTest, IntoItselfMergesACopy)
{
    TRecord record;
    record.set_id(3);
    record.add_numbers(1);
    record.add_numbers(2);
    // Appending a list to itself while reading it could run on or read moved memory, so the source
    // must behave as if copied first: 1, 2 becomes 1, 2, 1, 2.
    Merge(record, record);
    EXPECT_EQ(record.id(), 3);
    // Stops the test on a wrong size, because numbers(3) below needs four elements.
    ASSERT_EQ(record.numbers_size(), 4);
    EXPECT_EQ(record.numbers(3), 2);
}

} // namespace
