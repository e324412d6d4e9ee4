// SPDX-License-Identifier: MIT
// What Emscripten's C++ library (LLVM 14's libc++) lacks of C++20 and the
// core uses, given from the compiler's own built-ins. Included before every
// file of the WebAssembly build (web/CMakeLists.txt); a library that has
// them leaves this empty.
#pragma once

#include <version>

#if defined(__EMSCRIPTEN__) && !defined(__cpp_lib_bit_cast)
#include <type_traits>

namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
