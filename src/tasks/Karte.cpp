#include "tasks/Karte.h"

namespace gw {

Byte KartenModus = 0;
Byte KarteFlugweg = 0;
std::int32_t KartenMausX = 0, KartenMausY = 0;

float KarteXLinks = 0, KarteXRechts = 0, KarteYOben = 0, KarteYUnten = 0;
std::int32_t KarteBreite = 0, KarteHoehe = 0;
std::array<std::int32_t, 4> KarteAusschnitt{};

void PrepareICAOMap() {}
void CentreMap() {}
void DrawMap() {}

}  // namespace gw
