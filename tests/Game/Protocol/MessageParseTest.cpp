#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Protocol/MessageEqual.h"
#include "Game/Protocol/MessageParse.h"
#include "MessageFixtures.h"

using Game::Protocol::Equals;
using Game::Protocol::Parse;
using Game::Protocol::ParseInto;
using hmtest::TRecord;

namespace {

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values) bytes += static_cast<char>(v);
    return bytes;
}

TEST(MessageWireTest, NewAndAllDefaultMessagesWriteNothing)
{
    TRecord record;
    EXPECT_EQ(record.SerializeAsString(), "");
    record.set_id(0);
    record.set_local_roomsinfo("");
    record.set_plain_number(1);
    record.clear_Data();
    EXPECT_EQ(record.SerializeAsString(), "");
    const auto parsed = Parse<TRecord>(std::string_view());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(Equals(*parsed, TRecord()));
}

TEST(MessageWireTest, PresentEmptyValuesWriteTagAndZeroLength)
{
    TRecord record;
    record.mutable_item();
    record.mutable_count()->set_value(0);
    record.mutable_first_item();
    const std::string bytes = record.SerializeAsString();
    // Field 3 (Item), field 4 (Count), field 20 (First_Item): each a tag and a zero length.
    EXPECT_EQ(bytes, Bytes({0x1a, 0x00, 0x22, 0x00, 0xa2, 0x01, 0x00}));

    const auto parsed = Parse<TRecord>(bytes);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->has_item());
    EXPECT_TRUE(parsed->has_count());
    EXPECT_TRUE(parsed->has_first_item());
    EXPECT_TRUE(Equals(*parsed, record));
}

TEST(MessageWireTest, RoundTripKeepsEverything)
{
    const TRecord record = TestSupport::FullRecord();
    const std::string bytes = record.SerializeAsString();
    const auto parsed = Parse<TRecord>(bytes);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(Equals(*parsed, record));
    // Not the same bytes: protobuf writes map entries in its hash order, which differs between instances.
    // Equal content is what counts, and the size is the same.
    EXPECT_EQ(parsed->SerializeAsString().size(), bytes.size());
}

TEST(MessageWireTest, UnknownFieldsAreKeptAndWrittenAfterTheKnownOnes)
{
    // Field 99 (varint 7) before the known field 1 (id = 5).
    const std::string unknown = Bytes({0x98, 0x06, 0x07});
    const std::string known = Bytes({0x08, 0x05});
    const auto parsed = Parse<TRecord>(unknown + known);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->id(), 5);
    EXPECT_EQ(parsed->SerializeAsString(), known + unknown);
}

TEST(MessageWireTest, KnownNumberWithOtherWireTypeIsKeptAsUnknown)
{
    // Field 1 (id, a varint) sent as a length-delimited record.
    const std::string bytes = Bytes({0x0a, 0x01, 0x41});
    const auto parsed = Parse<TRecord>(bytes);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->id(), 0);
    EXPECT_EQ(parsed->SerializeAsString(), bytes);
}

TEST(MessageWireTest, FieldReadAgain)
{
    TRecord first;
    first.set_id(1);
    first.mutable_item()->set_id(1);
    first.add_numbers(1);
    first.mutable_first_item()->set_id(1);
    TRecord second;
    second.set_id(2);
    second.mutable_item()->set_name("b");
    second.add_numbers(2);
    second.mutable_first_item()->set_name("b");

    const auto parsed = Parse<TRecord>(first.SerializeAsString() + second.SerializeAsString());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->id(), 2);
    EXPECT_EQ(parsed->item().id(), 1);
    EXPECT_EQ(parsed->item().name(), "b");
    EXPECT_EQ(parsed->numbers_size(), 2);
    EXPECT_EQ(parsed->first_item().id(), 1);
    EXPECT_EQ(parsed->first_item().name(), "b");

    TRecord otherCase;
    otherCase.set_plain_number(4);
    const auto replaced = Parse<TRecord>(first.SerializeAsString() + otherCase.SerializeAsString());
    ASSERT_TRUE(replaced.has_value());
    EXPECT_EQ(replaced->Data_case(), TRecord::kPlainNumber);
}

TEST(MessageWireTest, RepeatedNumbersPackedAndUnpacked)
{
    const std::string packed = Bytes({0x32, 0x02, 0x01, 0x02});
    const std::string unpacked = Bytes({0x30, 0x03});
    const auto parsed = Parse<TRecord>(packed + unpacked);
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->numbers_size(), 3);
    EXPECT_EQ(parsed->numbers(2), 3);
    EXPECT_EQ(parsed->SerializeAsString(), Bytes({0x32, 0x03, 0x01, 0x02, 0x03}));
}

TEST(MessageParseTest, FromByteSpans)
{
    TRecord record;
    record.set_id(300);
    const std::string bytes = record.SerializeAsString();
    const std::vector<unsigned char> unsignedBytes(bytes.begin(), bytes.end());
    std::vector<std::byte> stdBytes;
    for (char c : bytes) stdBytes.push_back(static_cast<std::byte>(c));

    EXPECT_EQ(Parse<TRecord>(unsignedBytes)->id(), 300);
    EXPECT_EQ(Parse<TRecord>(stdBytes)->id(), 300);
}

std::string NestedRecord(int depth)
{
    TRecord record;
    TRecord* current = &record;
    for (int i = 0; i < depth; ++i) current = current->mutable_child();
    current->set_id(1);
    return record.SerializeAsString();
}

struct BadInput {
    const char* name;
    std::string bytes;
};

const BadInput badInputs[] = {
    {"TruncatedVarint", Bytes({0x08, 0x80})},
    {"TruncatedTag", Bytes({0x98})},
    {"OverlongVarint", Bytes({0x08, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01})},
    {"TruncatedFixed64", Bytes({0x11, 0x00, 0x00})},
    {"LengthPastTheEnd", Bytes({0x12, 0x05, 'a', 'b'})},
    {"HugeLength", Bytes({0x12, 0xff, 0xff, 0xff, 0xff, 0x0f, 'a'})},
    {"SubMessageLengthPastItsParent", Bytes({0x1a, 0x03, 0x08, 0x01})},
    {"TruncatedInsideSubMessage", Bytes({0x1a, 0x01, 0x08})},
    {"TruncatedPackedList", Bytes({0x32, 0x03, 0x01})},
    {"TagZero", Bytes({0x00})},
    {"FieldNumberZero", Bytes({0x02, 0x00})},
    {"WireTypeSix", Bytes({0x0e, 0x00})},
    {"WireTypeSeven", Bytes({0x0f, 0x00})},
    {"EndGroupWithoutStart", Bytes({0x0c})},
    {"StartGroupWithoutEnd", Bytes({0x9b, 0x06, 0x08, 0x01})},
    {"InvalidUtf8InString", Bytes({0x12, 0x02, 0xff, 0xfe})},
    {"NestingBeyondTheRecursionLimit", NestedRecord(101)},
};

class MessageBadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(MessageBadInputTest, ParseFailsAndGivesNothing)
{
    EXPECT_FALSE(Parse<TRecord>(GetParam().bytes).has_value());
    TRecord target;
    EXPECT_FALSE(ParseInto(target, GetParam().bytes));
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageBadInputTest, testing::ValuesIn(badInputs),
                         [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(MessageParseTest, NestingUpToTheLimitParses)
{
    EXPECT_TRUE(Parse<TRecord>(NestedRecord(100)).has_value());
}

TEST(MessageParseTest, ParseIntoClearsTheTargetFirst)
{
    TRecord target = TestSupport::FullRecord();
    ASSERT_TRUE(ParseInto(target, Bytes({0x08, 0x02})));
    TRecord expected;
    expected.set_id(2);
    EXPECT_TRUE(Equals(target, expected));
}

} // namespace
