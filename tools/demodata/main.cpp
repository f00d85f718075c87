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
std::vector<Entry>& Registry() {
  static std::vector<Entry> r;
  return r;
}
}  // namespace

Family::Family(int rank, const char* name, Writer writer) { Registry().push_back({rank, name, writer}); }

}  // namespace demo

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gw_demodata <base folder>\n");
    return 2;
  }
  std::string base = argv[1];
  if (base.back() != '/') base.push_back('/');
  auto entries = demo::Registry();
  std::stable_sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.rank < b.rank; });
  demo::Out out(base);
  try {
    for (const auto& e : entries) e.writer(out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gw_demodata: %s\n", e.what());
    return 1;
  }
  std::printf("demo base folder written to %s\n", base.c_str());
  return 0;
}
