#include "framework/core/singleton.h"

#include <vector>

namespace emberwick::framework {
namespace {

std::vector<detail::SingletonReleaser>& Releasers() {
  static std::vector<detail::SingletonReleaser> oldestFirst;
  return oldestFirst;
}

}  // namespace

void detail::EnlistSingleton(SingletonReleaser release) {
  std::erase(Releasers(), release);
  Releasers().push_back(release);
}

void TearDownSingletons() {
  FreeRetired();
  // A destructor may reach for a singleton that is already gone, which enlists it again.
  while (!Releasers().empty()) {
    const detail::SingletonReleaser release = Releasers().back();
    Releasers().pop_back();
    Retire(release());
    FreeRetired();
  }
}

}  // namespace emberwick::framework
