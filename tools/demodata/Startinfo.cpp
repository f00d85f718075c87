// The start-parameter file of the demo flight and the folders of the base
// folder: an English, metric free flight on the landscape "Demo" with the
// glider type "Demo", launched from the ground at airfield 0.  The variant
// "task" (make demo START=task) flies a triangle from Talheim instead: the
// winch launch at Talheim, the start line 3 km west of it, turnpoints at the
// ridge's northern foot and in the south, the finish back at Talheim; the
// turnpoints by sector, the map following the glider; five AI competitors
// fly it with the pilot (messages, sound and their name labels on; key I
// shows the labels).  The variant "aerotow"
// (make demo START=aerotow) launches the free flight by aero-tow from
// airfield 1, Bergfeld.  All record MJPG video (key J).
#include <cmath>
#include <string>
#include <vector>

#include "Demo.h"
#include "Landschaft.h"

namespace demo {
namespace {

void WriteStartinfo(const Out& out) {
  for (const char* f :
       {"EXE", "Daten/Landschaften/Demo", "Daten/AC-Daten/Demo", "Daten/Objekte", "Daten/Sound",
        "Daten/Allgemeines/Fonts", "Daten/Fotos", "Daten/Anim", "Daten/Videos"})
    out.Folder(f);

  std::vector<std::string> l = {
      "Demo Pilot",           // 1  result text 1
      "Gleitwerk Demo Club",  // 2  result text 2
      "D-1234",               // 3  result text 3
      "3",                    // 4  1024 x 768
      "Demo",                 // 5  landscape
      "Demo",                 // 6  glider type
      "5",                    // 7  weather level
      "3.0",                  // 8  wind m/s
      "90.0",                 // 9  wind toward the east (from the west), across the ridge
      "1.0",                  // 10 turbulence
      "46800",                // 11 13:00
      "0.0",                  // 12 water ballast
      "1",                    // 13 sound
      "4711",                 // 14 seed
      "0",                    // 15 training aids
      "1",                    // 16 position aids
      "0",                    // 17 turnpoints by sector
      "9",                    // 18 free flight from the start airfield (task: 5, the triangle)
      "0",                    // 19 start airfield
      "0",                    // 20 finish airfield
      "0.0",                  // 21
      "0.0",                  // 22
      "47.7317",              // 23 task start latitude (3 km west of Talheim)
      "10.7024",              // 24 task start longitude
      "47.8844",              // 25 turnpoint 1 latitude (foot of the ridge, north)
      "10.9942",              // 26 turnpoint 1 longitude
      "47.5071",              // 27 turnpoint 2 latitude (south)
      "10.8483",              // 28 turnpoint 2 longitude
      "1000.0",               // 29 maximum departure height
      "300.0",                // 30 competitors' finish value
      "0",                    // 31 keyboard
      "0",                    // 32 debug value
      "0",                    // 33 competitors
      "1",                    // 34 view changes allowed
      "0",                    // 35 competition display
      "1",                    // 36 thermal display key
      "0",                    // 37 landing tolerance
      "1",                    // 38 spins possible
      "0",                    // 39 forgiving mode
      "0",                    // 40 second window
      "480",                  // 41 volume: 480 / 6 = 80 %
      "0",                    // 42 (skipped)
      "2",                    // 43 English
      "1",                    // 44 metric
      "0",                    // 45 departure by key
      "1",                    // 46 turnpoint markers
      "0",                    // 47 side look to the right
      "0",                    // 48 no passenger
      "2",                    // 49 rope-break level
      "0",                    // 50 cloud picture
      "0",                    // 51 animations
      "2",                    // 52 terrain detail
      "5",                    // 53 object view range
      "6",                    // 54 object density
      "1",                    // 55 joystick Z axis not for airbrakes
      "0",                    // 56
      "0",                    // 57 time acceleration allowed
      "10.0",                 // 58 rudder factor
      "5",                    // 59 autogen view range
      "6",                    // 60 autogen density
      "640",                  // 61 video width
      "480",                  // 62 video height
      "15",                   // 63 video frame rate
      "75",                   // 64 video quality
      "500",                  // 65 disk reserve MiB
      "1296715847",           // 66 codec: MJPG
      "0",                    // 67 automatic view reduction
      "",                     // 68 video path: the default
      "0",                    // 69 full object details
      "7.0",                  // 70 head movement
      "1",                    // 71 canopy effect
      "1",                    // 72 engine start by key
      "1",                    // 73 engine used
      "32",                   // 74 colour depth
      "60",                   // 75 frame-rate limit
      "0",                    // 76 texture edges clamp
      "0",                    // 77 second window layout
      "1",                    // 78 grass objects
  };
  if (StartVariante() == "task") {
    l[17] = "5";  // triangle, launched on the ground
    // The competitors' final glide keeps 250 m over Talheim's elevation.
    const land::Platz& talheim = land::Plaetze()[0];
    l[29] = Num(std::round(land::Hoehe(talheim.x, talheim.y) + 250), 1);
    l[34] = "1";  // competition display: messages, sound, labels
    // Five competitors: the name in 15 columns, aircraft type (2 ASK 21,
    // 3 LS 4, 4 Discus) and skill 0 .. 10.
    l[32] = "5";
    const std::vector<std::string> konkurrenten = {
        "Anna Berger    4 8", "Bernd Kaiser   3 6", "Clara Vogt     4 9",
        "Dieter Lang    2 4", "Eva Roth       3 7",
    };
    l.insert(l.begin() + 33, konkurrenten.begin(), konkurrenten.end());
  }
  if (StartVariante() == "aerotow") {
    l[18] = "1";  // 19 start airfield: Bergfeld
    l[19] = "1";  // 20 finish airfield
  }
  out.WriteText("Daten/startinfo.txt", l);
}

Family reg(10, "start file and folders", WriteStartinfo);

}  // namespace
}  // namespace demo
