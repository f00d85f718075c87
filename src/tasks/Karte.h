// The moving map and its map image.
//
// Each landscape has a map picture and its index file LandschaftName +
// "ICAO.inf" (ICAOInfoDatei): the picture's file name, the longitudes of its
// left and right edge, the latitudes of its bottom and top edge, its width
// and height in pixels.  At start-up PrepareICAOMap loads the picture into
// ICAOMapBuffer, draws the task (labels, legs, rings) and the border of the
// flyable area into it and exchanges red and blue in every pixel, since the
// map screen is shown by a transfer that reads the kit's blue-green-red
// bytes as red-green-blue.  While KartenModus is set DrawMap copies the
// screen-sized section around the glider (or around KartenMitte) onto
// VBHaupt, draws the live symbols over it and shows it over the frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Variablen.h"

namespace gw {

extern Byte KartenModus;   // the moving map replaces the 3D view
extern Byte KarteFlugweg;  // the recorded track is drawn on the map (key M)

// The map picture: the world rectangle it covers (set by PrepareICAOMap) and
// its size in pixels.
extern float KarteXLinks, KarteXRechts;       // world x of the picture's left and right edge, m
extern float KarteYOben, KarteYUnten;         // world y of its top and bottom edge, m
extern std::int32_t KarteBreite, KarteHoehe;  // picture size, pixels; 0 without a map
extern std::string KarteBildDatei;            // the picture's file name, line 1 of the index
extern std::int32_t ICAOMapBuffer;            // the prepared map (kit buffer); 0 without a map
// The section of the picture on the screen, map pixels: left, right, top,
// bottom (set by CentreMap and DrawMap).
extern std::array<std::int32_t, 4> KarteAusschnitt;
// The mouse on the map: the cursor (screen pixels; set by the mouse
// handlers), the pan offset of the section (pixels), the reference mark set
// by the left button and the centre of a map that does not follow the glider
// (map pixels).
extern std::int32_t KartenMausX, KartenMausY, KartenVersatzX, KartenVersatzY;
extern std::int32_t KartenMarkeX, KartenMarkeY, KartenMitteX, KartenMitteY;

// The map pixel of a world point: column (x - KarteXLinks) / (KarteXRechts -
// KarteXLinks) x KarteBreite, row (y - KarteYOben) / (KarteYUnten -
// KarteYOben) x KarteHoehe (row 0 at the top), rounded halves to even and
// held within -2^30 .. 2^30; 0 without a map.  The map and the airfield
// markers use these.
std::int32_t MapPixelX(float x);
std::int32_t MapPixelY(float y);
// The world point of a map pixel (the inverse).
float MapWeltX(std::int32_t spalte);
float MapWeltY(std::int32_t zeile);

// The map follows the glider (position help on, not an orientation flight).
bool KarteFolgt();

// The map pixels of the recorded samples 1 .. KarteSpurAnzahl - 1, kept as
// the recorder adds samples, so a frame does not convert the whole track;
// converted anew from sample 1 when the recorder has started again since
// (KarteSpurStart: the FlugschreiberStarts they belong to).
extern std::array<std::array<std::int32_t, 2>, 30001> KarteSpur;
extern std::int32_t KarteSpurAnzahl;
extern std::int32_t KarteSpurStart;

// Start-up, after InitAufgabe: reads the index and the picture, draws the
// task and the border into the map buffer.  A missing or broken index is
// reported and leaves the map empty (KarteBreite = 0); a picture that cannot
// be loaded leaves the buffer black with the marks on it.
void PrepareICAOMap();
// Start-up, after PrepareICAOMap: the section around the glider or the
// finish airfield, the reference mark beside it.
void CentreMap();
// Once per frame while KartenModus = 1 (and by the K key that opens it).
void DrawMap();

// An angle in degrees as "DD:MM:SS" (degrees with `gradStellen` digits):
// degrees and minutes truncated, seconds rounded; 60 seconds carry into the
// minutes and 60 minutes into the degrees.
std::string GradMinSek(float grad, int gradStellen);

// The section's left and top edge for the centre point (cx, cy) with the pan
// offset, kept inside the picture; the pan offset follows a clamped edge.
// A picture narrower (lower) than the screen starts at its left (top) edge.
void KartenAusschnittSetzen(std::int32_t cx, std::int32_t cy);

}  // namespace gw
