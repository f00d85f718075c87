#include "world/Flugplaetze.h"

// Entry points with their final signatures; filled by the code that owns them.
namespace gw {

void ReadAirportinfo() {}

}  // namespace gw
