#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

namespace zandrel {

// Which hints the pictures show: the keyboard's keys, or a game controller's buttons.
enum class HintDevice { Keyboard, Pad };

// A controller's buttons drawn as shapes, the same on every brand of pad: a face button is the
// diamond of four with its own one filled, Start a pill with three bars, Back a pill with two
// small squares. In a caption they are written {south}, {east}, {west}, {north}, {start} and
// {back}; everything else in the caption is text.

// The width of one caption line in `metrics`' font: a button takes the font's height.
int CaptionWidth(const QFontMetrics& metrics, const QString& line);

// Draws one caption line centred in `row` in the painter's font, text and buttons in `ink`. A
// line without buttons is drawn exactly as QPainter::drawText would draw it.
void DrawCaptionLine(QPainter& p, const QRect& row, const QString& line, const QColor& ink);

}  // namespace zandrel
