#include "backdrop_painter.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

#include "menu_layout.h"
#include "pad_glyphs.h"
#include "paint_helpers.h"
#include "value_noise.h"

namespace zandrel {

namespace {

constexpr int kWidth = kBackdropSize.width();
constexpr int kHeight = kBackdropSize.height();

struct MenuButton {
  QRect rect;  // the hot-spot that lies over it, relative to the backdrop
  QStringList lines;
};

// The buttons of the menu table that have a caption to paint, in the player's language.
std::vector<MenuButton> Buttons(HintDevice device) {
  std::vector<MenuButton> buttons;
  for (const MenuSpot& spot : kMenuSpots) {
    const std::string_view text = device == HintDevice::Pad ? spot.padCaption : spot.caption;
    if (text.empty()) continue;
    const QString caption = QCoreApplication::translate(kMenuContext, text.data());
    buttons.push_back({spot.rect, caption.split('\n')});
  }
  return buttons;
}

// Where the panels cover the backdrop while the window runs.
const QRect kPlayPanel(180, 40, 440, 560);
const QRect kSidePanel(620, 40, 139, 364);

// The largest text height, up to `largest`, at which every line fits `room`.
int FittingPixelSize(const QStringList& lines, QSize room, int largest) {
  for (int size = largest; size > 8; --size) {
    const QFontMetrics metrics(MenuFont(size));
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, CaptionWidth(metrics, line));
    if (widest <= room.width() && metrics.height() * lines.size() <= room.height()) return size;
  }
  return 8;
}

void DrawButtonText(QPainter& p, const QRect& face, const QStringList& lines, int pixelSize) {
  p.setFont(MenuFont(pixelSize));
  const QFontMetrics metrics(p.font());
  const int lineHeight = metrics.height() + (lines.size() > 1 ? 3 : 0);
  const int block = lineHeight * static_cast<int>(lines.size()) - (lines.size() > 1 ? 3 : 0);
  int top = face.top() + (face.height() - block) / 2;
  for (const QString& line : lines) {
    const QRect row(face.left(), top, face.width(), metrics.height());
    DrawCaptionLine(p, row.translated(1, 1), line, QColor(46, 6, 4, 210));
    DrawCaptionLine(p, row, line, QColor(255, 240, 208));
    top += lineHeight;
  }
}

void DrawButton(QPainter& p, const MenuButton& button, int pixelSize) {
  const QRect r = button.rect;
  QLinearGradient face(r.topLeft(), r.bottomLeft());
  face.setColorAt(0.0, QColor(176, 56, 44, 235));
  face.setColorAt(0.5, QColor(136, 32, 26, 235));
  face.setColorAt(1.0, QColor(104, 20, 16, 235));
  p.fillRect(r, face);
  DrawBevel(p, r, QColor(30, 4, 4), QColor(30, 4, 4), 1);
  DrawBevel(p, r.adjusted(1, 1, -1, -1), QColor(250, 182, 158), QColor(64, 10, 8), 1);
  DrawBevel(p, r.adjusted(2, 2, -2, -2), QColor(214, 118, 98), QColor(92, 18, 14), 1);
  // A soft sheen on the upper half makes the face read as raised metal.
  QLinearGradient sheen(r.topLeft(), QPointF(r.left(), r.center().y()));
  sheen.setColorAt(0.0, QColor(255, 220, 200, 60));
  sheen.setColorAt(1.0, QColor(255, 220, 200, 0));
  p.fillRect(r.adjusted(3, 3, -3, -r.height() / 2), sheen);
  DrawButtonText(p, r.adjusted(4, 3, -4, -3), button.lines, pixelSize);
}

void DrawMenu(QPainter& p, HintDevice device) {
  const std::vector<MenuButton> buttons = Buttons(device);
  // One text height for the one-line buttons keeps the column even; it is the largest at
  // which the narrowest of them still fits.
  int single = 16;
  for (const MenuButton& b : buttons)
    if (b.lines.size() == 1)
      single = std::min(single, FittingPixelSize(b.lines, b.rect.size() - QSize(14, 10), 16));
  for (const MenuButton& b : buttons) {
    const int size = b.lines.size() == 1
                         ? single
                         : FittingPixelSize(b.lines, b.rect.size() - QSize(14, 10), single);
    DrawButton(p, b, size);
  }
}

// The edge of the play and side panels, `k` pixels outside them: first the edges facing down
// and right, then those facing up and left.
struct RecessEdges {
  QRect lit[4];
  QRect shaded[2];
};

RecessEdges EdgesAt(int k) {
  const int left = kPlayPanel.left() - k;
  const int top = kPlayPanel.top() - k;
  const int right = kSidePanel.right() + k;
  const int step = kPlayPanel.right() + k;
  const int sideBottom = kSidePanel.bottom() + k;
  const int playBottom = kPlayPanel.bottom() + k;
  // Each corner pixel belongs to exactly one edge, so that no pixel is shaded twice.
  return {{QRect(left, playBottom, step - left, 1), QRect(right, top, 1, sideBottom - top + 1),
           QRect(step + 1, sideBottom, right - step - 1, 1),
           QRect(step, sideBottom, 1, playBottom - sideBottom + 1)},
          {QRect(left, top, right - left, 1), QRect(left, top + 1, 1, playBottom - top - 1)}};
}

// The panels sit in a shallow recess: a soft shadow all round, its rim shaded above and left
// and lit below and right.
void DrawRecess(QImage& image, qreal scale) {
  for (int k = 10; k >= 1; --k) {
    const RecessEdges edges = EdgesAt(k);
    const QColor shadow(6, 0, 0, 14 * (11 - k));
    for (const QRect& r : edges.lit) BlendRect(image, Scaled(r, scale), shadow);
    for (const QRect& r : edges.shaded) BlendRect(image, Scaled(r, scale), shadow);
  }
  const QColor rimLight[] = {QColor(214, 112, 92, 200), QColor(170, 70, 56, 130)};
  const QColor rimDark[] = {QColor(10, 0, 0, 230), QColor(20, 2, 2, 170)};
  for (int k = 1; k <= 2; ++k) {
    const RecessEdges edges = EdgesAt(k);
    for (const QRect& r : edges.lit) BlendRect(image, Scaled(r, scale), rimLight[k - 1]);
    for (const QRect& r : edges.shaded) BlendRect(image, Scaled(r, scale), rimDark[k - 1]);
  }
}

// Darkens the texture towards the rim so that the picture fades into the black window. Only
// the pixels outside the untouched middle ellipse are visited.
void Vignette(std::vector<float>& field) {
  const float cx = kWidth * 0.5f;
  const float cy = kHeight * 0.5f;
  const float reach = 1.0f / (kWidth * 0.62f * kWidth * 0.62f);
  for (int y = 0; y < kHeight; ++y) {
    float* row = &field[static_cast<std::size_t>(y) * kWidth];
    const float dy = (static_cast<float>(y) - cy) * (static_cast<float>(y) - cy);
    const float half = std::sqrt(std::max(0.0f, 0.5f / reach - dy));
    const int innerLeft = std::max(0, static_cast<int>(cx - half));
    const int innerRight = std::min(kWidth, static_cast<int>(cx + half) + 1);
    auto darken = [&](int x) {
      const float dx = static_cast<float>(x) - cx;
      const float r2 = (dx * dx + dy) * reach;
      const float t = std::min(std::max((r2 - 0.5f) * 2.0f, 0.0f), 1.0f);
      row[x] -= 0.16f * t * t;
    };
    for (int x = 0; x < innerLeft; ++x) darken(x);
    for (int x = innerRight; x < kWidth; ++x) darken(x);
  }
}

// The name in gold, below the side panel. Drawn as text rather than as an outline path: the
// glyphs come from the font cache, which is several times cheaper at start-up.
void DrawTitle(QPainter& p) {
  QFont font("Liberation Serif");
  font.setBold(true);
  font.setItalic(true);
  font.setPixelSize(42);
  p.setFont(font);
  const QRect box(620, 490, 170, 56);
  const QRect placed = p.fontMetrics().tightBoundingRect("Zandrel");
  p.setPen(QColor(0, 0, 0, 110));
  p.drawText(box.translated(2, 3), Qt::AlignCenter, "Zandrel");
  p.setPen(QColor(36, 4, 4));
  for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
    p.drawText(box.translated(d), Qt::AlignCenter, "Zandrel");
  const int top = box.center().y() - placed.height() / 2;
  QLinearGradient gold(0, top, 0, top + placed.height());
  gold.setColorAt(0.0, QColor(255, 232, 176));
  gold.setColorAt(0.5, QColor(226, 136, 70));
  gold.setColorAt(1.0, QColor(150, 50, 26));
  p.setPen(QPen(QBrush(gold), 1));
  p.drawText(box, Qt::AlignCenter, "Zandrel");
  const int width = placed.width();
  const int ruleLeft = box.center().x() - width / 2;
  const int ruleRight = box.center().x() + width / 2;
  QLinearGradient rule(ruleLeft, 0, ruleRight, 0);
  rule.setColorAt(0.0, QColor(226, 150, 100, 0));
  rule.setColorAt(0.5, QColor(226, 150, 100, 200));
  rule.setColorAt(1.0, QColor(226, 150, 100, 0));
  p.fillRect(QRect(ruleLeft, top + placed.height() + 7, width, 1), rule);
}

}  // namespace

QImage BackdropTexture() {
  std::vector<float> field = ValueNoise(0x5a4d72).Fbm(kWidth, kHeight, 160.0f, 6);
  Vignette(field);
  return Colourise(field, kWidth, kHeight, QColor(34, 3, 6), QColor(122, 22, 18), 2.2f);
}

QImage PlateTexture() {
  return TextureImage(kPlateSize.width(), kPlateSize.height(), 0x17c3e9, 90.0f, QColor(48, 7, 8),
                      QColor(96, 18, 16), 1.8f);
}

QImage PaintBackground(qreal scale, HintDevice device) {
  return PaintBackground(BackdropTexture(), scale, device);
}

// The cloudy texture is drawn at one pixel to a unit and enlarged; the recess, the name and the
// buttons are drawn at the real resolution, so that their edges and letters stay sharp.
QImage PaintBackground(QImage texture, qreal scale, HintDevice device) {
  QImage image = Enlarged(std::move(texture), scale);
  DrawRecess(image, scale);
  QPainter p(&image);
  p.scale(scale, scale);
  DrawTitle(p);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawMenu(p, device);
  return image;
}

QImage PaintPlate(qreal scale) {
  return PaintPlate(PlateTexture(), scale);
}

QImage PaintPlate(QImage texture, qreal scale) {
  constexpr int w = kPlateSize.width();
  constexpr int h = kPlateSize.height();
  constexpr int frame = 12;
  QImage image = Enlarged(std::move(texture), scale);
  // The frame is the same texture, darker, raised at its outer edge and stepping down into the
  // plate at its inner edge.
  const QColor shade(0, 0, 0, 140);
  for (const QRect& r :
       {QRect(0, 0, w, frame), QRect(0, h - frame, w, frame), QRect(0, frame, frame, h - 2 * frame),
        QRect(w - frame, frame, frame, h - 2 * frame)}) {
    BlendRect(image, Scaled(r, scale), shade);
  }
  DrawBevel(image, QRect(0, 0, w, h), QColor(255, 176, 156, 150), QColor(0, 0, 0, 190), 2, scale);
  DrawBevel(image, QRect(frame - 2, frame - 2, w - 2 * (frame - 2), h - 2 * (frame - 2)),
            QColor(0, 0, 0, 180), QColor(255, 166, 146, 130), 2, scale);
  return image;
}

}  // namespace zandrel
