#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <optional>

#include "input/game_pad.h"

// What the controller polling costs, with no controller and with one of SDL's virtual ones.

namespace zandrel {
namespace {

class IdleTarget : public PadTarget {
 public:
  PadScene Scene() const override { return {}; }
  void FormKeyDown(int) override {}
  void PressPanelOk() override {}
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
  IdleTarget target;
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
// controller polling, as a percentage of one core.
void BM_PadPollingCpu(benchmark::State& state) {
  EnsureApplication();
  IdleTarget target;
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
BENCHMARK(BM_PadPollingCpu)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
