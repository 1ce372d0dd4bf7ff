#include "engine/render/TriangleBatch.hpp"

namespace engine {

void TriangleBatch::setTexture(SDL_Texture* texture, SDL_BlendMode blend) {
  if (texture == texture_ && blend == blend_) return;
  flush();
  texture_ = texture;
  blend_ = blend;
}

void TriangleBatch::add(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.reserve(indices_.size() + indices.size());
  for (int i : indices) indices_.push_back(base + i);
}

void TriangleBatch::addQuad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                            const SDL_Vertex& d) {
  const int base = static_cast<int>(vertices_.size());
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  vertices_.push_back(d);
  // The split SDL's software renderer turns back into a fast copy.
  for (int i : {0, 1, 3, 1, 2, 3}) indices_.push_back(base + i);
}

void TriangleBatch::flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  if (texture_ != nullptr) SDL_SetTextureBlendMode(texture_, blend_);
  SDL_SetRenderDrawBlendMode(renderer_, blend_);
  if (recorder_) recorder_(texture_, blend_, vertices_, indices_);
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  ++drawCalls_;
  triangles_ += static_cast<int>(indices_.size() / 3);
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
