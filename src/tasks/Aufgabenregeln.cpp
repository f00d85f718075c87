// The task rules of every sub-step: the turnpoint sectors and the goal
// flight's finish release (WendepunktNaehe), the start line with the
// departure (StartLinie) and the finish line with the finish (ZielLinie), and
// in photo mode the top view over the line being approached.
#include <algorithm>
#include <cmath>
#include <string>

#include "cockpit/Meldungen.h"
#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "flight/Aufwind.h"
#include "flight/Position.h"
#include "platform/SdlMath.h"
#include "sound/SoundU.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Fotos.h"
#include "tasks/Karte.h"
#include "world/Gelaende.h"
#include "world/PlacedObjects.h"

namespace gw {

namespace {

constexpr float kLinienHalbeLaenge = 1000;  // m either side of the line's centre
constexpr float kLinienHoehe = 5;           // m above the terrain
constexpr float kAbflugband = 50;           // m ahead of or behind the start line
constexpr float kAbflugRadius = 1000;       // m from the start point
constexpr float kWarnungAb = 5000, kWarnungBis = 9000;
constexpr float kDraufsichtBand = 200, kDraufsichtRadius = 1200;
constexpr float kSektor = 600, kSektorWarnung = 400, kSektorSicher = 380;
constexpr float kZielFreigabe = 5000;  // goal flight
constexpr float kZiellinieAb = 7000;
constexpr float kZielRadius = 1000;
constexpr float kSenkrecht = -1.5706806f;  // the top view's camera pitch, straight down

float Abstand(float x, float y) {
  return Entfernung2D(SegelflugzeugX, SegelflugzeugY, x, y);
}

void Meldung(std::int32_t zeile, std::string_view text) {
  ShowCockpitMessage(zeile, 0, 0, text, 1);
}

// A sound that a rule repeats while its condition holds: it starts again
// only once the slot has fallen silent.
void Wiederholt(const std::string& name, std::int32_t slot, std::int32_t volume) {
  if (SoundSlotIdle(slot) == 1) PlaySoundSlot(name, slot, 1, volume, volume, -1);
}

void Einmal(const std::string& name, std::int32_t slot, std::int32_t volume) {
  PlaySoundSlot(name, slot, 1, volume, volume, -1);
}

// The course direction d of a bearing (degrees) and the direction n to its right.
struct Richtungen {
  float dx, dy, nx, ny;
};
Richtungen Kursrichtung(float grad) {
  const float b = grad / GradProRad;
  return {std::sin(b), -std::cos(b), std::cos(b), std::sin(b)};
}

Punkt3 AufLinie(float x, float y) {
  return {x, y, GetTerrainHeight(x, y) - kLinienHoehe};
}

// Turnpoint `nr` (1 or 2) by the sector rule.
void Sektor(std::int32_t nr) {
  const Punkt3& wp = nr == 1 ? WP1Punkt : WP2Punkt;
  const float r = Abstand(wp.x, wp.y);
  if (r >= kSektor) return;
  Byte& warnung = WPWarnung[static_cast<std::size_t>(nr)];
  if (r < kSektorWarnung && warnung == 0) {
    Einmal(SoundPieps, 7, 100);
    warnung = 1;
  }
  // Beyond the turnpoint as seen from the start (turnpoint 2: the leg to the
  // finish as the reference), or close enough.
  const float bezug = nr == 1 ? Schenkel[0] : Schenkel[2];
  if (!(Abstand(StartPunkt.x, StartPunkt.y) > bezug || r < kSektorSicher)) return;
  (nr == 1 ? WP1Erreicht : WP2Erreicht) = 1;
  PlacedObjectVerbergen(nr == 1 ? WP1MarkerIndex : WP2MarkerIndex);
  Einmal(SoundTock, 6, 100);
  Meldung(1, TextA[nr == 1 ? 29 : 30]);
  (nr == 1 ? WP1Zeit : WP2Zeit) = static_cast<float>(SimZeit);
  if ((Aufgabentyp == 3 && nr == 1) || (Aufgabentyp == 4 && nr == 2)) ZielFreigegeben = 1;
}

}  // namespace

void WendepunktNaehe() {
  if (AufgabeGestartet == 1 && Aufgabentyp == 2 && FrameZaehler % 64 == 0 &&
      Abstand(WP1Punkt.x, WP1Punkt.y) < kZielFreigabe)
    ZielFreigegeben = 1;
  if (AufgabeGestartet != 1 || WendepunktModus != 0) return;
  if (Aufgabentyp == 3) {
    if (WP1Erreicht == 0) Sektor(1);
  } else if (Aufgabentyp == 4) {
    if (WP1Erreicht == 0) Sektor(1);
    if (WP1Erreicht == 1 && WP2Erreicht == 0) Sektor(2);
  }
}

void StartLinie() {
  if (AufgabeGestartet == 1) return;
  if (AbflugAngemeldet != 1) {
    // An orientation flight starts with its first flight sub-step.
    if (Aufgabentyp == 5) {
      AufgabeGestartet = 1;
      ZielFreigegeben = 1;
      Abflugzeit = static_cast<float>(SimZeit);
    }
    return;
  }
  if (Aufgabentyp < 2 || Aufgabentyp > 4) return;
  const float p1x = Aufgabentyp == 2 ? ZielPunkt.x : WP1Punkt.x;
  const float p1y = Aufgabentyp == 2 ? ZielPunkt.y : WP1Punkt.y;
  const Punkt3& s = StartPunkt;

  if (StartlinieAktiv == 0) {
    const Richtungen r = Kursrichtung(Richtung(s.x, s.y, p1x, p1y));
    const float L = kLinienHalbeLaenge;
    StartlinieA = AufLinie(s.x - L * r.nx, s.y - L * r.ny);
    StartlinieB = AufLinie(s.x + L * r.nx, s.y + L * r.ny);
    AbflugPfeil.Spitze = AufLinie(s.x + 100 * r.dx, s.y + 100 * r.dy);
    AbflugPfeil.Ende = AufLinie(s.x - 100 * r.dx, s.y - 100 * r.dy);
    AbflugPfeil.FluegelL = AufLinie(s.x + 65 * r.dx - 30 * r.nx, s.y + 65 * r.dy - 30 * r.ny);
    AbflugPfeil.FluegelR = AufLinie(s.x + 65 * r.dx + 30 * r.nx, s.y + 65 * r.dy + 30 * r.ny);
    StartlinieAktiv = 1;
  }

  // The signed distance ahead of the circle around the first point through
  // the start point: near the start point, ahead of the start line.
  const float delta = Schenkel[0] - Abstand(p1x, p1y);
  const float e = Abstand(s.x, s.y);
  const float hoehe = -HoeheUeberGrund;
  const bool imBand = std::fabs(delta) < kAbflugband;
  bool registriert = false;
  if (Ausgeklinkt == 1 && imBand) {
    if (hoehe < MaxAbflughoehe && e <= kAbflugRadius) {
      AufgabeGestartet = 1;
      Abflugzeit = static_cast<float>(SimZeit);
      if (Aufgabentyp == 2) ZielFreigegeben = 1;
      registriert = true;
    } else if (hoehe > MaxAbflughoehe && e <= kAbflugRadius) {
      Wiederholt(SoundTock, 6, 50);
      Meldung(1, TextA[23]);
      Meldung(2, TextA[24] + SdlFloatToStr(MaxAbflughoehe * Umrechnungsfaktoren[0], 5, 0) + UnitText[7]);
    } else if (hoehe < MaxAbflughoehe && e > kAbflugRadius) {
      Wiederholt(SoundVarioBeep, 6, 100);
      Meldung(1, TextA[23]);
      Meldung(2, TextA[167]);
    }
  }

  if (registriert) {
    Meldung(1, TextA[25]);
    Meldung(2, TextA[26]);
    if (WendepunktModus == 1) {
      FotoNamen[0] = NimmFoto(3);
      Einmal(SoundCamera, 6, 100);
      DraufsichtVerlassen();
    } else {
      Einmal(SoundVarioBeep, 6, 100);
    }
    return;
  }

  if (WendepunktModus == 1 && std::fabs(delta) < kDraufsichtBand && e <= kDraufsichtRadius &&
      DraufsichtErfolgt == 0)
    DraufsichtEinnehmen();

  // No valid departure: a first warning beyond 5000 m, later ones every 100
  // frames and only farther out than at the last; none beyond 9000 m.
  if (e < kWarnungBis &&
      ((e > kWarnungAb && AbflugWarnung == 0) || (e > StartAbstandMax && FrameZaehler % 100 == 0))) {
    StartAbstandMax = std::max(StartAbstandMax, e);
    AbflugWarnung = 1;
    Einmal(SoundTock, 6, 50);
    Meldung(1, TextA[27]);
    Meldung(2, TextA[28]);
  }
}

void ZielLinie() {
  if (ZielFreigegeben != 1 || Aufgabentyp <= 1 || AufgabeGestartet != 1 || ZielErreicht != 0) return;
  const Punkt2& z = ZielPunkt;
  const float dZ = Abstand(z.x, z.y);

  if (ZiellinieAktiv == 0 && dZ < kZiellinieAb && (Aufgabentyp != 3 || WP1Erreicht == 1) &&
      (Aufgabentyp != 4 || WP2Erreicht == 1)) {
    float grad = 0;
    switch (Aufgabentyp) {
      case 2:
        grad = Richtung(z.x, z.y, StartPunkt.x, StartPunkt.y);
        break;
      case 3:
        grad = Richtung(WP1Punkt.x, WP1Punkt.y, StartPunkt.x, StartPunkt.y);
        break;
      case 4:
        grad = Richtung(WP2Punkt.x, WP2Punkt.y, StartPunkt.x, StartPunkt.y);
        break;
      default:
        grad = Richtung(StartPunkt.x, StartPunkt.y, z.x, z.y);
        break;
    }
    const Richtungen r = Kursrichtung(grad);
    ZiellinieA = AufLinie(z.x - kLinienHalbeLaenge * r.nx, z.y - kLinienHalbeLaenge * r.ny);
    ZiellinieB = AufLinie(z.x + kLinienHalbeLaenge * r.nx, z.y + kLinienHalbeLaenge * r.ny);
    ZiellinieAktiv = 1;
  }

  bool registriert = false;
  if (ZiellinieAktiv == 1) {
    // Beyond the finish line: farther from the last point than the last leg.
    // Tested in every sub-step, so that no acceleration of time can carry
    // the glider through the finish zone between two tests; the rejection
    // is repeated every 16 frames.
    bool jenseits = false;
    switch (Aufgabentyp) {
      case 2:
        jenseits = Abstand(StartPunkt.x, StartPunkt.y) > Schenkel[0];
        break;
      case 3:
        jenseits = Abstand(WP1Punkt.x, WP1Punkt.y) > Schenkel[0] && WP1Erreicht == 1;
        break;
      case 4:
        jenseits = Abstand(WP2Punkt.x, WP2Punkt.y) > Schenkel[2] && WP2Erreicht == 1;
        break;
      default:
        jenseits = Abstand(StartPunkt.x, StartPunkt.y) > Entfernung2D(StartPunkt.x, StartPunkt.y, z.x, z.y);
        break;
    }
    if (jenseits && dZ < kZielRadius) {
      ZielErreicht = 1;
      Ankunftszeit = static_cast<float>(SimZeit);
      registriert = true;
    } else if (jenseits && FrameZaehler % 16 == 0) {
      Wiederholt(SoundTock, 6, 50);
      Meldung(1, TextA[168]);
      Meldung(2, TextA[169]);
    }
  }

  if (registriert) {
    Meldung(1, TextA[31]);
    Meldung(2, TextA[32]);
    if (WendepunktModus == 1) {
      FotoNamen[3] = NimmFoto(4);
      Einmal(SoundCamera, 6, 100);
      DraufsichtVerlassen();
    } else {
      Einmal(SoundVarioBeep, 6, 100);
    }
    return;
  }
  if (WendepunktModus == 1) {
    const float ex = Aufgabentyp >= 3 ? WP1Punkt.x : z.x, ey = Aufgabentyp >= 3 ? WP1Punkt.y : z.y;
    if (std::fabs(Schenkel[0] - Abstand(ex, ey)) < kDraufsichtBand && dZ <= kDraufsichtRadius &&
        DraufsichtErfolgt == 0)
      DraufsichtEinnehmen();
  }
}

void DraufsichtEinnehmen() {
  KartenModus = 0;
  FotoModus = 1;
  DraufsichtErfolgt = 1;
  DraufsichtAktiv = 1;
  SichtVerfolger = 1;
  SichtVorbeiflug = 0;
  Cockpitsicht = 0;
  SichtHeck = 0;
  Kameraabstand = 40;
  KameraSicherung = {KameraNick, Kameraabstand, Kurs};
  KameraGesichert = 1;
  KameraNick = kSenkrecht;
  Kameraabstand = 100;
  if (SichtObjekt == 1) {
    AugeX = SegelflugzeugX;
    AugeY = SegelflugzeugY;
    AugeZ = SegelflugzeugZ;
    SzeneNeuAufbauen();
    ThermikAenderung = 0;
    UpdateThermikSicht();
  }
  SichtObjekt = 0;
}

void DraufsichtVerlassen() {
  // The camera comes back only when the top view saved it.
  if (KameraGesichert == 1) {
    KameraNick = KameraSicherung[0];
    Kameraabstand = KameraSicherung[1];
    KameraGier = KameraSicherung[2];
    KameraGesichert = 0;
  }
  if (DraufsichtAktiv == 1) {
    if (BildHoehe > 0) Seitenverhaeltnis = static_cast<float>(BildBreite) / static_cast<float>(BildHoehe);
    Cockpitsicht = 1;
    SichtHeck = SichtVerfolger = SichtVorbeiflug = 0;
    TexturesReloaded = 0;
    KartenModus = 0;
    SichtLandefeld = SichtFesteKamera = SichtObjekt = 0;
    ObjektWahl = 0;
    FlugspurAn = 0;
    FotoModus = 0;
    DraufsichtAktiv = 0;
    WindSoundFahrt = 9999;
  }
  DraufsichtErfolgt = 0;
  FotoModus = 0;
}

}  // namespace gw
