// The competition task: the task points in world metres with the leg
// lengths, built once at start-up from the start file and the airfield
// table, and the block of task state that the start-line, turnpoint and
// finish rules write and the flight computer, the overlays, the map, the
// views, the recorder, the result file and the competitors read.
//
// Task types (Aufgabentyp, set by the start situation): 1 free flight,
// 2 goal flight, 3 out-and-return, 4 triangle, 5 orientation flight.
// Heights of task points are terrain z values (z down: minus the elevation).
// The task times Abflugzeit, WP1Zeit, WP2Zeit, Ankunftszeit and the task
// distance Aufgabenstrecke live in core/Variablen.h, the largest distance
// from the start point at a departure warning is StartAbstandMax there.
#pragma once

#include <array>
#include <string>

#include "core/Variablen.h"
#include "world/Gelaende.h"

namespace gw {

struct Punkt2 {
  float x = 0, y = 0;
};

// The departure arrow over the start line.
struct Pfeil {
  Punkt3 Spitze, Ende, FluegelL, FluegelR;
};

// Task points and legs.
extern Punkt3 StartPunkt;              // x, y, terrain z
extern Punkt3 WP1Punkt, WP2Punkt;      // turnpoints; for a goal flight WP1Punkt is the finish
extern Punkt2 ZielPunkt;               // reference point of the finish airfield
extern float ZielPunktHoehe;           // terrain z at ZielPunkt
extern float ZielLaenge, ZielBreite;   // the finish in degrees
extern std::array<float, 3> Schenkel;  // leg lengths, m

// Task state (every flag only goes from 0 to 1 during a flight, except
// AbflugAngemeldet, FotoModus, DraufsichtAktiv, DraufsichtErfolgt, FotoGemacht).
extern Byte AbflugAngemeldet;            // the pilot announced the departure
extern Byte AufgabeGestartet;            // a valid departure is registered; the task time runs
extern Byte StartlinieAktiv;             // start line and departure arrow built
extern Punkt3 StartlinieA, StartlinieB;  // ends of the start line, terrain z - 5 m
extern Pfeil AbflugPfeil;
extern Byte AbflugWarnung;                    // the "no valid departure" warning was given
extern Byte WP1Erreicht, WP2Erreicht;         // turnpoints registered
extern std::array<Byte, 6> WPWarnung;         // 400 m approach warning given, by turnpoint number
extern Byte ZielFreigegeben;                  // the last turnpoint is done: the finish may be flown
extern Byte ZiellinieAktiv;                   // finish line built
extern Punkt3 ZiellinieA, ZiellinieB;         // ends of the finish line
extern Byte ZielErreicht;                     // valid finish registered; the task times stop
extern Byte FotoGemacht;                      // the last photo attempt was accepted
extern Byte FotoModus;                        // photo view (sideways turnpoint view or top view over a line)
extern Byte DraufsichtAktiv;                  // the top view over a line is shown
extern Byte DraufsichtErfolgt;                // the top view was entered for the pending line
extern std::array<float, 3> KameraSicherung;  // camera pitch, distance and yaw saved for the top view
extern Byte KameraGesichert;                  // KameraSicherung holds a saved camera
extern std::array<std::string, 4> FotoNamen;  // departure, turnpoint 1, turnpoint 2, finish photo

// The task points, legs and task distance from the start file (StartArt,
// the coordinates, StartFlugplatz, ZielFlugplatz) and the airfield table.
// An airfield index beyond the airfields read is reported and replaced by 0.
void InitAufgabe();

// A time in seconds as text: rounded to whole seconds (halves to even),
// hours without leading zeros, then " :" and two-digit minutes, " :" and
// two-digit seconds ("1 :02 :05").  A negative time gets a leading "-".
std::string ZeitString(float t);

// The start-line, turnpoint and finish checks, once per sub-step of the
// flight, in this order (tasks/Aufgabenregeln.cpp).
void WendepunktNaehe();
void StartLinie();
void ZielLinie();

// The top view over the start or finish line in photo mode, and the return
// to the cockpit view after the line's photo.
void DraufsichtEinnehmen();
void DraufsichtVerlassen();

}  // namespace gw
