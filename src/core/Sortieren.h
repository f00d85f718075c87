// The sort of the draw and search lists: a list of indices put in ascending
// order of a key (an eye distance) of the entry each index names.  Quicksort
// with the mean of the two end keys as the pivot; entries with equal keys are
// never swapped, so the order of ties is the same in every run; the smaller
// part is sorted by recursion, the larger one in the loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace gw {

template <class Liste, class Schluessel>
void SortiereIndexliste(Liste& liste, std::int32_t l, std::int32_t r, const Schluessel& schluessel) {
  auto key = [&](std::int32_t i) { return schluessel(liste[static_cast<std::size_t>(i)]); };
  while (l < r) {
    const double pivot = (static_cast<double>(key(l)) + key(r)) / 2;
    std::int32_t i = l, j = r;
    do {
      while (key(i) < pivot) ++i;
      while (pivot < key(j)) --j;
      if (i <= j) {
        if (key(i) != key(j))
          std::swap(liste[static_cast<std::size_t>(i)], liste[static_cast<std::size_t>(j)]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - l < r - i) {
      if (l < j) SortiereIndexliste(liste, l, j, schluessel);
      l = i;
    } else {
      if (i < r) SortiereIndexliste(liste, i, r, schluessel);
      r = j;
    }
  }
}

}  // namespace gw
