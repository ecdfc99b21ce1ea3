/*
 * Looks up track kinds by name and forwards to the functions registered for them, so timeline
 * loading needs no knowledge of concrete track or clip classes.
 */
#include "Engine/Timeline/TrackKinds.h"

#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Timeline/TimelineAsset.h"

namespace Engine {

void TrackKinds::Register(std::string kind, TrackFactory makeTrack, ClipReader readClip, TrackReader readTrack)
{
    // Replaces the whole entry: registering a kind again without a track reader also drops the
    // earlier one.
    kinds.insert_or_assign(std::move(kind), Kind{std::move(makeTrack), std::move(readClip), std::move(readTrack)});
}

std::unique_ptr<TrackAsset> TrackKinds::MakeTrack(std::string_view kind, std::string name) const
{
    auto found = kinds.find(kind);
    // An entry with an empty factory counts as unknown too, so callers must handle null in both
    // cases.
    if (found == kinds.end() || !found->second.makeTrack) return nullptr;
    return found->second.makeTrack(std::move(name));
}

std::shared_ptr<ClipAsset> TrackKinds::ReadClip(std::string_view kind, const ComponentSettings& settings) const
{
    auto found = kinds.find(kind);
    if (found == kinds.end() || !found->second.readClip) {
        // Settings nobody would read are reported by their first key; empty ones just give a null
        // clip asset.
        if (settings.Json().is_object() && !settings.Json().empty())
            settings.Fail(settings.Json().begin().key(), "clips of this kind take no settings");
        return nullptr;
    }
    return found->second.readClip(settings);
}

void TrackKinds::ReadTrack(TrackAsset& track, const ComponentSettings& settings) const
{
    auto found = kinds.find(track.Kind());
    // Track settings are optional, so a missing kind or reader is passed over without an error.
    if (found != kinds.end() && found->second.readTrack) found->second.readTrack(track, settings);
}

} // namespace Engine
