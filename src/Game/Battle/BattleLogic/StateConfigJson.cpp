/*
 * Turns a state configuration into a JSON object and back. Writing goes through the IStateConfig
 * interface, so any implementation can be dumped, while reading builds a new StateConfig or
 * throws. Tags and params are left to their own converters, and nothing is kept between calls.
 */
#include "Game/Battle/BattleLogic/StateConfigJson.h"

#include <fmt/format.h>

#include "Game/Battle/BattleCommon/JsonStyle.h"
#include "Game/Battle/BattleCommon/TagsJsonConverter.h"
#include "Game/Battle/BattleCommon/VariadicArgsJsonConverter.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/EnumNames.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleLogic {

using Json = nlohmann::ordered_json;

std::string_view StateConfigJson::StateTypeName(StateType type)
{
    return EnumNames::Name(type, EnumNames::StateType);
}

std::string_view StateConfigJson::StateMergeName(StateMerge merge)
{
    return EnumNames::Name(merge, EnumNames::StateMerge);
}

Json StateConfigJson::Write(const IStateConfig& config)
{
    // The ordered JSON type keeps members in the order they are assigned, so the statements below
    // fix the layout of the dump.
    Json json = Json::object();
    json["Kind"] = std::string(StateKindName(config.Kind()));
    json["Tags"] = BattleCommon::TagsJsonConverter::Write(config.Tags(), BattleCommon::JsonStyle::ConfigDump());
    json["Type"] = std::string(StateTypeName(config.Type()));
    json["Merge"] = std::string(StateMergeName(config.Merge()));
    json["Params"] =
        BattleCommon::VariadicArgsJsonConverter::Write(config.Params(), BattleCommon::JsonStyle::ConfigDump());
    return json;
}

std::shared_ptr<StateConfig> StateConfigJson::Read(const Json& json)
{
    if (!json.is_object()) throw ArgumentException("a state configuration must be an object: " + json.dump());
    // A missing member and an explicit null both come back as a null pointer, so both take the
    // default chosen below.
    const auto member = [&](std::string_view key) -> const Json* {
        const Json* value = DumpJson::Find(json, key);
        return value && !value->is_null() ? value : nullptr;
    };
    StateKind kind = StateKind::refill_endurance;
    if (const Json* value = member("Kind")) {
        // The range is checked before the cast: 0 to 47 are taken, 48 throws. A value that is
        // neither an integer nor a string fails in get<std::string>() with the JSON library's own
        // exception.
        if (value->is_number_integer()) {
            const int number = value->get<int>();
            if (number < 0 || number >= StateKindCount)
                throw ArgumentException(fmt::format("Kind: not a state kind: {0}", number));
            kind = static_cast<StateKind>(number);
        } else {
            const auto name = value->get<std::string>();
            std::optional<StateKind> found;
            // The index found is the kind's number, as the names stand in enumeration order:
            // "FIRE" matches at 11.
            for (int i = 0; i < StateKindCount && !found; ++i)
                if (EnumNames::EqualsIgnoringCase(name, StateKindNames[static_cast<std::size_t>(i)]))
                    found = static_cast<StateKind>(i);
            if (!found) throw ArgumentException("Kind: not a state kind: " + name);
            kind = *found;
        }
    }
    const Json* tags = member("Tags");
    const Json* type = member("Type");
    const Json* merge = member("Merge");
    const Json* params = member("Params");
    // Absent params are passed as nullopt, which the constructor replaces with the shared empty
    // bag.
    return std::make_shared<StateConfig>(
        kind, type ? EnumNames::Read<StateType>(*type, EnumNames::StateType, "Type") : StateType::Negative,
        merge ? EnumNames::Read<StateMerge>(*merge, EnumNames::StateMerge, "Merge") : StateMerge::None,
        tags ? BattleCommon::TagsJsonConverter::Read(*tags) : BattleCommon::Tags(),
        params ? std::optional<BattleCommon::VariadicArgs>(BattleCommon::VariadicArgsJsonConverter::Read(*params))
               : std::nullopt);
}

} // namespace Game::BattleLogic
