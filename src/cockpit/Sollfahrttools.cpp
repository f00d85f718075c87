#include "cockpit/Sollfahrttools.h"

// Entry points with their final signatures; filled by the code that owns them.
namespace gw {

void PreparePolars() {}
void ComputeSollfahrt() {}
void UpdateVarioSignals() {}

}  // namespace gw
