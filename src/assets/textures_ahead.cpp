#include "textures_ahead.h"

#include <fontconfig/fontconfig.h>

#include <malloc.h>

#include <future>
#include <mutex>

#include "backdrop_painter.h"

namespace zandrel {

namespace {

Textures PaintTextures() {
  return {BackdropTexture()};
}

// The work started ahead, until a store's painting takes it on the pool.
struct Ahead {
  std::mutex lock;
  std::future<Textures> work;
};

Ahead& TheAhead() {
  static Ahead ahead;
  return ahead;
}

}  // namespace

void PaintTexturesAhead() {
  Ahead& ahead = TheAhead();
  const std::lock_guard hold(ahead.lock);
  ahead.work = std::async(std::launch::async, [] {
    FcInit();  // Qt calls it again with the first font, then at no cost
    Textures textures = PaintTextures();
    // The thread's own heap keeps what the noise fields freed; no other thread would use it.
    malloc_trim(0);
    return textures;
  });
}

Textures TakeTextures() {
  Ahead& ahead = TheAhead();
  std::future<Textures> work;
  {
    const std::lock_guard hold(ahead.lock);
    work = std::move(ahead.work);
  }
  return work.valid() ? work.get() : PaintTextures();
}

}  // namespace zandrel
