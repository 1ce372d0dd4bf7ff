#pragma once
// A piece of ground built along the `TerrainPath` on its object: a filled mesh from the (smoothed) path down
// to a bottom line, an edge strip along the top, and optionally a one-sided chain collider on the curve.
//
// Building: the path's points are smoothed (`smoothPath`: `segmentsPerSpan` pieces per span, sharp corners
// kept where the path turns by more than `cornerAngle` when `sharpCorners` is on). The fill runs straight
// down from every curve point to local y = `fillBottom`, the path being read as ground seen from the side
// (x growing along it). The collider (a `ChainCollider2D` on the same object, added when missing) gets the
// same curve points, so it lies on the drawn surface; between two curve points it is the straight chord.
//
// Rebuilding: any change (path points, settings, style, vertex colour) only marks the terrain dirty; a dirty
// terrain rebuilds once, in its late update (or when it becomes enabled, or when drawn), however many
// changes came before. `rebuild()` rebuilds at once. A rebuild that is not `full` reuses the curve and
// leaves the collider alone when neither the path nor the curve settings changed (a colour change redoes
// only the meshes); a full one redoes everything.
//
// Drawing: it is a renderer (sorting layer and order, material) of its own. The renderer's material
// combines with the style's textures as a sprite's material does with the sprite; the style's textures
// repeat whatever their wrap mode.
//
// In data: {"type": "Terrain2D", "style": {"asset": "Terrain/Meadow.json"}, "segmentsPerSpan": 8,
//           "fillBottom": -6, "vertexColor": [1, 1, 1, 1], "createCollider": true, "edgeStart": 0}
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/terrain/TerrainStyle.hpp"

namespace engine {

class ChainCollider2D;
class TerrainPath;

class Terrain2D : public Renderer {
 public:
  // The path it is built along: the object's TerrainPath, added when missing.
  TerrainPath& path();
  // Shorthands for the path's points.
  const std::vector<Vector2>& points();
  void setPoints(std::vector<Vector2> points);

  TerrainStyle* style() const { return style_.get(); }
  // A new look; `rebuildNow` rebuilds at once (`full` with `rebuildCollider`), otherwise at the next rebuild.
  void setStyle(std::shared_ptr<TerrainStyle> style, bool rebuildNow = false, bool rebuildCollider = false);

  // Colour of every vertex of the fill and the edge (multiplies the textures).
  Color vertexColor() const { return vertexColor_; }
  void setVertexColor(Color c);
  // Local y the fill reaches down to.
  float fillBottom() const { return fillBottom_; }
  void setFillBottom(float y);
  int segmentsPerSpan() const { return segmentsPerSpan_; }
  void setSegmentsPerSpan(int n);
  bool sharpCorners() const { return sharpCorners_; }
  float cornerAngle() const { return cornerAngle_; }
  void setSharpCorners(bool on, float cornerAngle = 60.0f);
  bool fill() const { return fill_; }
  void setFill(bool on);
  bool edge() const { return edge_; }
  void setEdge(bool on);
  bool createCollider() const { return createCollider_; }
  void setCreateCollider(bool on);
  // Where the edge texture stands at the curve's first point, in units along the curve: ground joined to
  // other ground sets it so that its edge runs on from the piece before instead of restarting.
  float edgeStart() const { return edgeStart_; }
  void setEdgeStart(float along);
  // Units along the curve per repeat of the edge texture.
  float edgeTileLength() const;
  // An end of the strip is cut along the normal of the curve's end; one joined to other ground is cut
  // upright instead (in the terrain's own space), so that the two strips meet along one line whatever the
  // slopes of their end spans. Near-vertical ends keep the normal. Set by whatever joins the ground, so not
  // kept in data (a copy of joined ground starts with plain ends).
  bool uprightEdgeStart() const { return uprightEdgeStart_; }
  bool uprightEdgeEnd() const { return uprightEdgeEnd_; }
  void setUprightEdgeEnds(bool atStart, bool atEnd);

  // The point of the curve nearest a world point: how far along the curve it lies and how far off the
  // point is, both in local units. Brings the curve up to date with the path first. {0, inf, 0} without a
  // curve.
  struct CurveSpot {
    float along;
    float gap;
    float length;  // of the whole curve
  };
  CurveSpot nearestOnCurve(Vector3 worldPoint);

  void markDirty() { dirty_ = true; }
  // True when a change waits for a rebuild.
  bool isDirty() const;
  void rebuild(bool full = false);
  // Rebuilds so far (for tools and tests).
  std::uint64_t rebuildCount() const { return rebuilds_; }

  // The smoothed curve in local space, as of the last rebuild.
  const std::vector<Vector2>& curve() const { return curve_; }
  const Mesh& fillMesh() const { return fillMesh_; }
  const Mesh& edgeMesh() const { return edgeMesh_; }
  const Mesh& capMesh() const { return capMesh_; }
  // The collider it keeps on the curve, or nullptr.
  ChainCollider2D* collider() const;

  void awake() override;
  void onEnable() override;
  void lateUpdate() override;
  void render(RenderContext& ctx) override;
  Vector3 sortingPosition() const override;
  void fields(FieldVisitor& v) override;

 private:
  // Remakes the curve when the path or its settings changed; true when it did.
  bool updateCurve(bool force);
  void buildFill();
  void buildEdge();
  void updateCollider(bool force);

  std::shared_ptr<TerrainStyle> style_;
  Color vertexColor_ = Color::white();
  float fillBottom_ = -5.0f;
  int segmentsPerSpan_ = 6;
  bool sharpCorners_ = false;
  float cornerAngle_ = 60.0f;
  bool fill_ = true;
  bool edge_ = true;
  bool createCollider_ = true;
  float edgeStart_ = 0.0f;
  bool uprightEdgeStart_ = false;
  bool uprightEdgeEnd_ = false;

  bool dirty_ = true;
  std::uint64_t rebuilds_ = 0;
  // What the cached curve was made from.
  std::uint64_t curveRevision_ = 0;
  int curveSegments_ = -1;
  float curveCorner_ = -1;
  bool colliderStale_ = true;
  std::vector<Vector2> curve_;
  Mesh fillMesh_, edgeMesh_, capMesh_;
};

// Registers TerrainPath, Terrain2D and the TerrainStyle asset by name (for data files).
void registerTerrainTypes();

}  // namespace engine
