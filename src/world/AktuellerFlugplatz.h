// The current airfield: the one nearest the viewer, followed during the
// flight, and its two ground marks: the runway outline (entry 0 of
// OutlandingFields, also the landing area that counts as the airfield) and
// the start area in front of the launch point.
#pragma once

#include <array>
#include <cstdint>

#include "world/Gelaende.h"

namespace gw {

extern std::int32_t AktFlugplatz;  // index into Flugplaetze
extern float VorigerFlugplatz;     // the airfield current before the last change at start-up
// Start area of the current airfield: point 0 the reference point, 1 .. 4
// the corners in drawing order.
extern std::array<Punkt3, 5> StartAreaRect;

// Lays out both marks for airfield i.  An index outside the table is
// refused with a message and changes nothing.
void SetFlugplatzMarken(std::int32_t i);
// At start-up: the airfield whose start point is nearest the glider (the
// lowest index of equal ones) becomes current; sets every distance field.
void SelectNaechstenFlugplatz();
// True when (x, y) lies on the runway of airfield i, inside the outline
// SetFlugplatzMarken lays out for it; false for an index outside the table.
bool AufDerPiste(std::int32_t i, float x, float y);
// In flight, every 112th frame: an airfield more than 100 m nearer than the
// current one (distances as the traffic keeps them) takes over; the marks
// are laid out again.
void NaechsterFlugplatzStep();

}  // namespace gw
