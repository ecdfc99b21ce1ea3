#pragma once

#include <string>
#include <string_view>

#include <google/protobuf/util/json_util.h>
#include <gtest/gtest.h>

#include "Game/Protocol/MessageEqual.h"
#include "Game/Protocol/MessageText.h"

namespace TestSupport {

// A message written as proto3 JSON (field names as declared), for expected values that read like the schema.
template <class M>
M FromJson(std::string_view json)
{
    M message;
    const auto status = google::protobuf::util::JsonStringToMessage(std::string(json), &message);
    if (!status.ok()) ADD_FAILURE() << "bad expected JSON: " << status.ToString() << "\n" << json;
    return message;
}

// The message after the wire: serialized and parsed back, so that absent and present-but-zero wrappers are
// told apart as a receiver tells them.
template <class M>
M ThroughBytes(const M& message)
{
    std::string bytes;
    EXPECT_TRUE(message.SerializeToString(&bytes));
    M back;
    EXPECT_TRUE(back.ParseFromString(bytes));
    return back;
}

template <class M>
::testing::AssertionResult SameAfterBytes(const M& actual, const M& expected)
{
    const M received = ThroughBytes(actual);
    if (Game::Protocol::Equals(received, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << Game::Protocol::ToString(received) << "\nwanted "
                                         << Game::Protocol::ToString(expected);
}

} // namespace TestSupport
