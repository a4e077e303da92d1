#include "system/shared_library.h"

#include <gtest/gtest.h>

#include <string>

namespace zandrel {
namespace {

// libz is a dependency of Qt and of this machine's every program that links it; the test program
// does not link it, so it starts out of the process.
constexpr char kLibrary[] = "libz.so.1";

TEST(SharedLibraryTest, AnOpenedLibrarysFunctionsAreFoundAndCalled) {
  std::string error;
  ASSERT_TRUE(OpenSharedLibrary(kLibrary, error)) << error;
  EXPECT_TRUE(SharedLibraryIsLoaded(kLibrary));
  const char* (*version)() = nullptr;
  ASSERT_TRUE(BindSymbol(version, "zlibVersion"));
  EXPECT_EQ(std::string(version()).substr(0, 2), "1.");
  // Opening it again finds the one already in the process.
  EXPECT_TRUE(OpenSharedLibrary(kLibrary, error)) << error;
}

TEST(SharedLibraryTest, AMissingLibraryIsRefusedWithTheLoadersReason) {
  std::string error;
  EXPECT_FALSE(SharedLibraryIsLoaded("libzandrel-none.so.0"));
  EXPECT_FALSE(OpenSharedLibrary("libzandrel-none.so.0", error));
  EXPECT_NE(error.find("libzandrel-none.so.0"), std::string::npos) << error;
  EXPECT_FALSE(SharedLibraryIsLoaded("libzandrel-none.so.0"));
}

TEST(SharedLibraryTest, AMissingNameLeavesTheFunctionNull) {
  int (*missing)() = [] { return 1; };
  EXPECT_FALSE(BindSymbol(missing, "zandrel_no_such_function"));
  EXPECT_EQ(missing, nullptr);
}

}  // namespace
}  // namespace zandrel
