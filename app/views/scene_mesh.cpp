/*
 * Meshes are flat vertex lists with primitives that index ranges of them, and the shape builders
 * compose boxes, arrows, half rings and pyramids from convex polygons and outline lines. Winding
 * comes either from a fixed corner order (hexahedra) or from AddPolygonFacing, which reverses any
 * polygon whose Newell normal points away from a given outward direction, so faces stay
 * counter-clockwise seen from outside. Curves are sampled on 40-segment circles and 12-segment
 * tube sections.
 */
#include "app/views/scene_mesh.h"

#include <algorithm>
#include <numbers>
#include <utility>

namespace korvel::app {
namespace {

constexpr int kCircleSegments = 40;
constexpr int kTubeSegments = 12;

// Newell's normal of a polygon: robust for any planar polygon, whatever its first corners.
TVec3 PolygonNormal(const std::vector<TVec3>& p) {
    // The edge sum gives a vector along the normal whose length is twice the polygon's area; it is
    // left unnormalised because only its sign against a direction is used.
    TVec3 n;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const TVec3& a = p[i];
        const TVec3& b = p[(i + 1) % p.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

// Two unit vectors u, v with u x v = the unit of `axis`.
std::pair<TVec3, TVec3> Perpendiculars(TVec3 axis) {
    const TVec3 d = Normalized(axis);
    // The helper must not be nearly parallel to the axis, or the cross product would vanish; x is
    // used unless the axis lies mostly along x.
    const TVec3 helper = std::abs(d.x) < 0.9 ? TVec3{1, 0, 0} : TVec3{0, 1, 0};
    const TVec3 u = Normalized(Cross(helper, d));
    // Because d and u are orthogonal unit vectors, d × u is already unit length, and u × v works
    // out to d.
    return {u, Cross(d, u)};
}

std::vector<TVec3> Circle(TVec3 centre, TVec3 u, TVec3 v, double radius) {
    std::vector<TVec3> points;
    points.reserve(kCircleSegments);
    for (int i = 0; i < kCircleSegments; ++i) {
        const double a = 2 * std::numbers::pi * i / kCircleSegments;
        points.push_back(centre + radius * (std::cos(a) * u + std::sin(a) * v));
    }
    return points;
}

// A cone from a base circle to its tip, with the base closed; outlined at the base.
void AddCone(TMesh& mesh, TVec3 base, TVec3 direction, double length, double radius, TColor face,
             TColor edge) {
    const auto [u, v] = Perpendiculars(direction);
    const TVec3 d = Normalized(direction);
    const TVec3 tip = base + length * d;
    const auto rim = Circle(base, u, v, radius);
    for (int i = 0; i < kCircleSegments; ++i) {
        const TVec3& a = rim[i];
        const TVec3& b = rim[(i + 1) % kCircleSegments];
        // Each side triangle is turned away from the base centre through the midpoint of its rim
        // edge.
        mesh.AddPolygonFacing({a, b, tip}, (0.5 * (a + b)) - base, face);
    }
    mesh.AddPolygonFacing(rim, -1.0 * d, face);
    mesh.AddLineLoop(rim, edge);
}

} // namespace

void TMesh::Add(TPrimitive::Kind kind, const std::vector<TVec3>& points, TColor color) {
    // Primitives store offsets into the shared vertex array, so vertices are only appended; fewer
    // than two points are dropped silently.
    if (points.size() < 2) return;
    primitives_.push_back({kind, color, static_cast<std::uint32_t>(vertices_.size()),
                           static_cast<std::uint32_t>(points.size())});
    vertices_.insert(vertices_.end(), points.begin(), points.end());
}

void TMesh::AddPolygon(const std::vector<TVec3>& points, TColor color) {
    if (points.size() >= 3) Add(TPrimitive::Kind::Polygon, points, color);
}

void TMesh::AddPolygonFacing(std::vector<TVec3> points, TVec3 outward, TColor color) {
    if (Dot(PolygonNormal(points), outward) < 0) std::reverse(points.begin(), points.end());
    AddPolygon(points, color);
}

void TMesh::AddTwoSided(const std::vector<TVec3>& points, TColor color) {
    AddPolygon(points, color);
    // The reversed copy has the opposite winding, so one of the pair survives back-face culling
    // from either side.
    AddPolygon({points.rbegin(), points.rend()}, color);
}

void TMesh::AddLineLoop(const std::vector<TVec3>& points, TColor color) {
    Add(TPrimitive::Kind::LineLoop, points, color);
}

void TMesh::AddLine(const std::vector<TVec3>& points, TColor color) {
    Add(TPrimitive::Kind::LineStrip, points, color);
}

std::pair<TVec3, TVec3> TMesh::Bounds() const {
    if (vertices_.empty()) return {};
    TVec3 low = vertices_.front(), high = low;
    for (const TVec3& p : vertices_) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    return {low, high};
}

void AddHexahedron(TMesh& mesh, const TVec3 (&c)[8], TColor face, TColor edge) {
    AddHexahedronFaces(mesh, c, face);
    AddHexahedronEdges(mesh, c, edge);
}

void AddHexahedronFaces(TMesh& mesh, const TVec3 (&c)[8], TColor face) {
    // Corner order of each face, counter-clockwise seen from outside a right-handed box.
    static constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    // Faces follow the corner bits: {0,4,6,2} is low x, {1,3,7,5} high x, {0,1,5,4} low y,
    // {2,6,7,3} high y, {0,2,3,1} low z, {4,5,7,6} high z.
    for (const auto& f : kFaces)
        mesh.AddPolygon({c[f[0]], c[f[1]], c[f[2]], c[f[3]]}, face);
}

void AddHexahedronEdges(TMesh& mesh, const TVec3 (&c)[8], TColor edge) {
    // The rectangles are walked 0,1,3,2 so the loop goes round the face rather than across its
    // diagonal; four vertical edges then join corner i to i+4.
    mesh.AddLineLoop({c[0], c[1], c[3], c[2]}, edge);
    mesh.AddLineLoop({c[4], c[5], c[7], c[6]}, edge);
    for (int i = 0; i < 4; ++i)
        mesh.AddLine({c[i], c[i + 4]}, edge);
}

void BoxCorners(TVec3 a, TVec3 b, TVec3 (&corner)[8]) {
    const TVec3 low{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    const TVec3 high{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    for (int i = 0; i < 8; ++i)
        corner[i] = {(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z};
}

void AddBox(TMesh& mesh, TVec3 low, TVec3 high, TColor face, TColor edge) {
    TVec3 corner[8];
    BoxCorners(low, high, corner);
    AddHexahedron(mesh, corner, face, edge);
}

void AddOrientedBox(TMesh& mesh, TVec3 origin, TVec3 a, TVec3 b, TVec3 c, TColor face,
                    TColor edge) {
    // A negative triple product means a left-handed frame. Reversing a and starting at origin + a
    // spans the same box right-handed, so the fixed face order still faces outward.
    if (Dot(Cross(a, b), c) < 0) {
        // Mirror the box onto a right-handed frame: start at the far end of `a`.
        origin = origin + a;
        a = -1.0 * a;
    }
    TVec3 corner[8];
    for (int i = 0; i < 8; ++i)
        corner[i] =
            origin + ((i & 1) ? a : TVec3{}) + ((i & 2) ? b : TVec3{}) + ((i & 4) ? c : TVec3{});
    AddHexahedron(mesh, corner, face, edge);
}

void AddArrow(TMesh& mesh, TVec3 tip, TVec3 direction, double size, TColor face, TColor edge) {
    const TVec3 d = Normalized(direction);
    // A zero direction, which Normalized returns unchanged, or a non-positive size draws nothing.
    if (Length(d) == 0 || size <= 0) return;
    // For size 4: a shaft of 3 from the tail with radius 0.5, then a head of 1 ending at the tip
    // with radius 1.5.
    const double shaft = 3 * size / 4;
    const double head = shaft / 3;
    const TVec3 tail = tip - size * d;
    const TVec3 neck = tail + shaft * d;
    const auto [u, v] = Perpendiculars(d);
    const auto back = Circle(tail, u, v, shaft / 6);
    const auto front = Circle(neck, u, v, shaft / 6);
    for (int i = 0; i < kCircleSegments; ++i) {
        const int j = (i + 1) % kCircleSegments;
        mesh.AddPolygonFacing({back[i], back[j], front[j], front[i]}, back[i] - tail, face);
    }
    mesh.AddPolygonFacing(back, -1.0 * d, face);
    mesh.AddLineLoop(back, edge);
    AddCone(mesh, neck, d, head, shaft / 2, face, edge);
}

void AddHalfRing(TMesh& mesh, TVec3 centre, TVec3 from, TVec3 towards, double size, bool headAtEnd,
                 TColor face, TColor edge) {
    const TVec3 e1 = Normalized(from);
    const TVec3 e2 = Normalized(towards);
    const TVec3 n = Cross(e1, e2);
    const double radius = 2 * size / 3;
    const double tube = size / 6;
    const int steps = kCircleSegments / 2;
    auto axis = [&](int i) {
        const double a = std::numbers::pi * i / steps;
        return std::pair{centre + radius * (std::cos(a) * e1 + std::sin(a) * e2),
                         std::cos(a) * e1 + std::sin(a) * e2};
    };
    std::vector<std::vector<TVec3>> rings;
    // There are steps + 1 = 21 cross-sections, one every 9 degrees from angle 0 (along from) to
    // 180, and neighbouring sections are joined by quads.
    for (int i = 0; i <= steps; ++i) {
        const auto [p, radial] = axis(i);
        std::vector<TVec3> ring;
        for (int k = 0; k < kTubeSegments; ++k) {
            const double b = 2 * std::numbers::pi * k / kTubeSegments;
            ring.push_back(p + tube * (std::cos(b) * radial + std::sin(b) * n));
        }
        rings.push_back(std::move(ring));
    }
    std::vector<TVec3> spine;
    for (int i = 0; i < steps; ++i) {
        const TVec3 mid = 0.5 * (axis(i).first + axis(i + 1).first);
        for (int k = 0; k < kTubeSegments; ++k) {
            const int l = (k + 1) % kTubeSegments;
            const TVec3& a = rings[i][k];
            // Each quad faces away from the spine point midway between its two sections.
            mesh.AddPolygonFacing({a, rings[i][l], rings[i + 1][l], rings[i + 1][k]}, a - mid,
                                  face);
        }
        spine.push_back(axis(i).first);
    }
    spine.push_back(axis(steps).first);
    mesh.AddLine(spine, edge);
    // The head continues the ring along its tangent at the chosen end.
    const double a = headAtEnd ? std::numbers::pi : 0.0;
    // Either way the head points along -e2. At the end (angle pi) that is the forward tangent; at
    // the start (angle 0) it is the backward one, leading out of the ring.
    const TVec3 tangent = (headAtEnd ? 1.0 : -1.0) * (-std::sin(a) * e1 + std::cos(a) * e2);
    const TVec3 end = centre + radius * (std::cos(a) * e1 + std::sin(a) * e2);
    AddCone(mesh, end, tangent, size / 4, tube * 2, face, edge);
}

void AddInvertedPyramid(TMesh& mesh, TVec3 apex, double size, TColor face, TColor edge) {
    const double h = size / 2;
    // The base sits 0.8 size above the apex; the orienting centre lies midway between them, inside
    // the pyramid.
    const double top = apex.z + size * 0.8;
    const TVec3 base[4] = {{apex.x - h, apex.y - h, top},
                           {apex.x + h, apex.y - h, top},
                           {apex.x + h, apex.y + h, top},
                           {apex.x - h, apex.y + h, top}};
    const TVec3 centre{apex.x, apex.y, top - size * 0.4};
    for (int i = 0; i < 4; ++i) {
        const TVec3& a = base[i];
        const TVec3& b = base[(i + 1) % 4];
        mesh.AddPolygonFacing({a, b, apex}, (1.0 / 3) * (a + b + apex) - centre, face);
        mesh.AddLine({a, apex}, edge);
    }
    mesh.AddPolygonFacing({base[0], base[1], base[2], base[3]}, {0, 0, 1}, face);
    mesh.AddLineLoop({base[0], base[1], base[2], base[3]}, edge);
}

} // namespace korvel::app
