/*
 * Keeps the whole file in memory and hands out values from a single cursor. Open or OpenText fills
 * the buffer and resets cursor, line count and pending error; a read then passes Blocked, cuts out
 * its characters and, for numbers, has the Parse functions check them. Failures meet in Fail,
 * which throws or stores the error by mode, and a stored one stops later reads until it is
 * fetched. PflichtLeser drives the same cursor and adds a test for the end of the data before a
 * value.
 */
#include "platform/TextDatei.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Dateien.h"

namespace gw {

TextDateiFehler::TextDateiFehler(const std::string& file, int line, int code, const std::string& what)
    : std::runtime_error(file + ", line " + std::to_string(line) + ": " + what),
      file_(file),
      line_(line),
      code_(code) {}

TextDatei::TextDatei(std::string_view path, bool checked) : checked_(checked) { Open(path); }

bool TextDatei::Open(std::string_view path) {
  path_ = std::string(path);
  data_.clear();
  pos_ = 0;
  line_ = 1;
  // Fail keeps the first error, so one left from an earlier file must go before this open can
  // report its own.
  pending_ = IoOk;
  auto bytes = ReadWholeFile(path);
  if (!bytes) {
    open_ = false;
    Fail(IoFileNotFound, "file not found or not readable");
    return false;
  }
  data_.assign(bytes->begin(), bytes->end());
  open_ = true;
  return true;
}

void TextDatei::OpenText(std::string_view path_for_messages, std::string_view content) {
  path_ = std::string(path_for_messages);
  data_.assign(content.begin(), content.end());
  pos_ = 0;
  line_ = 1;
  pending_ = IoOk;
  open_ = true;
}

void TextDatei::Close() {
  if (checked_ && pending_ != IoOk) {
    int code = pending_;
    pending_ = IoOk;
    throw TextDateiFehler(path_, pending_line_, code, "input/output error " + std::to_string(code));
  }
  open_ = false;
  data_.clear();
  pos_ = 0;
}

int TextDatei::IOResult() {
  int c = pending_;
  pending_ = IoOk;
  return c;
}

void TextDatei::Fail(int code, const std::string& what) {
  if (checked_) {
    pending_ = IoOk;
    throw TextDateiFehler(path_, line_, code, what);
  }
  // Later errors do not replace the first, so code and line point to where the trouble began.
  if (pending_ == IoOk) {
    pending_ = code;
    pending_line_ = line_;
  }
}

// True when the read must not happen: an error is pending (thrown when
// checked) or the file is not open.
bool TextDatei::Blocked() {
  if (pending_ != IoOk) {
    // Fail leaves nothing pending when checked, so this case arises when SetChecked is turned on
    // after an unchecked failure; the line reported is that of the failure, not the current one.
    if (checked_) {
      int code = pending_;
      pending_ = IoOk;
      throw TextDateiFehler(path_, pending_line_, code,
                            code == IoFileNotFound ? "file not found or not readable"
                                                   : "input/output error " + std::to_string(code));
    }
    return true;
  }
  if (!open_) {
    Fail(IoNotOpen, "file not open");
    return true;
  }
  return false;
}

bool TextDatei::Eof() const { return !open_ || pos_ >= data_.size(); }

bool TextDatei::SeekEof() {
  if (!open_) return true;
  SkipBlanks();
  return pos_ >= data_.size();
}

bool TextDatei::Eoln() const {
  if (Eof()) return true;
  char c = data_[pos_];
  return c == '\n' || c == '\r';
}

void TextDatei::SkipBlanks() {
  // The cast keeps bytes from 128 up, such as umlauts, from counting as blanks where char is
  // signed.
  while (pos_ < data_.size() && static_cast<unsigned char>(data_[pos_]) <= ' ') {
    if (data_[pos_] == '\n') ++line_;
    ++pos_;
  }
}

// Returns empty only at the end of the data, since SkipBlanks stops at a non-blank; the number
// readers rely on that to tell the end from a bad number.
std::string TextDatei::Token() {
  SkipBlanks();
  std::size_t start = pos_;
  while (pos_ < data_.size() && static_cast<unsigned char>(data_[pos_]) > ' ') ++pos_;
  return std::string(data_.data() + start, pos_ - start);
}

std::int32_t TextDatei::ReadInt() {
  if (Blocked()) return 0;
  std::string t = Token();
  if (t.empty()) return 0;  // end of file: 0 without error
  std::int32_t v = 0;
  if (!ParseInt32(t, v)) {
    // The token holds no line end, so line_ still names its line. The cursor is already past it:
    // after IOResult, reading goes on behind the bad token.
    Fail(IoBadNumber, "\"" + t + "\" is not a whole number");
    return 0;
  }
  return v;
}

std::int64_t TextDatei::ReadInt64() {
  if (Blocked()) return 0;
  std::string t = Token();
  if (t.empty()) return 0;
  std::int64_t v = 0;
  if (!ParseInt64(t, v)) {
    Fail(IoBadNumber, "\"" + t + "\" is not a whole number");
    return 0;
  }
  return v;
}

double TextDatei::ReadDouble() {
  if (Blocked()) return 0;
  std::string t = Token();
  if (t.empty()) return 0;
  double v = 0;
  if (!ParseDouble(t, v)) {
    Fail(IoBadNumber, "\"" + t + "\" is not a number");
    return 0;
  }
  return v;
}

float TextDatei::ReadReal() {
  if (Blocked()) return 0;
  std::string t = Token();
  if (t.empty()) return 0;
  double v = 0;
  // A value beyond the single-precision range is as bad as no number.
  if (!ParseDouble(t, v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
    Fail(IoBadNumber, "\"" + t + "\" is not a number of single precision");
    return 0;
  }
  return static_cast<float>(v);
}

std::string TextDatei::ReadText(std::size_t width) {
  if (Blocked()) return {};
  // The width is compared with the distance from start, as start + width could overflow for
  // ReadRestOfLine, which passes the largest size_t. The cursor stops before the line end, so
  // further calls return empty until SkipLine.
  std::size_t start = pos_;
  while (pos_ < data_.size() && pos_ - start < width && data_[pos_] != '\n' && data_[pos_] != '\r') ++pos_;
  return std::string(data_.data() + start, pos_ - start);
}

std::string TextDatei::ReadRestOfLine() { return ReadText(static_cast<std::size_t>(-1)); }

void TextDatei::SkipLine() {
  if (Blocked()) return;
  while (pos_ < data_.size() && data_[pos_] != '\n' && data_[pos_] != '\r') ++pos_;
  if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
  if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  ++line_;
}

std::int32_t TextDatei::ReadlnInt() {
  auto v = ReadInt();
  // Does nothing while an error is pending: after an unchecked bad number the rest of the line
  // stays unread, even once IOResult has cleared the error.
  SkipLine();
  return v;
}
std::int64_t TextDatei::ReadlnInt64() {
  auto v = ReadInt64();
  SkipLine();
  return v;
}
float TextDatei::ReadlnReal() {
  auto v = ReadReal();
  SkipLine();
  return v;
}
double TextDatei::ReadlnDouble() {
  auto v = ReadDouble();
  SkipLine();
  return v;
}
std::string TextDatei::ReadlnText(std::size_t width) {
  auto v = ReadText(width);
  SkipLine();
  return v;
}

std::string TextDatei::Trim(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return std::string(s.substr(a, b - a));
}

void PflichtLeser::Da() {
  // SeekEof moves to the value first, so an error names the value's line. A file that is not open
  // counts as ended and throws as well.
  if (f_.SeekEof()) Ende();
}

void PflichtLeser::Ende() { throw TextDateiFehler(f_.Path(), f_.LineNumber(), IoReadPastEnd, zu_kurz_); }

std::int32_t PflichtLeser::Int() {
  Da();
  return f_.ReadInt();
}

float PflichtLeser::Real() {
  Da();
  return f_.ReadReal();
}

std::int32_t PflichtLeser::IntLn() {
  std::int32_t v = Int();
  f_.SkipLine();
  return v;
}

float PflichtLeser::RealLn() {
  float v = Real();
  f_.SkipLine();
  return v;
}

std::string PflichtLeser::TextLn(std::size_t width) {
  // Eof and not SeekEof: an empty line is a valid text, and leading blanks belong to the field.
  if (f_.Eof()) Ende();
  return f_.ReadlnText(width);
}

void PflichtLeser::Position(float& lon, float& lat) {
  lon = Real();
  lat = Real();
  f_.SkipLine();
}

void PflichtLeser::Skip(int zeilen) {
  for (int i = 0; i < zeilen; ++i) {
    if (f_.Eof()) Ende();
    f_.SkipLine();
  }
}

namespace {
template <typename T>
bool ParseInteger(std::string_view s, T& out) {
  // from_chars takes a minus but no plus sign.
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // The whole token must be used: "12a" fails, though out then already holds 12. So out counts
  // only after true.
  return ec == std::errc() && p == end;
}
}  // namespace

bool ParseInt32(std::string_view s, std::int32_t& out) { return ParseInteger(s, out); }
bool ParseInt64(std::string_view s, std::int64_t& out) { return ParseInteger(s, out); }

bool ParseDouble(std::string_view s, double& out) {
  bool neg = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  // Digits, an optional "." with digits, an optional exponent: nothing else
  // (no "inf", "nan" or hexadecimal forms).
  std::size_t i = 0, digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  // Digits count on both sides of the point, so ".5" and "5." pass while "." alone does not.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t e = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++e;
    if (e == 0) return false;
  }
  if (i != s.size()) return false;
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) return false;
  if (ec != std::errc() || p != s.data() + s.size()) {
    // from_chars does not take a bare trailing "." ("5."): retry without it.
    if (!s.empty() && s.back() == '.') return ParseDouble(std::string(neg ? "-" : "") + std::string(s.substr(0, s.size() - 1)), out);
    return false;
  }
  out = neg ? -v : v;
  return std::isfinite(out);
}

}  // namespace gw
