/*
 * Fixed project paths and folder names for baked locations, held as compile-time views of string
 * literals, so including them costs no start-up work.
 */
#pragma once

#include <string_view>

namespace Game::Rooms::BakeConstants {

// Where the baked locations and their lightmaps are stored, as the loaders build their addresses.
inline constexpr std::string_view BakeScene = "Assets/BakeMap";
inline constexpr std::string_view LocationsJsonPath = "Assets/Game/Graphics/Resources/Levels";
inline constexpr std::string_view ResourcesPath = "Assets/Game/Graphics/BakedLocations/Resources";
inline constexpr std::string_view LocationPefabFolder = "Locations";
inline constexpr std::string_view BakedFolderName = "Baked";
inline constexpr std::string_view LightmapsFolderName = "Lightmaps";
// Written out in full, not joined from the parts above: "Locations" + "/" + "Baked" gives this
// value and a further "/Lightmaps" the next one, so renaming a folder means changing each of them.
inline constexpr std::string_view BakedFolder = "Locations/Baked";
inline constexpr std::string_view LightmapsFolder = "Locations/Baked/Lightmaps";
inline constexpr std::string_view NotBakedFolder = "Locations/NotBaked";
inline constexpr std::string_view AssetsBundleLocationName = "locations";
inline constexpr std::string_view AssetsBundleLocationsPath = "Assets/Game/Graphics/BakedLocations/AssetBundles";

} // namespace Game::Rooms::BakeConstants
