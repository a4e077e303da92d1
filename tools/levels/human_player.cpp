#include "human_player.h"

namespace zandrel {

std::vector<int> HumanPlayer::ChooseKeys(const Game& game) {
  seen.push_back(game);
  if (static_cast<int>(seen.size()) <= delay) return {};
  Game view = seen.front();
  seen.pop_front();
  view.state.playerCell = game.state.playerCell;
  view.state.facing = game.state.facing;
  view.state.moving = game.state.moving;
  view.gauge = game.gauge;
  view.gaugeAm = game.gaugeAm;
  std::vector<int> keys = player.ChooseKeys(view);
  // The perfect player's keys come first to last as turn, fire, walk: the first one matters most.
  if (keys.size() > 1) keys.resize(1);
  return keys;
}

}  // namespace zandrel
