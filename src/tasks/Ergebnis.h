// The result file.
#pragma once

namespace gw {

void SchreibeErgebnisDatei();

}  // namespace gw
