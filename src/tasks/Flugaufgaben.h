// The competition task: task points, start line, turnpoints and finish.
#pragma once

#include <array>
#include <string>

#include "core/Variablen.h"
#include "world/Gelaende.h"

namespace gw {

extern Byte AufgabeGestartet;  // the task has been started (the start line crossed)
extern Byte ZielFreigegeben;   // the finish counts (every turnpoint reached)
// Task points in world metres; z is the terrain coordinate there.
extern Punkt3 StartPunkt, WP1Punkt, WP2Punkt;
extern Byte AbflugAngemeldet;  // the pilot announced the departure (key D)
extern Byte FotoModus;         // the photo view is up (every view key clears it)
extern Byte FotoGemacht;       // the last photo attempt was accepted
// File names of the departure, turnpoint-1, turnpoint-2 and finish photos.
extern std::array<std::string, 4> FotoNamen;

void InitAufgabe();
void WendepunktNaehe();
void StartLinie();
void ZielLinie();

}  // namespace gw
