#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <optional>

#include "input/game_pad.h"

// What the controller polling costs, with no controller (the keyboard alone) and with one of
// SDL's virtual ones, on an idle screen and during play.

namespace zandrel {
namespace {

// The window on a screen where nothing moves (idle, paused, a panel open), or during play.
class SceneTarget : public PadTarget {
 public:
  explicit SceneTarget(bool playing) : playing(playing) {}
  PadScene Scene() const override { return {.playing = playing, .gameInProgress = playing}; }
  void FormKeyDown(int) override {}
  void PressPanelOk() override {}
  void PressMessageOk() override {}
  void NameEntry(NameAction) override {}
  void ToggleWindowed() override {}
  void InputFromPad() override {}

 private:
  bool playing;
};

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "bench_input";
  static char* argv[] = {name, nullptr};
  static auto* application = new QCoreApplication(argc, argv);
  (void)application;
}

// A virtual controller for as long as it lives.
class VirtualController {
 public:
  VirtualController() {
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
  }
  ~VirtualController() { SDL_JoystickDetachVirtual(device); }
  VirtualController(const VirtualController&) = delete;
  VirtualController& operator=(const VirtualController&) = delete;

 private:
  int device = -1;
};

double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One poll: state.range(0) is the number of controllers.
void BM_PadPoll(benchmark::State& state) {
  EnsureApplication();
  SceneTarget target(false);
  GamePad pad;
  pad.Connect(target);
  std::optional<VirtualController> controller;
  if (state.range(0) > 0) controller.emplace();
  pad.Poll();
  for (auto _ : state) pad.Poll();
  state.counters["attached"] = pad.Attached();
}
BENCHMARK(BM_PadPoll)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The process's CPU time while the event loop runs for three seconds with nothing but the
// controller polling, as a percentage of one core. Arguments: the number of controllers (0 is the
// keyboard alone, which costs nothing until a key is pressed: the baseline), and 1 for a game in
// play. The connected, idle controller is (1, 0).
void BM_PadPollingCpu(benchmark::State& state) {
  EnsureApplication();
  SceneTarget target(state.range(1) == 1);
  GamePad pad;
  pad.Connect(target);
  std::optional<VirtualController> controller;
  if (state.range(0) > 0) controller.emplace();
  pad.Poll();
  double percent = 0;
  for (auto _ : state) {
    const double before = ProcessSeconds();
    const auto start = std::chrono::steady_clock::now();
    QEventLoop loop;
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    percent = 100 * (ProcessSeconds() - before) / wall.count();
  }
  state.counters["cpu_percent"] = percent;
  state.counters["poll_ms"] = pad.PollInterval();
}
BENCHMARK(BM_PadPollingCpu)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
