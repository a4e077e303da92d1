/*
 * Splits a caption into runs of text and button names in braces, measures the runs and paints them
 * side by side. Measuring and drawing both go through the same splitter, so the width used for
 * centring agrees with how far the pen position moves. A button takes a square as wide as the font
 * is high, and its shape is chosen by name. Nothing is kept between calls.
 */
#include "pad_glyphs.h"

#include <QPainterPath>
#include <QStringView>
#include <vector>

namespace zandrel {

namespace {

// A caption cut into its pieces: text, or a button's name between braces.
struct Piece {
  // For a button this is the bare name without its braces.
  QString text;
  bool button = false;
};

// The match is exact and case-sensitive, so {South} or { south } stays text.
bool IsButtonName(QStringView name) {
  for (const char* button : {"south", "east", "west", "north", "start", "back"})
    if (name == QLatin1StringView(button)) return true;
  return false;
}

// A scan of its own rather than a regular expression: the first caption is measured on the way to
// the first frame, where the expression's compiler would be the only one to run.
std::vector<Piece> Pieces(const QString& line) {
  std::vector<Piece> pieces;
  // Start of the text not yet put into a piece; it moves only when a button is found.
  qsizetype at = 0;
  for (qsizetype open = line.indexOf('{'); open >= 0; open = line.indexOf('{', open + 1)) {
    const qsizetype close = line.indexOf('}', open + 1);
    if (close < 0) break;
    const QStringView name = QStringView(line).sliced(open + 1, close - open - 1);
    // An unknown name leaves `at` alone, so its braces stay in the text, and the search resumes
    // one character on. In "{{south}" the first try reads "{south" and fails; the second gives the
    // text "{" and then the button.
    if (!IsButtonName(name)) continue;
    if (open > at) pieces.push_back({line.mid(at, open - at)});
    pieces.push_back({name.toString(), true});
    at = close + 1;
    open = close;
  }
  if (at < line.size()) pieces.push_back({line.mid(at)});
  return pieces;
}

// The four face buttons in a diamond, the named one filled.
void DrawFaceButtons(QPainter& p, const QRectF& box, const QString& which, const QColor& ink) {
  const double r = box.width() * 0.15;
  const QPointF c = box.center();
  // The circles reach the box's edges: a box 18 wide gives r = 2.7 and d = 6.3, together half the
  // width.
  const double d = box.width() * 0.5 - r;
  const std::pair<const char*, QPointF> buttons[] = {{"north", c + QPointF(0, -d)},
                                                     {"east", c + QPointF(d, 0)},
                                                     {"south", c + QPointF(0, d)},
                                                     {"west", c + QPointF(-d, 0)}};
  for (const auto& [name, centre] : buttons) {
    const bool own = which == QLatin1String(name);
    p.setPen(QPen(ink, own ? 0.8 : 1.0));
    p.setBrush(own ? QBrush(ink) : Qt::NoBrush);
    p.drawEllipse(centre, r, r);
  }
}

// Start: three bars in a pill. Back: two small squares, one over the other's corner, in a pill.
void DrawPillButton(QPainter& p, const QRectF& box, bool start, const QColor& ink) {
  // The half-unit inset at the sides keeps the one-unit outline inside the box.
  const QRectF pill = box.adjusted(0.5, box.height() * 0.2, -0.5, -box.height() * 0.2);
  p.setPen(QPen(ink, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
  const QPointF c = pill.center();
  const double w = pill.width() * 0.22;
  if (start) {
    for (const double dy : {-0.22, 0.0, 0.22}) {
      const double y = c.y() + dy * pill.height();
      p.drawLine(QPointF(c.x() - w, y), QPointF(c.x() + w, y));
    }
    return;
  }
  const double s = pill.height() * 0.36;
  p.drawRect(QRectF(c.x() - s * 0.8, c.y() - s * 0.8, s, s));
  // The second square is filled and drawn last, so it hides the corner of the first where they
  // overlap.
  p.setBrush(ink);
  p.drawRect(QRectF(c.x() - s * 0.2, c.y() - s * 0.2, s, s));
}

void DrawButtonGlyph(QPainter& p, const QRectF& box, const QString& name, const QColor& ink) {
  // Without the save and restore, the glyph's brush and antialiasing would carry over to the
  // caption text that follows.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (name == QLatin1String("start") || name == QLatin1String("back")) {
    DrawPillButton(p, box, name == QLatin1String("start"), ink);
  } else {
    DrawFaceButtons(p, box, name, ink);
  }
  p.restore();
}

}  // namespace

int CaptionWidth(const QFontMetrics& metrics, const QString& line) {
  int width = 0;
  for (const Piece& piece : Pieces(line))
    width += piece.button ? metrics.height() : metrics.horizontalAdvance(piece.text);
  return width;
}

void DrawCaptionLine(QPainter& p, const QRect& row, const QString& line, const QColor& ink) {
  const std::vector<Piece> pieces = Pieces(line);
  p.setPen(ink);
  // A lone button still takes the long way below; only plain or empty text goes straight to
  // drawText.
  if (pieces.size() <= 1 && (pieces.empty() || !pieces.front().button)) {
    p.drawText(row, Qt::AlignCenter, line);
    return;
  }
  const QFontMetrics metrics(p.font());
  // In a row 100 wide, a 30-wide text and a 16-wide button start 27 in. A caption wider than the
  // row sticks out on both sides.
  int x = row.left() + (row.width() - CaptionWidth(metrics, line)) / 2;
  for (const Piece& piece : pieces) {
    if (piece.button) {
      const int size = metrics.height();
      const QRectF box(x, row.top() + (row.height() - size) / 2.0, size, size);
      // The one-pixel margin leaves room for the outlines, half of which fall outside the circles.
      DrawButtonGlyph(p, box.adjusted(1, 1, -1, -1), piece.text, ink);
      x += size;
    } else {
      const int width = metrics.horizontalAdvance(piece.text);
      p.setPen(ink);
      p.drawText(QRect(x, row.top(), width, row.height()), Qt::AlignVCenter | Qt::AlignLeft,
                 piece.text);
      x += width;
    }
  }
}

}  // namespace zandrel
