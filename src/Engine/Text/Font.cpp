/*
 * Builds fonts from JSON documents and supplies a default one. A malformed document throws
 * AssetError, while a font file that is missing or won't open only logs a warning and leaves the
 * fixed face in its place. Read checks the document and opens the faces, and both it and Fixed end
 * in FromFaces, which assembles the font. RegisterKind hands Read to the runtime's asset cache,
 * through which Default loads its font.
 */
#include "Engine/Text/Font.h"

#include <utility>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Text/TrueTypeFace.h"

namespace Engine {

namespace {
// A file member: a bare file name, so that content can name fonts but never reach other files.
std::string FileName(const nlohmann::json& document, const std::string& path, const char* member)
{
    const auto found = document.find(member);
    // Empty means "not given" to Read; a member that is present but empty throws below, so the two
    // stay distinct.
    if (found == document.end()) return {};
    if (!found->is_string()) throw AssetError("Font '" + path + "': \"" + member + "\" is a file name");
    const std::string file = found->get<std::string>();
    // A NUL is refused too: system calls end a path there, so the file opened would differ from
    // the name checked.
    if (file.empty() || file == "." || file == ".." || file.find_first_of("/\\") != std::string::npos ||
        file.find('\0') != std::string::npos)
        throw AssetError("Font '" + path + "': \"" + member + "\" is a bare file name, not '" + file + "'");
    return file;
}

// The face of a file found in the search folders; null, with a warning, when there is none that reads.
std::unique_ptr<FontFace> OpenFace(const std::string& file, const std::string& path)
{
    for (const std::filesystem::path& folder : Font::SearchFolders()) {
        const std::filesystem::path candidate = folder / file;
        std::error_code ignored;
        // The error code overload keeps a folder that can't be examined from throwing; the search
        // moves on to the next.
        if (!std::filesystem::is_regular_file(candidate, ignored)) continue;
        std::string error;
        // The first folder holding the file decides: if that copy fails to open, later folders are
        // not tried.
        if (auto face = TrueTypeFace::Open(candidate, error)) return face;
        Debug::LogWarning("Font '" + path + "': " + error);
        return nullptr;
    }
    Debug::LogWarning("Font '" + path + "': the file '" + file +
                      "' is in none of the font folders; the text draws with the fixed-metrics face");
    return nullptr;
}
} // namespace

std::shared_ptr<Font> Font::Fixed(std::string fontName)
{
    return FromFaces(std::move(fontName), std::make_unique<FixedFace>());
}

std::shared_ptr<Font> Font::FromFaces(std::string fontName, std::unique_ptr<FontFace> regular,
                                      std::unique_ptr<FontFace> bold)
{
    std::shared_ptr<Font> font(new Font());
    // The regular face is never null after this, which the name on the line after next relies on;
    // the bold face may stay null.
    font->regular = regular ? std::move(regular) : std::make_unique<FixedFace>();
    font->boldFace = std::move(bold);
    font->name = fontName.empty() ? font->regular->FamilyName() : std::move(fontName);
    return font;
}

std::shared_ptr<Font> Font::Read(const nlohmann::json& document, const std::string& path)
{
    for (const auto& [member, value] : document.items())
        if (member != "kind" && member != "name" && member != "file" && member != "boldFile" && member != "fixed")
            throw AssetError("Font '" + path + "': unknown member \"" + member + "\"");
    std::string fontName;
    if (const auto found = document.find("name"); found != document.end()) {
        if (!found->is_string()) throw AssetError("Font '" + path + "': \"name\" is a text");
        fontName = found->get<std::string>();
    }
    bool fixed = false;
    if (const auto found = document.find("fixed"); found != document.end()) {
        if (!found->is_boolean()) throw AssetError("Font '" + path + "': \"fixed\" is true or false");
        fixed = found->get<bool>();
    }
    const std::string file = FileName(document, path, "file");
    const std::string boldFile = FileName(document, path, "boldFile");
    // Equal sides mean both or neither were given: fixed with a file compares true to true, no
    // file and not fixed compares false to false.
    if (fixed == !file.empty()) throw AssetError("Font '" + path + "': give either a \"file\" or \"fixed\": true");
    if (fixed) {
        if (!boldFile.empty()) throw AssetError("Font '" + path + "': a fixed font has no \"boldFile\"");
        return Fixed(fontName.empty() ? std::string("Fixed") : fontName);
    }

    std::unique_ptr<FontFace> regular = OpenFace(file, path);
    const bool standIn = regular == nullptr;
    // Without its regular face the font gets no bold one either, so real bold glyphs never mix
    // with the fixed boxes.
    std::unique_ptr<FontFace> bold = boldFile.empty() || standIn ? nullptr : OpenFace(boldFile, path);
    std::shared_ptr<Font> font = FromFaces(std::move(fontName), std::move(regular), std::move(bold));
    font->standIn = standIn;
    return font;
}

void Font::RegisterKind(Runtime& runtime)
{
    runtime.Assets().RegisterKind(std::string(kind), [](const nlohmann::json& document, const std::string& path) {
        return std::static_pointer_cast<Asset>(Read(document, path));
    });
}

std::shared_ptr<const Font> Font::Default(Runtime& runtime)
{
    AssetCache& assets = runtime.Assets();
    const std::string path(defaultPath);
    // Load is tried only when there is something to load; a null result falls through to the fixed
    // font as well.
    if (assets.IsLoaded(path) || Resources::Locate(path, ".json")) {
        if (auto font = assets.Load<Font>(path)) return font;
    }
    // Kept, so that the fallback is made (and a broken asset reported) once.
    auto fixed = Fixed();
    assets.Add(path, fixed);
    return fixed;
}

std::vector<std::filesystem::path> Font::SearchFolders()
{
    // Order is precedence: a file in the game's own folder wins over a system file of the same
    // name.
    return {Resources::Root() / "Fonts", "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype"};
}

} // namespace Engine
