/*
 * Reads camera states and the bank of three from JSON, checking the shape and the numbers as it
 * goes. Each reader takes the place of its value and extends it by the key it enters, so an error
 * names the full path to the bad member. The first fault throws, so a half-read state never
 * reaches a caller.
 */
#include "Game/Camera/States/CameraStateData.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Game/Utils/Exceptions.h"

namespace Game::Camera {

namespace {

const nlohmann::json& Member(const nlohmann::json& json, const char* key, const std::string& place)
{
    // The object test comes first, so an array or a number found in place of an object is reported
    // as a missing member as well.
    if (!json.is_object() || !json.contains(key)) throw ArgumentException(place + ": missing \"" + key + "\"");
    return json.at(key);
}

float Number(const nlohmann::json& json, const std::string& place)
{
    if (!json.is_number()) throw ArgumentException(place + ": a number is expected");
    const auto value = json.get<double>();
    const auto narrowed = static_cast<float>(value);
    // Tested after narrowing, because 1e39 is finite as a double but beyond the range of a float.
    if (!std::isfinite(narrowed)) throw ArgumentException(place + ": the number is not a finite float");
    return narrowed;
}

Engine::Vector3 Vector(const nlohmann::json& json, const char* key, const std::string& place)
{
    const std::string at = place + "." + key;
    const nlohmann::json& value = Member(json, key, place);
    // With the place "room", a default state whose base position has two entries fails as
    // "room.default.base.position: three numbers are expected".
    if (!value.is_array() || value.size() != 3) throw ArgumentException(at + ": three numbers are expected");
    return {Number(value[0], at), Number(value[1], at), Number(value[2], at)};
}

TransformBaseData Pose(const nlohmann::json& json, const char* key, const std::string& place)
{
    const std::string at = place + "." + key;
    const nlohmann::json& pose = Member(json, key, place);
    return {Vector(pose, "position", at), Vector(pose, "rotation", at), Vector(pose, "scale", at)};
}

} // namespace

std::shared_ptr<CameraStateData> CameraStateData::FromJson(const nlohmann::json& json, const std::string& place)
{
    const float fieldOfView = Number(Member(json, "fieldOfView", place), place + ".fieldOfView");
    return std::make_shared<CameraStateData>(fieldOfView, Pose(json, "base", place), Pose(json, "pivot", place));
}

CameraStateDataBank::CameraStateDataBank(std::shared_ptr<const ICameraStateData> defaultState,
                                         std::shared_ptr<const ICameraStateData> battleState,
                                         std::shared_ptr<const ICameraStateData> globalState)
    : defaultState(std::move(defaultState)), battleState(std::move(battleState)), globalState(std::move(globalState))
{
    // The parameter of the same name has been moved from by now, so the member has to be tested
    // through this. The battle and global states may be null here.
    if (!this->defaultState) throw ArgumentNullException("defaultState");
}

std::shared_ptr<CameraStateDataBank> CameraStateDataBank::FromJson(const nlohmann::json& json, const std::string& place)
{
    // Stricter than the constructor: a document lacking any of the three states is refused, battle
    // and global included.
    auto state = [&](const char* key) {
        return CameraStateData::FromJson(Member(json, key, place), place + "." + key);
    };
    return std::make_shared<CameraStateDataBank>(state("default"), state("battle"), state("global"));
}

} // namespace Game::Camera
