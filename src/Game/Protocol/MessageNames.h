#pragma once

#include <string>
#include <string_view>

#include <google/protobuf/descriptor.h>

namespace Game::Protocol {

// The names by which the game's code refers to schema elements, derived from their declared names.

// A field's property name: the first letter capitalised, each underscore dropped and the letter after it
// capitalised; every other letter as declared ("id" -> "Id", "Local_RoomsInfo" -> "LocalRoomsInfo").
// Oneof cases are named the same way after their field.
std::string PropertyName(std::string_view declaredName);

// The short form of an enum value: the declared name without the enum's name and its underscore in front
// (when it is there; nested enums declare bare names), recased letter by letter. Underscores are dropped;
// a letter at the start or after an underscore or a digit is capitalised, a letter after a capital letter
// is lowered, a letter after a small letter keeps its case. Neighbours are judged as declared, so
// "PMarket_IOSGameCenter" of "PMarket" is "IosgameCenter" and "PRegenerableObjectType_Pet_Health" is "PetHealth".
std::string EnumValueShortName(std::string_view declaredName, std::string_view enumName);
std::string EnumValueShortName(const google::protobuf::EnumValueDescriptor& value);

} // namespace Game::Protocol
