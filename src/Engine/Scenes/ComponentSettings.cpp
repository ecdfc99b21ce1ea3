/*
 * Turns the JSON settings of one component into checked values and live references. The accessors
 * look members up through Find, which also notes each name it finds; RejectUnread compares the
 * object with those notes, so it belongs after the last read. References pass a shape check, then
 * the resolver finds the description they name and the object or component built from it. The
 * JSON, the resolver and the owner are held by reference or pointer and must outlive the settings.
 */
#include "Engine/Scenes/ComponentSettings.h"

#include <array>
#include <cmath>
#include <limits>

#include "Engine/Scenes/ReferenceResolver.h"
#include "Engine/Scenes/SceneDescription.h"

namespace Engine {

namespace {
// Takes whole numbers as well as fractions. The value is judged as a double before it is narrowed:
// 1e39 is refused, while 0.1 is rounded to a nearby float.
float ToFloat(const nlohmann::json& node, const std::string& where)
{
    if (!node.is_number()) throw SceneFormatError(where + ": expected a number");
    const double number = node.get<double>();
    // Converting a double beyond the float range is undefined behaviour, not infinity.
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        throw SceneFormatError(where + ": a number beyond the range of a float");
    return static_cast<float>(number);
}

// The length must match exactly: [1, 2] fails for three numbers instead of being padded. An error
// in an element carries the place of the whole array, without its index.
template <std::size_t N>
std::array<float, N> ToFloats(const nlohmann::json& node, const std::string& where)
{
    if (!node.is_array() || node.size() != N)
        throw SceneFormatError(where + ": expected an array of " + std::to_string(N) + " numbers");
    std::array<float, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = ToFloat(node[i], where);
    return values;
}
} // namespace

// Leaves resolver and owner null; a null resolver is what later makes a well-formed reference
// fail.
ComponentSettings::ComponentSettings(const nlohmann::json& json, std::string where)
    : json(json), where(std::move(where))
{
}

// Sets resolver and owner together, which is why the code below tests only the resolver before it
// dereferences the owner.
ComponentSettings::ComponentSettings(const nlohmann::json& json, std::string where, const ReferenceResolver& resolver,
                                     const ObjectDescription& owner)
    : json(json), where(std::move(where)), resolver(&resolver), owner(&owner)
{
}

const nlohmann::json* ComponentSettings::Find(std::string_view member) const
{
    // A node that is not an object has no members, so the accessors give their fallbacks.
    if (!json.is_object()) return nullptr;
    auto it = json.find(member);
    if (it == json.end()) return nullptr;
    // Noted before the caller checks the type, and only when the member exists. The set is mutable
    // so that const accessors can add to it; reading a member twice keeps one entry.
    read.emplace(member);
    return &*it;
}

void ComponentSettings::Fail(std::string_view member, std::string_view what) const
{
    FailAt(PlaceOf(member), what);
}

void ComponentSettings::FailAt(const std::string& place, std::string_view what) const
{
    throw SceneFormatError(place + ": " + std::string(what));
}

float ComponentSettings::Float(std::string_view member, float fallback) const
{
    // A member written as null counts as present: it fails as not being a number and does not give
    // the fallback.
    const nlohmann::json* node = Find(member);
    return node ? ToFloat(*node, PlaceOf(member)) : fallback;
}

int ComponentSettings::Int(std::string_view member, int fallback) const
{
    const nlohmann::json* node = Find(member);
    if (!node) return fallback;
    // 3.0 is refused like 3.5, since the parser stores a number written with a fraction as
    // floating point.
    if (!node->is_number_integer()) Fail(member, "expected a whole number");
    const auto value = node->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        Fail(member, "a whole number beyond the range of an int");
    return static_cast<int>(value);
}

bool ComponentSettings::Bool(std::string_view member, bool fallback) const
{
    const nlohmann::json* node = Find(member);
    if (!node) return fallback;
    if (!node->is_boolean()) Fail(member, "expected true or false");
    return node->get<bool>();
}

std::string ComponentSettings::String(std::string_view member, std::string fallback) const
{
    const nlohmann::json* node = Find(member);
    if (!node) return fallback;
    if (!node->is_string()) Fail(member, "expected a string");
    return node->get<std::string>();
}

Vector2 ComponentSettings::Vec2(std::string_view member, Vector2 fallback) const
{
    const nlohmann::json* node = Find(member);
    if (!node) return fallback;
    const auto v = ToFloats<2>(*node, PlaceOf(member));
    return {v[0], v[1]};
}

Vector3 ComponentSettings::Vec3(std::string_view member, Vector3 fallback) const
{
    const nlohmann::json* node = Find(member);
    if (!node) return fallback;
    const auto v = ToFloats<3>(*node, PlaceOf(member));
    return {v[0], v[1], v[2]};
}

Color ComponentSettings::ColorValue(std::string_view member, Color fallback) const
{
    const nlohmann::json* node = Find(member);
    if (!node) return fallback;
    if (node->is_string()) {
        // An unknown name or malformed code gives an empty result and falls through to the failure
        // below.
        if (auto color = Color::Parse(node->get_ref<const std::string&>())) return *color;
        Fail(member, "expected \"#RRGGBB\", \"#RRGGBBAA\" or a colour name");
    }
    // Three channels mean an opaque colour: [1, 0, 0] becomes red with alpha 1.
    if (node->is_array() && node->size() == 3) {
        const auto v = ToFloats<3>(*node, PlaceOf(member));
        return {v[0], v[1], v[2], 1.0f};
    }
    // Other shapes end here too, so a number or a two-element array is reported as not being an
    // array of 4 numbers.
    const auto v = ToFloats<4>(*node, PlaceOf(member));
    return {v[0], v[1], v[2], v[3]};
}

GameObject* ComponentSettings::ObjectRef(std::string_view member) const
{
    const nlohmann::json* node = Find(member);
    return node ? ResolveObject(*node, PlaceOf(member)) : nullptr;
}

GameObject* ComponentSettings::ResolveObject(const nlohmann::json& node, const std::string& nodeWhere) const
{
    if (!ReferenceResolver::IsObjectReference(node)) FailAt(nodeWhere, "expected a reference {\"ref\": PATH}");
    // Tested ahead of the general member check, so that a component reference used for an object
    // gets its own message and is not called an unknown member.
    if (node.contains("component")) FailAt(nodeWhere, "expected an object, not a component");
    for (const auto& [key, value] : node.items())
        if (key != "ref") FailAt(nodeWhere, "unknown member \"" + key + "\" in a reference");
    // Must precede get_ref below, which on another type would throw the JSON library's own
    // exception, without the place in the document.
    if (!node["ref"].is_string()) FailAt(nodeWhere + ".ref", "expected a path");
    // Comes after the shape checks, so a malformed reference is reported as such even where there
    // is no tree.
    if (!resolver) FailAt(nodeWhere, "references resolve only while a description is built");
    // Two steps: the path leads to a description, relative to the owner, and Built maps that
    // description to the live object, or null if there is none yet.
    const ObjectDescription& target =
        resolver->FindObject(*owner, node["ref"].get_ref<const std::string&>(), nodeWhere);
    GameObject* object = resolver->Built(target);
    if (!object) FailAt(nodeWhere, "the object named has not been built");
    return object;
}

Component* ComponentSettings::ResolveComponent(const nlohmann::json& node, const std::string& nodeWhere) const
{
    if (!ReferenceResolver::IsObjectReference(node))
        FailAt(nodeWhere, "expected a reference {\"ref\": PATH, \"component\": TYPE}");
    for (const auto& [key, value] : node.items())
        if (key != "ref" && key != "component") FailAt(nodeWhere, "unknown member \"" + key + "\" in a reference");
    if (!node["ref"].is_string()) FailAt(nodeWhere + ".ref", "expected a path");
    auto type = node.find("component");
    if (type == node.end() || !type->is_string()) FailAt(nodeWhere, "the reference needs a \"component\" type");
    if (!resolver) FailAt(nodeWhere, "references resolve only while a description is built");
    const ObjectDescription& target =
        resolver->FindObject(*owner, node["ref"].get_ref<const std::string&>(), nodeWhere);
    // Picks the component by its registered type name on the object found. Whether it also fits
    // the C++ type the setting takes is checked afterwards, by the dynamic_cast in
    // ResolveComponentAs.
    const ComponentDescription& described =
        resolver->FindComponent(target, type->get_ref<const std::string&>(), nodeWhere);
    Component* component = resolver->Built(described);
    if (!component) FailAt(nodeWhere, "the component named was not made");
    return component;
}

std::shared_ptr<Asset> ComponentSettings::ResolveAsset(const nlohmann::json& node, const std::string& nodeWhere,
                                                       std::string_view kind) const
{
    // The order matters: indexing a const node requires the key to exist, so the shape test has to
    // come before node["asset"].
    if (!ReferenceResolver::IsAssetReference(node) || node.size() != 1 || !node["asset"].is_string())
        FailAt(nodeWhere, "expected an asset reference {\"asset\": PATH}");
    if (!resolver) FailAt(nodeWhere, "references resolve only while a description is built");
    // AssetRef casts the result to its type without a run-time check, so it relies on the loader
    // to honour the kind.
    return resolver->LoadAsset(node["asset"].get_ref<const std::string&>(), kind, nodeWhere);
}

// The nested settings keep their own record of what was read. The outer RejectUnread sees only
// that this member was asked for, so the nested reader has to call RejectUnread itself. The owner
// stays the same, so "." still names the object the component belongs to.
std::unique_ptr<ComponentSettings> ComponentSettings::Nested(std::string_view member) const
{
    const nlohmann::json* node = Find(member);
    if (!node) return nullptr;
    if (!node->is_object()) Fail(member, "expected an object");
    auto nested = resolver ? std::make_unique<ComponentSettings>(*node, PlaceOf(member), *resolver, *owner)
                           : std::make_unique<ComponentSettings>(*node, PlaceOf(member));
    return nested;
}

// Marks nothing as read in this object; the member holding the node is marked when the caller
// fetches it through Find.
ComponentSettings ComponentSettings::At(const nlohmann::json& node, std::string nodeWhere) const
{
    return resolver ? ComponentSettings(node, std::move(nodeWhere), *resolver, *owner)
                    : ComponentSettings(node, std::move(nodeWhere));
}

void ComponentSettings::RejectUnread() const
{
    if (!json.is_object()) return;
    // With {"speed": 1, "sped": 2} and a reader that asks for "speed" alone, this fails on "sped".
    // Optional settings must therefore be asked for even when their value ends up unused.
    for (const auto& [key, value] : json.items())
        if (read.find(key) == read.end()) FailAt(where, "unknown setting \"" + key + "\"");
}

// Null without a tree, and also while the resolver has no built object for the owner, so callers
// have to check.
GameObject* ComponentSettings::Owner() const
{
    return resolver && owner ? resolver->Built(*owner) : nullptr;
}

} // namespace Engine
