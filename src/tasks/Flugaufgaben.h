// The competition task: task points, start line, turnpoints and finish.
#pragma once

namespace gw {

void InitAufgabe();
void WendepunktNaehe();
void StartLinie();
void ZielLinie();

}  // namespace gw
