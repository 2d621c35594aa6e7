#pragma once
// What the window census reads from a window's pixels, as the user sees it: every caption and
// edit stands out from its background, every colour panel is painted in the colour its style
// sheet or palette gives it, every OpenGL view draws its first frame in the colours its model's
// atoms are given, it keeps the colours of its first frame in the frames that follow, and the
// screen shows the picture it draws.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QThread>
#include <QWidget>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tests/gl/WindowCensus.h"
#include "tests/support/WindowManager.h"

namespace vexel::test {

inline std::string CensusColourText(QRgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(c), qGreen(c), qBlue(c));
    return text;
}

// The contrast ratio of two colours by their relative luminance (1 to 21).
inline double CensusContrast(QRgb a, QRgb b) {
    auto luminance = [](QRgb c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline int CensusColourDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

inline bool CensusNearBlack(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) < 40; }

// The colour most pixels of the list have.
inline QRgb CensusDominant(const std::vector<QRgb>& pixels) {
    // Most often one colour covers more than half the pixels (the background of a caption): a
    // majority vote finds it without counting every colour.
    QRgb candidate = 0;
    size_t votes = 0;
    for (QRgb p : pixels) {
        p &= 0xffffff;
        if (votes == 0) candidate = p;
        if (p == candidate) ++votes;
        else --votes;
    }
    size_t held = 0;
    for (QRgb p : pixels) held += (p & 0xffffff) == candidate;
    if (held * 2 > pixels.size()) return candidate;
    std::unordered_map<QRgb, int> counts;
    counts.reserve(256);
    for (QRgb p : pixels) ++counts[p & 0xffffff];
    QRgb best = 0;
    int most = -1;
    for (const auto& [colour, n] : counts)
        if (n > most || (n == most && colour < best)) best = colour, most = n;
    return best;
}

// The drawing state every OpenGL view starts its frames from: what its own set-up left in its
// context before its first frame, read as the view is first resized or painted. A frame drawn from
// that state is the view's first frame as the user saw it, with whatever the frame now shows; the
// frames after it start from what the one before left.
class CensusViewStates : public QObject {
public:
    CensusViewStates() { qApp->installEventFilter(this); }
    ~CensusViewStates() override { qApp->removeEventFilter(this); }

    // Puts the view's context back into the state its set-up left, where it was read; whether it was.
    bool Restore(QOpenGLWidget* view) const {
        const auto it = states_.find(view);
        if (it == states_.end() || !view->isValid()) return false;
        view->makeCurrent();
        const GlState& s = it->second;
        for (size_t i = 0; i < kCaps.size(); ++i) s.Enabled[i] ? glEnable(kCaps[i]) : glDisable(kCaps[i]);
        glDepthFunc(GLenum(s.DepthFunc));
        glDepthMask(s.DepthMask);
        glBlendFunc(GLenum(s.BlendSrc), GLenum(s.BlendDst));
        glShadeModel(GLenum(s.ShadeModel));
        QOpenGLFunctions* gl = view->context()->functions();
        gl->glUseProgram(GLuint(s.Program));
        gl->glActiveTexture(GLenum(s.ActiveTexture));
        return true;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint && e->type() != QEvent::Resize) return false;
        auto* view = qobject_cast<QOpenGLWidget*>(o);
        if (!view || !view->isValid() || states_.count(view)) return false;
        view->makeCurrent();
        GlState& s = states_[view];
        for (size_t i = 0; i < kCaps.size(); ++i) s.Enabled[i] = glIsEnabled(kCaps[i]);
        glGetIntegerv(GL_DEPTH_FUNC, &s.DepthFunc);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &s.DepthMask);
        glGetIntegerv(GL_BLEND_SRC, &s.BlendSrc);
        glGetIntegerv(GL_BLEND_DST, &s.BlendDst);
        glGetIntegerv(GL_SHADE_MODEL, &s.ShadeModel);
        glGetIntegerv(0x8B8D /* GL_CURRENT_PROGRAM */, &s.Program);
        glGetIntegerv(0x84E0 /* GL_ACTIVE_TEXTURE */, &s.ActiveTexture);
        connect(view, &QObject::destroyed, this, [this, view] { states_.erase(view); });
        return false;
    }

private:
    static constexpr std::array<GLenum, 26> kCaps = {
        GL_DEPTH_TEST,  GL_LIGHTING,       GL_LIGHT0,         GL_LIGHT1,     GL_LIGHT2,     GL_LIGHT3,
        GL_LIGHT4,      GL_LIGHT5,         GL_LIGHT6,         GL_LIGHT7,     GL_BLEND,      GL_CULL_FACE,
        GL_TEXTURE_2D,  GL_COLOR_MATERIAL, GL_NORMALIZE,      GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_ALPHA_TEST,
        GL_FOG,         GL_POLYGON_OFFSET_FILL, GL_LINE_SMOOTH, GL_POINT_SMOOTH, GL_POLYGON_SMOOTH, GL_DITHER,
        GL_LINE_STIPPLE, GL_CLIP_PLANE0};
    struct GlState {
        std::array<GLboolean, kCaps.size()> Enabled{};
        GLint DepthFunc = GL_LESS, BlendSrc = GL_ONE, BlendDst = GL_ZERO, ShadeModel = GL_SMOOTH, Program = 0,
              ActiveTexture = 0x84C0;
        GLboolean DepthMask = GL_TRUE;
    };
    std::map<QOpenGLWidget*, GlState> states_;
};

// A caption whose colours the program gives it on purpose, with too little contrast between them
// to pass the census's rule: the window's name and the control's name or caption.
struct CensusColouredCaption {
    const char* Window;
    const char* Control;
    const char* Why;
};

// The colours an OpenGL view is given to draw its model with: its background, the colour of each
// element among the atoms it draws with the number of those atoms, the colours of what it draws
// besides the atoms (bonds, hydrogen bonds, labels, lobes), and those it draws see-through, each
// with its opacity, over the background (the lines of an orbital's mesh).
struct CensusGivenColours {
    QRgb Background = 0;
    std::vector<std::pair<QRgb, int>> Atoms;
    std::vector<QRgb> Others;
    std::vector<std::pair<QRgb, double>> Blends;
};
// What a view is given; none for a view that draws no model.
using CensusViewColours = std::function<std::optional<CensusGivenColours>(QOpenGLWidget*)>;

// How well a lit colour explains a pixel: the pixel as the colour scaled by its light (ambient
// and diffuse) plus a white highlight, and the largest channel left over (0 to 1); the scale is
// returned too. Every value is in 0 to 1.
struct CensusLitFit {
    double Residual = 1, Scale = 0, Highlight = 0;
};
inline CensusLitFit CensusFitLit(QRgb pixel, QRgb colour) {
    const double p[3] = {qRed(pixel) / 255.0, qGreen(pixel) / 255.0, qBlue(pixel) / 255.0};
    const double c[3] = {qRed(colour) / 255.0, qGreen(colour) / 255.0, qBlue(colour) / 255.0};
    const double cc = c[0] * c[0] + c[1] * c[1] + c[2] * c[2], cw = c[0] + c[1] + c[2];
    const double pc = p[0] * c[0] + p[1] * c[1] + p[2] * c[2], pw = p[0] + p[1] + p[2];
    double a = 0, b = 0;
    const double det = 3 * cc - cw * cw;
    if (det > 1e-9) {
        a = (3 * pc - cw * pw) / det;
        b = (cc * pw - cw * pc) / det;
    }
    // A grey colour explains a grey pixel by its light alone; a highlight is never negative.
    if (det <= 1e-9 || b < 0) b = 0, a = cc > 1e-9 ? pc / cc : 0;
    if (a < 0) a = 0, b = std::max(0.0, pw / 3);
    b = std::min(b, 1.0);
    CensusLitFit fit{0, a, b};
    for (int k = 0; k < 3; ++k) fit.Residual = std::max(fit.Residual, std::abs(p[k] - a * c[k] - b));
    return fit;
}

// How well a colour drawn see-through over the background explains a pixel: once at the given
// opacity, or over itself in layers, it lies between that blend and the colour itself; the
// largest channel left over (0 to 1).
inline double CensusBlendResidual(QRgb pixel, QRgb colour, QRgb background, double alpha) {
    const double p[3] = {qRed(pixel) / 255.0, qGreen(pixel) / 255.0, qBlue(pixel) / 255.0};
    const double c[3] = {qRed(colour) / 255.0, qGreen(colour) / 255.0, qBlue(colour) / 255.0};
    const double b[3] = {qRed(background) / 255.0, qGreen(background) / 255.0, qBlue(background) / 255.0};
    double along = 0, length = 0;
    for (int k = 0; k < 3; ++k) along += (p[k] - b[k]) * (c[k] - b[k]), length += (c[k] - b[k]) * (c[k] - b[k]);
    const double t = std::clamp(length > 1e-9 ? along / length : 1.0, alpha, 1.0);
    double residual = 0;
    for (int k = 0; k < 3; ++k) residual = std::max(residual, std::abs(p[k] - (b[k] + t * (c[k] - b[k]))));
    return residual;
}

// A view's frame as its window shows it: the colours its framebuffer holds, whatever alpha the
// blending of see-through drawing leaves there (the window is opaque, so that alpha is not
// applied again; read as premultiplied colour over black).
inline QImage CensusShownFrame(QOpenGLWidget* view) {
    const QImage grab = view->grabFramebuffer();
    if (grab.isNull() || !grab.hasAlphaChannel()) return grab.convertToFormat(QImage::Format_RGB32);
    QImage shown(grab.size(), QImage::Format_RGB32);
    shown.fill(Qt::black);
    QPainter painter(&shown);
    painter.drawImage(0, 0, grab);
    return shown;
}

// A colour far from grey, whose atoms a grey or white drawing would lose.
inline bool CensusChromatic(QRgb c, int spread = 60) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) >= spread;
}

// ---- the screen

// A view's client area as the screen shows it, read back from the X server: what the user sees.
// A frame rendered anew (grabFramebuffer()) can be right while the screen stays black: a window
// shown again whose frames are drawn but never reach the screen.
using CensusScreenReader = std::function<QImage(QWidget*)>;
// The parts of a view, in its own coordinates, where the screen cannot show it.
using CensusScreenHidden = std::function<QRegion(QWidget*)>;

// Where the screen cannot show the view: under a window stacked above its own (of any program on
// the display), or off the screen.
inline QRegion CensusHiddenOnTheScreen(QWidget* view) {
    const QRect at(view->mapToGlobal(QPoint(0, 0)), view->size());
    QRegion hidden = view->screen() ? QRegion(at).subtracted(view->screen()->geometry()) : QRegion(at);
    for (const ScreenArea& a : WindowsAbove(view->window()->winId()))
        hidden += QRect(a.x, a.y, a.width, a.height).intersected(at);
    return hidden.translated(-at.topLeft());
}

// Why the screen does not show a view's picture (its frame as its window shows it): black over
// most of the view where the picture is not, or over most of what the picture draws besides its
// background, or other colours over a quarter of it (what lay on the screen before the window
// came); empty where it shows it. The pixels in `hidden` are not read.
inline std::string CensusScreenFault(const QImage& picture, const QImage& screen, const QRegion& hidden = {}) {
    if (picture.isNull()) return "";
    if (screen.isNull()) return "the screen cannot be read";
    const QImage want = (picture.size() == screen.size() ? picture : picture.scaled(screen.size()))
                            .convertToFormat(QImage::Format_RGB32);
    const QImage shown = screen.convertToFormat(QImage::Format_RGB32);
    const int width = want.width();
    std::vector<char> read(size_t(width) * size_t(want.height()), 1);
    for (const QRect& r : hidden)
        for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), want.height() - 1); ++y)
            for (int x = std::max(r.left(), 0); x <= std::min(r.right(), width - 1); ++x)
                read[size_t(y) * size_t(width) + size_t(x)] = 0;
    std::vector<QRgb> wanted, onScreen;
    for (int y = 0; y < want.height(); ++y) {
        const QRgb* w = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        const QRgb* s = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (read[size_t(y) * size_t(width) + size_t(x)]) wanted.push_back(w[x] & 0xffffff), onScreen.push_back(s[x] & 0xffffff);
    }
    const size_t all = wanted.size();
    if (all < 16) return "";
    const QRgb background = CensusDominant(wanted);
    size_t dark = 0, wantedDark = 0, drawn = 0, darkened = 0;
    long long sum[3] = {0, 0, 0};
    std::vector<QRgb> otherShown, otherWanted;  // where the screen shows another colour
    for (size_t i = 0; i < all; ++i) {
        const QRgb p = onScreen[i], was = wanted[i];
        if (CensusNearBlack(p)) ++dark;
        if (CensusNearBlack(was)) ++wantedDark;
        if (CensusColourDistance(p, was) > 48) otherShown.push_back(p), otherWanted.push_back(was);
        if (CensusNearBlack(was) || CensusColourDistance(was, background) <= 24) continue;
        ++drawn;
        sum[0] += qRed(was), sum[1] += qGreen(was), sum[2] += qBlue(was);
        if (CensusNearBlack(p)) ++darkened;
    }
    const std::string share = std::to_string(int(100 * dark / all)) + "% of it";
    if (dark * 2 > all && wantedDark * 2 <= all)
        return "the screen shows it black (" + share + ") where its frame is " + CensusColourText(background);
    if (drawn * 100 >= all && darkened * 2 > drawn) {
        const long long n = static_cast<long long>(drawn);
        return "the screen shows black where its frame draws " +
               CensusColourText(qRgb(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n))) + " (" + share + " black)";
    }
    if (otherShown.size() * 4 > all)
        return "the screen shows other colours over " + std::to_string(int(100 * otherShown.size() / all)) +
               "% of it (most often " + CensusColourText(CensusDominant(otherShown)) + " where its frame has " +
               CensusColourText(CensusDominant(otherWanted)) + ")";
    return "";
}

// The faults of the window's OpenGL views as the screen shows them: the screen is read until it
// shows the view's picture, drawn anew beside each reading (a view may move meanwhile); the time
// limit (in milliseconds) only ends the wait for a picture that never comes.
inline std::vector<std::string> CensusScreenFaults(QWidget* window, const CensusScreenReader& read,
                                                   const CensusScreenHidden& hidden, int limit = 10000) {
    std::vector<std::string> faults;
    std::vector<QOpenGLWidget*> views;
    if (auto* view = qobject_cast<QOpenGLWidget*>(window)) views.push_back(view);
    for (QOpenGLWidget* view : window->findChildren<QOpenGLWidget*>())
        if (view->isVisibleTo(window)) views.push_back(view);
    for (QOpenGLWidget* view : views) {
        std::string fault;
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            // The screen first: what it shows is what the window put there, not what a frame drawn
            // for the comparison might bring.
            const QImage screen = read(view);
            const QImage picture = CensusShownFrame(view);
            if (picture.isNull() || picture.width() < 4 || picture.height() < 4) break;
            fault = CensusScreenFault(picture, screen, hidden(view));
            if (fault.empty() || waited.elapsed() > limit || !view->isVisible()) break;
            QApplication::processEvents();
            QThread::msleep(2);
        }
        if (fault.empty()) continue;
        const std::string name = view == window ? std::string("its drawing") : CensusControlName(view);
        faults.push_back(CensusWindowName(window) + ": " + name + ": " + fault);
    }
    return faults;
}

class CensusPixelInspector {
public:
    CensusPixelInspector(QWidget* window, const CensusViewStates& states,
                         const std::vector<CensusColouredCaption>& exempt, CensusViewColours colours = {})
        : window_(window), states_(states), exempt_(exempt), colours_(std::move(colours)),
          windowName_(CensusWindowName(window)) {}

    std::vector<std::string> Faults() {
        faults_.clear();
        if (auto* view = qobject_cast<QOpenGLWidget*>(window_)) Frames(view);
        for (QOpenGLWidget* view : window_->findChildren<QOpenGLWidget*>())
            if (view->isVisibleTo(window_)) Frames(view);
        image_ = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            if (w->isWindow() || !w->isVisibleTo(window_) || InsideView(w)) continue;
            Text(w);
            Panel(w);
            if (auto* box = qobject_cast<QCheckBox*>(w)) Tick(box);
        }
        return faults_;
    }

private:
    void Fault(const QWidget* w, const std::string& what) {
        faults_.push_back(windowName_ + ": " + CensusControlName(w) + ": " + what);
    }

    // A widget drawn over by an OpenGL view, which the grab of the window cannot show as drawn.
    bool InsideView(const QWidget* w) const {
        for (const QWidget* p = w->parentWidget(); p && p != window_; p = p->parentWidget())
            if (qobject_cast<const QOpenGLWidget*>(p)) return true;
        return qobject_cast<const QOpenGLWidget*>(w) != nullptr;
    }

    // The part of the widget's rectangle (in its own coordinates) that its parents do not clip.
    QRect Shown(const QWidget* w, QRect r) const {
        QPoint offset(0, 0);
        for (const QWidget* p = w; p && p != window_; p = p->parentWidget()) {
            offset += p->pos();
            const QWidget* parent = p->parentWidget();
            if (!parent) break;
            r = r.intersected(QRect(-offset, parent->size()));
        }
        return r;
    }

    std::vector<QRgb> Pixels(const QWidget* w, const QRect& local, const std::vector<QRect>& holes = {}) const {
        std::vector<QRgb> pixels;
        const QRect r = Shown(w, local);
        if (r.isEmpty()) return pixels;
        const QPoint at = w->mapTo(window_, r.topLeft());
        const QRect inWindow = QRect(at, r.size()).intersected(image_.rect());
        pixels.reserve(size_t(inWindow.width()) * size_t(inWindow.height()));
        for (int y = inWindow.top(); y <= inWindow.bottom(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
            for (int x = inWindow.left(); x <= inWindow.right(); ++x) {
                const QPoint local2 = QPoint(x, y) - at + r.topLeft();
                bool hole = false;
                for (const QRect& h : holes)
                    if (h.contains(local2)) hole = true;
                if (!hole) pixels.push_back(line[x] & 0xffffff);
            }
        }
        return pixels;
    }

    // ---- captions and edits

    // Where the widget draws its text, in its own coordinates, and the text; empty where it has
    // none to read. The box of the text itself, with a pixel around it, where the text is plain:
    // a short caption in a wide control is mostly background, and a frame's shading would count.
    QRect TextRect(QWidget* w, QString& text) const {
        QStyle* style = w->style();
        auto box = [&](const QRect& room, int alignment) {
            const QRect r = style->itemTextRect(QFontMetrics(w->font()), room, alignment, w->isEnabled(), text);
            return r.adjusted(-1, -1, 1, 1).intersected(room);
        };
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->pixmap().isNull()) return {};
            text = l->text();
            const int m = l->margin();
            const QRect room = l->contentsRect().adjusted(m, m, -m, -m);
            const bool rich = l->textFormat() == Qt::RichText ||
                              (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            if (rich || l->indent() > 0) return room;
            return box(room, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0) |
                                 (l->buddy() ? Qt::TextShowMnemonic : 0));
        }
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            text = b->text();
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
            const QRect room = style->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, b);
            return box(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic);
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (!b->icon().isNull()) return {};
            text = b->text();
            // Inside the bevel.
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) + 2;
            return box(b->rect().adjusted(frame, frame, -frame, -frame), Qt::AlignCenter | Qt::TextShowMnemonic);
        }
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
            return GroupBoxTitleRect(g);
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            text = e->displayText();
            QStyleOptionFrame option;
            option.initFrom(e);
            option.rect = e->rect();
            option.lineWidth = e->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
            const QMargins margins = e->textMargins();
            // The edit keeps two pixels free on either side of its text.
            const QRect room = style->subElementRect(QStyle::SE_LineEditContents, &option, e)
                                   .adjusted(margins.left() + 2, margins.top(), -margins.right() - 2, -margins.bottom());
            return box(room, int(QStyle::visualAlignment(e->layoutDirection(), e->alignment())));
        }
        return {};
    }

    bool Exempt(const QWidget* w) const {
        const std::string window = window_->objectName().toStdString(), control = w->objectName().toStdString();
        QString caption;
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) caption = b->text();
        else if (auto* l = qobject_cast<const QLabel*>(w)) caption = l->text();
        for (const CensusColouredCaption& e : exempt_)
            if (window == e.Window && (control == e.Control || caption.toStdString() == e.Control)) return true;
        return false;
    }

    // The text in its background: the background is the colour most pixels of the text's place
    // have; the text's colour is the one that stands out most from it among the core of the
    // glyphs (the edges of glyphs are blends of the two).
    void Text(QWidget* w) {
        // A disabled control is greyed as the style greys it.
        if (!w->isEnabled()) return;
        QString text;
        const QRect r = TextRect(w, text);
        if (r.isEmpty() || text.trimmed().isEmpty()) return;
        const std::vector<QRgb> pixels = Pixels(w, r);
        if (pixels.size() < 24) return;
        const QRgb background = CensusDominant(pixels);
        std::unordered_map<QRgb, double> contrastOf;
        std::vector<std::pair<double, QRgb>> ink;
        for (QRgb p : pixels)
            if (CensusColourDistance(p, background) > 16) {
                auto [it, added] = contrastOf.try_emplace(p, 0.0);
                if (added) it->second = CensusContrast(p, background);
                ink.emplace_back(it->second, p);
            }
        QRgb textColour = background;
        if (!ink.empty()) {
            const size_t core = std::min(ink.size() - 1, ink.size() / 20);
            std::nth_element(ink.begin(), ink.begin() + std::ptrdiff_t(core), ink.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            textColour = ink[core].second;
        }
        const double contrast = CensusContrast(textColour, background);
        if (contrast >= 3.0 || Exempt(w)) return;
        char ratio[16];
        std::snprintf(ratio, sizeof ratio, "%.1f", contrast);
        Fault(w, "text " + CensusColourText(textColour) + " on " + CensusColourText(background) + " (contrast " + ratio +
                     ":1, under 3:1)");
    }

    // ---- colour panels

    // A colour of a style sheet: a name, "#rrggbb" or "rgb(r, g, b)".
    static QColor SheetValue(const QString& value) {
        static const QRegularExpression rgb(
            QStringLiteral("^rgba?\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*(?:,[^)]*)?\\)$"));
        const QRegularExpressionMatch m = rgb.match(value);
        if (!m.hasMatch()) return QColor(value);
        const int r = m.captured(1).toInt(), g = m.captured(2).toInt(), b = m.captured(3).toInt();
        return r <= 255 && g <= 255 && b <= 255 ? QColor(r, g, b) : QColor();
    }

    // The colour a widget's own style sheet gives its background, or none; an unreadable one is
    // reported as it stands.
    static bool SheetColour(const QWidget* w, QColor& colour, std::string& given) {
        const QString sheet = w->styleSheet();
        if (sheet.isEmpty() || sheet.contains('{')) return false;
        static const QRegularExpression property(QStringLiteral("(?:^|;)\\s*background(?:-color)?\\s*:\\s*([^;]*)"));
        QRegularExpressionMatchIterator it = property.globalMatch(sheet);
        bool found = false;
        while (it.hasNext()) {
            const QString value = it.next().captured(1).trimmed();
            given = value.toStdString();
            colour = SheetValue(value);
            found = true;
        }
        return found;
    }

    // The colour that the code gives a filled widget's background through its palette, where it
    // differs from the parent's: the role the widget fills with, else its window colour (a check
    // box coloured through its window colour is filled with its button colour).
    static bool PaletteColour(const QWidget* w, QColor& colour) {
        if (!w->autoFillBackground() || !w->parentWidget()) return false;
        const QPalette& own = w->palette();
        const QPalette& parent = w->parentWidget()->palette();
        for (const QPalette::ColorRole role : {w->backgroundRole(), QPalette::Window})
            if (own.color(role) != parent.color(role)) {
                colour = own.color(role);
                return true;
            }
        return false;
    }

    void Panel(QWidget* w) {
        QColor expected;
        std::string given;
        std::string source;
        if (SheetColour(w, expected, given)) {
            source = "its style sheet";
            if (!expected.isValid()) {
                Fault(w, "its style sheet sets the invalid colour \"" + given + "\"");
                return;
            }
        } else if (PaletteColour(w, expected)) {
            source = "its palette";
        } else {
            return;
        }
        // The panel without its border and without the controls on it: its children, and the
        // siblings stacked above it (a panel placed behind a control it frames).
        std::vector<QRect> holes;
        for (QObject* o : w->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && c->isVisibleTo(window_))
                holes.push_back(c->geometry());
        bool framesASibling = false;
        if (QWidget* parent = w->parentWidget()) {
            const QObjectList& siblings = parent->children();
            for (qsizetype i = siblings.indexOf(w) + 1; i > 0 && i < siblings.size(); ++i)
                if (auto* c = qobject_cast<QWidget*>(siblings[i]); c && !c->isWindow() && c->isVisibleTo(window_))
                    if (const QRect over = c->geometry().intersected(w->geometry()); !over.isEmpty()) {
                        holes.push_back(over.translated(-w->pos()));
                        framesASibling = true;
                    }
        }
        std::vector<QRgb> pixels = Pixels(w, w->rect().adjusted(2, 2, -2, -2), holes);
        // A frame a pixel or two wide around its control shows only there.
        if (pixels.size() < 16 && framesASibling) pixels = Pixels(w, w->rect(), holes);
        if (pixels.size() < 16) return;
        const QRgb want = expected.rgb() & 0xffffff;
        size_t matching = 0;
        for (QRgb p : pixels)
            if (CensusColourDistance(p, want) <= 20) ++matching;
        if (matching * 2 < pixels.size()) {
            Fault(w, "drawn in " + CensusColourText(CensusDominant(pixels)) + " where " + source + " sets " +
                         CensusColourText(want));
            return;
        }
        // What the screen shows may be what lies behind it, near its colour: the panel drawn
        // alone, over a colour far from its own, shows whether it paints itself (its own fill
        // and style, without the window background a widget drawn alone would be given).
        const QRgb far = qRgb(qRed(want) < 128 ? 255 : 0, qGreen(want) < 128 ? 255 : 0, qBlue(want) < 128 ? 255 : 0);
        QImage alone(w->size(), QImage::Format_RGB32);
        alone.fill(far);
        w->render(&alone, QPoint(), QRegion(), QWidget::RenderFlags());
        std::vector<QRgb> own;
        for (int y = 2; y < alone.height() - 2; ++y)
            for (int x = 2; x < alone.width() - 2; ++x) {
                bool hole = false;
                for (const QRect& h : holes)
                    if (h.contains(x, y)) hole = true;
                if (!hole) own.push_back(alone.pixel(x, y) & 0xffffff);
            }
        if (own.size() < 16) return;
        size_t painted = 0;
        for (QRgb p : own)
            if (CensusColourDistance(p, want) <= 20) ++painted;
        if (painted * 2 >= own.size()) return;
        Fault(w, "does not paint itself: drawn alone it shows " + CensusColourText(CensusDominant(own)) + " where " +
                     source + " sets " + CensusColourText(want) + " (the screen shows what lies behind it)");
    }

    // ---- check boxes

    // The tick of a check box stands out from its box: the box drawn ticked and unticked, the
    // pixels of its indicator that differ are the tick.
    void Tick(QCheckBox* box) {
        if (!box->isEnabled()) return;
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).intersected(box->rect());
        if (indicator.width() < 6 || indicator.height() < 6) return;
        const Qt::CheckState was = box->checkState();
        QImage unticked, ticked;
        {
            const QSignalBlocker quiet(box);
            box->setCheckState(Qt::Unchecked);
            unticked = box->grab(indicator).toImage().convertToFormat(QImage::Format_RGB32);
            box->setCheckState(Qt::Checked);
            ticked = box->grab(indicator).toImage().convertToFormat(QImage::Format_RGB32);
            box->setCheckState(was);
        }
        if (unticked.size() != ticked.size() || unticked.isNull()) return;
        // The box's fill: the colour most of its inside has unticked.
        std::vector<QRgb> inside;
        for (int y = 2; y < unticked.height() - 2; ++y)
            for (int x = 2; x < unticked.width() - 2; ++x) inside.push_back(unticked.pixel(x, y) & 0xffffff);
        if (inside.empty()) return;
        const QRgb fill = CensusDominant(inside);
        double best = 1.0;
        std::vector<double> contrasts;
        for (int y = 0; y < ticked.height(); ++y)
            for (int x = 0; x < ticked.width(); ++x)
                if (CensusColourDistance(ticked.pixel(x, y), unticked.pixel(x, y)) > 16)
                    contrasts.push_back(CensusContrast(ticked.pixel(x, y) & 0xffffff, fill));
        QRgb tick = fill;
        if (!contrasts.empty()) {
            // The core of the tick: the edges of its strokes are blends with the fill.
            const size_t core = std::min(contrasts.size() - 1, contrasts.size() / 20);
            std::nth_element(contrasts.begin(), contrasts.begin() + std::ptrdiff_t(core), contrasts.end(),
                             std::greater<double>());
            best = contrasts[core];
            for (int y = 0; y < ticked.height() && tick == fill; ++y)
                for (int x = 0; x < ticked.width(); ++x)
                    if (CensusColourDistance(ticked.pixel(x, y), unticked.pixel(x, y)) > 16 &&
                        CensusContrast(ticked.pixel(x, y) & 0xffffff, fill) >= best) {
                        tick = ticked.pixel(x, y) & 0xffffff;
                        break;
                    }
        }
        if (best >= 3.0) return;
        char ratio[16];
        std::snprintf(ratio, sizeof ratio, "%.1f", best);
        Fault(box, "ticked, its tick " + CensusColourText(tick) + " in its box of " + CensusColourText(fill) +
                       " (contrast " + ratio + ":1, under 3:1)");
    }

    // ---- OpenGL views

    // A later frame is mostly black where the first was not: black over most of the view, or over
    // most of what the first frame drew besides its background. The first is drawn from the state
    // the view's set-up left (see CensusViewStates).
    void Frames(QOpenGLWidget* view) {
        states_.Restore(view);
        const QImage first = CensusShownFrame(view);
        if (first.isNull() || first.width() < 4 || first.height() < 4) return;
        std::vector<QRgb> firstPixels;
        firstPixels.reserve(size_t(first.width()) * size_t(first.height()));
        for (int y = 0; y < first.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(first.constScanLine(y));
            for (int x = 0; x < first.width(); ++x) firstPixels.push_back(line[x] & 0xffffff);
        }
        const QRgb background = CensusDominant(firstPixels);
        size_t firstDark = 0;
        for (QRgb p : firstPixels)
            if (CensusNearBlack(p)) ++firstDark;
        const std::string name = view == window_ ? std::string("its drawing") : CensusControlName(view);
        if (colours_)
            if (const std::optional<CensusGivenColours> given = colours_(view)) ModelColours(name, firstPixels, *given);
        for (int frame = 2; frame <= 3; ++frame) {
            const QImage later = CensusShownFrame(view);
            if (later.size() != first.size()) return;
            size_t dark = 0, drawn = 0, darkened = 0;
            long long sumFirst[3] = {0, 0, 0}, sumLater[3] = {0, 0, 0};
            for (int y = 0; y < later.height(); ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(later.constScanLine(y));
                for (int x = 0; x < later.width(); ++x) {
                    const QRgb p = line[x] & 0xffffff, was = firstPixels[size_t(y) * size_t(later.width()) + size_t(x)];
                    if (CensusNearBlack(p)) ++dark;
                    if (CensusNearBlack(was) || CensusColourDistance(was, background) <= 24) continue;
                    ++drawn;
                    sumFirst[0] += qRed(was), sumFirst[1] += qGreen(was), sumFirst[2] += qBlue(was);
                    sumLater[0] += qRed(p), sumLater[1] += qGreen(p), sumLater[2] += qBlue(p);
                    if (CensusNearBlack(p)) ++darkened;
                }
            }
            const size_t all = firstPixels.size();
            const bool blackView = dark * 2 > all && firstDark * 2 <= all;
            const bool blackDrawing = drawn * 100 >= all && darkened * 2 > drawn;
            if (!blackView && !blackDrawing) continue;
            auto mean = [drawn](const long long* s) {
                const long long n = static_cast<long long>(std::max<size_t>(drawn, 1));
                return qRgb(int(s[0] / n), int(s[1] / n), int(s[2] / n));
            };
            const std::string what =
                blackDrawing ? "what frame 1 drew in " + CensusColourText(mean(sumFirst)) + " is drawn in " +
                                   CensusColourText(mean(sumLater)) + " in frame " + std::to_string(frame)
                             : "frame " + std::to_string(frame) + " is mostly black (" +
                                   std::to_string(int(100 * dark / all)) + "% of it) where frame 1 was " +
                                   CensusColourText(background);
            faults_.push_back(windowName_ + ": " + name + ": " + what);
            return;
        }
    }

    // The first frame shows the model in the colours its atoms are given: what it draws over its
    // background, besides what the other colours it is given explain, is, but for a few blended
    // edges, the colours of its atoms as they are lit and shaded; and the colours far from grey
    // show where their atoms are a tenth of the model.
    void ModelColours(const std::string& name, const std::vector<QRgb>& first, const CensusGivenColours& given) {
        int atoms = 0;
        for (const auto& [colour, n] : given.Atoms) atoms += n;
        if (atoms == 0) return;
        const QRgb background = given.Background & 0xffffff;
        std::unordered_map<QRgb, int> drawn;
        size_t drawnCount = 0;
        for (QRgb p : first)
            if (CensusColourDistance(p, background) > 24) ++drawn[p], ++drawnCount;
        auto atomsText = [&] {
            std::string text;
            for (const auto& [colour, n] : given.Atoms)
                text += (text.empty() ? "" : ", ") + CensusColourText(colour) + " (" + std::to_string(n) + ")";
            return text;
        };
        if (drawnCount * 1000 < first.size()) {
            faults_.push_back(windowName_ + ": " + name + ": frame 1 shows nothing but its background " +
                              CensusColourText(background) + " where its model's " + std::to_string(atoms) +
                              " atoms are " + atomsText());
            return;
        }
        // Lit and shaded: left over by at most a tenth of full scale, not black, and the colour's
        // own share more than a trace (a highlight alone would explain every grey).
        auto explains = [](QRgb p, QRgb c) {
            if (CensusNearBlack(p) && !CensusNearBlack(c)) return false;
            const CensusLitFit fit = CensusFitLit(p, c);
            return fit.Residual <= 0.1 && fit.Scale >= 0.15;
        };
        // The pixels of the atoms: those that the other colours alone do not explain (the bonds
        // may be most of a small drawing).
        size_t ofAtoms = 0, unexplainedCount = 0;
        std::unordered_map<QRgb, size_t> unexplained;
        std::unordered_map<QRgb, size_t> shownOf;  // per chromatic colour, the pixels it explains in hue
        for (const auto& [p, n] : drawn) {
            bool byAtoms = false, byOthers = false;
            for (const auto& [c, count] : given.Atoms)
                if (explains(p, c & 0xffffff)) byAtoms = true;
            for (QRgb c : given.Others)
                if (explains(p, c & 0xffffff)) byOthers = true;
            for (const auto& [c, alpha] : given.Blends)
                if (CensusBlendResidual(p, c & 0xffffff, background, alpha) <= 0.1) byOthers = true;
            if (byAtoms) ofAtoms += size_t(n);
            else if (!byOthers) unexplained[p] += size_t(n), unexplainedCount += size_t(n);
            if (!CensusChromatic(p, 30)) continue;
            for (const auto& [c, count] : given.Atoms)
                if (CensusChromatic(c) && explains(p, c & 0xffffff) && CensusFitLit(p, c & 0xffffff).Scale >= 0.2)
                    shownOf[c & 0xffffff] += size_t(n);
        }
        if (unexplainedCount >= 20 && unexplainedCount * 100 > (unexplainedCount + ofAtoms) * 15) {
            QRgb most = 0;
            size_t mostCount = 0;
            for (const auto& [p, n] : unexplained)
                if (n > mostCount || (n == mostCount && p < most)) most = p, mostCount = n;
            faults_.push_back(windowName_ + ": " + name + ": frame 1 draws " +
                              std::to_string(int(100 * unexplainedCount / (unexplainedCount + ofAtoms))) +
                              "% of its atoms in colours not its model's (most often " + CensusColourText(most) +
                              ") where its model's atoms are " + atomsText());
            return;
        }
        // A close view may show only some of the atoms, so the colours far from grey are taken
        // together: where they are a tenth of the model, some of them show.
        int chromatic = 0;
        size_t shown = 0;
        std::string chromaticText;
        for (const auto& [c, count] : given.Atoms)
            if (CensusChromatic(c)) {
                chromatic += count;
                shown += shownOf[c & 0xffffff];
                chromaticText += (chromaticText.empty() ? "" : ", ") + CensusColourText(c);
            }
        if (chromatic * 10 < atoms || shown * 200 >= drawnCount) return;
        faults_.push_back(windowName_ + ": " + name + ": frame 1 shows none of its model's colours far from grey (" +
                          chromaticText + ", " + std::to_string(chromatic) + " of " + std::to_string(atoms) +
                          " atoms) where its model's atoms are " + atomsText());
    }

    QWidget* window_;
    const CensusViewStates& states_;
    const std::vector<CensusColouredCaption>& exempt_;
    CensusViewColours colours_;
    std::string windowName_;
    QImage image_;
    std::vector<std::string> faults_;
};

}  // namespace vexel::test
