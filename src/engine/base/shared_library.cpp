#include "engine/base/shared_library.h"

#include <dlfcn.h>

namespace emberwick {

SharedLibrary::SharedLibrary(const char* fileName) {
  // Its symbols stay its own, so that nothing loaded later binds to them by chance.
  m_handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!m_handle) m_error = std::string("cannot load ") + fileName + ": " + dlerror();
}

void* SharedLibrary::FindSymbol(const char* name) {
  if (!m_handle) return nullptr;
  void* symbol = dlsym(m_handle, name);
  if (!symbol && m_error.empty()) m_error = std::string("the library lacks ") + name;
  return symbol;
}

}  // namespace emberwick
