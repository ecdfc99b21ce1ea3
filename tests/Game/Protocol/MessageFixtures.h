/*
 * Supplies records for the copy, equality and hash tests. FullRecord builds the same content on
 * each call, so a test can change one instance and compare another with a fresh one. Its values
 * favour those that are easily lost: zeros that are present, empty elements, NaN, -0.0 and unknown
 * fields.
 */
#pragma once

#include <cmath>
#include <string>

#include <google/protobuf/unknown_field_set.h>

#include "test_messages.pb.h"

namespace TestSupport {

// A record with every kind of field set, unknown fields included, to check that an operation leaves
// nothing out.
inline hmtest::TRecord FullRecord()
{
    hmtest::TRecord record;
    record.set_id(7);
    record.set_local_roomsinfo("rooms");
    record.mutable_item()->set_id(1);
    record.mutable_item()->set_name("sword");
    // A wrapper holding 0 is present, which differs from no wrapper.
    record.mutable_count()->set_value(0);
    record.mutable_ratio()->set_value(-0.0);
    record.add_numbers(3);
    record.add_numbers(-1);
    record.add_items()->set_name("a");
    // An element without any field set still counts in the list.
    record.add_items();
    record.add_tags("x");
    record.add_tags("");
    (*record.mutable_stock())["gold"] = 5;
    (*record.mutable_stock())["gems"] = 0;
    (*record.mutable_itemsbyid())[4].set_name("shield");
    record.add_weights(std::nanf(""));
    record.add_weights(-0.0f);
    // Selects a case of the oneof; setting another case later would clear it.
    record.mutable_secondscalars()->set_int64(-5);
    record.mutable_child()->mutable_child()->set_id(9);
    auto* scalars = record.mutable_scalars();
    scalars->set_int32(-2);
    scalars->set_uint64(~0ULL);
    scalars->set_sint32(-3);
    scalars->set_fixed64(8);
    scalars->set_flag(true);
    scalars->set_single(1.5f);
    scalars->set_double_(std::nan(""));
    scalars->set_text("text");
    // The length is given because the first byte is zero and would end a C string.
    scalars->set_blob(std::string("\0\xff", 2));
    scalars->set_market(hmtest::TMarket_Pet_Health);
    (*record.mutable_switches())[true] = 2.5;
    record.GetReflection()->MutableUnknownFields(&record)->AddVarint(99, 12345);
    record.GetReflection()->MutableUnknownFields(&record)->AddLengthDelimited(100, "tail");
    return record;
}

// Appends without replacing, so repeated calls keep their order.
inline void AddUnknownVarint(google::protobuf::Message& message, int number, uint64_t value)
{
    message.GetReflection()->MutableUnknownFields(&message)->AddVarint(number, value);
}

} // namespace TestSupport
