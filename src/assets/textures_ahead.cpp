#include "textures_ahead.h"

#include <fontconfig/fontconfig.h>

#include <malloc.h>

#include <future>

#include "backdrop_painter.h"

namespace zandrel {

namespace {

Textures PaintTextures() {
  return {BackdropTexture()};
}

// Only the thread that makes the stores starts or takes the work.
std::future<Textures>& Ahead() {
  static std::future<Textures> ahead;
  return ahead;
}

}  // namespace

void PaintTexturesAhead() {
  Ahead() = std::async(std::launch::async, [] {
    FcInit();  // Qt calls it again with the first font, then at no cost
    Textures textures = PaintTextures();
    // The thread's own heap keeps what the noise fields freed; no other thread would use it.
    malloc_trim(0);
    return textures;
  });
}

Textures TakeTextures() {
  std::future<Textures>& ahead = Ahead();
  return ahead.valid() ? ahead.get() : PaintTextures();
}

}  // namespace zandrel
