#pragma once
// Collects textured triangles and hands them to SDL_RenderGeometry in as few calls as possible.
//
// Everything the renderer draws (sprites, meshes, lines, particles, UI quads, glyphs, camera backgrounds)
// ends up here as SDL vertices in target pixels. Consecutive triangles with the same texture and blend mode
// form one run; a change of either closes the run.
//
// What cannot be seen is not drawn: a draw whose vertex colours are all fully transparent (blended or added),
// a draw wholly outside its clip, and a draw wholly covered by an opaque rectangle drawn after it on the same
// target. Opaque runs are drawn without blending (the result is the same, the blend costs a read), two
// translucent single-colour rectangles of the same place one after the other become one premixed rectangle,
// such a rectangle right over an opaque fill of the same place (a veil over the camera's background) is mixed
// into the fill's colour and not drawn at all, and on SDL's software renderer single-colour rectangles go
// through its rectangle fill and textured ones are copies (from a stretch made once, see StretchCache), not
// triangles, which that renderer rasterizes slowly and unfiltered.
//
// A batch draws each run when it is closed (flush), unless it is deferred: then closed runs wait for
// submit(), so that a later opaque layer can hide the ones under it. The render module defers its batch and
// the device submits it before anything that depends on what was drawn (reading pixels, presenting,
// changing the target, clearing, updating a texture in use).
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/ScreenDamage.hpp"
#include "engine/render/SoftwareRaster.hpp"

namespace engine {

class StretchCache;

class TriangleBatch {
 public:
  // A box in target pixels.
  struct Piece {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return !(x1 > x0 && y1 > y0); }
    double area() const { return empty() ? 0.0 : double(x1 - x0) * double(y1 - y0); }
    bool contains(const Piece& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
  };

  explicit TriangleBatch(SDL_Renderer* renderer);
  ~TriangleBatch();
  TriangleBatch(const TriangleBatch&) = delete;
  TriangleBatch& operator=(const TriangleBatch&) = delete;

  // Makes the following triangles use `texture` (nullptr: vertex colours only) and `blend`.
  void setTexture(SDL_Texture* texture, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  SDL_Texture* texture() const { return texture_; }

  // Adds triangles; `indices` index into `vertices` (three per triangle). One call is one draw for the
  // culling: it is kept or dropped whole. `cover`, when given, is a box (target pixels) the draw surely
  // fills with opaque pixels, although it is not a rectangle (a ground under its curve): it hides what lies
  // under it as an opaque rectangle does.
  void add(std::span<const SDL_Vertex> vertices, std::span<const int> indices, const Piece* cover = nullptr);
  // Adds one quad of corners given in order around it (triangles 0-1-3 and 1-2-3).
  void addQuad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d);
  // Fills a rectangle of the current target (clip applies) with one colour, as SDL_RenderFillRect.
  void fillRect(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend);

  // Closes the current run: drawn now, or queued for submit() when deferred. Called on texture changes,
  // before changing SDL state (clip), before reading the target, and at destruction.
  void flush();
  // Draws everything queued, after dropping what cannot be seen.
  void submit();
  // Deferred: closed runs wait for submit().
  void setDeferred(bool deferred) { deferred_ = deferred; }
  bool deferred() const { return deferred_; }
  // While set, runs drawn on the screen (no target texture) are dropped at submit: a frame nobody looks at.
  // Runs into target textures are still drawn.
  void setDiscardScreen(bool discard) { discardScreen_ = discard; }

  // On SDL's software renderer the screen keeps its picture from one frame to the next; with this set, a
  // frame told by beginScreenFrame() and endScreenFrame() (which submits) is redrawn only where its draws
  // differ from those of the last frame drawn (see ScreenDamage): a still menu costs no pixels. A frame is
  // drawn whole when it draws on the screen in more than one submit, draws into a texture as well, has a
  // recorder listening, or follows a draw on the screen outside a frame or a change of the screen's size.
  void setRetainScreen(bool retain);
  void beginScreenFrame();
  void endScreenFrame();

  // Runs closed (draw calls asked for) and triangles added since construction or the last resetStats.
  int drawCalls() const { return drawCalls_; }
  int triangles() const { return triangles_; }
  // Pixels drawn (each covered pixel counted once per draw that covers it, after culling), and draws
  // dropped as unseen.
  double pixelsFilled() const { return pixelsFilled_; }
  int culled() const { return culled_; }
  void resetStats() {
    drawCalls_ = triangles_ = culled_ = 0;
    pixelsFilled_ = 0;
  }

  // Hears every draw call just before it is issued (texture, blend mode, vertices, indices), for tools and
  // benchmarks that replay a frame's draws; empty by default.
  using Recorder =
      std::function<void(SDL_Texture*, SDL_BlendMode, std::span<const SDL_Vertex>, std::span<const int>)>;
  void setRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

  // Whether the renderer is SDL's software one (asked once).
  bool software();

  // Where a texture's texels can be seen and where they hide what is under them, in texels ([x0, x1) by
  // [y0, y1)). The device measures each picture it uploads, so that a draw of it can leave out its empty
  // parts and let its solid part hide earlier draws.
  struct TexelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  struct Coverage {
    bool opaque = false;          // every texel alpha 255
    TexelBox solid;               // the largest rectangle of texels all of alpha 255 (empty: none)
    std::vector<TexelBox> shown;  // every texel of alpha above 0 lies in one of these
    std::uint64_t version = 0;    // which measurement, so new contents are told from old (0: none)
  };
  static Coverage measure(const std::uint8_t* rgba, int width, int height);
  // Tells the batch about a texture; the coverage must outlive the texture's draws (nullptr: nothing known).
  static void describe(SDL_Texture* texture, const Coverage* coverage);
  static const Coverage* coverage(SDL_Texture* texture);
  // Marks a texture as having only opaque texels, which lets draws of it hide what lies under them.
  static void markOpaque(SDL_Texture* texture, bool opaque);
  static bool isOpaque(SDL_Texture* texture);
  // Tells the batches of a software renderer the surface it draws on (nullptr: forget it). Triangles drawn
  // on that surface with a texture the batch can read (streaming, 32-bit RGBA) are rasterized by the batch
  // itself (see SoftwareRaster), much faster than that renderer does.
  static void describeScreen(SDL_Renderer* renderer, SDL_Surface* surface);

 private:
  struct Item {
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bounding box in target pixels
    bool rect = false;                     // an axis-aligned rectangle (two triangles covering its box)
    bool opaque = false;                   // every vertex alpha 255
    bool uniform = false;                  // every vertex the same colour
    bool keep = true;
    // The parts still drawn, where hidden or empty parts were cut away (pieceCount 0: the whole draw).
    int firstPiece = 0, pieceCount = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates at the box's edges x0, y0, x1, y1
    bool covers = false;                   // a draw not a rectangle that fills `cover` opaquely
    Piece cover;
  };
  struct Run {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Texture* target = nullptr;
    bool clipped = false;
    SDL_Rect clip{};
    int firstItem = 0, itemCount = 0;
    bool fill = false;  // one rectangle filled with `color`
    SDL_Color color{};
  };

  void closeRun();
  void addItem(Item item);
  bool rectPair(const SDL_Vertex* v, const int* k) const;
  // Cuts away the parts of a rectangle draw that are hidden under later opaque ones or empty in its
  // texture; returns false when nothing of it is left.
  bool carve(const Run& run, Item& it, const std::vector<Piece>& cover, const Piece& clip);
  // The texture coordinates of a rectangle draw's edges, when they follow its axes.
  bool mapTexture(Item& it) const;
  void cull();
  void premix(const Run& run);
  void foldIntoFills();
  void draw(const Run& run);
  void drawGeometry(const Run& run, SDL_BlendMode blend, int from, int to);
  // Draws items [from, to) whole, leaving out those cut into pieces unless `piece` (then counts its pixels).
  void drawItems(const Run& run, SDL_BlendMode blend, int from, int to, const Piece* piece);
  // Whether draws [from, to) (or the piece) show their texture texel for pixel on the pixel grid, and are
  // big enough to be worth drawing with nearest sampling.
  bool texelForPixel(const Run& run, int from, int to, const Piece* piece) const;
  // Hands the gathered triangles to SDL (and the recorder).
  void emitGeometry(const Run& run, SDL_BlendMode blend, int from, int to, const Piece* piece);
  void record(const Run& run, SDL_BlendMode blend, const Piece* piece);
  // A rectangle draw as a copy of `src` texels into `dst` pixels; or, where its texture coordinates fall
  // between texels (a tile cut by a mesh's edges), of the `src` pixels of the whole texture stretched to
  // `wholeW` by `wholeH`.
  struct Copy {
    SDL_Rect src{}, dst{};
    int wholeW = 0, wholeH = 0;
  };
  // On SDL's software renderer: whether a rectangle draw can be a copy.
  bool copyable(const Run& run, const Item& it, Copy& copy);
  // The texture's `src` stretched to `w` by `h` for a copy, or nullptr (copy the texture itself); `now`: a
  // draw that cannot do without it.
  SDL_Texture* stretched(SDL_Texture* texture, std::uint64_t version, const SDL_Rect& src, int w, int h,
                         bool now, SDL_BlendMode blend);
  // False when it could not be (a partial copy without room to stretch the whole): draw the triangles.
  bool copyRect(const Run& run, SDL_BlendMode blend, const Item& it, const Copy& copy, const Piece* piece,
                const Piece& clip);
  // The screen frame's marks of this submit's screen draws; on the frame's last submit, whether only
  // `damage` needs drawing.
  bool keepScreen(std::vector<SDL_Rect>& damage);
  DrawMark mark(const Run& run, const Item& it);
  // Draws the screen's runs again, clipped to each rectangle.
  void drawDamage(const std::vector<SDL_Rect>& damage);
  // Clips to a piece of a draw, within its run's clip; false when nothing of it is left.
  bool clipToPiece(const Run& run, const SDL_Rect& piece);
  // Draws the gathered triangles straight onto the software renderer's surface; false when it cannot.
  bool drawOwn(SDL_Texture* texture, SDL_BlendMode blend);
  // Opaque rectangles filled the same way, as SDL's fills would fill them.
  bool fillOwn(const SDL_Rect* rects, int count, SDL_Color color, SDL_BlendMode blend);
  bool fillOwn(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
  // A copy of texels `from` onto pixels `to` (the same size) the same way.
  bool copyOwn(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, SDL_Color color,
               SDL_BlendMode blend);
  // Texels `from` all one RGBA32 value (`texel`, in memory order), stretched onto pixels `to`: what any
  // stretch of them makes, without making one.
  bool copyUniformOwn(std::uint32_t texel, const SDL_Rect& to, SDL_Color color, SDL_BlendMode blend);
  // The software renderer's surface where the batch can draw on it itself now (nullptr: no surface known,
  // a target texture, a scale, another blend), and the same as a target with the viewport and clip.
  SDL_Surface* ownSurface(SDL_BlendMode blend);
  bool ownTarget(SDL_BlendMode blend, RasterTarget& target);
  // Cuts the triangles SDL's software renderer would get wrong (too big for its arithmetic) into pieces.
  void splitForSoftware(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  int software_ = -1;  // unknown until the first draw
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  bool deferred_ = false;
  bool discardScreen_ = false;
  // The queue: closed runs and the open one, their draws, and all their vertices and indices (indices
  // count from each draw's first vertex).
  std::vector<Run> runs_;
  std::vector<Item> items_;
  std::vector<SDL_Vertex> queuedVertices_;
  std::vector<int> queuedIndices_;
  std::vector<Piece> pieces_;
  int openItems_ = 0;      // draws in the open run
  int openTriangles_ = 0;  // triangles asked for in the open run (culled ones too)
  // What one SDL call gets.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_FRect view_{};
  int drawCalls_ = 0;
  int triangles_ = 0;
  int culled_ = 0;
  double pixelsFilled_ = 0;
  Recorder recorder_;
  std::unique_ptr<StretchCache> stretch_;  // software renderer only, made on first need
  // The kept screen: the marks of the last frame drawn, and of the frame being drawn.
  bool retain_ = false;
  bool inFrame_ = false, ending_ = false;
  bool drewPart_ = false;     // this frame already drew on the screen in an earlier submit
  bool screenKnown_ = false;  // the screen shows the frame of `shown_`
  std::vector<DrawMark> shown_, frameMarks_;
  SDL_Rect shownView_{};
  std::uint64_t unknownContents_ = 0;  // draws of textures whose contents are not versioned
};

}  // namespace engine
