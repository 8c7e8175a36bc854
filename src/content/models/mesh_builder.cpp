/*
 * Appends pieces to one growing mesh, moving each into place and baking its colour into its
 * vertices. The overload for a single colour passes a constant function to the other, which does
 * all the work.
 */
#include "content/models/mesh_builder.h"

namespace Content {

MeshBuilder& MeshBuilder::Add(const MeshData& piece, Color color, const Placement& placement) {
    const auto everywhere = [color](Vec3) { return color; };
    return Add(piece, everywhere, placement);
}

MeshBuilder& MeshBuilder::Add(const MeshData& piece, const std::function<Color(Vec3)>& colorAt,
                              const Placement& placement) {
    const Mesh whole(piece);  // Fills in the lists that the piece left empty.
    const glm::mat3 turn = glm::mat3_cast(Euler(placement.rotation));
    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    for (std::size_t i = 0; i < piece.vertices.size(); ++i) {
        // Scaled first, then turned, then moved.
        const Vec3 position = placement.position + turn * (piece.vertices[i] * placement.scale);
        _mesh.vertices.push_back(position);
        // Dividing by the scale keeps normals square to a stretched surface: at twice the height,
        // (1, 1, 0) becomes (1, 0.5, 0) before it is normalized. No scale may therefore be zero.
        _mesh.normals.push_back(Normalized(turn * (whole.Normals()[i] / placement.scale)));
        _mesh.uvs.push_back(whole.Uvs()[i]);
        _mesh.colors.push_back(Color32::From(whole.Colors()[i].ToColor() * colorAt(position)));
    }
    // Indices count from the piece's own first vertex: after 10 earlier vertices, 0 becomes 10.
    for (const std::uint32_t index : piece.triangles) _mesh.triangles.push_back(first + index);
    return *this;
}

}  // namespace Content
