#pragma once

#include <string>

namespace zandrel {

// The system libraries the game needs only once it runs (SDL2 for the controllers and the
// fallback sound device, libpulse for the sound) are opened when first needed rather than linked,
// so that the program starts without mapping and relocating them and their own dependencies.
//
// A library opened here stays open for the rest of the process: SDL2 and libpulse leave threads
// and exit handlers behind that must not outlive their code. Its names join the process's global
// scope, and they are looked up there, so that a library preloaded into the process (a test's
// stand-in for a device) still comes first for every name, as it would for a linked library.

// Opens the library named by its soname ("libSDL2-2.0.so.0"), or finds it already in the process.
// False, with the loader's reason in `error`, when it cannot be opened.
bool OpenSharedLibrary(const char* soname, std::string& error);

// Whether the library is already in the process (linked, preloaded or opened), without opening it.
bool SharedLibraryIsLoaded(const char* soname);

// The address of a name as the process sees it; nullptr when no library in its global scope has
// it.
void* FindSymbol(const char* name);

// Sets `function` to the process's function of that name; false, and `function` left null, when
// there is none. The type comes from the library's own header: BindSymbol(SDL_Init, "SDL_Init")
// would not compile, BindSymbol(table.init, "SDL_Init") with `decltype(&SDL_Init) init` does.
template <typename Function>
bool BindSymbol(Function*& function, const char* name) {
  function = reinterpret_cast<Function*>(FindSymbol(name));
  return function != nullptr;
}

// Fills a library's table of functions name by name, keeping the first name the process lacks:
// `bind(table.init, "SDL_Init")` for each, then `bind.Complete(soname, error)`.
class SymbolBinder {
 public:
  template <typename Function>
  void operator()(Function*& function, const char* name) {
    if (!BindSymbol(function, name) && missing.empty()) missing = name;
  }
  // True when every name was found; else false, with "SONAME has no NAME" in `error`.
  bool Complete(const char* soname, std::string& error) const;

 private:
  std::string missing;
};

}  // namespace zandrel
