#include "desktop_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <vector>

namespace zandrel {

namespace {

// The icon is laid out on a 32 × 32 grid and scaled to each size.
constexpr double kGrid = 32.0;

struct Stop {
  double at;
  QColor colour;
};

// A radial fill over the shape's bounding box, centred, reaching its edges: the same in Qt's
// object-bounding mode as in SVG's default units, so both outputs shade alike.
struct Fill {
  const char* id;
  std::vector<Stop> stops;
};

enum class ShapeKind { RoundedRect, Ring, Circle, Triangle };

// A ring is a circle of `w` across with a hole of `hole` across; a circle of `w` across; a
// triangle has the corners `points`.
struct Shape {
  ShapeKind kind;
  double x, y, w, h;
  double corner;  // rounded rect: corner radius; ring: hole diameter
  int fill;       // index into Fills()
  QColor outline;
  double outlineWidth;
  std::array<QPointF, 3> points = {};
};

const QColor kNone(0, 0, 0, 0);

const std::vector<Fill>& Fills() {
  static const std::vector<Fill> fills = {
      {"floor", {{0.0, QColor(128, 24, 22)}, {1.0, QColor(44, 5, 7)}}},
      {"wall", {{0.0, QColor(176, 84, 12)}, {0.55, QColor(141, 64, 7)}, {1.0, QColor(52, 18, 3)}}},
      {"body",
       {{0.40, QColor(105, 15, 13)},
        {0.58, QColor(178, 26, 22)},
        {0.70, QColor(199, 90, 87)},
        {0.84, QColor(178, 26, 22)},
        {1.0, QColor(77, 11, 10)}}},
      {"core", {{0.0, QColor(255, 150, 96)}, {0.6, QColor(216, 88, 59)}, {1.0, QColor(59, 9, 7)}}},
      {"barrel", {{0.0, QColor(255, 255, 255)}, {1.0, QColor(222, 222, 222)}}},
      {"fin", {{0.0, QColor(178, 26, 22)}, {1.0, QColor(150, 20, 17)}}},
  };
  return fills;
}

std::vector<Shape> Shapes() {
  const QColor rim(22, 3, 4);
  std::vector<Shape> shapes = {{ShapeKind::RoundedRect, 1.0, 1.0, 30.0, 30.0, 4.0, 0, rim, 1.0}};
  // The maze's corner: walls along the top and down the left side.
  for (int i = 0; i < 4; ++i)
    shapes.push_back({ShapeKind::RoundedRect, 2.5 + 7.0 * i, 2.5, 6.0, 6.0, 1.2, 1, kNone, 0.0});
  for (int i = 1; i < 4; ++i)
    shapes.push_back({ShapeKind::RoundedRect, 2.5, 2.5 + 7.0 * i, 6.0, 6.0, 1.2, 1, kNone, 0.0});
  // The craft, facing right as the player's does on the window icon: the ring body, the light
  // at its centre, and two gun barrels over the ring reaching past its rim.
  const double cx = 17.5;
  const double cy = 20.0;
  // Behind it the two swept fins and between the barrels the nose that mark the player's craft.
  const QColor edge(205, 106, 103);
  auto triangle = [&](QPointF a, QPointF b, QPointF c) {
    const QPointF at(cx, cy);
    shapes.push_back({ShapeKind::Triangle, 0, 0, 0, 0, 0, 5, edge, 0.8, {at + a, at + b, at + c}});
  };
  for (const double side : {-1.0, 1.0})
    triangle({-0.55, side * 4.4}, {-8.8, side * 10.4}, {-6.8, side * 3.3});
  triangle({6.1, -1.8}, {11.7, 0.0}, {6.1, 1.8});
  shapes.push_back(
      {ShapeKind::Ring, cx - 8.0, cy - 8.0, 16.0, 16.0, 6.0, 2, QColor(42, 6, 5), 1.0});
  shapes.push_back({ShapeKind::Circle, cx - 2.3, cy - 2.3, 4.6, 4.6, 0.0, 3, kNone, 0.0});
  // Each barrel is two grid units thick on even rows: one sharp pixel row at 16 × 16.
  for (double top : {14.0, 24.0})
    shapes.push_back({ShapeKind::RoundedRect, 20.0, top, 10.0, 2.0, 0.4, 4, kNone, 0.0});
  return shapes;
}

QPainterPath ShapePath(const Shape& s) {
  QPainterPath path;
  const QRectF box(s.x, s.y, s.w, s.h);
  switch (s.kind) {
    case ShapeKind::RoundedRect:
      path.addRoundedRect(box, s.corner, s.corner);
      break;
    case ShapeKind::Ring:
      path.addEllipse(box);
      path.addEllipse(box.center(), s.corner / 2.0, s.corner / 2.0);
      break;
    case ShapeKind::Circle:
      path.addEllipse(box);
      break;
    case ShapeKind::Triangle:
      path.addPolygon(QPolygonF({s.points[0], s.points[1], s.points[2]}));
      path.closeSubpath();
      break;
  }
  return path;
}

QBrush FillBrush(const Fill& fill) {
  QRadialGradient gradient(0.5, 0.5, 0.5);
  gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
  for (const Stop& stop : fill.stops) gradient.setColorAt(stop.at, stop.colour);
  return QBrush(gradient);
}

QByteArray Number(double value) {
  return QByteArray::number(value, 'g', 6);
}

QByteArray SvgColour(const QColor& c) {
  return c.name(QColor::HexRgb).toLatin1();
}

QByteArray SvgGradient(const Fill& fill) {
  QByteArray out = QByteArray("  <radialGradient id=\"") + fill.id + "\">\n";
  for (const Stop& stop : fill.stops)
    out += "   <stop offset=\"" + Number(stop.at) + "\" stop-color=\"" + SvgColour(stop.colour) +
           "\"/>\n";
  return out + "  </radialGradient>\n";
}

QByteArray SvgOutline(const Shape& s) {
  if (s.outlineWidth <= 0.0) return {};
  return " stroke=\"" + SvgColour(s.outline) + "\" stroke-width=\"" + Number(s.outlineWidth) + "\"";
}

QByteArray SvgShape(const Shape& s) {
  const QByteArray fill = QByteArray(" fill=\"url(#") + Fills()[s.fill].id + ")\"";
  const double r = s.w / 2.0;
  const double cx = s.x + r;
  const double cy = s.y + r;
  switch (s.kind) {
    case ShapeKind::RoundedRect:
      return "  <rect x=\"" + Number(s.x) + "\" y=\"" + Number(s.y) + "\" width=\"" + Number(s.w) +
             "\" height=\"" + Number(s.h) + "\" rx=\"" + Number(s.corner) + "\"" + fill +
             SvgOutline(s) + "/>\n";
    case ShapeKind::Ring: {
      const double h = s.corner / 2.0;
      // Two circles as one path, each drawn as two half arcs; even-odd leaves the hole open.
      const QByteArray d = "M" + Number(cx - r) + " " + Number(cy) + "a" + Number(r) + " " +
                           Number(r) + " 0 1 0 " + Number(2 * r) + " 0a" + Number(r) + " " +
                           Number(r) + " 0 1 0 " + Number(-2 * r) + " 0ZM" + Number(cx - h) + " " +
                           Number(cy) + "a" + Number(h) + " " + Number(h) + " 0 1 0 " +
                           Number(2 * h) + " 0a" + Number(h) + " " + Number(h) + " 0 1 0 " +
                           Number(-2 * h) + " 0Z";
      return "  <path d=\"" + d + "\" fill-rule=\"evenodd\"" + fill + SvgOutline(s) + "/>\n";
    }
    case ShapeKind::Circle:
      return "  <circle cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" r=\"" + Number(r) +
             "\"" + fill + SvgOutline(s) + "/>\n";
    case ShapeKind::Triangle: {
      QByteArray points;
      for (const QPointF& p : s.points) points += Number(p.x()) + "," + Number(p.y()) + " ";
      return "  <polygon points=\"" + points.trimmed() + "\"" + fill + SvgOutline(s) + "/>\n";
    }
  }
  return {};
}

}  // namespace

QImage PaintDesktopIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kGrid, size / kGrid);
  for (const Shape& s : Shapes()) {
    p.setPen(s.outlineWidth > 0.0 ? QPen(s.outline, s.outlineWidth) : QPen(Qt::NoPen));
    p.setBrush(FillBrush(Fills()[s.fill]));
    p.drawPath(ShapePath(s));
  }
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray DesktopIconSvg() {
  QByteArray svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
      "viewBox=\"0 0 32 32\">\n"
      " <defs>\n";
  for (const Fill& fill : Fills()) svg += SvgGradient(fill);
  svg += " </defs>\n";
  for (const Shape& s : Shapes()) svg += SvgShape(s);
  return svg + "</svg>\n";
}

}  // namespace zandrel
