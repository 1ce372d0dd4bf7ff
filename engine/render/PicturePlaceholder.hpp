#pragma once
// The picture shown where a picture is missing or broken: a small magenta-and-white checker, plainly not
// what was meant. Pictures of the data tree read only their header when loaded (Texture2D::loadOnFirstUse,
// whose size is checked against the limits of engine/render/ImageDecode.hpp there); one that fails to decode
// later becomes this checker too, never a buffer of the size its file claimed. A sprite draws a placeholder
// texture over its whole rect, whatever rect it was made with.

#include <memory>
#include <string>

#include "engine/render/Texture2D.hpp"

namespace engine {

inline constexpr int kPicturePlaceholderSize = 64;

std::unique_ptr<Texture2D> makePicturePlaceholder(std::string name);
// True for a placeholder, made so or left by a picture that failed to decode (nothing is decoded here).
bool isPicturePlaceholder(const Texture2D& texture);

}  // namespace engine
