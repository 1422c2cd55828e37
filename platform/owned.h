#pragma once

#include <memory>

namespace host {

// Owns a C library's object, and gives it back through that library's own function.
template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

}  // namespace host
