// Barycentric vertex colours for wireframe drawing: every triangle gets red, green and blue at
// its three corners. Corners shared with an earlier triangle keep their colour, so a triangle can
// end up with two equal corners; those triangles get three fresh vertices of their own (every
// vertex channel copied), which the mesh then grows by.
#pragma once
#include <array>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/world/mesh.hpp"

namespace Pelinor::Utilities::WireFrame {

class Barycentric : public nb::ComponentT<Barycentric> {
 public:
  static constexpr int val = 255;
  static constexpr std::array<nb::Color, 3> palette{nb::Color{val, 0, 0, 0}, nb::Color{0, val, 0, 0},
                                                    nb::Color{0, 0, val, 0}};

  struct Coordinates {
    std::vector<nb::Color> colors;  // one per vertex
    std::vector<int> err;           // index-list positions of triangles left with equal corners
  };

  // On the first frame: the filter's shared mesh, then the skinned renderer's.
  void Start() override;
  static void CalculateBarycentric(nb::Mesh& mesh);
  static Coordinates GetBarycentricCoordinates(int verticesLength, const std::vector<int>& tris);
};

}  // namespace Pelinor::Utilities::WireFrame
