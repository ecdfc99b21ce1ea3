#pragma once

#include <google/protobuf/message.h>

namespace Game::Protocol {

// Value equality of two messages: the same message type and every field equal. Numbers and enums compare
// by value, floats and doubles bit for bit (a NaN equals the same NaN, 0.0 and -0.0 differ), strings and
// bytes by content, sub-messages and wrappers by value with absent equal only to absent, repeated fields
// element by element in order, maps as sets of entries, oneofs by set case and body, and unknown fields
// by their bytes. Two new messages of one type are equal, which is how an empty answer is recognised.
//
// protobuf's MessageDifferencer is not used: it compares floats with ==, so a NaN never equals itself.
struct MessageEqual {
    bool operator()(const google::protobuf::Message& left, const google::protobuf::Message& right) const;
};

bool Equals(const google::protobuf::Message& left, const google::protobuf::Message& right);

} // namespace Game::Protocol
