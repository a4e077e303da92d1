#include "board_view.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <cstring>
#include <type_traits>

#include "assets/picture_store.h"
#include "colours.h"

namespace zandrel {

namespace {

QFont PopupFont(int points) {
  QFont font("Comic Sans MS");
  font.setBold(true);
  font.setPointSize(points);
  return font;
}

QRect SpriteRect(const PlayerSprite& sprite) {
  return {sprite.left, sprite.top, kCellSize, kCellSize};
}

// Rows are compared byte for byte, so a cell must have no padding and one representation per value.
static_assert(std::has_unique_object_representations_v<Cell>);

bool LooksTheSame(const Cell& a, const Cell& b) {
  return a.shown == b.shown && (!a.shown || a.picture == b.picture);
}

bool SameSprite(const PlayerSprite& a, const PlayerSprite& b) {
  return a.left == b.left && a.top == b.top && a.picture == b.picture && a.shown == b.shown;
}

}  // namespace

BoardView::BoardView(const PictureStore& pictures, QWidget* parent)
    : QWidget(parent), pictures(pictures) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void BoardView::Bind(const Game& model, const ScorePopup& scorePopup) {
  game = &model;
  popup = &scorePopup;
  drawnCells = game->board.Cells();
  drawnSprite = game->f1;
  drawnPopup = LookOf(*popup);
  update();
}

QRect BoardView::PopupRect(const ScorePopup& popup) {
  const QFontMetrics metrics(PopupFont(popup.fontSize));
  const QString text = QString::fromStdString(popup.caption);
  return {popup.left, popup.top, metrics.horizontalAdvance(text), metrics.height()};
}

BoardView::PopupLook BoardView::LookOf(const ScorePopup& popup) {
  if (!popup.visible) return {};
  return {true, PopupRect(popup), popup.caption, popup.fontSize};
}

void BoardView::Sync() {
  if (game == nullptr) return;
  SyncCells();
  if (!SameSprite(game->f1, drawnSprite)) {
    if (drawnSprite.shown) update(SpriteRect(drawnSprite));
    if (game->f1.shown) update(SpriteRect(game->f1));
    drawnSprite = game->f1;
  }
  const PopupLook look = LookOf(*popup);
  if (!(look == drawnPopup)) {
    update(drawnPopup.rect);
    update(look.rect);
    drawnPopup = look;
  }
}

// A tick changes a cell or two: a row equal to the one drawn, byte for byte, is passed over
// whole, and only a changed row is walked cell by cell. A hidden cell's new picture is kept
// without a repaint, so that its row compares equal again.
void BoardView::SyncCells() {
  const std::array<Cell, kCellCount>& cells = game->board.Cells();
  for (int row = 0; row < kRows; ++row) {
    const int first = CellIndexAt(row, 0) - 1;
    if (std::memcmp(&cells[first], &drawnCells[first], kColumns * sizeof(Cell)) == 0) continue;
    for (int index = first; index < first + kColumns; ++index) {
      const bool repaint = !LooksTheSame(cells[index], drawnCells[index]);
      drawnCells[index] = cells[index];
      if (repaint) update(LeftOf(index + 1), TopOf(index + 1), kCellSize, kCellSize);
    }
  }
}

// Only the changed squares are drawn: two far cells that changed in one tick are two small
// rectangles of the region, not the bounding rectangle that spans the board between them.
void BoardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& area : event->region()) {
    PaintArea(painter, area);
    if (areaPainted) areaPainted(area);
  }
}

void BoardView::PaintArea(QPainter& painter, const QRect& area) {
  painter.save();
  painter.setClipRect(area);
  painter.fillRect(area, Qt::black);
  if (game != nullptr) {
    PaintCells(painter, area);
    if (game->f1.shown && area.intersects(SpriteRect(game->f1)))
      painter.drawPixmap(game->f1.left, game->f1.top, pictures.Tile(game->f1.picture));
    if (popup->visible && area.intersects(PopupRect(*popup))) {
      painter.setFont(PopupFont(popup->fontSize));
      painter.setPen(kYellow);
      painter.drawText(PopupRect(*popup), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromStdString(popup->caption));
    }
  }
  painter.restore();
}

void BoardView::PaintCells(QPainter& painter, const QRect& area) const {
  const int firstRow = std::max(0, area.top() / kCellSize);
  const int lastRow = std::min(kRows - 1, area.bottom() / kCellSize);
  const int firstColumn = std::max(0, area.left() / kCellSize);
  const int lastColumn = std::min(kColumns - 1, area.right() / kCellSize);
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const Cell& cell = game->board.CellAt(CellIndexAt(row, column));
      if (cell.shown) {
        painter.drawPixmap(column * kCellSize, row * kCellSize, pictures.Tile(cell.picture));
      }
    }
  }
}

}  // namespace zandrel
