/*
 * Turns the JSON point list into MapItemJson values and those into the records of the player
 * model. MapItemsInfoOnce drives the whole path: it loads the text, ReadMapItems parses it point
 * by point, and ToQuestPoint converts each result. WriteMapItem goes the other way, under the same
 * keys that ReadPoint looks up.
 */
#include "Game/GamePlay/Map/MapItemsFile.h"

#include <algorithm>

#include "Engine/Resources/Resources.h"
#include "Game/DesignDocuments/DocumentReading.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Utils/EnumText.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Map {

namespace {

using Documents::Json;
using Documents::JsonObject;

// An absent member means Location. A number counts only if it equals a listed enum value, so the
// cast at the end cannot produce a value outside the enum; text goes through the same member
// table.
Map::TypeItem ReadTypeItem(const JsonObject& object)
{
    const Json* value = object.Find("TypeItem");
    if (!value) return TypeItem::Location;
    std::optional<int> parsed;
    if (value->is_number_integer()) {
        const int number = object.AsInt("TypeItem", *value);
        if (std::ranges::any_of(TypeItemMembers(), [number](const EnumMember& m) { return m.value == number; }))
            parsed = number;
    } else if (const auto text = object.AsText("TypeItem", *value)) {
        parsed = ParseEnumText(TypeItemMembers(), *text);
    }
    // Fail must not return, because the next line dereferences `parsed`.
    if (!parsed) object.Fail("the member 'TypeItem' has no value " + value->dump());
    return static_cast<Map::TypeItem>(*parsed);
}

MapItemJson ReadPoint(const JsonObject& object)
{
    MapItemJson item;
    item.PointKind = object.Text("PointKind").value_or("");
    item.MapKinds = object.Texts("MapKinds");
    item.TypeItem = ReadTypeItem(object);
    item.NeedLevelToSee = object.Int("NeedLevelToSee", 0);
    item.NeedLevelToVisit = object.Int("NeedLevelToVisit", 0);
    item.NeedQuest = object.Text("NeedQuest").value_or("");
    item.VisibleOnlyForActiveQuests = object.Bool("VisibleOnlyForActiveQuests", false);
    return item;
}

} // namespace

std::vector<MapItemJson> ReadMapItems(std::string_view text, const std::string& fileName)
{
    try {
        const std::optional<Json> document = Documents::ParseDocument(text);
        if (!document) return {};
        if (!document->is_array()) throw ArgumentException("the point list is not a JSON array");
        std::vector<MapItemJson> items;
        for (std::size_t index = 0; index < document->size(); ++index) {
            const Json& node = (*document)[index];
            // This early look at the kind only serves the label in error messages, so it tolerates
            // nodes that are no objects; ReadPoint reads the value itself.
            std::optional<std::string> name;
            if (node.is_object())
                if (const auto kind = node.find("PointKind"); kind != node.end() && kind->is_string())
                    name = kind->get<std::string>();
            const JsonObject object(node, "point " + Documents::Label("kind", name, index),
                                    Documents::NameMatch::IgnoreCase);
            items.push_back(ReadPoint(object));
        }
        return items;
    } catch (const std::exception& e) {
        // Errors thrown inside the try, the array check's included, pass through here and gain the
        // file name in front.
        throw ArgumentException(fileName + ": " + e.what());
    }
}

// An ordered_json keeps its keys in the order of assignment, so reordering these lines reorders
// the written text.
nlohmann::ordered_json WriteMapItem(const MapItemJson& item)
{
    nlohmann::ordered_json json;
    json["PointKind"] = item.PointKind;
    json["MapKinds"] = item.MapKinds;
    json["TypeItem"] = TypeItemName(item.TypeItem);
    json["NeedLevelToSee"] = item.NeedLevelToSee;
    json["NeedLevelToVisit"] = item.NeedLevelToVisit;
    json["NeedQuest"] = item.NeedQuest;
    json["VisibleOnlyForActiveQuests"] = item.VisibleOnlyForActiveQuests;
    return json;
}

QuestPointForLocation ToQuestPoint(const MapItemJson& item)
{
    // Positional initialisation: the values must follow the field order of QuestPointForLocation.
    // NeedLevelToSee lands in the `needLevel` that decides whether a point shows.
    return {item.PointKind, item.NeedLevelToSee,
            item.NeedQuest, item.VisibleOnlyForActiveQuests,
            item.MapKinds,  static_cast<int>(item.TypeItem)};
}

const std::vector<QuestPointForLocation>& MapItemsInfoOnce()
{
    // Being optional tells "not read yet" from "read and empty": a missing list is logged once and
    // then kept as an empty vector.
    static std::optional<std::vector<QuestPointForLocation>> records;
    if (!records) {
        const std::string name(GlobalConst::MapItemsJsonName);
        const std::optional<std::string> text = Engine::Resources::LoadText(name);
        std::vector<QuestPointForLocation> read;
        if (text)
            for (const MapItemJson& item : ReadMapItems(*text, name)) read.push_back(ToQuestPoint(item));
        else
            Logger::LogErrorStatic("The point list '" + name + "' is missing");
        // Assigned only after the whole list was read, so an exception above leaves `records`
        // unset and the next call tries again.
        records = std::move(read);
    }
    return *records;
}

} // namespace Game::Map
