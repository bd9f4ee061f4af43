/*
 * Opens a library and looks up its functions; one that is missing makes the whole unusable, and
 * later lookups return null untried.
 */
#include "platform/host/SharedLibrary.h"

#include <dlfcn.h>

#include "platform/Console.h"

SharedLibrary::SharedLibrary(const char* file) : _handle(dlopen(file, RTLD_LAZY)), _usable(_handle) {
  if (!_usable) Console::Error(dlerror());
}

void* SharedLibrary::Find(const char* name) {
  if (!_usable) return nullptr;
  void* function = dlsym(_handle, name);
  _usable = function;
  if (!_usable) Console::Error(dlerror());
  return function;
}
