// The current airfield: the one nearest the viewer, followed during the flight.
#pragma once

#include <cstdint>

namespace gw {

extern std::int32_t AktFlugplatz;  // index into Flugplaetze
extern float VorigerFlugplatz;     // the previous current airfield

}  // namespace gw

namespace gw {

void SelectNaechstenFlugplatz();
void NaechsterFlugplatzStep();

}  // namespace gw
