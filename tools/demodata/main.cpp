// gw_demodata <base folder>: writes the demo base folder.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Demo.h"

namespace demo {
namespace {
struct Entry {
  int rank;
  const char* name;
  Writer writer;
};
// Built on the first call, so a Family object constructed during static initialisation in another
// source file finds a live vector whatever the order.
std::vector<Entry>& Registry() {
  static std::vector<Entry> r;
  return r;
}
}  // namespace

Family::Family(int rank, const char* name, Writer writer) {
  Registry().push_back({rank, name, writer});
}

namespace {
std::string& Variante() {
  static std::string v;
  return v;
}
}  // namespace
const std::string& StartVariante() {
  return Variante();
}
void SetzeStartVariante(const std::string& variante) {
  Variante() = variante;
}

}  // namespace demo

int main(int argc, char** argv) {
  // An optional second argument picks the start file's variant.
  const std::string variante = argc == 3 ? argv[2] : "";
  if ((argc != 2 && argc != 3) || (variante != "" && variante != "task" && variante != "aerotow")) {
    std::fprintf(stderr, "usage: gw_demodata <base folder> [task|aerotow]\n");
    return 2;
  }
  // Stored before the writers run, since StartVariante returns whatever is held at that moment.
  demo::SetzeStartVariante(variante);
  std::string base = argv[1];
  if (base.back() != '/') base.push_back('/');
  auto entries = demo::Registry();
  // Registration order across source files is not fixed, so rank decides: a family of rank 27 runs
  // after those of lower rank. Equal ranks keep their registration order.
  std::stable_sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.rank < b.rank; });
  demo::Out out(base);
  try {
    // The first exception skips the remaining writers and ends with code 1; nothing here removes
    // what earlier writers produced.
    for (const auto& e : entries) e.writer(out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gw_demodata: %s\n", e.what());
    return 1;
  }
  std::printf("demo base folder written to %s\n", base.c_str());
  return 0;
}
