/*
 * Puts the generated files under one base folder; text and byte vectors both go through the
 * string_view Write, which creates parent folders and replaces an existing file.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "Demo.h"

namespace demo {

Out::Out(std::string base) : base_(std::move(base)) { std::filesystem::create_directories(base_); }

void Out::Folder(std::string_view rel) const { std::filesystem::create_directories(Path(rel)); }

void Out::Write(std::string_view rel, std::string_view bytes) const {
  std::filesystem::path p = Path(rel);
  std::filesystem::create_directories(p.parent_path());
  // Binary mode keeps WriteText's "\r\n" from becoming "\r\r\n" on Windows.
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open is caught here too, as the stream stays failed.
  if (!f) throw std::runtime_error("cannot write " + p.string());
}

void Out::Write(std::string_view rel, const std::vector<std::uint8_t>& bytes) const {
  Write(rel, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Out::WriteText(std::string_view rel, const std::vector<std::string>& lines) const {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  Write(rel, s);
}

std::string Num(double v, int decimals) {
  char buf[64];
  // The * takes decimals: Num(47.5, 6) gives "47.500000"; text beyond 63 characters is cut.
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

}  // namespace demo
