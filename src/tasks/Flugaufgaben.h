// The competition task: task points, start line, turnpoints and finish.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern Byte AufgabeGestartet;  // the task has been started (the start line crossed)
extern Byte ZielFreigegeben;   // the finish counts (every turnpoint reached)
extern Byte FotoModus;         // the turnpoint-photo viewfinder is shown

void InitAufgabe();
void WendepunktNaehe();
void StartLinie();
void ZielLinie();

}  // namespace gw
