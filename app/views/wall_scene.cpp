#include "app/views/scene_parts.h"

#include <algorithm>

namespace korvel::app {
namespace {

constexpr TColor kPyFace{0.25f, 0.25f, 0.25f};
constexpr TColor kPanelFace{0.75f, 0.75f, 0.75f};
constexpr TColor kWallEdge{0.9f, 0.9f, 0.0f};

// The parts of one wall unit across Y: the p-y element in the middle and the side panels
// filling the rest of the unit's width.
struct TUnitPart {
    double y0, y1;
    TColor face;
};

std::vector<TUnitPart> UnitParts(const TSceneDimensions& d, double centre) {
    const double half = d.W / 2;
    const double py = std::min(d.P, d.W) / 2;
    std::vector<TUnitPart> parts{{centre - py, centre + py, kPyFace}};
    if (py < half) {
        parts.push_back({centre - half, centre - py, kPanelFace});
        parts.push_back({centre + py, centre + half, kPanelFace});
    }
    return parts;
}

// The bent axis in the X-Z plane: each graph point at its depth, moved across the wall by its
// deflection (converted to the scene's unit) times the factor.
std::vector<TVec3> DeformedAxis(const TSceneDimensions& d, std::vector<TDeflectionPoint> deflection,
                                double factor) {
    std::stable_sort(deflection.begin(), deflection.end(),
                     [](const auto& a, const auto& b) { return a.depth < b.depth; });
    std::vector<TVec3> axis;
    for (const TDeflectionPoint& p : deflection)
        axis.push_back({p.deflection * d.units.modelLength * factor, 0, -p.depth});
    return axis;
}

void AddStraightWall(TScene& scene, bool outlinesOnly) {
    const TSceneDimensions& d = scene.dims;
    for (double centre : UnitCentres(d))
        for (const TUnitPart& part : UnitParts(d, centre)) {
            TVec3 corner[8];
            BoxCorners({-d.T / 2, part.y0, -d.L}, {d.T / 2, part.y1, 0}, corner);
            if (!outlinesOnly) AddHexahedronFaces(scene.wall, corner, part.face);
            AddHexahedronEdges(scene.wall, corner, kWallEdge);
        }
}

// One part of a unit bent along the axis: a mitred brick per increment, outlined along its
// four long edges and across its two ends.
void AddBentPart(TMesh& mesh, const std::vector<TVec3>& axis, const std::vector<TVec3>& offset,
                 const TUnitPart& part) {
    auto point = [&](std::size_t node, bool excavationSide, bool far) {
        const TVec3 side = excavationSide ? offset[node] : -1.0 * offset[node];
        return axis[node] + side + TVec3{0, far ? part.y1 : part.y0, 0};
    };
    for (std::size_t k = 0; k + 1 < axis.size(); ++k) {
        // Corner bits: x (backfill or excavation face), y (part ends), z (lower or upper node).
        TVec3 corner[8];
        for (int i = 0; i < 8; ++i)
            corner[i] = point((i & 4) ? k : k + 1, i & 1, i & 2);
        AddHexahedronFaces(mesh, corner, part.face);
    }
    for (int edge = 0; edge < 4; ++edge) {
        std::vector<TVec3> line;
        for (std::size_t k = 0; k < axis.size(); ++k)
            line.push_back(point(k, edge & 1, edge & 2));
        mesh.AddLine(line, kWallEdge);
    }
    for (std::size_t node : {std::size_t{0}, axis.size() - 1})
        mesh.AddLineLoop({point(node, false, false), point(node, true, false),
                          point(node, true, true), point(node, false, true)},
                         kWallEdge);
}

} // namespace

std::vector<TVec3> MitreOffsets(const std::vector<TVec3>& axis, double halfThickness) {
    const std::size_t n = axis.size();
    std::vector<TVec3> normals; // of each increment, in the X-Z plane, pointing to +X
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const TVec3 t = Normalized(axis[k + 1] - axis[k]);
        TVec3 normal{-t.z, 0, t.x};
        if (normal.x < 0) normal = -1.0 * normal;
        if (Length(normal) == 0) normal = {1, 0, 0}; // two points at one depth
        normals.push_back(normal);
    }
    std::vector<TVec3> offsets(n);
    for (std::size_t k = 0; k < n; ++k) {
        const TVec3 a = normals[k == 0 ? 0 : k - 1];
        const TVec3 b = normals[std::min(k, normals.size() - 1)];
        const TVec3 m = Normalized(a + b);
        // A kink sharper than about 78 degrees keeps a bounded mitre.
        const double cosine = std::max(Dot(m, a), 0.2);
        offsets[k] = (halfThickness / cosine) * m;
    }
    return offsets;
}

void AddWall(TScene& scene, const TSceneSwitches& switches,
             const std::vector<TDeflectionPoint>& deflection) {
    if (!switches.On(TSceneItem::Wall)) return;
    const TSceneDimensions& d = scene.dims;
    if (!switches.deformed || deflection.size() < 2) {
        AddStraightWall(scene, false);
        return;
    }
    scene.deformedAxis = DeformedAxis(d, deflection, switches.factor);
    const std::vector<TVec3> offset = MitreOffsets(scene.deformedAxis, d.T / 2);
    for (double centre : UnitCentres(d))
        for (const TUnitPart& part : UnitParts(d, centre))
            AddBentPart(scene.wall, scene.deformedAxis, offset, part);
    if (switches.undeformed) AddStraightWall(scene, true);
}

} // namespace korvel::app
