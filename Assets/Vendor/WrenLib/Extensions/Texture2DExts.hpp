// Texture2DExts: sprites over whole textures, reading a camera's picture into a texture, and device
// support of texture formats.
#pragma once

#include <memory>

#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureFormat.hpp"

namespace com::quillbeam::WrenLib::Extensions::Texture2DExts {

// A sprite over the whole texture with its pivot at the centre.
std::shared_ptr<engine::Sprite> toSprite(const std::shared_ptr<engine::Texture2D>& texture,
                                         float pixelsPerUnit = 100.0f);

// Renders the camera once into a temporary render target of width x height and reads the pixels into a
// new texture (uploaded). The camera's target and the active render target are put back afterwards, also
// when rendering fails.
std::shared_ptr<engine::Texture2D> textureFromCamera(
    engine::Camera& camera, int width, int height, int depthBuffer = 16,
    engine::RenderTextureFormat renderTextureFormat = engine::RenderTextureFormat::ARGB32,
    engine::TextureFormat textureFormat = engine::TextureFormat::RGB24, bool mipmap = false);

// Whether the device supports the format; any failure of the query answers false.
bool isSupported(engine::TextureFormat format);
bool isSupported(engine::RenderTextureFormat format);

}  // namespace com::quillbeam::WrenLib::Extensions::Texture2DExts
