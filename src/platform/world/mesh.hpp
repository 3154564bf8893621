// Meshes in world space. A Mesh holds vertex channels and triangles split into sub-meshes;
// MeshFilter shares one with its object, MeshRenderer draws the filter's mesh and
// SkinnedMeshRenderer draws its own. Drawing makes one DrawCmd::Kind::Mesh per renderer with the
// vertex positions mapped to screen pixels (xf left as identity) and per-vertex colours; a mesh
// without colours draws in the renderer's colour.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/core/object.hpp"

namespace nb {

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
  friend bool operator==(Vec4 a, Vec4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
};

struct BoneWeight {
  std::array<int, 4> boneIndex{};
  std::array<float, 4> weight{};
  friend bool operator==(const BoneWeight& a, const BoneWeight& b) {
    return a.boneIndex == b.boneIndex && a.weight == b.weight;
  }
};

class Mesh {
 public:
  std::vector<Vec3> vertices;
  std::vector<Color> colors;  // empty, or one per vertex
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;
  std::array<std::vector<Vec2>, 4> uv;  // texture coordinate channels 0..3
  std::vector<BoneWeight> boneWeights;

  int vertexCount() const { return int(vertices.size()); }
  int subMeshCount() const { return int(subMeshes_.size()); }
  // Every sub-mesh's indices, in order, three per triangle.
  std::vector<int> triangles() const;
  const std::vector<int>& GetTriangles(int subMesh) const { return subMeshes_.at(std::size_t(subMesh)); }
  // Replaces the whole index list with one sub-mesh.
  void SetTriangles(std::vector<int> indices);
  // Replaces one sub-mesh (growing the list of sub-meshes when needed).
  void SetTriangles(std::vector<int> indices, int subMesh);
  // False when an index names no vertex or a sub-mesh is not whole triangles.
  bool IsValid() const;

 private:
  std::vector<std::vector<int>> subMeshes_;
};

class MeshFilter : public ComponentT<MeshFilter> {
 public:
  std::shared_ptr<Mesh> sharedMesh;
};

// Draws a mesh flat in world space (x, y of each vertex).
void DrawMesh(const Mesh& mesh, Color fallback, DrawContext& ctx);

class MeshRenderer : public ComponentT<MeshRenderer> {
 public:
  Color color = Colors::White;
  void Draw(DrawContext& ctx) const override;
};

class SkinnedMeshRenderer : public ComponentT<SkinnedMeshRenderer> {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  Color color = Colors::White;
  void Draw(DrawContext& ctx) const override;
};

}  // namespace nb
