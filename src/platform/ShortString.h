// Fixed-capacity strings for names and texts that the data files and tables
// limit to a width (a text field of 15 characters, a message of 38, ...).
// Assignment cuts to the capacity, as the reading and the tables do.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace gw {

template <std::size_t N>
class ShortString {
  static_assert(N > 0 && N < 256, "ShortString capacity is 1 to 255 characters");

 public:
  ShortString() = default;
  ShortString(std::string_view s) { assign(s); }
  ShortString(const char* s) { assign(std::string_view(s)); }
  ShortString(const std::string& s) { assign(std::string_view(s)); }

  ShortString& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  ShortString& operator=(const char* s) { return *this = std::string_view(s); }
  ShortString& operator=(const std::string& s) { return *this = std::string_view(s); }

  void assign(std::string_view s) {
    len_ = static_cast<unsigned char>(std::min(s.size(), N));
    if (len_ > 0) std::memcpy(buf_.data(), s.data(), len_);
  }

  static constexpr std::size_t capacity() { return N; }
  std::size_t size() const { return len_; }
  bool empty() const { return len_ == 0; }
  std::string_view view() const { return {buf_.data(), len_}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }
  const char* data() const { return buf_.data(); }

  char operator[](std::size_t i) const { return i < len_ ? buf_[i] : '\0'; }
  // Writes a character inside the current length (callers mark entries this way).
  void set(std::size_t i, char c) {
    if (i < len_) buf_[i] = c;
  }

  friend bool operator==(const ShortString& a, const ShortString& b) { return a.view() == b.view(); }
  friend bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const ShortString& a, const char* b) { return a.view() == std::string_view(b); }
  friend std::string operator+(const ShortString& a, std::string_view b) {
    return a.str().append(b);
  }
  friend std::string operator+(std::string_view a, const ShortString& b) {
    return std::string(a).append(b.view());
  }

 private:
  std::array<char, N> buf_{};
  unsigned char len_ = 0;
};

}  // namespace gw
