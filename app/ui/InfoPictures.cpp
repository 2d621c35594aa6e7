/*
 * Paints small illustrations into images: five molecule sketches and a mock desktop with the
 * program's window on it. The molecule functions lay out balls in pixel coordinates and list
 * sticks as pairs of ball indices, and DrawBallsAndSticks paints them from back to front. The
 * orbital is drawn as two filled lobes with one ball. DrawDesktopSketch reuses the benzene sketch
 * for the view inside its window. Sizes are fractions of the image, so most of the drawing scales
 * with it.
 */
#include "app/ui/InfoPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vexel {

namespace {

struct Ball {
    double x, y, z;  // z: towards the viewer, for the drawing order
    double r;
    QColor colour;
};

// Indices into the vector of balls passed along with the sticks, so they depend on the order in
// which the balls were added.
struct Stick {
    int a, b;
};

void DrawBall(QPainter& p, const Ball& b) {
    // The gradient centre lies up and to the left of the ball's centre, like a highlight. For r =
    // 10 it is shifted by 3.5 each way and the gradient radius is 13; points farther out take the
    // darkest colour.
    QRadialGradient g(QPointF(b.x - b.r * 0.35, b.y - b.r * 0.35), b.r * 1.3);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.35, b.colour);
    g.setColorAt(1, b.colour.darker(220));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
}

// Back to front: each ball, then its sticks towards the balls in front of it, which cover the
// sticks' far ends when their turn comes.
void DrawBallsAndSticks(QPainter& p, const std::vector<Ball>& balls, const std::vector<Stick>& sticks, double width) {
    std::vector<int> order(balls.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    // Larger z is nearer and drawn later. The stable sort keeps balls of equal z in the order they
    // were added.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return balls[a].z < balls[b].z; });
    std::vector<int> rank(balls.size());
    // The inverse of order: if order is {2, 0, 1}, ball 2 has rank 0, ball 0 rank 1 and ball 1
    // rank 2.
    for (size_t k = 0; k < order.size(); ++k) rank[order[k]] = int(k);
    const QPen pen(QColor(150, 150, 160), width, Qt::SolidLine, Qt::RoundCap);
    for (int i : order) {
        DrawBall(p, balls[i]);
        // Set again for each ball because DrawBall switches the pen off.
        p.setPen(pen);
        for (const Stick& s : sticks) {
            if (s.a != i && s.b != i) continue;
            const int o = s.a == i ? s.b : s.a;
            // Each stick is met twice, once from either end, and drawn only from the ball painted
            // first.
            if (rank[o] < rank[i]) continue;
            p.drawLine(QPointF(balls[i].x, balls[i].y), QPointF(balls[o].x, balls[o].y));
        }
    }
}

const QColor kCarbon(90, 90, 95), kHydrogen(235, 235, 235), kOxygen(220, 30, 30), kNitrogen(40, 70, 220);

void Benzene(QPainter& p, QSizeF s) {
    const double cx = s.width() / 2, cy = s.height() / 2, R = std::min(s.width(), s.height()) * 0.24;
    std::vector<Ball> balls;
    std::vector<Stick> sticks;
    for (int k = 0; k < 6; ++k) {
        // The corners start at 30 degrees. Heights are squashed by 0.8 and z is the sine, so the
        // ring looks tilted with its lower edge nearer. For k = 0 the carbon is at 0.87 R to the
        // right and 0.4 R below the centre, with z 0.5.
        const double a = k * M_PI / 3 + M_PI / 6;
        balls.push_back({cx + R * std::cos(a), cy + R * std::sin(a) * 0.8, std::sin(a), R * 0.28, kCarbon});
    }
    for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3 + M_PI / 6;
        balls.push_back({cx + 1.7 * R * std::cos(a), cy + 1.7 * R * std::sin(a) * 0.8, std::sin(a) * 1.7, R * 0.18,
                         kHydrogen});
        // The carbons are balls 0 to 5 and the hydrogens 6 to 11, so k + 6 is the hydrogen on
        // carbon k, and the remainder closes the ring from 5 to 0.
        sticks.push_back({k, (k + 1) % 6});
        sticks.push_back({k, k + 6});
    }
    DrawBallsAndSticks(p, balls, sticks, R * 0.12);
}

void Water(QPainter& p, QSizeF s) {
    const double cx = s.width() / 2, cy = s.height() * 0.45, R = std::min(s.width(), s.height()) * 0.3;
    // Half of the 104.5 degree bond angle in radians. Each hydrogen sits 1.2 R from the oxygen,
    // about 0.95 R sideways and 0.73 R down.
    const double half = 104.5 / 2 * M_PI / 180;
    // The z values put the right hydrogen behind the oxygen and the left one in front, so they are
    // painted in the order right, oxygen, left.
    std::vector<Ball> balls = {{cx, cy, 0, R * 0.5, kOxygen},
                               {cx - R * std::sin(half) * 1.2, cy + R * std::cos(half) * 1.2, 0.5, R * 0.3, kHydrogen},
                               {cx + R * std::sin(half) * 1.2, cy + R * std::cos(half) * 1.2, -0.5, R * 0.3, kHydrogen}};
    DrawBallsAndSticks(p, balls, {{0, 1}, {0, 2}}, R * 0.18);
}

void Methane(QPainter& p, QSizeF s) {
    const double cx = s.width() / 2, cy = s.height() / 2, R = std::min(s.width(), s.height()) * 0.32;
    // A tetrahedron seen slightly from above, one hydrogen pointing up.
    const double d[4][3] = {{0, -1, 0.1}, {-0.94, 0.33, -0.4}, {0.47, 0.33, 0.8}, {0.6, 0.33, -0.7}};
    std::vector<Ball> balls = {{cx, cy, 0, R * 0.36, kCarbon}};
    std::vector<Stick> sticks;
    for (int k = 0; k < 4; ++k) {
        balls.push_back({cx + R * d[k][0], cy + R * d[k][1], d[k][2], R * 0.24, kHydrogen});
        // The carbon is ball 0, so hydrogen k is ball k + 1. Image y grows downwards, which makes
        // the -1 in the first direction point up.
        sticks.push_back({0, k + 1});
    }
    DrawBallsAndSticks(p, balls, sticks, R * 0.12);
}

void Chain(QPainter& p, QSizeF s) {
    // A short peptide-like zigzag of N, C, C with side groups.
    const double w = s.width(), h = s.height(), step = w / 7.5;
    std::vector<Ball> balls;
    std::vector<Stick> sticks;
    const QColor colours[3] = {kNitrogen, kCarbon, kCarbon};
    // The seven balls are centred across the width: the first starts 0.45 steps from the left edge
    // and the last ends at 7.05 of 7.5 steps.
    for (int k = 0; k < 7; ++k) {
        const double y = h / 2 + (k % 2 ? -1 : 1) * h * 0.12;
        balls.push_back({step * (k + 0.75), y, double(k % 3), step * 0.3, colours[k % 3]});
        if (k > 0) sticks.push_back({k - 1, k});
    }
    // Visits k = 2 and k = 5, the second carbon of each N, C, C group. The oxygen continues away
    // from the middle line, to 0.9 h for k = 2 and 0.1 h for k = 5. Its z of 3 exceeds the chain's
    // 0 to 2, so it is painted last.
    for (int k = 2; k < 7; k += 3) {
        balls.push_back({balls[k].x, balls[k].y + (k % 2 ? -1 : 1) * h * 0.28, 3, step * 0.26, kOxygen});
        sticks.push_back({k, int(balls.size()) - 1});
    }
    DrawBallsAndSticks(p, balls, sticks, step * 0.1);
}

void Orbital(QPainter& p, QSizeF s) {
    const double cx = s.width() / 2, cy = s.height() / 2, R = std::min(s.width(), s.height()) * 0.42;
    // Two mirrored curves run from the centre to the tip at distance R and back. A sign of -1
    // gives the upper lobe and +1 the lower.
    auto lobe = [&](double sign, QColor c) {
        QPainterPath path;
        path.moveTo(cx, cy);
        path.cubicTo(cx + R * 0.9, cy + sign * R * 0.2, cx + R * 0.6, cy + sign * R * 1.1, cx, cy + sign * R);
        path.cubicTo(cx - R * 0.6, cy + sign * R * 1.1, cx - R * 0.9, cy + sign * R * 0.2, cx, cy);
        QRadialGradient g(QPointF(cx - R * 0.2, cy + sign * R * 0.45), R * 0.8);
        g.setColorAt(0, c.lighter(160));
        g.setColorAt(1, c.darker(150));
        p.setPen(QPen(c.darker(200), 1));
        p.setBrush(g);
        p.drawPath(path);
    };
    lobe(-1, QColor(40, 90, 230));
    lobe(+1, QColor(230, 60, 60));
    // Drawn last, so that it covers the point where the lobes meet.
    DrawBall(p, {cx, cy, 0, R * 0.14, kCarbon});
}

}  // namespace

QImage DrawMoleculeSketch(MoleculeSketch kind, QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents. DrawDesktopSketch also relies on the background being
    // exactly this white.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF s(size);
    switch (kind) {
        case MoleculeSketch::Benzene: Benzene(p, s); break;
        case MoleculeSketch::Water: Water(p, s); break;
        case MoleculeSketch::Methane: Methane(p, s); break;
        case MoleculeSketch::Chain: Chain(p, s); break;
        case MoleculeSketch::Orbital: Orbital(p, s); break;
    }
    return img;
}

QImage DrawDesktopSketch(bool mac, QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, w, h);
    sky.setColorAt(0, mac ? QColor(70, 110, 190) : QColor(120, 30, 80));
    sky.setColorAt(1, mac ? QColor(150, 90, 170) : QColor(230, 100, 40));
    p.fillRect(img.rect(), sky);
    // The area left for the window. Both branches below narrow it so that the bars stay outside:
    // on the mac it runs from 0.05 h to 0.9 h, where the dock begins.
    QRectF desk(0, 0, w, h);
    if (mac) {
        p.fillRect(QRectF(0, 0, w, h * 0.05), QColor(240, 240, 240, 230));
        p.setPen(Qt::black);
        QFont f = p.font();
        f.setPixelSize(std::max(8, int(h * 0.035)));
        p.setFont(f);
        p.drawText(QRectF(w * 0.04, 0, w, h * 0.05), Qt::AlignVCenter, "Vexel   File   Edit   Models   Preferences");
        // The dock.
        p.setBrush(QColor(255, 255, 255, 110));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(w * 0.25, h * 0.9, w * 0.5, h * 0.08), 8, 8);
        desk = QRectF(0, h * 0.05, w, h * 0.85);
    } else {
        p.fillRect(QRectF(0, 0, w, h * 0.045), QColor(30, 30, 30));
        p.fillRect(QRectF(0, h * 0.045, w * 0.07, h), QColor(40, 40, 40, 220));
        for (int k = 0; k < 5; ++k) {
            p.setBrush(QColor::fromHsv(k * 60, 150, 230));
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(w * 0.012, h * (0.08 + k * 0.1), w * 0.046, w * 0.046), 4, 4);
        }
        desk = QRectF(w * 0.07, h * 0.045, w * 0.93, h * 0.955);
    }
    // The program's window: a title bar, a menu line and a black 3-D view with a molecule.
    const QRectF win(desk.left() + desk.width() * 0.12, desk.top() + desk.height() * 0.1, desk.width() * 0.72,
                     desk.height() * 0.8);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(235, 235, 235));
    p.drawRoundedRect(win, 6, 6);
    const double bar = win.height() * 0.08;
    for (int k = 0; k < 3; ++k) {
        const QColor dots[3] = {QColor(240, 90, 80), QColor(245, 190, 60), QColor(90, 200, 80)};
        p.setBrush(mac ? dots[k] : (k == 0 ? QColor(230, 90, 40) : QColor(150, 150, 150)));
        p.setPen(Qt::NoPen);
        // The buttons are counted from the left edge on the mac and from the right edge otherwise,
        // so there k = 0, the coloured one, is outermost. With bar = 20 they lie 12, 28 and 44
        // pixels from the edge.
        const double x = mac ? win.left() + bar * (0.6 + k * 0.8) : win.right() - bar * (0.6 + k * 0.8);
        p.drawEllipse(QPointF(x, win.top() + bar / 2), bar * 0.25, bar * 0.25);
    }
    // Starts 1.8 bar heights down, leaving 0.8 of a bar below the title bar for the menu line,
    // with a 4 pixel frame on the other sides.
    const QRectF view(win.left() + 4, win.top() + bar * 1.8, win.width() - 8, win.height() - bar * 1.8 - 4);
    p.fillRect(view, Qt::black);
    QImage molecule = DrawMoleculeSketch(MoleculeSketch::Benzene, view.size().toSize());
    // Black background for the view: keep only what differs from white.
    for (int y = 0; y < molecule.height(); ++y)
        for (int x = 0; x < molecule.width(); ++x)
            if (molecule.pixel(x, y) == qRgb(255, 255, 255)) molecule.setPixel(x, y, qRgb(0, 0, 0));
    p.drawImage(view.topLeft(), molecule);
    return img;
}

}  // namespace vexel
