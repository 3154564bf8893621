/*
 * Colours mesh vertices so that a triangle's three corners differ, splitting triangles where
 * sharing makes that impossible. GetBarycentricCoordinates walks the index list once, greedily,
 * and reports the triangles it could not satisfy. CalculateBarycentric then appends fresh corners
 * for those, rewrites the sub-mesh indices and stores the colours last.
 */
#include "utilities/wireframe/barycentric.hpp"

namespace Pelinor::Utilities::WireFrame {

namespace {
// The smallest colour index 1..3 that neither other corner holds (0 cannot happen with two).
int FreeIndex(int a, int b) {
  for (int i = 1; i <= 3; ++i)
    if (i != a && i != b) return i;
  return 0;
}
template <class V>
void CopyCorners(std::vector<V>& channel, int p, int q, int r) {
  // An empty channel stays empty; three entries added to it would not line up with the vertices.
  if (channel.empty()) return;
  for (int i : {p, q, r}) channel.push_back(channel[std::size_t(i)]);
}
}  // namespace

Barycentric::Coordinates Barycentric::GetBarycentricCoordinates(int verticesLength, const std::vector<int>& tris) {
  std::vector<int> index(verticesLength > 0 ? std::size_t(verticesLength) : 0, 0);
  Coordinates out;
  auto valid = [&](int v) { return v >= 0 && v < verticesLength; };
  for (std::size_t o = 0; o + 2 < tris.size(); o += 3) {
    const int p = tris[o], q = tris[o + 1], r = tris[o + 2];
    // An index that names no vertex cannot be coloured; the triangle is left for a split.
    if (!valid(p) || !valid(q) || !valid(r)) {
      out.err.push_back(int(o));
      continue;
    }
    int& ip = index[std::size_t(p)];
    int& iq = index[std::size_t(q)];
    int& ir = index[std::size_t(r)];
    // Only uncoloured corners (0) are filled, so earlier choices stand. Triangles 0,1,2 and 1,2,3
    // give vertices 0 to 2 the indices 1, 2, 3, then vertex 3 gets 1.
    if (ip == 0) ip = FreeIndex(iq, ir);
    if (iq == 0) iq = FreeIndex(ip, ir);
    if (ir == 0) ir = FreeIndex(ip, iq);
    // A triangle that names one vertex twice also lands here, since both references reach the same
    // entry.
    if (ip == iq || iq == ir || ip == ir) out.err.push_back(int(o));
  }
  out.colors.reserve(index.size());
  // Vertices in no valid triangle keep 0 and get an all-zero colour.
  for (int i : index) out.colors.push_back(i == 0 ? nb::Color{0, 0, 0, 0} : palette[std::size_t(i - 1)]);
  return out;
}

void Barycentric::CalculateBarycentric(nb::Mesh& mesh) {
  std::vector<int> tris = mesh.triangles();
  Coordinates coords = GetBarycentricCoordinates(mesh.vertexCount(), tris);
  if (coords.err.empty()) {
    mesh.colors = std::move(coords.colors);
    return;
  }
  const int n = mesh.vertexCount();
  for (int o : coords.err) {
    const std::size_t at = std::size_t(o);
    const int p = tris[at], q = tris[at + 1], r = tris[at + 2];
    if (p < 0 || q < 0 || r < 0 || p >= n || q >= n || r >= n) continue;  // nothing to copy from
    // Read before the vertices are copied, because this count is the index of the first new
    // corner: with 4 vertices the triangle becomes 4, 5, 6.
    const int fresh = mesh.vertexCount();
    CopyCorners(mesh.vertices, p, q, r);
    for (int k = 0; k < 3; ++k) tris[at + std::size_t(k)] = fresh + k;
    // Palette order matches the p, q, r order of the copies, keeping one colour per vertex.
    for (const nb::Color& c : palette) coords.colors.push_back(c);
    CopyCorners(mesh.normals, p, q, r);
    CopyCorners(mesh.tangents, p, q, r);
    for (auto& channel : mesh.uv) CopyCorners(channel, p, q, r);
    CopyCorners(mesh.boneWeights, p, q, r);
  }
  // Each sub-mesh takes back as many indices as it had, in order.
  std::size_t start = 0;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const std::size_t count = mesh.GetTriangles(s).size();
    mesh.SetTriangles(
        std::vector<int>(tris.begin() + std::ptrdiff_t(start), tris.begin() + std::ptrdiff_t(start + count)), s);
    start += count;
  }
  mesh.colors = std::move(coords.colors);
}

void Barycentric::Start() {
  if (auto* filter = gameObject().GetComponent<nb::MeshFilter>(); filter && filter->sharedMesh)
    CalculateBarycentric(*filter->sharedMesh);
  if (auto* skinned = gameObject().GetComponent<nb::SkinnedMeshRenderer>(); skinned && skinned->sharedMesh)
    CalculateBarycentric(*skinned->sharedMesh);
}

}  // namespace Pelinor::Utilities::WireFrame
