/*
 * Turns the JSON timing texts into animation records and back. A text is parsed strictly, then the
 * readers descend from a character, projectile map or effect map through complex animations and
 * tracks to clips, where "$type" picks the record class. All three kinds of text share
 * ReadComplexAnimation. The writers walk the same tree and recover the clip class by dynamic_cast,
 * so a change to a reader's keys needs the same change in its writer.
 */
#include "Game/Battle/FastBattleSimulation/AnimationsInfo.h"

#include <array>

#include <fmt/format.h>

#include "Game/Battle/BattleCommon/JsonRead.h"
#include "Game/Battle/BattleCommon/VariadicArgsJsonConverter.h"
#include "Game/Battle/BattleLogic/EnumNames.h"
#include "Game/Utils/Exceptions.h"

namespace Game::FastSimulation {

namespace {

using Json = nlohmann::ordered_json;
namespace JR = BattleCommon::JsonRead;

// Serves both directions: ReadTag looks up by number or name, TagName by value. An enumerator left
// out here would be refused on reading and written as "None".
constexpr std::array<std::pair<AnimationsInfo::CallActionClipTag, std::string_view>, 4> Tags{{
    {AnimationsInfo::CallActionClipTag::None, "None"},
    {AnimationsInfo::CallActionClipTag::AnimComplete, "AnimComplete"},
    {AnimationsInfo::CallActionClipTag::AnimFinish, "AnimFinish"},
    {AnimationsInfo::CallActionClipTag::UltimateEnd, "UltimateEnd"},
}};

// The class part of a "$type" text: what comes before a comma, without surrounding blanks.
std::string_view TypeNamePart(std::string_view text)
{
    // Without a comma, find gives npos and substr keeps the whole text. Only spaces are trimmed,
    // so " A.B , Mod" gives "A.B". The result is a view into the caller's text, which must outlive
    // it.
    text = text.substr(0, text.find(','));
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

AnimationsInfo::CallActionClipTag ReadTag(const Json& json)
{
    // A tag may be a number or a name: 10 and "animcomplete" both give AnimComplete. A number or
    // name outside the table, such as 5, falls through to the throw, as does any other JSON type.
    if (json.is_number_integer()) {
        const auto number = JR::Int(json, "tag");
        for (const auto& [tag, name] : Tags)
            if (static_cast<std::int32_t>(tag) == number) return tag;
    } else if (json.is_string()) {
        const auto text = json.get<std::string>();
        for (const auto& [tag, name] : Tags)
            if (BattleLogic::EnumNames::EqualsIgnoringCase(text, name)) return tag;
    }
    throw ArgumentException("tag: not a call-action clip tag: " + json.dump());
}

std::string_view TagName(AnimationsInfo::CallActionClipTag value)
{
    for (const auto& [tag, name] : Tags)
        if (tag == value) return name;
    // Reached only for a value outside the table; it reads back as None.
    return "None";
}

Engine::Vector3 ReadVector(const Json& json, std::string_view what)
{
    JR::Object(json, what);
    // A coordinate left out counts as zero, so {"y": 1} is (0, 1, 0).
    return {JR::FloatOr(json, "x"), JR::FloatOr(json, "y"), JR::FloatOr(json, "z")};
}

Json WriteVector(Engine::Vector3 v)
{
    Json json = Json::object();
    json["x"] = JR::FloatValue(v.x);
    json["y"] = JR::FloatValue(v.y);
    json["z"] = JR::FloatValue(v.z);
    return json;
}

AnimationsInfo::Muzzle ReadMuzzle(const Json& json)
{
    JR::Object(json, "Muzzle");
    AnimationsInfo::Muzzle muzzle;
    muzzle.IsInvisibleProjectile = JR::BoolOr(json, "IsInvisibleProjectile");
    // Kept optional so that a template that was not given stays distinct from an empty name, and
    // WriteClip can leave the key out again.
    muzzle.ProjectileTemplateName = JR::OptionalString(json, "ProjectileTemplateName");
    muzzle.UseMaxVelocity = JR::BoolOr(json, "UseMaxVelocity");
    muzzle.Velocity = JR::FloatOr(json, "Velocity");
    if (const Json* position = JR::Find(json, "Position")) muzzle.Position = ReadVector(*position, "Position");
    return muzzle;
}

std::shared_ptr<const AnimationsInfo::Clip> ReadClip(const Json& json)
{
    JR::Object(json, "Clips");
    const double start = JR::DoubleOr(json, "Start");
    const double end = JR::DoubleOr(json, "End");
    const double duration = JR::DoubleOr(json, "Duration");
    // A clip without "$type" is a plain one, which is also how WriteClip marks it: it writes no
    // "$type" for the base class.
    const Json* type = JR::Find(json, "$type");
    if (!type) return std::make_shared<AnimationsInfo::Clip>(start, end, duration);
    // Must stay a named local, since the name below is a view into it.
    const std::string text = JR::String(*type, "$type");
    const std::string_view name = TypeNamePart(text);
    // Type names are compared letter for letter, unlike tag names. A shoot clip must carry its
    // Muzzle, while a missing ShotsNumber reads as 0.
    if (name == AnimationsInfo::ShootClipTypeName)
        return std::make_shared<AnimationsInfo::ShootClip>(
            start, end, duration, ReadMuzzle(JR::Required(json, "Muzzle", "muzzle")), JR::IntOr(json, "ShotsNumber"));
    if (name == AnimationsInfo::CallActionClipTypeName) {
        const Json* tag = JR::Find(json, "tag");
        // A call-action clip may omit its tag and gets None, but a tag that is present and unknown
        // still fails in ReadTag.
        return std::make_shared<AnimationsInfo::CallActionClip>(
            start, end, duration, tag ? ReadTag(*tag) : AnimationsInfo::CallActionClipTag::None);
    }
    // Failing here keeps an unknown record from passing as a plain clip and losing its own
    // members. The message gives the full text, module part included.
    throw ArgumentException("Clips: the type " + text + " is not a clip record");
}

AnimationsInfo::Track ReadTrack(const Json& json)
{
    JR::Object(json, "Tracks");
    AnimationsInfo::Track track;
    // Stored whole, with any module name after the comma, so that Write gives back the same text;
    // IsShootTrack strips it when asked.
    track.Type = JR::String(JR::Required(json, "Type", "type"), "Type");
    track.Name = JR::String(JR::Required(json, "Name", "name"), "Name");
    track.Start = JR::DoubleOr(json, "Start");
    track.End = JR::DoubleOr(json, "End");
    track.Duration = JR::DoubleOr(json, "Duration");
    for (const auto& clip : JR::Array(JR::Required(json, "Clips", "clips"), "Clips"))
        track.Clips.push_back(ReadClip(clip));
    return track;
}

Json WriteClip(const AnimationsInfo::Clip& clip)
{
    Json json = Json::object();
    // The class is tested here and again below because ordered_json keeps insertion order: "$type"
    // has to go in before the members common to all clips, and the class's own members after them.
    if (dynamic_cast<const AnimationsInfo::ShootClip*>(&clip))
        json["$type"] = AnimationsInfo::ShootClipTypeName;
    else if (dynamic_cast<const AnimationsInfo::CallActionClip*>(&clip))
        json["$type"] = AnimationsInfo::CallActionClipTypeName;
    json["Start"] = clip.Start;
    json["End"] = clip.End;
    json["Duration"] = clip.Duration;
    if (const auto* shoot = dynamic_cast<const AnimationsInfo::ShootClip*>(&clip)) {
        Json muzzle = Json::object();
        muzzle["IsInvisibleProjectile"] = shoot->Muzzle.IsInvisibleProjectile;
        // An absent template name leaves out the key instead of writing null.
        if (shoot->Muzzle.ProjectileTemplateName)
            muzzle["ProjectileTemplateName"] = *shoot->Muzzle.ProjectileTemplateName;
        muzzle["UseMaxVelocity"] = shoot->Muzzle.UseMaxVelocity;
        muzzle["Velocity"] = JR::FloatValue(shoot->Muzzle.Velocity);
        muzzle["Position"] = WriteVector(shoot->Muzzle.Position);
        json["Muzzle"] = std::move(muzzle);
        json["ShotsNumber"] = shoot->ShotsNumber;
    } else if (const auto* action = dynamic_cast<const AnimationsInfo::CallActionClip*>(&clip)) {
        json["tag"] = TagName(action->tag);
    }
    return json;
}

AnimationsInfo::Projectile ReadProjectile(const Json& json)
{
    JR::Object(json, "projectile");
    AnimationsInfo::Projectile projectile;
    // Either animation may be missing; its pointer then stays null, and Write omits the key.
    if (const Json* birth = JR::Find(json, "BirthAnimation"))
        projectile.BirthAnimation =
            std::make_shared<AnimationsInfo::ComplexAnimation>(AnimationsInfo::ReadComplexAnimation(*birth));
    if (const Json* death = JR::Find(json, "DeathAnimation"))
        projectile.DeathAnimation =
            std::make_shared<AnimationsInfo::ComplexAnimation>(AnimationsInfo::ReadComplexAnimation(*death));
    return projectile;
}

} // namespace

bool AnimationsInfo::Track::IsShootTrack() const
{
    // "Tarnwick.Playables.ShootTrack, SomeModule" is cut at the comma and matches; the comparison
    // itself is case-sensitive.
    return TypeNamePart(Type) == ShootTrackType;
}

AnimationsInfo::ComplexAnimation AnimationsInfo::ReadComplexAnimation(const Json& json)
{
    JR::Object(json, "ComplexAnimations");
    ComplexAnimation animation;
    animation.Name = JR::String(JR::Required(json, "Name", "name"), "Name");
    animation.Duration = JR::DoubleOr(json, "Duration");
    // Tracks keep the order of the array, as do the clips within each track, so positions in the
    // file are positions in the record.
    for (const auto& track : JR::Array(JR::Required(json, "Tracks", "tracks"), "Tracks"))
        animation.Tracks.push_back(ReadTrack(track));
    animation.Loop = JR::BoolOr(json, "Loop");
    return animation;
}

AnimationsInfo::Character AnimationsInfo::ReadCharacterJson(const Json& json)
{
    JR::Object(json, "character");
    Character character;
    character.Name = JR::String(JR::Required(json, "Name", "name"), "Name");
    character.MoveSpeed = JR::FloatOr(json, "MoveSpeed");
    for (const auto& entry :
         JR::Array(JR::Required(json, "SimpleAnimations", "simpleAnimations"), "SimpleAnimations")) {
        JR::Object(entry, "SimpleAnimations");
        // Unlike a complex animation, a simple one may lack a name; it becomes an empty string,
        // and Write then emits it as "Name": "".
        character.SimpleAnimations.push_back({JR::OptionalString(entry, "Name").value_or(std::string()),
                                              JR::FloatOr(entry, "Duration"), JR::BoolOr(entry, "Loop")});
    }
    // Each animation is held by a shared pointer to const, so holders can share one record without
    // copying its tracks.
    for (const auto& entry :
         JR::Array(JR::Required(json, "ComplexAnimations", "complexAnimations"), "ComplexAnimations"))
        character.ComplexAnimations.push_back(std::make_shared<ComplexAnimation>(ReadComplexAnimation(entry)));
    // Without the key the point keeps its default, yet Write always emits it.
    if (const Json* point = JR::Find(json, "EffectPoint")) character.EffectPoint = ReadVector(*point, "EffectPoint");
    return character;
}

AnimationsInfo::Character AnimationsInfo::ReadCharacter(std::string_view text)
{
    return ReadCharacterJson(BattleCommon::ParseJsonStrict(text));
}

AnimationsInfo::ProjectilesMap AnimationsInfo::ReadProjectiles(std::string_view text)
{
    const Json json = BattleCommon::ParseJsonStrict(text);
    JR::Object(json, "projectiles");
    ProjectilesMap projectiles;
    // The map sorts by name, so the file's order is lost and Write emits the entries in name
    // order. An exception from one entry leaves the function, so no partly filled map is returned.
    for (auto it = json.begin(); it != json.end(); ++it)
        projectiles.emplace(it.key(), std::make_shared<Projectile>(ReadProjectile(it.value())));
    return projectiles;
}

AnimationsInfo::EffectsMap AnimationsInfo::ReadEffects(std::string_view text)
{
    const Json json = BattleCommon::ParseJsonStrict(text);
    JR::Object(json, "effects");
    EffectsMap effects;
    // Each value is a bare complex animation, without the birth and death level that projectiles
    // have.
    for (auto it = json.begin(); it != json.end(); ++it)
        effects.emplace(it.key(), std::make_shared<ComplexAnimation>(ReadComplexAnimation(it.value())));
    return effects;
}

Json AnimationsInfo::Write(const ComplexAnimation& animation)
{
    Json json = Json::object();
    json["Name"] = animation.Name;
    json["Duration"] = animation.Duration;
    Json tracks = Json::array();
    for (const auto& track : animation.Tracks) {
        Json entry = Json::object();
        entry["Type"] = track.Type;
        entry["Name"] = track.Name;
        entry["Start"] = track.Start;
        entry["End"] = track.End;
        entry["Duration"] = track.Duration;
        Json clips = Json::array();
        // Clip pointers are dereferenced untested, so a track built by hand must not hold a null
        // one; ReadClip never returns null.
        for (const auto& clip : track.Clips) clips.push_back(WriteClip(*clip));
        entry["Clips"] = std::move(clips);
        tracks.push_back(std::move(entry));
    }
    json["Tracks"] = std::move(tracks);
    json["Loop"] = animation.Loop;
    return json;
}

Json AnimationsInfo::Write(const Character& character)
{
    Json json = Json::object();
    json["Name"] = character.Name;
    json["MoveSpeed"] = JR::FloatValue(character.MoveSpeed);
    Json simple = Json::array();
    for (const auto& animation : character.SimpleAnimations) {
        Json entry = Json::object();
        entry["Name"] = animation.Name;
        entry["Duration"] = JR::FloatValue(animation.Duration);
        entry["Loop"] = animation.Loop;
        simple.push_back(std::move(entry));
    }
    json["SimpleAnimations"] = std::move(simple);
    Json complex = Json::array();
    // Resolves to the ComplexAnimation overload, so characters, projectiles and effects share one
    // written form.
    for (const auto& animation : character.ComplexAnimations) complex.push_back(Write(*animation));
    json["ComplexAnimations"] = std::move(complex);
    json["EffectPoint"] = WriteVector(character.EffectPoint);
    return json;
}

Json AnimationsInfo::Write(const ProjectilesMap& projectiles)
{
    Json json = Json::object();
    for (const auto& [name, projectile] : projectiles) {
        Json entry = Json::object();
        // A projectile with neither animation is written as an empty object, which keeps its name
        // in the map and reads back with both pointers null.
        if (projectile->BirthAnimation) entry["BirthAnimation"] = Write(*projectile->BirthAnimation);
        if (projectile->DeathAnimation) entry["DeathAnimation"] = Write(*projectile->DeathAnimation);
        json[name] = std::move(entry);
    }
    return json;
}

Json AnimationsInfo::Write(const EffectsMap& effects)
{
    Json json = Json::object();
    for (const auto& [name, effect] : effects) json[name] = Write(*effect);
    return json;
}

} // namespace Game::FastSimulation
