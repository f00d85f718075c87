// Polars, vario signals and speed to fly.
#pragma once

namespace gw {

void PreparePolars();
void ComputeSollfahrt();
void UpdateVarioSignals();

}  // namespace gw
