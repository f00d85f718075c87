// The flight recorder and the flight-path file "flightpath.trs".
//
// From frame 3 of the run on, a sample of the glider's state is stored about
// every two seconds of simulated time into a table kept for the whole run;
// at the shut-down the samples go to TrackDatei, one line each.  Entry 0 of
// the table is never written: the samples are entries 1, 2, 3, ...
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gw {

// One sample: twelve singles.
struct FlugschreiberPunkt {
  float Zeit = 0;            // SimZeit, s
  float Breite = 0;          // latitude, degrees
  float Laenge = 0;          // longitude, degrees
  float Hoehe = 0;           // altitude (minus SegelflugzeugZ), m
  float QuerlageGrad = 0;    // bank, degrees
  float BahnwinkelGrad = 0;  // path angle, degrees
  float KursGrad = 0;        // compass heading of the nose, degrees, as it comes
  float Fahrt = 0;           // airspeed, m/s
  float Steigen = 0;         // vertical speed, m/s
  float Aufwind = 0;         // the thermal's vertical speed at the glider, m/s
  float Grundhoehe = 0;      // terrain altitude under the glider, m
  float Motor = 0;           // 1 while the auxiliary engine runs, else 0
};
static_assert(sizeof(FlugschreiberPunkt) == 48);

inline constexpr std::int32_t FlugschreiberGroesse = 30001;  // entries 0 .. 30000
extern std::array<FlugschreiberPunkt, FlugschreiberGroesse> FlugschreiberDaten;
// Number of the next sample (stored samples + 1): 0 before the start, 1 right
// after it.  Once the table is full it stays at 30001 and every further
// sample overwrites entry 30000.
extern std::int32_t FlugschreiberAnzahl;
extern std::int32_t FlugschreiberFrame;  // FrameZaehler from which the next sample is due
// Counts the recorder's starts: SPACE starts it again from sample 1, so a
// sample number stands for another sample after each start.
extern std::int32_t FlugschreiberStarts;

// At frame 3 (again after SPACE): the first sample is due 2 x
// trunc(Framerate) frames later.
void StartFlugschreiber();
// Every frame from frame 6 on: a sample when one is due, the next one
// 2 x trunc(Framerate / Zeitraffer) frames later.
void FlugschreiberSample();

// The first and the last stored sample; entry 0 (all zero) while no sample
// is stored (FlugschreiberAnzahl below 2).
const FlugschreiberPunkt& ErsterSample();
const FlugschreiberPunkt& LetzterSample();

// The file's bytes: the count, one line per sample, the run time, the task
// distance and the average speed; lines end in CR LF.
std::string TrackDateiText();
// Writes TrackDatei from the samples.  A failure is reported; no partial
// file is left under the name.
void SchreibeTrackDatei();

}  // namespace gw
