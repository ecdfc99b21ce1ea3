/*
 * Parses one booster item text into weight, kind and count, and writes boosters and their items as
 * text for reading. Parsing finds both marks first, refuses a wrong order, and only then cuts the
 * text.
 */
#include "Game/GameData/BoosterInfo.h"

#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/NumberText.h"

namespace Game {

BoosterInfoInternalItem::BoosterInfoInternalItem(std::string rawData) : rawData(std::move(rawData))
{
    // Reads the member, since the parameter of the same name has been moved from.
    const std::string& text = this->rawData;
    if (text.empty()) throw ArgumentNullException("rawData");
    // The first '&' and the last '@' count, so further marks stay in the kind: "3&a@b@2" gives
    // weight 3, kind "a@b" and count 2.
    const auto weightAt = text.find(WeightChar);
    const auto countAt = text.rfind(CountChar);
    if (weightAt != std::string::npos && countAt != std::string::npos && countAt < weightAt)
        throw ArgumentException("Booster item '" + text + "' has its '@' count before its '&' weight");
    if (weightAt != std::string::npos) weight = NumberText::ParseInt32(std::string_view(text).substr(0, weightAt));
    if (countAt != std::string::npos) count = NumberText::ParseInt32(std::string_view(text).substr(countAt + 1));
    // For "3&cb_x@2" the marks are at 1 and 6, so the kind runs from 2 up to 6, four characters.
    // The order check above keeps the end from falling before the begin, where the unsigned length
    // would wrap.
    const std::size_t begin = weightAt == std::string::npos ? 0 : weightAt + 1;
    const std::size_t end = countAt == std::string::npos ? text.size() : countAt;
    kind = text.substr(begin, end - begin);
    // Refused here, with the table's place, rather than when a booster is generated from it.
    if (kind.find_first_not_of(" \t") == std::string::npos)
        throw ArgumentException("Booster item '" + text + "' names no kind");
}

std::string BoosterInfoInternalItem::ToString() const
{
    return "[BoosterInfoInternalItem: RawData='" + rawData + "', Kind='" + kind + "', Count=" + std::to_string(count) +
           ", Weight=" + std::to_string(weight) + "]";
}

std::string BoosterInfo::View() const
{
    return ProtoEntitiesExtensions::GetView(Data);
}

std::string BoosterInfo::ToString() const
{
    return "[BoosterInfo: Kind=" + Kind() + ", CardsCount=" + std::to_string(CardsCount()) +
           ", OpenableCount=" + std::to_string(OpenableCount()) + ", View=" + View() + "]";
}

} // namespace Game
