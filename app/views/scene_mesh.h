#pragma once

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

// Plain geometry of the 3-D scene: vectors, colours and a mesh of coloured polygons and lines.
// Nothing here needs an OpenGL context; the drawing layer replays a mesh into display lists.
namespace korvel::app {

struct TVec3 {
    double x = 0, y = 0, z = 0;
};

inline TVec3 operator+(TVec3 a, TVec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline TVec3 operator-(TVec3 a, TVec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline TVec3 operator*(double s, TVec3 a) {
    return {s * a.x, s * a.y, s * a.z};
}
inline double Dot(TVec3 a, TVec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline TVec3 Cross(TVec3 a, TVec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(TVec3 a) {
    return std::sqrt(Dot(a, a));
}
// The unit vector of `a`; `a` itself when it has no length.
inline TVec3 Normalized(TVec3 a) {
    const double l = Length(a);
    return l > 0 ? (1.0 / l) * a : a;
}

struct TColor {
    float r = 0, g = 0, b = 0, a = 1;
    TColor WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// One drawing call: a convex polygon (faces are wound counter-clockwise seen from outside, so
// back faces can be culled), a closed outline or an open line.
struct TPrimitive {
    enum class Kind : std::uint8_t { Polygon, LineLoop, LineStrip };
    Kind kind;
    TColor color;
    std::uint32_t first; // index of the first vertex in the mesh
    std::uint32_t count;
};

class TMesh {
  public:
    const std::vector<TVec3>& Vertices() const { return vertices_; }
    const std::vector<TPrimitive>& Primitives() const { return primitives_; }
    bool Empty() const { return primitives_.empty(); }

    void AddPolygon(const std::vector<TVec3>& points, TColor color);
    // The polygon wound so that its normal points along `outward`.
    void AddPolygonFacing(std::vector<TVec3> points, TVec3 outward, TColor color);
    // Both sides of a flat polygon, so it stays visible from above and below.
    void AddTwoSided(const std::vector<TVec3>& points, TColor color);
    void AddLineLoop(const std::vector<TVec3>& points, TColor color);
    void AddLine(const std::vector<TVec3>& points, TColor color);

    // Bounds of every vertex (all zero for an empty mesh).
    std::pair<TVec3, TVec3> Bounds() const;
    TVec3 Min() const { return Bounds().first; }
    TVec3 Max() const { return Bounds().second; }

  private:
    void Add(TPrimitive::Kind kind, const std::vector<TVec3>& points, TColor color);
    std::vector<TVec3> vertices_;
    std::vector<TPrimitive> primitives_;
};

// A hexahedron given by its eight corners, corner i = (x bit i&1, y bit i&2, z bit i&4) of a
// right-handed box; faces in `face`, the twelve edges in `edge`.
void AddHexahedron(TMesh& mesh, const TVec3 (&corner)[8], TColor face, TColor edge);
void AddHexahedronFaces(TMesh& mesh, const TVec3 (&corner)[8], TColor face);
void AddHexahedronEdges(TMesh& mesh, const TVec3 (&corner)[8], TColor edge);
// An axis-aligned box between two opposite corners.
void AddBox(TMesh& mesh, TVec3 low, TVec3 high, TColor face, TColor edge);
// The corners of an axis-aligned box in the order AddHexahedron takes them (right-handed
// whatever the order of the two corners given).
void BoxCorners(TVec3 low, TVec3 high, TVec3 (&corner)[8]);
// A box spanned from `origin` by three edge vectors (any handedness).
void AddOrientedBox(TMesh& mesh, TVec3 origin, TVec3 a, TVec3 b, TVec3 c, TColor face, TColor edge);

// An arrow of overall length `size` ending with its tip at `tip`, pointing along `direction`:
// shaft length l = 3 size/4 and radius l/6, head length l/3 and radius l/2, on 40-segment
// circles.
void AddArrow(TMesh& mesh, TVec3 tip, TVec3 direction, double size, TColor face, TColor edge);
// A half ring (180 degrees, 40 segments) of radius 2 size/3 and tube radius size/6 about
// `centre` in the plane of `from` (where it starts) and `towards` (its middle), with an arrow
// head at its end (`headAtEnd`) or at its start.
void AddHalfRing(TMesh& mesh, TVec3 centre, TVec3 from, TVec3 towards, double size, bool headAtEnd,
                 TColor face, TColor edge);
// An upside-down square pyramid with its apex at `apex` and its base of side `size` above it.
void AddInvertedPyramid(TMesh& mesh, TVec3 apex, double size, TColor face, TColor edge);

} // namespace korvel::app
