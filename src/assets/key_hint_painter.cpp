/*
 * Paints the pictures that show the controls: a rounded panel with key caps or a controller's
 * cross and button, and a caption on a transparent ground. Both entry points round the layout size
 * times `scale` to whole pixels and then scale the painter, so the helpers work in layout units
 * throughout. DrawKeys and DrawPad share DrawArrow, and DrawPad relies on the antialiasing that
 * PaintKeyHint switches on.
 */
#include "key_hint_painter.h"

#include <QPainterPath>
#include <cmath>

#include "menu_layout.h"
#include "pad_glyphs.h"
#include "paint_helpers.h"

namespace zandrel {

namespace {

// A key cap: a darker skirt around a lighter, slightly raised top.
void DrawKey(QPainter& p, const QRect& r) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 30, 20), 1.0));
  p.setBrush(QColor(96, 96, 70));
  // The half-unit inset keeps the one-unit outline, which straddles its path, wholly inside `r`.
  p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  // A 21 × 21 key gets a 16 × 16 top whose centre sits one unit above the key's. DrawArrow and the
  // SPACE caption repeat these insets to centre on the top, so all three must change together.
  const QRectF top = QRectF(r).adjusted(2.5, 1.5, -2.5, -3.5);
  QLinearGradient face(top.topLeft(), top.bottomLeft());
  face.setColorAt(0.0, QColor(178, 178, 146));
  face.setColorAt(1.0, QColor(138, 138, 108));
  p.setPen(QPen(QColor(200, 200, 170), 0.8));
  p.setBrush(face);
  p.drawRoundedRect(top, 2, 2);
}

// An arrow on the key at `r`, pointing up, turned by `degrees`.
void DrawArrow(QPainter& p, const QRect& r, double degrees) {
  // Without the save and restore, the shift and turn of one arrow would carry over to the next.
  p.save();
  p.translate(QRectF(r).adjusted(2.5, 1.5, -2.5, -3.5).center());
  p.rotate(degrees);
  QPainterPath arrow;
  arrow.moveTo(0, -5.5);
  arrow.lineTo(4.5, -0.5);
  arrow.lineTo(1.5, -0.5);
  arrow.lineTo(1.5, 5);
  arrow.lineTo(-1.5, 5);
  arrow.lineTo(-1.5, -0.5);
  arrow.lineTo(-4.5, -0.5);
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(34, 34, 22));
  p.drawPath(arrow);
  p.restore();
}

void DrawKeys(QPainter& p) {
  const QRect up(24, 3, 21, 21);
  const QRect left(1, 26, 21, 21);
  const QRect down(24, 26, 21, 21);
  const QRect right(47, 26, 21, 21);
  const QRect space(3, 52, 63, 21);
  // The caps go down first, since each would cover an arrow or caption already drawn on it.
  for (const QRect& r : {up, left, down, right, space}) DrawKey(p, r);
  DrawArrow(p, up, 0);
  DrawArrow(p, right, 90);
  DrawArrow(p, down, 180);
  DrawArrow(p, left, 270);

  QFont font = MenuFont(10);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
  p.setFont(font);
  p.setPen(QColor(34, 34, 22));
  p.drawText(QRectF(space).adjusted(2.5, 1.5, -2.5, -3.5), Qt::AlignCenter, "SPACE");
}

// The controller's D-pad as one cross with an arrow on each arm, over the face buttons with
// South, the fire button, filled.
void DrawPad(QPainter& p) {
  const QRectF centre(25, 17, 19, 17);
  QPainterPath upright;
  upright.addRoundedRect(centre.adjusted(0, -16, 0, 16), 2.5, 2.5);
  QPainterPath across;
  across.addRoundedRect(centre.adjusted(-17, 0, 17, 0), 2.5, 2.5);
  p.setPen(QPen(QColor(200, 200, 170), 0.8));
  p.setBrush(QColor(150, 150, 118));
  // Uniting the two bars gives one outline around the cross, with no lines running through its
  // middle.
  p.drawPath(upright.united(across));
  // These rectangles are not drawn; they have the size of a key so that DrawArrow can place its
  // arrows by them. Angles run clockwise, so 90 points right.
  const std::pair<QRect, double> arms[] = {{QRect(24, 0, 21, 21), 0},
                                           {QRect(41, 15, 21, 21), 90},
                                           {QRect(24, 31, 21, 21), 180},
                                           {QRect(7, 15, 21, 21), 270}};
  for (const auto& [arm, degrees] : arms) DrawArrow(p, arm, degrees);
  p.setFont(MenuFont(19));
  DrawCaptionLine(p, QRect(3, 52, 63, 23), "{south}", QColor(178, 178, 146));
}

}  // namespace

QImage PaintKeyHint(qreal scale, HintDevice device) {
  // At a scale of 1.25 the 69 × 76 layout becomes 86 × 95 pixels, the width rounded down from
  // 86.25.
  QImage image =
      FilledImage(static_cast<int>(std::lround(kKeyHintSize.width() * scale)),
                  static_cast<int>(std::lround(kKeyHintSize.height() * scale)), Qt::black);
  QPainter p(&image);
  p.scale(scale, scale);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(22, 22, 18));
  p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(kKeyHintSize)), 4, 4);
  device == HintDevice::Pad ? DrawPad(p) : DrawKeys(p);
  return image;
}

QImage PaintPadPauseCaption(qreal scale) {
  QImage image(static_cast<int>(std::lround(kPauseLabelSize.width() * scale)),
               static_cast<int>(std::lround(kPauseLabelSize.height() * scale)),
               QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it must be cleared before the text is blended onto
  // it.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.scale(scale, scale);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont font = MenuFont(19);
  font.setItalic(true);
  p.setFont(font);
  DrawCaptionLine(p, QRect(QPoint(0, 0), kPauseLabelSize), "Pause ({start})", Qt::white);
  return image;
}

}  // namespace zandrel
