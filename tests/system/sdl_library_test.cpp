#include "system/sdl_library.h"

#include <gtest/gtest.h>

#include <string>

#include "system/shared_library.h"

namespace zandrel {
namespace {

// This binary does not link SDL: the table is filled from the library opened at run time.

TEST(SdlLibraryTest, AMissingLibraryLeavesTheTableEmptyWithTheLoadersReason) {
  SdlFunctions functions;
  std::string error;
  EXPECT_FALSE(LoadSdlFunctions("libzandrel-none.so.0", functions, error));
  EXPECT_NE(error.find("libzandrel-none.so.0"), std::string::npos) << error;
  EXPECT_EQ(functions.initSubSystem, nullptr);
  EXPECT_EQ(functions.pumpEvents, nullptr);
}

TEST(SdlLibraryTest, ALibraryWithoutSdlsFunctionsIsRefused) {
  if (SdlInProcess()) GTEST_SKIP() << "SDL's names are in the process already";
  SdlFunctions functions;
  std::string error;
  EXPECT_FALSE(LoadSdlFunctions("libz.so.1", functions, error));
  EXPECT_NE(error.find("SDL_"), std::string::npos) << error;
}

TEST(SdlLibraryTest, TheProcessesSdlIsOpenedOnceWithEveryFunction) {
  const SdlFunctions* sdl = Sdl();
  ASSERT_NE(sdl, nullptr) << SdlLoadError();
  EXPECT_TRUE(SdlInProcess());
  EXPECT_EQ(Sdl(), sdl);
  // The signals stay with the program: SDL was told before anything was set up.
  decltype(&SDL_GetHint) getHint = nullptr;
  ASSERT_TRUE(BindSymbol(getHint, "SDL_GetHint"));
  EXPECT_STREQ(getHint(SDL_HINT_NO_SIGNAL_HANDLERS), "1");
}

}  // namespace
}  // namespace zandrel
