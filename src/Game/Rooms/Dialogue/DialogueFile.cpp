/*
 * Turns parsed JSON into dialogue and speaker assets, and registers those parsers with the
 * runtime's assets. The readers in the unnamed namespace share one contract: an absent or null
 * member leaves the target's default in place, while one of the wrong type throws
 * Engine::AssetError. Each FromJson checks the root, makes an empty asset and fills its vectors in
 * document order through ForEachObject. Places grow on the way down, so an error can point at
 * "path.lines[3].output[0]". Links between records, such as a line's dialogueEntry and the
 * entries, are not checked here.
 */
#include "Game/Rooms/Dialogue/DialogueFile.h"

#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Camera/States/CameraStateAsset.h"

namespace Game::Quests::UI::DialogueSystem {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Broken(const std::string& place, std::string_view what)
{
    throw Engine::AssetError(fmt::format("{0}: {1}", place, what));
}

// The result points into `object`, so it holds only while that JSON lives unchanged. An explicit
// null counts as absent, which lets a document write null to ask for the default.
const Json* Member(const Json& object, const char* key)
{
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The number is read wide and narrowed only after the range test: 3000000000 is a valid JSON
// integer but above 2147483647, so it throws instead of wrapping. `target` is written last and
// keeps its old value on a throw.
void ReadInt(const Json& object, const char* key, const std::string& place, int& target)
{
    const Json* value = Member(object, key);
    if (!value) return;
    // True for signed and unsigned integers but false for 2.0, which JSON parsing stores as a
    // float.
    if (!value->is_number_integer()) Broken(place + "." + key, "not a whole number");
    const auto number = value->get<long long>();
    if (number < std::int64_t{INT32_MIN} || number > std::int64_t{INT32_MAX})
        Broken(place + "." + key, "beyond the range of an int");
    target = static_cast<int>(number);
}

void ReadString(const Json& object, const char* key, const std::string& place, std::string& target)
{
    const Json* value = Member(object, key);
    if (!value) return;
    if (!value->is_string()) Broken(place + "." + key, "not a text");
    target = value->get<std::string>();
}

void ReadBool(const Json& object, const char* key, const std::string& place, bool& target)
{
    const Json* value = Member(object, key);
    if (!value) return;
    if (!value->is_boolean()) Broken(place + "." + key, "not true or false");
    target = value->get<bool>();
}

void ReadFloat(const Json& object, const char* key, const std::string& place, float& target)
{
    const Json* value = Member(object, key);
    if (!value) return;
    // Integers pass as well, so a coordinate may be written 3 or 3.0.
    if (!value->is_number()) Broken(place + "." + key, "not a number");
    target = value->get<float>();
}

// Each element of the array at `key` (an absent one has none), with its place.
template <class F>
void ForEach(const Json& object, const char* key, const std::string& place, F read)
{
    const Json* value = Member(object, key);
    if (!value) return;
    if (!value->is_array()) Broken(place + "." + key, "not a list");
    for (std::size_t i = 0; i < value->size(); ++i) {
        // The place is built per element, before the read, so that nested readers can extend it
        // with their own member names.
        const std::string at = fmt::format("{0}.{1}[{2}]", place, key, i);
        read((*value)[i], at);
    }
}

// The check matters because a key lookup in a non-object finds nothing: without it an element 5 in
// "entries" would quietly become an entry with id "Unknown". A null element is refused too, unlike
// a null member.
template <class F>
void ForEachObject(const Json& object, const char* key, const std::string& place, F read)
{
    ForEach(object, key, place, [&](const Json& element, const std::string& at) {
        if (!element.is_object()) Broken(at, "not an object");
        read(element, at);
    });
}

// Without this an array as the root would load as an empty asset, since every member would seem
// absent.
void CheckDocument(const Json& document, const std::string& path)
{
    if (!document.is_object()) Broken(path, "not an object");
}

} // namespace

std::shared_ptr<DialogueFile> DialogueFile::FromJson(const Json& document, const std::string& path)
{
    CheckDocument(document, path);
    auto file = std::shared_ptr<DialogueFile>(new DialogueFile());
    ForEachObject(document, "entries", path, [&](const Json& element, const std::string& at) {
        // The entry is appended first and then filled in place, so members missing from the JSON
        // keep the struct's initial values. The reference is good only until the next
        // emplace_back. If a reader throws, the partly filled file is released with its shared_ptr
        // and never returned.
        DialogueEntry& entry = file->entries.emplace_back();
        ReadString(element, "id", at, entry.id);
        ReadInt(element, "maxLineId", at, entry.maxLineId);
    });
    ForEachObject(document, "lines", path, [&](const Json& element, const std::string& at) {
        DialogueLine& line = file->lines.emplace_back();
        ReadInt(element, "id", at, line.id);
        ReadString(element, "dialogueEntry", at, line.dialogueEntry);
        ReadString(element, "dialogue", at, line.dialogue);
        // The ids keep the list's order and any repeats; an absent list leaves `output` empty.
        ForEach(element, "output", at, [&](const Json& id, const std::string& idPlace) {
            if (!id.is_number_integer()) Broken(idPlace, "not a whole number");
            line.output.push_back(id.get<int>());
        });
        // Each coordinate is optional by itself: {"x": 5} sets x and leaves y as the line was made
        // with.
        if (const Json* position = Member(element, "position")) {
            if (!position->is_object()) Broken(at + ".position", "not an object");
            ReadFloat(*position, "x", at + ".position", line.position.x);
            ReadFloat(*position, "y", at + ".position", line.position.y);
        }
        ReadString(element, "userData", at, line.userData);
        ReadString(element, "speaker", at, line.speaker);
        // An absent number stays -1, which differs from the 0 that a speaker record without "Id"
        // gets.
        ReadInt(element, "speakerId", at, line.speakerId);
        ReadString(element, "speakerTalkAnimation", at, line.speakerTalkAnimation);
        ReadString(element, "speakerPostTalkAnimation", at, line.speakerPostTalkAnimation);
        ReadBool(element, "speakerLoopAnimation", at, line.speakerLoopAnimation);
        ReadString(element, "cameraStateName", at, line.cameraStateName);
    });
    return file;
}

// Keys are matched by exact case, and these start with capitals. A member spelled "id" would be
// ignored without an error, leaving Id at 0.
std::shared_ptr<SpeakersFile> SpeakersFile::FromJson(const Json& document, const std::string& path)
{
    CheckDocument(document, path);
    auto file = std::shared_ptr<SpeakersFile>(new SpeakersFile());
    ForEachObject(document, "speakers", path, [&](const Json& element, const std::string& at) {
        DialogueSpeaker& speaker = file->speakers.emplace_back();
        ReadInt(element, "Id", at, speaker.Id);
        ReadString(element, "Kind", at, speaker.Kind);
        ReadString(element, "SpeakerView", at, speaker.SpeakerView);
    });
    return file;
}

void DialogueFile::Register(Engine::Runtime& runtime)
{
    // The lambda captures nothing, so it can outlive this call, and it widens the result to the
    // common Asset pointer. An AssetError from FromJson passes through it to the caller.
    runtime.Assets().RegisterKind(std::string(kind), [](const Json& document, const std::string& path) {
        return std::shared_ptr<Engine::Asset>(FromJson(document, path));
    });
}

void SpeakersFile::Register(Engine::Runtime& runtime)
{
    runtime.Assets().RegisterKind(std::string(kind), [](const Json& document, const std::string& path) {
        return std::shared_ptr<Engine::Asset>(FromJson(document, path));
    });
}

void RegisterConversationAssets(Engine::Runtime& runtime)
{
    DialogueFile::Register(runtime);
    SpeakersFile::Register(runtime);
    Camera::CameraStateAsset::Register(runtime);
}

} // namespace Game::Quests::UI::DialogueSystem
