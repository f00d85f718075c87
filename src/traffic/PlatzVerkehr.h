// The launch traffic of every airfield: 30 object slots per airfield, in the
// same order as Flugplaetze.  Slot 0 is the tow plane of an aero-tow airfield
// or the winch cable end of a winch airfield; the flight model moves it
// during the own glider's launch.
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace gw {

struct PlatzVerkehrObjekt {
  float x = 0, y = 0, z = 0;                     // m
  std::int32_t Modell = 0;                       // into ObjektTypen or FlugzeugModelle by Modellart
  float Kurswinkel = 0;                          // heading, compass radians (north 0, clockwise)
  float Rollwinkel = 0;                          // bank, rad
  float Nickwinkel = 0;                          // pitch, rad
  float Suchrichtung = 0;                        // roaming direction, rad; 9999 = not chosen
  float Geschw = 0;                              // speed, m/s
  float Sinken = 0;                              // sink, m/s, positive down
  std::array<std::array<float, 2>, 3> Polare{};  // gliders: the type's polar points (speed, sink)
  float AugenAbstand = 0;                        // 3D distance from the eye, m
  float PunktAbstand = 0;                        // 2D distance to the current path point, m
  std::int32_t ThermikNr = 0;                    // thermal in use; 9999 = none
  float Verlasshoehe = 0;                        // z at which a glider leaves its thermal
  std::int32_t Rueckkehrpunkt = 0;               // path point after the thermal phase
  std::int32_t Wartezaehler = 0;                 // frames still to wait
  float MaxQuerlage = 0;                         // largest bank, rad
  std::uint16_t AktPunkt = 0;                    // current path point
  std::uint16_t Angehaengt = 0;  // slot 0 of an aero-tow airfield: the glider on tow; 9999 = none
  Byte SeilendeFaellt = 0;       // slot 0 of a winch airfield: the released cable end falls back
  float Sichtweite = 0;          // drawn while AugenAbstand is below it
  float Umrissweite = 0;         // outline distance for the model renderer
  float Bodenabstand = 0;        // ground offset of the model
  std::int32_t Modellart = 0;    // 0 object type, else aircraft model
  float Bodenneigung = 0;        // pitch of the model standing on the ground, rad
  std::int32_t AnimBild = 0;     // animation frame (negative)
  std::int32_t AnimZeit = 0;     // IdleZaehler value of the next frame switch
};

inline constexpr int PlatzVerkehrSlots = 30;
inline constexpr int PlatzVerkehrPlaetze = 100;
extern std::array<std::array<PlatzVerkehrObjekt, PlatzVerkehrSlots>, PlatzVerkehrPlaetze> PlatzVerkehr;
// An airfield index that names an airfield read from the landscape and
// its block of launch traffic.
inline bool PlatzMitVerkehr(std::int32_t i) {
  return i >= 0 && i < AnzahlFlugplaetze && i < MaxFlugplaetze && i < PlatzVerkehrPlaetze;
}

// Velocity of the falling winch cable end of each airfield, m/s (x, y, z):
// it falls from where the glider released it to the winch in 20 seconds.
extern std::array<Punkt3, PlatzVerkehrPlaetze> SeilendeGeschw;

// The released cable end of winch airfield `platz` starts to fall from
// (x, y, z) back to the winch, pitched by `nick`, heading across the runway.
// (gx, gy, gz): where the glider released it; the fall is timed from there.
// An index outside the tables changes nothing.
void SeilendeFallenLassen(std::int32_t platz, float x, float y, float z, float nick, float gx, float gy,
                          float gz);

// Ground offset (z of the origin above its ground point, negative = above)
// and animation of a model of the traffic by its kind; 0 for an index
// outside the tables.
float ModellBodenversatz(std::int32_t modell, std::int32_t art);
void ModellAnimation(std::int32_t modell, std::int32_t art, std::int32_t& bilder, std::int32_t& zyklus);

}  // namespace gw
