#pragma once
// Collects textured triangles and hands them to SDL_RenderGeometry in as few calls as possible.
//
// Everything the renderer draws (sprites, meshes, lines, particles, UI quads, glyphs) ends up here as SDL
// vertices in target pixels. Consecutive triangles with the same texture and blend mode share one draw call;
// a change of either flushes what was collected.
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

class TriangleBatch {
 public:
  explicit TriangleBatch(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TriangleBatch() { flush(); }
  TriangleBatch(const TriangleBatch&) = delete;
  TriangleBatch& operator=(const TriangleBatch&) = delete;

  // Makes the following triangles use `texture` (nullptr: vertex colours only) and `blend`.
  void setTexture(SDL_Texture* texture, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  SDL_Texture* texture() const { return texture_; }

  // Adds triangles; `indices` index into `vertices` (three per triangle).
  void add(std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  // Adds one quad of corners given in order around it (triangles 0-1-3 and 1-2-3).
  void addQuad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d);

  // Draws what was collected. Called on texture changes, before reading the target, and at destruction.
  void flush();

  // Draw calls issued since construction or the last resetStats.
  int drawCalls() const { return drawCalls_; }
  int triangles() const { return triangles_; }
  void resetStats() { drawCalls_ = triangles_ = 0; }

  // Hears every draw call just before it is issued (texture, blend mode, vertices, indices), for tools and
  // benchmarks that replay a frame's draws; empty by default.
  using Recorder = std::function<void(SDL_Texture*, SDL_BlendMode, std::span<const SDL_Vertex>, std::span<const int>)>;
  void setRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

  // Whether the renderer is SDL's software one (asked once).
  bool software();

 private:
  // Cuts the triangles SDL's software renderer would get wrong (too big for its arithmetic) into pieces.
  void splitForSoftware();

  SDL_Renderer* renderer_;
  int software_ = -1;  // unknown until the first draw
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0;
  int triangles_ = 0;
  Recorder recorder_;
};

}  // namespace engine
