/*
 * Makes textures from resource files and as render targets, recording a name and a pixel size
 * without decoding any image. FromResource checks the path, locates the file and reads the size
 * from its header. A render texture takes a numbered name and a size of at least 1 x 1.
 */
#include "Engine/Rendering/Texture.h"

#include <array>
#include <atomic>
#include <fstream>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Storage/RelativePath.h"

namespace Engine {

namespace {
// Width and height from a PNG's header chunk (big-endian, bytes 16 to 23); 0 x 0 for anything else.
void ReadPngSize(const std::filesystem::path& file, int& width, int& height)
{
    width = 0;
    height = 0;
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    // A file shorter than 24 bytes fails this read and keeps the 0 x 0 set above.
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) return;
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (std::size_t i = 0; i < signature.size(); ++i)
        if (head[i] != signature[i]) return;
    // The bytes 00 00 04 38 give 1080. Where long has 32 bits, a set top bit makes the result
    // negative, which the range check below refuses.
    auto word = [&head](std::size_t at) {
        return static_cast<long>(head[at]) << 24 | static_cast<long>(head[at + 1]) << 16 |
               static_cast<long>(head[at + 2]) << 8 | static_cast<long>(head[at + 3]);
    };
    const long w = word(16);
    const long h = word(20);
    // The shift binds tighter than the comparison, so 65536 passes and 65537 leaves 0 x 0.
    if (w <= 0 || h <= 0 || w > 1 << 16 || h > 1 << 16) return;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
}

std::string NextRenderTextureName()
{
    // Names only need to differ between the render textures alive at once; a counter per process is enough
    // and keeps raw images' names readable.
    static std::atomic<int> counter{0};
    return "RenderTexture " + std::to_string(++counter);
}
} // namespace

Texture2D::Texture2D(Key, std::string fileIn, int width, int height) : Texture(fileIn, width, height), file(fileIn) {}

std::shared_ptr<Texture2D> Texture2D::FromResource(std::string_view path)
{
    if (path.empty() || !StaysInsideFolder(path)) {
        Debug::LogError("A texture path stays inside the resources: '" + std::string(path) + "'");
        return nullptr;
    }
    const auto file = Resources::Locate(path, "");
    if (!file) {
        Debug::LogError("There is no texture file '" + std::string(path) + "' among the resources");
        return nullptr;
    }
    int width = 0;
    int height = 0;
    // The result is not checked: a file that is no PNG still yields a texture, with size 0 x 0.
    // Null therefore means a refused path or a missing file.
    ReadPngSize(*file, width, height);
    return std::make_shared<Texture2D>(Key{}, std::string(path), width, height);
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(NextRenderTextureName(), width, height), depthBits(depthBits), format(format)
{
    // The base already holds the size as given, so it is corrected afterwards, each side by
    // itself: -5 x 20 becomes 1 x 20.
    if (width < 1 || height < 1) {
        Debug::LogError("A render texture is at least 1 x 1 pixels, not " + std::to_string(width) + " x " +
                        std::to_string(height));
        SetSize(width < 1 ? 1 : width, height < 1 ? 1 : height);
    }
}

} // namespace Engine
