#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game_proto.booster.pb.h"

namespace Game {

// One item of a booster or booster card definition, parsed from its text: an optional weight and "&", then a
// kind, then an optional "@" and a count ("3&cb_x@2": weight 3, kind cb_x, count 2; "50G": weight 1, kind
// 50G, count 1).
class BoosterInfoInternalItem {
public:
    static constexpr char WeightChar = '&';
    static constexpr char CountChar = '@';
    static constexpr std::int32_t DefaultWeight = 1;
    static constexpr std::int32_t DefaultCount = 1;

    // An empty text is an ArgumentNullException of "rawData"; a weight or count that is no integer a
    // FormatException (or OverflowException). An "@" before the "&" leaves no place for a kind and is an
    // ArgumentException, rather than an item with half a kind; so is an item with no kind ("3&", "@2").
    explicit BoosterInfoInternalItem(std::string rawData);

    const std::string& RawData() const { return rawData; }
    std::int32_t Weight() const { return weight; }
    std::int32_t Count() const { return count; }
    const std::string& Kind() const { return kind; }

    // "[BoosterInfoInternalItem: RawData='…', Kind='…', Count=…, Weight=…]"
    std::string ToString() const;

    friend bool operator==(const BoosterInfoInternalItem&, const BoosterInfoInternalItem&) = default;

private:
    std::string rawData;
    std::int32_t weight = DefaultWeight;
    std::int32_t count = DefaultCount;
    std::string kind;
};

// The parsed item list of a booster definition.
class BoosterInfoInternalData {
public:
    enum class BoosterType { Fixed = 0, Weights = 1 };

    BoosterInfoInternalData(BoosterType type, std::vector<BoosterInfoInternalItem> items)
        : Type(type), Items(std::move(items))
    {
    }

    BoosterType Type;
    std::vector<BoosterInfoInternalItem> Items;
};

// One booster (card pack) definition: its design row and its parsed items.
class BoosterInfo {
public:
    BoosterInfo(PBoosterInfo data, BoosterInfoInternalData internalData)
        : Data(std::move(data)), InternalData(std::move(internalData))
    {
    }

    const std::string& Kind() const { return Data.kind(); }
    std::int32_t CardsCount() const { return Data.cardscount(); }
    std::int32_t OpenableCount() const { return Data.openablecount(); }
    // The view name: the row's view up to its first ':'.
    std::string View() const;

    // "[BoosterInfo: Kind={0}, CardsCount={1}, OpenableCount={2}, View={3}]"
    std::string ToString() const;

    PBoosterInfo Data;
    BoosterInfoInternalData InternalData;
};

// One booster card definition: its design row and the generation function with the card's item lines.
class BoosterCardInfo {
public:
    struct InternalInfo {
        InternalInfo(std::string fun, std::vector<std::string> items) : Fun(std::move(fun)), Items(std::move(items)) {}

        std::string Fun;
        std::vector<std::string> Items;
    };

    BoosterCardInfo(PBoosterCardInfo protoData, InternalInfo internalData)
        : ProtoData(std::move(protoData)), InternalData(std::move(internalData))
    {
    }

    PBoosterCardInfo ProtoData;
    InternalInfo InternalData;
};

} // namespace Game
