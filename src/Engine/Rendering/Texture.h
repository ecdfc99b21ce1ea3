#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Resources/Asset.h"

namespace Engine {

// A picture the frame can show: a file among the resources (Texture2D) or a target a camera draws into
// (RenderTexture). Only its name and size are known here; whoever presents the frame reads the pixels.
class Texture : public Asset {
public:
    static constexpr std::string_view kind = "texture";

    std::string_view Kind() const override { return kind; }
    // What raw images and draw lists call it; unique among the textures of a runtime that made it.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Width() const { return width; }
    int Height() const { return height; }

protected:
    Texture(std::string name, int width, int height) : name(std::move(name)), width(width), height(height) {}
    void SetSize(int w, int h)
    {
        width = w;
        height = h;
    }

private:
    std::string name;
    int width;
    int height;
};

// A texture file among the resources (a lightmap, a picture), by its resource path with its extension.
// Its size is read from the file's header for PNG files; other formats report 0 x 0.
class Texture2D final : public Texture {
public:
    // Null (with the reason logged) when the path leaves the resources folder or names no file.
    static std::shared_ptr<Texture2D> FromResource(std::string_view pathWithExtension);

    const std::string& File() const { return file; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    Texture2D(Key, std::string file, int width, int height);

private:
    std::string file;
};

enum class RenderTextureFormat { ARGB32, Depth, RGB565, ARGBHalf };

// A texture a camera draws into (see Camera::SetTargetTexture), shown on the screen by a raw image that
// names it. Made in code; `Release` frees what a presenter made for it, which makes again on the next use.
class RenderTexture final : public Texture {
public:
    // Sizes are at least 1 pixel; smaller ones are raised to 1 with an error.
    RenderTexture(int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int Depth() const { return depthBits; }
    RenderTextureFormat Format() const { return format; }
    bool IsCreated() const { return created; }
    bool Create()
    {
        created = true;
        return true;
    }
    void Release() { created = false; }

private:
    int depthBits;
    RenderTextureFormat format;
    bool created = false;
};

} // namespace Engine
