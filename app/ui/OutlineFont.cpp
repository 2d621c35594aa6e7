/*
 * Compiles glyph outlines into OpenGL display lists and draws text from them one byte at a time.
 * BuildFont reserves 256 consecutive lists and picks the raw font; for each code it takes the
 * outline from Qt, scales it to one em, fills a front and a back face through the GLU tessellator
 * and joins them with side quads. The tessellator callbacks emit into the list being compiled and
 * share g_combined, which is set only while one character is built. GLPrint depends on the base_
 * that BuildFont leaves behind, and KillFont sets it back to 0.
 */
#include "app/ui/OutlineFont.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QFont>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>

#include <array>
#include <deque>

#include "platform/Text.h"

namespace vexel {

namespace {

constexpr double kExtrusion = 0.01;
constexpr double kPixelSize = 64;  // outline resolution; the glyphs are scaled to one em

// Vertices the tessellator makes at crossings must live until the list is compiled.
std::deque<std::array<GLdouble, 3>>* g_combined = nullptr;

void TessBegin(GLenum type) { glBegin(type); }
void TessEnd() { glEnd(); }
void TessVertex(void* data) { glVertex3dv(static_cast<const GLdouble*>(data)); }
// GLU calls this where contours cross or points coincide, and later hands the returned pointer to
// TessVertex. A deque keeps its elements in place as push_back grows it; a vector could move them
// and leave GLU with dangling pointers.
void TessCombine(GLdouble coords[3], void* /*data*/[4], GLfloat /*weight*/[4], void** out) {
    g_combined->push_back({coords[0], coords[1], coords[2]});
    *out = g_combined->back().data();
}
void TessError(GLenum /*error*/) {}

void SetWeight(QFont& font, bool bold) {
    if (bold)
        font.setBold(true);
    else
        font.setWeight(QFont::Thin);
}

QRawFont LabelRawFont(const std::string& face, bool bold) {
    QFont font(QString::fromStdString(face));
    font.setPixelSize(int(kPixelSize));
    SetWeight(font, bold);
    font.setStyleStrategy(QFont::PreferOutline);
    QRawFont raw = QRawFont::fromFont(font);
    // Qt may answer an unknown face with a valid substitute, so isValid() alone does not show that
    // the face is installed; the family list settles it, whatever the case of the name.
    if (!raw.isValid() || !QFontDatabase::families().contains(QString::fromStdString(face), Qt::CaseInsensitive)) {
        // Arial and other Windows faces: Liberation Sans has the same metrics.
        QFont fallback("Liberation Sans");
        fallback.setPixelSize(int(kPixelSize));
        SetWeight(fallback, bold);
        QRawFont other = QRawFont::fromFont(fallback);
        if (other.isValid()) raw = other;
    }
    return raw;
}

using Contours = std::vector<std::vector<std::array<GLdouble, 3>>>;

// Writes z into the points and gives GLU their own addresses as vertex data, so the contours must
// neither move nor change before gluTessEndPolygon. The one normal set here holds for the whole
// face.
void FillFace(GLUtesselator* tess, Contours& contours, double z, double normalZ) {
    glNormal3d(0, 0, normalZ);
    gluTessBeginPolygon(tess, nullptr);
    for (auto& contour : contours) {
        gluTessBeginContour(tess);
        for (auto& p : contour) {
            p[2] = z;
            gluTessVertex(tess, p.data(), p.data());
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
}

void Sides(const Contours& contours) {
    glBegin(GL_QUADS);
    for (const auto& c : contours) {
        for (size_t i = 0; i < c.size(); ++i) {
            const auto& a = c[i];
            // The index wraps, since BuildFont dropped the repeated first point: with 4 points the
            // last edge runs from 3 to 0.
            const auto& b = c[(i + 1) % c.size()];
            const double dx = b[0] - a[0], dy = b[1] - a[1];
            // The normal points to the right of the edge's direction: an edge from (0, 0) to (1,
            // 0) gets (0, -1, 0).
            glNormal3d(dy, -dx, 0);
            glVertex3d(a[0], a[1], 0);
            glVertex3d(b[0], b[1], 0);
            glVertex3d(b[0], b[1], -kExtrusion);
            glVertex3d(a[0], a[1], -kExtrusion);
        }
    }
    glEnd();
}

}  // namespace

unsigned OutlineFont::BuildFont(const std::string& face, bool bold) {
    base_ = glGenLists(256);
    const QRawFont raw = LabelRawFont(face, bold);
    GLUtesselator* tess = gluNewTess();
    using Callback = void (*)();
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<Callback>(&TessBegin));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<Callback>(&TessEnd));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<Callback>(&TessVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE, reinterpret_cast<Callback>(&TessCombine));
    gluTessCallback(tess, GLU_TESS_ERROR, reinterpret_cast<Callback>(&TessError));
    // With the nonzero rule, overlapping contours of one direction merge, while an inner contour
    // that runs the other way cuts a hole, as in an O.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess, 0, 0, 1);
    const double scale = 1.0 / kPixelSize;
    // Codes 0 to 254 get glyphs; the 256th list stays empty.
    for (int code = 0; code < 255; ++code) {
        std::deque<std::array<GLdouble, 3>> combined;
        g_combined = &combined;
        Contours contours;
        double advance = 0;
        if (raw.isValid() && code >= 32) {
            // Label texts are bytes of the Windows ANSI code page, as the files they come from.
            const QString text = QString(QChar(char16_t(WindowsAnsiCodePoint(static_cast<unsigned char>(code)))));
            const QList<quint32> glyphs = raw.glyphIndexesForString(text);
            if (!glyphs.isEmpty()) {
                const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
                // Pixels become ems: an advance of 32 pixels gives 32 / 64 = 0.5.
                advance = advances.isEmpty() ? 0 : advances[0].x() * scale;
                const QPainterPath path = raw.pathForGlyph(glyphs[0]);
                for (const QPolygonF& poly : path.toSubpathPolygons()) {
                    std::vector<std::array<GLdouble, 3>> contour;
                    for (int i = 0; i < poly.size(); ++i) {
                        // Qt's y grows downwards; a closed polygon repeats its first point.
                        if (i == poly.size() - 1 && poly.size() > 1 && poly[i] == poly[0]) break;
                        contour.push_back({poly[i].x() * scale, -poly[i].y() * scale, 0});
                    }
                    // Fewer than three points enclose no area.
                    if (contour.size() >= 3) contours.push_back(std::move(contour));
                }
            }
        }
        glNewList(base_ + code, GL_COMPILE);
        if (!contours.empty()) {
            FillFace(tess, contours, 0, 1);
            Contours back = contours;
            FillFace(tess, back, -kExtrusion, -1);
            Sides(contours);
        }
        // Recorded even without an outline, so a space still moves the pen; codes below 32 advance
        // by 0.
        glTranslated(advance, 0, 0);
        glEndList();
        g_combined = nullptr;
    }
    glNewList(base_ + 255, GL_COMPILE);
    glEndList();
    gluDeleteTess(tess);
    return base_;
}

void OutlineFont::KillFont() {
    // A base of 0 means that no lists exist, which makes a second call harmless and turns GLPrint
    // into a no-op.
    if (base_ != 0) glDeleteLists(base_, 256);
    base_ = 0;
}

void OutlineFont::GLPrint(const std::string& text) const {
    if (text.empty() || base_ == 0) return;
    // Where char is signed, a byte such as 0x80 would be negative; the cast makes it 128, its
    // offset from the list base.
    const unsigned char code = static_cast<unsigned char>(text[0]);
    // The list base of any other user is restored afterwards.
    glPushAttrib(GL_LIST_BIT);
    glListBase(base_);
    glCallLists(1, GL_UNSIGNED_BYTE, &code);
    glPopAttrib();
}

}  // namespace vexel
