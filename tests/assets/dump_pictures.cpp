// Saves every picture of the store as PNG, the tiles also as one contact sheet scaled ×8, and
// prints how long the store took to draw. Usage: zandrel_dump_pictures [directory]
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "assets/picture_store.h"

namespace {

// Indexed by the numeric value of Picture, so the order must follow that enumeration; a wrong
// order would save tiles under each other's names.
const char* const kTileNames[zandrel::kPictureCount] = {
    "b1",  "b9",  "b10", "b11", "b12", "b13", "b14", "b21", "b22", "b23",
    "b24", "b25", "b41", "b42", "b43", "b44", "b81", "b82", "b85", "b86"};

QImage ContactSheet(const zandrel::PictureStore& store) {
  constexpr int scale = 8;
  constexpr int cell = zandrel::kCellSize * scale;
  constexpr int perRow = 5;
  // Four rows of five hold 20 tiles, with a gap of 8 around each. With a cell size of 20 a tile is
  // 160 wide and the sheet 848 × 680.
  QImage sheet(perRow * (cell + 8) + 8, 4 * (cell + 8) + 8, QImage::Format_RGB32);
  sheet.fill(QColor(60, 60, 60));
  QPainter p(&sheet);
  for (int i = 0; i < zandrel::kPictureCount; ++i) {
    const QImage tile = store.Tile(static_cast<zandrel::Picture>(i)).toImage();
    // Tile 7 lands in column 2 of row 1.
    const QPoint at(8 + (i % perRow) * (cell + 8), 8 + (i / perRow) * (cell + 8));
    p.drawImage(QRect(at, QSize(cell, cell)), tile.scaled(cell, cell));
  }
  return sheet;
}

// A corner of a board as the game shows it, at its own size, to judge the tiles together.
QImage Scene(const zandrel::PictureStore& store) {
  using zandrel::Picture;
  // Each letter stands for one picture in the switch below; a dot matches none and leaves the
  // floor black. The loops expect 7 rows of 12 characters.
  const char* rows[] = {"WWWWWWWWWWWW", "W..E...F>..W", "W.WW.WW.WW.W", "W.W.A..|...W",
                        "W.W.WW.W.WKW", "W..P...^...W", "WWWWWWWWWWWW"};
  QImage scene(12 * 20, 7 * 20, QImage::Format_RGB32);
  scene.fill(Qt::black);
  QPainter p(&scene);
  const Picture walls[] = {Picture::b21, Picture::b22, Picture::b23, Picture::b24, Picture::b25};
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 12; ++c) {
      Picture pic;
      switch (rows[r][c]) {
        case 'W':
          // Mixes the five walls in a fixed pattern, so every run gives the same image. One step
          // to the right moves on by 3 modulo 5, so neighbours in a row differ.
          pic = walls[(r * 7 + c * 3) % 5];
          break;
        case 'E':
          pic = Picture::b1;
          break;
        case 'A':
          pic = Picture::b10;
          break;
        case 'K':
          pic = Picture::b9;
          break;
        case 'F':
          pic = Picture::b12;
          break;
        case '>':
          pic = Picture::b86;
          break;
        case '|':
          pic = Picture::b81;
          break;
        case '^':
          pic = Picture::b85;
          break;
        case 'P':
          pic = Picture::b42;
          break;
        default:
          continue;
      }
      p.drawPixmap(c * 20, r * 20, store.Tile(pic));
    }
  return scene;
}

}  // namespace

int main(int argc, char** argv) {
  // The last argument 0 keeps a platform already set in the environment. This has to come before
  // the application is created, which reads it.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  // Comes before the store is built, so that text it draws in this font finds the substitute.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "/tmp/zandrel-pictures";
  QDir().mkpath(dir);

  QElapsedTimer timer;
  timer.start();
  zandrel::PictureStore store;
  store.Icon();  // the first look waits until the pool has painted them all
  std::printf("picture store drawn in %.2f ms\n", timer.nsecsElapsed() / 1e6);
  timer.restart();
  // A second store in the same process shows the drawing time without the costs that only the
  // first one bears.
  const zandrel::PictureStore again;
  again.Icon();
  std::printf("drawn again in %.2f ms\n", timer.nsecsElapsed() / 1e6);

  // The chain stops at the first picture that cannot be saved, so later ones are then not written.
  bool ok =
      store.Background().save(dir + "/background.png") && store.Plate().save(dir + "/plate.png") &&
      store.KeyHint().save(dir + "/key_hint.png") && store.Icon().save(dir + "/icon.png") &&
      store.Icon().scaled(256, 256).save(dir + "/icon_x8.png") &&
      ContactSheet(store).save(dir + "/tiles_x8.png") && Scene(store).save(dir + "/scene.png") &&
      Scene(store).scaled(12 * 60, 7 * 60).save(dir + "/scene_x3.png");
  timer.restart();
  // Timed on the first request for these hints, apart from the store's own drawing.
  const zandrel::PictureStore::PadHints& pad = store.ForPad();
  std::printf("the controller's hints drawn in %.2f ms\n", timer.nsecsElapsed() / 1e6);
  ok = ok && pad.background.save(dir + "/pad_background.png") &&
       pad.keyHint.scaled(69 * 4, 76 * 4).save(dir + "/pad_key_hint_x4.png") &&
       pad.pauseCaption.scaled(103 * 4, 24 * 4).save(dir + "/pad_pause_x4.png");
  // After a failure the loop runs on but saves nothing more, and the program ends with exit code
  // 1.
  for (int i = 0; i < zandrel::kPictureCount; ++i)
    ok =
        ok && store.Tile(static_cast<zandrel::Picture>(i)).save(dir + "/" + kTileNames[i] + ".png");
  std::printf("%s %s\n", ok ? "saved to" : "could not save to", qPrintable(dir));
  return ok ? 0 : 1;
}
