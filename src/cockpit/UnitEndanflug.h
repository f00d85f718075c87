// The final-glide calculator.
#pragma once

#include <string>

namespace gw {

// Datei: full path of the glider's aircraft data file.
void InitEndanflug(const std::string& Datei);

}  // namespace gw
