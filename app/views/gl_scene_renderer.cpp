/*
 * Draws the 3-D scene through the OpenGL 2.1 fixed-function pipeline of whatever context is
 * current. CompatibilityFunctions obtains the function table, or a reason when there is none.
 * TBitmapFont compiles each printable Latin-1 character into a display list that draws a glBitmap.
 * TSceneRenderer compiles the wall and ground meshes into two of six display lists; Frame replays
 * those lists only once Compile has made them, then sets the camera transform and draws the axes,
 * labelled with the font passed to Compile, and the zoom rectangle over the scene.
 */
#include "app/views/gl_scene_renderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLVersionFunctionsFactory>
#include <QPainter>

#include <vector>

namespace korvel::app {
namespace {

constexpr unsigned kListCount = 6;
constexpr unsigned kWallList = 1, kGroundList = 4; // lists 2 and 5; the others stay empty
// The axis length in pixels, turned into scene units by the camera for each frame, so the axes
// keep their size on screen at any zoom.
constexpr double kAxisPixels = 80;
constexpr int kFontPixels = 13;
// One display list per byte value, so glCallLists can take Latin-1 bytes directly as list offsets.
constexpr int kGlyphs = 256;

GLenum GlMode(TPrimitive::Kind kind) {
    switch (kind) {
    case TPrimitive::Kind::Polygon:
        return GL_POLYGON;
    case TPrimitive::Kind::LineLoop:
        return GL_LINE_LOOP;
    case TPrimitive::Kind::LineStrip:
        break;
    }
    // LineStrip, and any value outside the named kinds, draw as a line strip.
    return GL_LINE_STRIP;
}

// The glyph of one character as a bitmap, rows from the bottom, for glBitmap.
struct TGlyph {
    int width = 0, height = 0, descent = 0, advance = 0;
    std::vector<GLubyte> bits;
};

TGlyph RenderGlyph(const QFont& font, QChar ch) {
    const QFontMetrics metrics(font);
    TGlyph g;
    g.advance = metrics.horizontalAdvance(ch);
    // A zero advance still gives a one-pixel-wide image, so the image and its bitmap are never
    // empty.
    g.width = std::max(g.advance, 1);
    g.height = metrics.height();
    g.descent = metrics.descent();
    QImage image(g.width, g.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(0, metrics.ascent(), QString(ch));
    }
    // Each bitmap row is padded to whole bytes: a width of 10 takes 2 bytes; the constructor sets
    // an unpack alignment of 1 to match.
    const int stride = (g.width + 7) / 8;
    g.bits.assign(static_cast<std::size_t>(stride * g.height), 0);
    for (int row = 0; row < g.height; ++row) {
        // glBitmap wants rows from the bottom, so row 0 reads the image's last row.
        const int source = g.height - 1 - row;
        for (int x = 0; x < g.width; ++x)
            if (qGray(image.pixel(x, source)) < 128)
                g.bits[static_cast<std::size_t>(row * stride + x / 8)] |=
                    static_cast<GLubyte>(0x80 >> (x % 8));
    }
    return g;
}

} // namespace

QOpenGLFunctions_2_1* CompatibilityFunctions(QString* reason) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    QOpenGLFunctions_2_1* f = nullptr;
    // OpenGL ES has no fixed-function pipeline, so its function table is not requested.
    if (context && !context->isOpenGLES())
        f = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(context);
    if (f && f->initializeOpenGLFunctions()) return f;
    if (reason) {
        if (!context)
            *reason = QStringLiteral("No OpenGL context could be made.");
        else {
            const QSurfaceFormat format = context->format();
            *reason = QStringLiteral("The OpenGL context (version %1.%2%3) has no fixed-function "
                                     "pipeline (OpenGL 2.1 compatibility profile).")
                          .arg(format.majorVersion())
                          .arg(format.minorVersion())
                          .arg(context->isOpenGLES() ? QStringLiteral(" ES") : QString());
        }
    }
    return nullptr;
}

TBitmapFont::TBitmapFont(QOpenGLFunctions_2_1& gl) : gl_(gl) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(kFontPixels);
    // Without antialiasing the pixels are black or white, so the grey threshold gives the glyph's
    // exact shape.
    font.setStyleStrategy(QFont::NoAntialias);
    base_ = gl_.glGenLists(kGlyphs);
    GLint alignment = 4;
    // The current unpack alignment is saved so it can be restored after the lists are built.
    gl_.glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int c = 0; c < kGlyphs; ++c) {
        gl_.glNewList(base_ + static_cast<unsigned>(c), GL_COMPILE);
        const QChar ch = QChar::fromLatin1(static_cast<char>(c));
        // Non-printable characters get empty lists, so calling them neither draws nor moves the
        // raster position.
        if (ch.isPrint()) {
            const TGlyph g = RenderGlyph(font, ch);
            // The origin at the descent puts the baseline on the raster position, and the advance
            // moves the position on for the next character.
            gl_.glBitmap(g.width, g.height, 0, static_cast<GLfloat>(g.descent),
                         static_cast<GLfloat>(g.advance), 0, g.bits.data());
        }
        gl_.glEndList();
    }
    gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

TBitmapFont::~TBitmapFont() {
    if (base_) gl_.glDeleteLists(base_, kGlyphs);
}

void TBitmapFont::Text(double x, double y, double z, const QString& text) {
    // toLatin1 replaces characters outside Latin-1 with '?', so such text draws question marks.
    const QByteArray bytes = text.toLatin1();
    gl_.glRasterPos3d(x, y, z);
    gl_.glListBase(base_);
    gl_.glCallLists(static_cast<GLsizei>(bytes.size()), GL_UNSIGNED_BYTE, bytes.constData());
}

TSceneRenderer::~TSceneRenderer() {
    // Lists are deleted only when Compile made them.
    if (lists_) gl_.glDeleteLists(lists_, kListCount);
}

void TSceneRenderer::SetProjection(const TViewCamera& camera) {
    const TOrtho o = camera.Projection();
    gl_.glMatrixMode(GL_PROJECTION);
    gl_.glLoadIdentity();
    gl_.glOrtho(o.left, o.right, o.bottom, o.top, o.nearPlane, o.farPlane);
    gl_.glMatrixMode(GL_MODELVIEW);
}

void TSceneRenderer::Compile(const TScene& scene, const TViewCamera& camera, TBitmapFont* font) {
    font_ = font;
    gl_.glClearColor(1, 1, 1, 1);
    gl_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetProjection(camera);
    // The six lists are generated once and reused by later Compile calls.
    if (!lists_) lists_ = gl_.glGenLists(kListCount);
    // Every list is emptied first, so the four lists without a mesh stay empty and nothing from a
    // previous scene remains.
    for (unsigned i = 0; i < kListCount; ++i) {
        gl_.glNewList(lists_ + i, GL_COMPILE);
        gl_.glEndList();
    }
    CompileMesh(lists_ + kWallList, scene.wall, false);
    CompileMesh(lists_ + kGroundList, scene.ground, true);
}

void TSceneRenderer::CompileMesh(unsigned list, const TMesh& mesh, bool translucent) {
    gl_.glNewList(list, GL_COMPILE);
    gl_.glEnable(GL_BLEND);
    // Colours blend by source alpha; the target keeps its full alpha, so pictures and the
    // window show the colours as drawn.
    gl_.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Faces sit a little behind their own outlines, so the outlines are drawn whole.
    gl_.glEnable(GL_POLYGON_OFFSET_FILL);
    gl_.glPolygonOffset(1, 1);
    // Translucent soil shows what lies behind it whatever the order of its faces.
    if (translucent) gl_.glDepthMask(GL_FALSE);
    const std::vector<TVec3>& v = mesh.Vertices();
    for (const TPrimitive& p : mesh.Primitives()) {
        gl_.glColor4f(p.color.r, p.color.g, p.color.b, p.color.a);
        gl_.glBegin(GlMode(p.kind));
        // Each primitive draws the vertices with indices first to first + count - 1.
        for (std::uint32_t i = p.first; i < p.first + p.count; ++i)
            gl_.glVertex3d(v[i].x, v[i].y, v[i].z);
        gl_.glEnd();
    }
    // The depth mask is turned back on within the list, so the lists compiled after it still write
    // depth.
    if (translucent) gl_.glDepthMask(GL_TRUE);
    gl_.glDisable(GL_POLYGON_OFFSET_FILL);
    gl_.glEndList();
}

void TSceneRenderer::Frame(const TViewCamera& camera, bool axes) {
    SetProjection(camera);
    gl_.glClearColor(1, 1, 1, 1);
    gl_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl_.glLoadIdentity();
    gl_.glShadeModel(GL_SMOOTH);
    gl_.glEnable(GL_DEPTH_TEST);
    gl_.glEnable(GL_CULL_FACE);
    // Each call multiplies the modelview matrix on the right, so vertices get the pan first, then
    // the centre shift and scale, then the camera's three angles and finally this fixed quarter
    // turn about X.
    gl_.glRotated(-90, 1, 0, 0);
    const auto& a = camera.Angles();
    gl_.glRotated(a[0], 1, 0, 0);
    gl_.glRotated(a[1], 0, 1, 0);
    gl_.glRotated(a[2], 0, 0, 1);
    const double s = camera.Scale();
    gl_.glScaled(s, s, s);
    gl_.glTranslated(0, 0, camera.CentreShift());
    const TVec3 pan = camera.Pan();
    gl_.glTranslated(pan.x, pan.y, pan.z);
    if (lists_)
        for (unsigned i = 0; i < kListCount; ++i)
            gl_.glCallList(lists_ + i);
    // The axes and zoom rectangle are drawn with depth testing off, so the scene never hides them.
    gl_.glDisable(GL_DEPTH_TEST);
    gl_.glDisable(GL_CULL_FACE);
    if (axes) DrawAxes(camera);
    DrawRubberBand(camera);
}

void TSceneRenderer::DrawAxes(const TViewCamera& camera) {
    const double l = camera.ScreenLength(kAxisPixels);
    struct TAxis {
        TVec3 end;
        TColor color;
        const char* label;
    };
    const TAxis axes[3] = {{{l, 0, 0}, SymbolColor(1), "X"},
                           {{0, l, 0}, SymbolColor(2), "Y"},
                           {{0, 0, -l}, SymbolColor(3), "D"}};
    for (const TAxis& axis : axes) {
        gl_.glColor4f(axis.color.r, axis.color.g, axis.color.b, 1);
        gl_.glBegin(GL_LINES);
        gl_.glVertex3d(0, 0, 0);
        gl_.glVertex3d(axis.end.x, axis.end.y, axis.end.z);
        gl_.glEnd();
        if (font_) font_->Text(axis.end.x, axis.end.y, axis.end.z, QString::fromLatin1(axis.label));
    }
}

void TSceneRenderer::DrawRubberBand(const TViewCamera& camera) {
    const TRubberBand* band = camera.RubberBand();
    if (!band) return;
    gl_.glMatrixMode(GL_PROJECTION);
    gl_.glPushMatrix();
    gl_.glLoadIdentity();
    // The projection maps window pixels with y growing downward from the top left, matching the
    // coordinates the rectangle is stored in.
    gl_.glOrtho(0, camera.Width(), camera.Height(), 0, -1, 1);
    gl_.glMatrixMode(GL_MODELVIEW);
    gl_.glPushMatrix();
    gl_.glLoadIdentity();
    gl_.glColor4f(0, 1, 0, 1);
    gl_.glBegin(GL_LINE_LOOP);
    gl_.glVertex2d(band->x0, band->y0);
    gl_.glVertex2d(band->x1, band->y0);
    gl_.glVertex2d(band->x1, band->y1);
    gl_.glVertex2d(band->x0, band->y1);
    gl_.glEnd();
    // Both matrices are popped, so the camera's projection and modelview are back in place after
    // the rectangle.
    gl_.glPopMatrix();
    gl_.glMatrixMode(GL_PROJECTION);
    gl_.glPopMatrix();
    gl_.glMatrixMode(GL_MODELVIEW);
}

} // namespace korvel::app
