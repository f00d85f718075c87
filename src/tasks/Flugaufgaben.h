// The competition task: task points, start line, turnpoints and finish.
#pragma once

#include <array>

#include "core/Variablen.h"
#include "world/Gelaende.h"

namespace gw {

extern Byte AufgabeGestartet;  // the task has been started (the start line crossed)
extern Byte ZielFreigegeben;   // the finish counts (every turnpoint reached)
// Task points (world m; z the terrain there) and the finish's latitude and
// longitude (degrees); the legs in m.
extern Punkt3 StartPunkt, WP1Punkt, WP2Punkt, ZielPunkt;
extern float ZielBreite, ZielLaenge;
extern std::array<float, 3> Schenkel;
extern Byte AbflugAngemeldet;          // the pilot announced the departure (key D)
extern Byte WP1Erreicht, WP2Erreicht;  // turnpoint 1, 2 registered
extern Byte ZielErreicht;              // the finish registered
extern Byte FotoModus;                 // the turnpoint-photo viewfinder is up

void InitAufgabe();
void WendepunktNaehe();
void StartLinie();
void ZielLinie();

}  // namespace gw
