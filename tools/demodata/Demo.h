// The demo-data generator: writes a complete, original base folder for a
// demo flight.  Each data family lives in a file of its own and registers a
// writer; the writers run in the order of their rank, so a later family can
// use what an earlier one decided (the landscape before its airfields).
// Output is deterministic: no clocks, no system random numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

class Out {
 public:
  explicit Out(std::string base);
  const std::string& base() const { return base_; }
  // rel uses "/" and the case the program's paths use ("Daten/AC-Daten/...").
  void Folder(std::string_view rel) const;
  void Write(std::string_view rel, std::string_view bytes) const;
  void Write(std::string_view rel, const std::vector<std::uint8_t>& bytes) const;
  // Text files are written with CR LF line ends, as the selection program does.
  void WriteText(std::string_view rel, const std::vector<std::string>& lines) const;
  std::string Path(std::string_view rel) const { return base_ + std::string(rel); }

 private:
  std::string base_;
};

using Writer = void (*)(const Out&);

struct Family {
  Family(int rank, const char* name, Writer writer);
};

// The start file's variant: "" the default free flight, "task" the triangle
// from Talheim (make demo START=task).
const std::string& StartVariante();
void SetzeStartVariante(const std::string& variante);

// Numbers written the way the data files expect them ("." decimal point).
std::string Num(double v, int decimals = 3);

}  // namespace demo
