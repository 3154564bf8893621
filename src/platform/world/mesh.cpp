/*
 * Stores mesh indices per sub-mesh and turns a mesh into one draw command. Both renderers end in
 * DrawMesh, which checks the mesh, maps its vertices to pixels and joins the sub-meshes into one
 * index list.
 */
#include "platform/world/mesh.hpp"

#include "platform/ui/canvas.hpp"

namespace nb {

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::SetTriangles(std::vector<int> indices) {
  subMeshes_.clear();
  subMeshes_.push_back(std::move(indices));
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
  if (subMesh < 0) return;
  // Growing leaves empty sub-meshes in the gap: setting number 2 on a new mesh creates 0 and 1
  // without indices, which IsValid accepts.
  if (std::size_t(subMesh) >= subMeshes_.size()) subMeshes_.resize(std::size_t(subMesh) + 1);
  subMeshes_[std::size_t(subMesh)] = std::move(indices);
}

bool Mesh::IsValid() const {
  for (const auto& s : subMeshes_) {
    if (s.size() % 3 != 0) return false;
    for (int i : s)
      if (i < 0 || i >= vertexCount()) return false;
  }
  return colors.empty() || colors.size() == vertices.size();
}

void DrawMesh(const Mesh& mesh, Color fallback, DrawContext& ctx) {
  // A broken mesh draws nothing rather than reading past its vertex list.
  if (mesh.vertices.empty() || !mesh.IsValid()) return;
  DrawCmd& cmd = ctx.Add(DrawCmd::Kind::Mesh);
  // Add copied the context's map into the command, but the vertices below are already mapped by
  // it. Keeping it would transform them twice.
  cmd.xf = Affine2D{};
  cmd.size = {0, 0};
  cmd.color = ctx.Fade(fallback);
  cmd.vertices.reserve(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Color c = mesh.colors.empty() ? fallback : mesh.colors[i];
    // Fade runs per vertex, so the context's alpha also reaches meshes with their own colours.
    cmd.vertices.push_back({ctx.xf().Apply({mesh.vertices[i].x, mesh.vertices[i].y}), ctx.Fade(c)});
  }
  cmd.indices = mesh.triangles();
}

void MeshRenderer::Draw(DrawContext& ctx) const {
  if (auto* filter = gameObject().GetComponent<MeshFilter>(); filter && filter->sharedMesh)
    DrawMesh(*filter->sharedMesh, color, ctx);
}

void SkinnedMeshRenderer::Draw(DrawContext& ctx) const {
  if (sharedMesh) DrawMesh(*sharedMesh, color, ctx);
}

}  // namespace nb
