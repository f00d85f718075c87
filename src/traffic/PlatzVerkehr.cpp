/*
 * Keeps the state of the airfield traffic by airfield and slot, and starts the fall of a winch
 * cable end by filling slot 0 and a matching velocity. The two model lookups use none of this
 * state; they read one of two model tables, chosen by art.
 */
#include "traffic/PlatzVerkehr.h"

#include <cmath>

#include "core/Geometrie.h"
#include "world/Flugplaetze.h"
#include "world/ModellTabellen.h"

namespace gw {

std::array<std::array<PlatzVerkehrObjekt, PlatzVerkehrSlots>, PlatzVerkehrPlaetze> PlatzVerkehr{};
std::array<Punkt3, PlatzVerkehrPlaetze> SeilendeGeschw{};

void SeilendeFallenLassen(std::int32_t platz, float x, float y, float z, float nick, float gx, float gy,
                          float gz) {
  if (platz < 0 || platz >= PlatzVerkehrPlaetze || platz >= MaxFlugplaetze) return;
  const Flugplatz& p = Flugplaetze[static_cast<std::size_t>(platz)];
  constexpr float Falldauer = 20.0f;  // s
  // Metres per second that cover the way from the glider to the winch in 20 s: 800 m gives 40 m/s.
  // With z down, a winch below the glider gives a positive z part.
  SeilendeGeschw[static_cast<std::size_t>(platz)] = {(p.Windenpunkt.x - gx) / Falldauer,
                                                     (p.Windenpunkt.y - gy) / Falldauer,
                                                     (p.Windenpunkt.z - gz) / Falldauer};
  // Slot 0 is also the tow plane's slot in aero-tow launches.
  PlatzVerkehrObjekt& s = PlatzVerkehr[static_cast<std::size_t>(platz)][0];
  s.x = x;
  s.y = y;
  s.z = z;
  s.SeilendeFaellt = 1;
  s.Kurswinkel = p.Pistenrichtung + 1.5706806f;
  s.Rollwinkel = 0;
  s.Nickwinkel = nick;
  s.AugenAbstand = EntfernungVonAuge3D(x, y, z);
}

float ModellBodenversatz(std::int32_t modell, std::int32_t art) {
  // A model outside its table gives 0, so no offset.
  if (modell < 0) return 0;
  if (art == 0)
    return modell < MaxObjektTypen ? ObjektTypen[static_cast<std::size_t>(modell)].Bodenversatz : 0;
  return modell < MaxFlugzeugModelle ? FlugzeugModelle[static_cast<std::size_t>(modell)].Bodenversatz : 0;
}

void ModellAnimation(std::int32_t modell, std::int32_t art, std::int32_t& bilder, std::int32_t& zyklus) {
  // Cleared first, so an unknown model leaves both at 0, not at the caller's old values.
  bilder = 0;
  zyklus = 0;
  if (modell < 0) return;
  if (art == 0 && modell < MaxObjektTypen) {
    bilder = ObjektTypen[static_cast<std::size_t>(modell)].AnzahlBilder;
    zyklus = ObjektTypen[static_cast<std::size_t>(modell)].Zykluszeit;
  } else if (art != 0 && modell < MaxFlugzeugModelle) {
    bilder = FlugzeugModelle[static_cast<std::size_t>(modell)].AnzahlBilder;
    zyklus = FlugzeugModelle[static_cast<std::size_t>(modell)].Zykluszeit;
  }
}

}  // namespace gw
