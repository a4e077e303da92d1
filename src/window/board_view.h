#pragma once

#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "game/game.h"
#include "game/score_popup.h"

class QPainter;

namespace zandrel {

class PictureStore;

// The play panel PanelSpel: draws the 616 cells, the player's sprite f1 above them and the score
// pop-up VisaPoint above both, all from the model. Sync() compares the model with what was last
// drawn and asks only for the changed squares to be repainted.
class BoardView : public QWidget {
 public:
  BoardView(const PictureStore& pictures, QWidget* parent);

  void Bind(const Game& game, const ScorePopup& popup);
  void Sync();

  // The pop-up label's rectangle for its caption and point size.
  static QRect PopupRect(const ScorePopup& popup);

  // Told of every rectangle a paint draws, one call per rectangle of the region asked for; the
  // repaint tests and benchmarks count them here.
  std::function<void(const QRect& area)> areaPainted;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct PopupLook {
    bool visible = false;
    QRect rect;
    std::string caption;
    int fontSize = 0;
    bool operator==(const PopupLook&) const = default;
  };
  static PopupLook LookOf(const ScorePopup& popup);
  void SyncCells();
  void PaintArea(QPainter& painter, const QRect& area);
  void PaintCells(QPainter& painter, const QRect& area) const;

  const PictureStore& pictures;
  const Game* game = nullptr;
  const ScorePopup* popup = nullptr;
  std::array<Cell, kCellCount> drawnCells{};
  PlayerSprite drawnSprite;
  PopupLook drawnPopup;
};

}  // namespace zandrel
