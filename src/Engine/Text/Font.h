#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Resources/Asset.h"
#include "Engine/Text/FontFace.h"

namespace Engine {

class Runtime;

// A font as content uses it: a typed asset of kind "font" with a regular face and, optionally, a bold one.
//   {"kind": "font", "name": "Sans", "file": "DejaVuSans.ttf", "boldFile": "DejaVuSans-Bold.ttf"}
//   {"kind": "font", "fixed": true}
// File members are bare file names (no folders), looked for in the resources' "Fonts" folder, then among the
// system's fonts (see `SearchFolders`); content cannot reach any other file. A file that is not there (or does
// not read as a font) is logged as a warning and the font draws with the fixed-metrics face instead, so a
// missing font never stops a screen. Without a bold face, bold text uses the regular one (drawn emboldened).
class Font final : public Asset {
public:
    static constexpr std::string_view kind = "font";
    // The asset labels use when they name no font of their own.
    static constexpr std::string_view defaultPath = "Fonts/Default";

    std::string_view Kind() const override { return kind; }
    // The name given in the asset, else the regular face's family name.
    const std::string& Name() const { return name; }
    const FontFace& Face(bool bold = false) const { return bold && boldFace ? *boldFace : *regular; }
    bool HasBoldFace() const { return boldFace != nullptr; }
    // A file was asked for and the fixed-metrics face stands in for it.
    bool IsStandIn() const { return standIn; }

    // A font of the fixed-metrics face alone.
    static std::shared_ptr<Font> Fixed(std::string name = "Fixed");
    // A font of faces made elsewhere (tests, tools); `bold` may be null.
    static std::shared_ptr<Font> FromFaces(std::string name, std::unique_ptr<FontFace> regular,
                                           std::unique_ptr<FontFace> bold = nullptr);
    static std::shared_ptr<Font> Read(const nlohmann::json& document, const std::string& path);
    static void RegisterKind(Runtime& runtime);

    // The font of labels without one, in `runtime`: the asset at `defaultPath` when the resources have one (and it
    // reads), else a fixed-metrics font kept under that path.
    static std::shared_ptr<const Font> Default(Runtime& runtime);
    // Where font files are looked for, in order.
    static std::vector<std::filesystem::path> SearchFolders();

private:
    Font() = default;

    std::string name;
    std::unique_ptr<FontFace> regular;
    std::unique_ptr<FontFace> boldFace;
    bool standIn = false;
};

} // namespace Engine
