#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Game/Protocol/MessageText.h"
#include "MessageFixtures.h"

using Game::Protocol::ToString;
using hmtest::TRecord;

namespace {

struct TextCase {
    const char* name;
    std::function<void(TRecord&)> fill;
    const char* json;
};

const TextCase textCases[] = {
    {"NewMessageIsEmptyObject", [](TRecord&) {}, "{}"},
    {"DefaultsLeftOut",
     [](TRecord& r) {
         r.set_id(0);
         r.set_local_roomsinfo("");
         r.mutable_scalars()->set_flag(false);
     },
     R"({"Scalars":{}})"},
    {"DeclaredNamesKeepTheirFirstLetter", [](TRecord& r) { r.set_id(3); }, R"({"id":3})"},
    {"UnderscoreDroppedNextLetterCapitalised", [](TRecord& r) { r.set_local_roomsinfo("x"); },
     R"({"LocalRoomsInfo":"x"})"},
    {"OneofCaseInJsonName", [](TRecord& r) { r.mutable_first_item()->set_id(1); }, R"({"FirstItem":{"Id":1}})"},
    {"OneofCaseSetToZeroIsShown", [](TRecord& r) { r.set_plain_number(0); }, R"({"plainNumber":0})"},
    {"SixtyFourBitAsStrings",
     [](TRecord& r) {
         r.mutable_scalars()->set_int64(-5);
         r.mutable_scalars()->set_uint64(18446744073709551615ULL);
         r.mutable_scalars()->set_int32(-5);
     },
     R"({"Scalars":{"Int32":-5,"Int64":"-5","UInt64":"18446744073709551615"}})"},
    {"EnumByDeclaredName", [](TRecord& r) { r.mutable_scalars()->set_market(hmtest::TMarket_IOSGameCenter); },
     R"({"Scalars":{"Market":"TMarket_IOSGameCenter"}})"},
    {"WrapperPresentZeroIsShownBare", [](TRecord& r) { r.mutable_count()->set_value(0); }, R"({"Count":0})"},
    {"PresentEmptyMessageIsShown", [](TRecord& r) { r.mutable_item(); }, R"({"Item":{}})"},
    {"NonFiniteNumbersAsStrings",
     [](TRecord& r) {
         r.mutable_ratio()->set_value(std::nan(""));
         r.mutable_scalars()->set_single(-INFINITY);
     },
     R"({"Ratio":"NaN","Scalars":{"Single":"-Infinity"}})"},
    {"RepeatedAndMap",
     [](TRecord& r) {
         r.add_numbers(1);
         r.add_numbers(2);
         (*r.mutable_itemsbyid())[4].set_name("n");
     },
     R"({"Numbers":[1,2],"ItemsById":{"4":{"Name":"n"}}})"},
    {"BytesAsBase64", [](TRecord& r) { r.mutable_scalars()->set_blob("hi"); }, R"({"Scalars":{"Blob":"aGk="}})"},
    {"UnknownFieldsNotShown", [](TRecord& r) { TestSupport::AddUnknownVarint(r, 99, 1); }, "{}"},
};

class MessageTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(MessageTextTest, ProtoThreeJson)
{
    TRecord record;
    GetParam().fill(record);
    EXPECT_EQ(ToString(record), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageTextTest, testing::ValuesIn(textCases),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

} // namespace
