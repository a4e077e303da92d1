#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QRegion>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <vector>

#include "game/testing/level_grid.h"
#include "window/app_fonts.h"
#include "window/board_view.h"
#include "window/main_form.h"

namespace zandrel {
namespace {

class SilentSound : public SoundPlayer {
 public:
  void LoadSoundLibrary(const std::string&) override {}
  void AttachSoundLibrary() override {}
  void PlayOnce(SoundSlot) override {}
  void PlayLooped(SoundSlot) override {}
  void StopSound(SoundSlot) override {}
  void SetMuted(SoundSlot, bool) override {}
};

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "bench_app";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* app = new QApplication(argc, argv);
    InstallFontSubstitutions();
    return app;
  }();
  (void)application;
}

void WriteQuietLevel(const QString& path) {
  std::ofstream out(path.toStdString(), std::ios::binary);
  out << testing::FixtureLevel();
}

// Paints the region of the play panel on a full board: every cell shown and the player's sprite.
// The pixels the panel drew per paint are counted beside the time.
void RepaintBoard(benchmark::State& state, const QRegion& region) {
  EnsureApplication();
  QTemporaryDir dir;
  SilentSound sound;
  TMainForm form(sound, dir.path().toStdString(), std::make_unique<SeededRandom>(7));
  Game& game = form.Model();
  for (int i = 1; i <= kCellCount; ++i) game.board.Show(i, static_cast<Picture>(i % kPictureCount));
  game.f1 = PlayerSprite{200, 200, Picture::b42, true};
  auto* board = form.findChild<BoardView*>("PanelSpel");
  long long pixels = 0;
  board->areaPainted = [&](const QRect& area) { pixels += area.width() * area.height(); };
  QImage image(board->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    board->render(&image, QPoint(), region);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["pixels"] =
      benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

// The baseline: the whole panel, as after a new level.
void BM_RepaintBoard(benchmark::State& state) {
  RepaintBoard(state, QRect(0, 0, kColumns * kCellSize, kRows * kCellSize));
}
BENCHMARK(BM_RepaintBoard)->Unit(benchmark::kMicrosecond);

// Two cells in opposite corners changed in one tick: two squares, not the panel between them.
void BM_RepaintTwoFarCells(benchmark::State& state) {
  QRegion region(0, 0, kCellSize, kCellSize);
  region += QRect(LeftOf(kCellCount), TopOf(kCellCount), kCellSize, kCellSize);
  RepaintBoard(state, region);
}
BENCHMARK(BM_RepaintTwoFarCells)->Unit(benchmark::kMicrosecond);

// What the view does after every handler: compare the board with what it drew and ask for the
// changed squares. An idle step or a tick changes a cell or two; the baseline changes them all.
void SyncBoard(benchmark::State& state, int changedCells) {
  EnsureApplication();
  QTemporaryDir dir;
  SilentSound sound;
  TMainForm form(sound, dir.path().toStdString(), std::make_unique<SeededRandom>(7));
  Board& board = form.Model().board;
  auto* view = form.findChild<BoardView*>("PanelSpel");
  bool shown = false;
  for (auto _ : state) {
    shown = !shown;
    for (int i = kCellCount; i > kCellCount - changedCells; --i) {
      shown ? board.Show(i) : board.Hide(i);
    }
    view->Sync();
  }
}

void BM_SyncEveryCellChanged(benchmark::State& state) {
  SyncBoard(state, kCellCount);
}
BENCHMARK(BM_SyncEveryCellChanged)->Unit(benchmark::kMicrosecond);

void BM_SyncOneCellChanged(benchmark::State& state) {
  SyncBoard(state, 1);
}
BENCHMARK(BM_SyncOneCellChanged)->Unit(benchmark::kMicrosecond);

// Runs a real game for ten seconds and measures the time between game ticks.
void BM_TickPeriod(benchmark::State& state) {
  EnsureApplication();
  QTemporaryDir dir;
  WriteQuietLevel(dir.filePath("b1.qwe"));
  SilentSound sound;
  using Clock = std::chrono::steady_clock;
  std::vector<Clock::time_point> ticks;
  for (auto _ : state) {
    TMainForm form(sound, dir.path().toStdString(), std::make_unique<SeededRandom>(7));
    form.show();
    QApplication::processEvents();
    form.tickObserver = [&] { ticks.push_back(Clock::now()); };
    form.ImageStartClick();
    QEventLoop loop;
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    loop.exec();
  }
  std::vector<double> intervals;
  for (std::size_t k = 1; k < ticks.size(); ++k) {
    intervals.push_back(std::chrono::duration<double, std::milli>(ticks[k] - ticks[k - 1]).count());
  }
  if (intervals.empty()) return;
  double sum = 0;
  std::vector<double> deviations;
  for (double ms : intervals) {
    sum += ms;
    deviations.push_back(std::abs(ms - 100.0));
  }
  std::sort(deviations.begin(), deviations.end());
  state.counters["ticks"] = static_cast<double>(intervals.size());
  state.counters["mean_ms"] = sum / static_cast<double>(intervals.size());
  state.counters["p99_dev_ms"] = deviations[deviations.size() * 99 / 100];
  state.counters["max_dev_ms"] = deviations.back();
}
BENCHMARK(BM_TickPeriod)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
