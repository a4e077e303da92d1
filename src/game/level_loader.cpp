#include <array>
#include <string>

#include "game.h"
#include "level_file.h"
#include "text_lines.h"

namespace zandrel {

namespace {

constexpr std::array<Picture, 5> kWallPictures = {Picture::b21, Picture::b22, Picture::b23,
                                                  Picture::b24, Picture::b25};

constexpr int kDefaultStartCell = 24;  // row 1, column 1

}  // namespace

bool Game::LoadLevel() {
  state.loadPending = 0;
  levelLines.clear();
  const LevelFileText file =
      ReadLevelFile(levelDirectory / ("b" + std::to_string(state.level) + ".qwe"));
  if (!file.problem.empty()) {
    timerSpel.enabled = false;
    host.LevelFileError();
    return false;
  }
  LoadLevelFromText(file.text);
  return true;
}

void Game::LoadLevelFromText(std::string_view text) {
  state.loadPending = 0;
  levelLines.clear();
  for (const TextLine& line : SplitLines(text)) levelLines.emplace_back(line.text);

  PlaceSprite(kDefaultStartCell);  // a start cell in the file moves it

  objects.Fill(GameObject{});
  for (int k = 1; k <= kTableSize; ++k) {
    shots[k].cell = 0;
    shots[k].direction = Direction::None;
  }

  // A short row line leaves the rest of the buffer as the row above had it; a blank code leaves
  // its cell alone, so positions no row has reached yet change nothing.
  std::array<char, kColumns> row;
  row.fill(' ');
  int nextEntry = 1;
  for (int r = 0; r < kRows; ++r) {
    const std::size_t lineIndex = static_cast<std::size_t>(r) + 1;  // the first line is a title
    if (lineIndex < levelLines.size()) levelLines[lineIndex].copy(row.data(), kColumns);
    for (int column = 0; column < kColumns; ++column) {
      PlaceTile(CellIndexAt(r, column), row[column], nextEntry);
    }
  }
  // The player's own cell is always open. A picture left there by the idle board or the previous
  // level would lie under the player, hold back its first shot and stay behind after its first
  // step.
  board.Hide(state.playerCell);

  timerSpel.interval = state.tickInterval;
}

void Game::PlaceTile(int cell, char code, int& nextEntry) {
  switch (code) {
    case 'S':
      PlaceSprite(cell);
      break;
    case 'X':
      board.Show(cell, kWallPictures[RandomBelow(5)]);
      break;
    case 'O':
      board.Hide(cell);
      break;
    case 'F':
      board.Show(cell, Picture::b11);
      AddObject(nextEntry, {'F', cell, static_cast<Direction>(RandomBelow(4) + 1)});
      break;
    case 'E':
      board.Show(cell, Picture::b1);
      AddObject(nextEntry, {'E', cell, Direction::None});
      break;
    case 'A':
      board.Show(cell, Picture::b10);
      AddObject(nextEntry, {'A', cell, Direction::None});
      break;
    case 'K':
      board.Show(cell, Picture::b9);
      AddObject(nextEntry, {'K', cell, Direction::None});
      break;
    default:
      break;
  }
}

// Every level starts with the player on its start cell, facing down.
void Game::PlaceSprite(int cell) {
  state.playerCell = cell;
  MoveSprite(cell);
  f1.shown = true;
  f1.picture = Picture::b43;
}

// Objects past the table's last entry stay drawn on the board but take no part in play.
void Game::AddObject(int& nextEntry, GameObject object) {
  if (nextEntry > kTableSize) return;
  objects[nextEntry++] = object;
}

}  // namespace zandrel
