// Airfield traffic and route traffic.
#pragma once

namespace gw {

void LoadZusatzVerkehr();
void MakePlatzRouten();
void InitPlatzVerkehr();

}  // namespace gw
