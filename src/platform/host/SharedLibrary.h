// A library that is loaded when it is first needed. Linking curl and SDL_mixer would load some fifty others
// before the first frame. Derive from it and list the functions with SHARED_FUNCTION.
#pragma once

class SharedLibrary {
 public:
  bool IsUsable() const { return _usable; }  // If not, the reason has been logged; call nothing.

 protected:
  explicit SharedLibrary(const char* file);
  void* Find(const char* name);

 private:
  void* _handle;
  bool _usable;
};

#define SHARED_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
