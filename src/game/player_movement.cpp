#include "game.h"

namespace zandrel {

// The edge tests read the sprite's pixel position; the neighbour test reads playerCell.
void Game::PlayerStep() {
  if (paused) return;
  bool atEdge = false;
  switch (state.facing) {
    case Direction::Left:
      atEdge = f1.left < kCellSize;
      break;
    case Direction::Right:
      atEdge = f1.left > kPanelWidth - 2 * kCellSize;
      break;
    case Direction::Up:
      atEdge = f1.top < kCellSize;
      break;
    case Direction::Down:
      atEdge = f1.top + kCellSize > kPanelHeight - kCellSize;
      break;
    case Direction::None:
      return;
  }
  const int next = Step(state.playerCell, state.facing);
  if (atEdge || ShownOrOffBoard(next)) state.moving = 0;
  if (state.moving == 1) {
    f1.picture = PlayerPicture(state.facing);
    state.playerCell = next;
    MoveSprite(next);
  }
}

// A walk ends on the first cell with an open cell beside the path. A side cell off the board
// counts as closed, like the panel's edge.
void Game::StopRule() {
  const int cell = state.playerCell;
  switch (state.facing) {
    case Direction::Up:
    case Direction::Down:
      if (!ShownOrOffBoard(cell - 1) || !ShownOrOffBoard(cell + 1)) state.moving = 0;
      break;
    case Direction::Right:
    case Direction::Left:
      if (!ShownOrOffBoard(cell + kColumns) || !ShownOrOffBoard(cell - kColumns)) {
        state.moving = 0;
      }
      break;
    case Direction::None:
      break;
  }
}

}  // namespace zandrel
