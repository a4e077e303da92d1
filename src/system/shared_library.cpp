/*
 * Wraps the dynamic loader: libraries are opened into the global scope, where FindSymbol then
 * looks names up, and SymbolBinder reports the first one missing.
 */
#include "shared_library.h"

#include <dlfcn.h>

namespace zandrel {

bool OpenSharedLibrary(const char* soname, std::string& error) {
  // Never closed: the handle is dropped on purpose, the library stays.
  if (dlopen(soname, RTLD_NOW | RTLD_GLOBAL) != nullptr) return true;
  // dlerror clears its message when read, so it is called once and the result kept.
  const char* reason = dlerror();
  error = reason != nullptr ? reason : std::string(soname) + ": cannot be opened";
  return false;
}

bool SharedLibraryIsLoaded(const char* soname) {
  return dlopen(soname, RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

void* FindSymbol(const char* name) {
  return dlsym(RTLD_DEFAULT, name);
}

bool SymbolBinder::Complete(const char* soname, std::string& error) const {
  if (missing.empty()) return true;
  error = std::string(soname) + " has no " + missing;
  return false;
}

}  // namespace zandrel
