// The competitors' cross-country flight: gliding from thermal to thermal
// along the task, circling, the cruise speed, the final glide, and the
// events the pilot sees of them (departure, turnpoint, finish, out-landing,
// restart before the departure).
#include <algorithm>
#include <cmath>
#include <string>

#include "cockpit/Meldungen.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "flight/Aufwind.h"
#include "flight/Flugphysik.h"
#include "flight/Steigprofil.h"
#include "platform/SdlMath.h"
#include "platform/Zufall.h"
#include "render/KachelIndex.h"
#include "sound/SoundU.h"
#include "tasks/Flugaufgaben.h"
#include "traffic/Konkurrenten.h"
#include "traffic/Verkehr.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/Gelaende.h"

namespace gw {

namespace {

// The code turns degrees into radians with the rounded factor 57.3 throughout, so 90 / 57.3 gives
// about 1.5707.
constexpr float RechterWinkel = 90.0f / 57.3f;

// --- Events --------------------------------------------------------------------------

void Zeile(std::int32_t zeile, std::string_view text) {
  ShowCockpitMessage(zeile, 0, 0, text, 1);
}

void Blip() {
  PlaySoundSlot(SoundBlip, 6, 1, 50, 50, -1);
}

std::string Schnittzeile(float schnitt, bool blank) {
  return TextA[71].str() + (blank ? " " : "") + SdlFloatToStr(schnitt * Umrechnungsfaktoren[3], 7, 2) + " " +
         UnitText[3].str();
}

// Average speed since the departure in km/h from metres and seconds: 50000 m in 1800 s gives 50 /
// 1800 * 3600 = 100. No elapsed time gives 0 instead of a division by zero.
float Schnitt(const KonkurrentErgebnis& e) {
  const double dauer = SimZeit - static_cast<double>(e.Startzeit);
  return dauer > 0 ? static_cast<float>(e.Strecke / 1000.0 / dauer * 3600.0) : 0.0f;
}

// The route point before point p.
const RoutenPunkt& Voriger(const ZusatzObjekt& o, std::int32_t p) {
  // Point 0 has the last point as its predecessor, because the route is a ring. With 5 points, p =
  // 0 gives index 4, p = 3 gives 2 and p = 9 gives 4. The lower clamp of 1 keeps the index from
  // going negative on an empty route.
  const std::int32_t n = std::clamp<std::int32_t>(o.AnzahlPunkte, 1, MaxRoutenPunkte);
  return o.Punkte[static_cast<std::size_t>(p <= 0 ? n - 1 : std::min(p, n) - 1)];
}

// A Startzeit above 0 also serves as the mark that the competitor has departed;
// KonkurrentPunktErreicht tests it. As in the other events, the result is stored before the
// Wettbewerb test, which governs only the messages and the sound.
void Abflug(KonkurrentErgebnis& e) {
  e.Startzeit = static_cast<float>(SimZeit);
  e.Strecke = 0;
  if (Wettbewerb != 1) return;
  Zeile(1, TextA[52].str() + e.Name.str());
  Blip();
}

// Adds the leg from the previous point to where the competitor is now, not to the turnpoint
// itself. Strecke must grow before Schnitt reads it. Point 1 is the departure, so the number shown
// is p - 1: point 2 is turnpoint 1.
void Wendepunkt(const ZusatzObjekt& o, KonkurrentErgebnis& e, std::int32_t p) {
  const RoutenPunkt& Q = Voriger(o, p);
  e.Strecke += Entfernung2D(Q.x, Q.y, o.x, o.y);
  e.Schnitt = Schnitt(e);
  if (Wettbewerb != 1) return;
  Zeile(1, e.Name.view());
  Zeile(2, TextA[48].str() + std::to_string(p - 1));
  Zeile(3, TextA[49].view());
  Zeile(4, Schnittzeile(e.Schnitt, true));
  Blip();
}

// The finish replaces the summed legs with the task's full distance, so cutting or overshooting a
// turnpoint does not change the final average. ImZiel then makes KonkurrentPunktErreicht ignore
// further points.
void Ziel(KonkurrentErgebnis& e) {
  const double T = SimZeit - static_cast<double>(e.Startzeit);
  e.Schnitt = T > 0 ? static_cast<float>(Aufgabenstrecke / 1000.0 / T * 3600.0) : 0.0f;
  e.Strecke = Aufgabenstrecke;
  e.ImZiel = 1;
  if (Wettbewerb != 1) return;
  Zeile(1, e.Name.view());
  Zeile(2, TextA[51].view());
  Zeile(3, TextA[56].str() + ZeitString(static_cast<float>(T)));
  Zeile(4, Schnittzeile(e.Schnitt, false));
  Blip();
}

// Clearing Aktiv takes the object out of the flight. The distance credited is the finished legs
// plus the straight line from the previous point to the landing place.
void AussenGelandet(ZusatzObjekt& o, KonkurrentErgebnis& e, std::int32_t p) {
  o.Aktiv = 0;
  const RoutenPunkt& Q = Voriger(o, p);
  e.Strecke += Entfernung2D(Q.x, Q.y, o.x, o.y);
  e.Schnitt = Schnitt(e);
  e.Aussengelandet = 1;
  if (Wettbewerb != 1) return;
  Zeile(1, e.Name.view());
  Zeile(2, TextA[50].view());
  Zeile(3, TextA[56].str() + ZeitString(static_cast<float>(SimZeit - e.Startzeit)));
  Zeile(4, Schnittzeile(e.Schnitt, true));
  Blip();
}

// Only announces the restart; MoveKonkurrent does the lifting back to height itself.
void Restart(const KonkurrentErgebnis& e) {
  if (Wettbewerb == 1) Zeile(4, TextA[61].str() + e.Name.str());
}

// --- Flight --------------------------------------------------------------------------

bool Thermal(std::int32_t t) {
  return ThermikGueltig(t);
}

// The competitors' objects, the last AnzahlKonkurrenten of the route traffic.
std::int32_t ErsterKonkurrent() {
  // With 20 route objects and 5 competitors the first competitor has index 15. The outer max keeps
  // the start at 0 when fewer objects exist than competitors are asked for.
  return std::max(0, AnzahlZusatzVerkehr - std::clamp(AnzahlKonkurrenten, 0, MaxKonkurrenten));
}

}  // namespace

// Turns a reached route point into a departure, turnpoint or finish. Objects that are not
// competitors, and those already finished or landed out, are left alone.
void KonkurrentPunktErreicht(std::int32_t i, std::int32_t p) {
  const std::int32_t k = KonkurrentNummer(i);
  if (k < 0 || k >= MaxKonkurrenten) return;
  const ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
  if (o.IstKonkurrent != 1) return;
  KonkurrentErgebnis& e = KonkurrentErgebnisse[static_cast<std::size_t>(k)];
  if (e.ImZiel == 1 || e.Aussengelandet == 1) return;
  if (p == 1) {
    // Only the first pass over point 1 starts the clock; a later one keeps the time.
    if (e.Startzeit <= 0) Abflug(e);
  } else if (e.Startzeit > 0) {
    // Aufgabentyp is also the index of the finish point: for 4, points 2 and 3 are turnpoints and
    // point 4 is the finish. Higher points raise no event.
    if (p == Aufgabentyp)
      Ziel(e);
    else if (p >= 2 && p < Aufgabentyp)
      Wendepunkt(o, e, p);
  }
}

// Sets the third polar entry, Polare[2], to the cruise speed toward point p and its sink rate.
// MoveKonkurrent reads that pair for the final glide, the thermal search and the fast cruise, so
// it is renewed whenever the target changes.
void KonkurrentSollfahrt(std::int32_t i, std::int32_t p) {
  if (i < 0 || i >= MaxZusatzVerkehr) return;
  ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
  const RoutenPunkt& P = o.Punkte[static_cast<std::size_t>(std::clamp(p, 0, MaxRoutenPunkte - 1))];
  const double a = o.PolareA, b = o.PolareB, c = o.PolareC;
  const double W = WetterStufe;
  const double kurs = Richtung(o.x, o.y, P.x, P.y);
  const double dw = std::fabs(57.3 * Windrichtung - kurs);
  const double wind = -std::cos(dw / 57.3) * Windstaerke / 3;
  // The speed to fly for an expected climb of W / 4 on the polar; without a
  // curved polar there is none: the best-glide speed stands in.
  const double sollfahrt = a > 0 ? std::sqrt(std::fabs((-c - W / 4) / (-a))) : o.Polare[1][0];
  // Height is negative upward, so -2 * z / 900 adds 2 for each 900 m of altitude. The last term
  // takes off 1 for every 7000 s the clock is away from 50000, and the random part keeps equal
  // competitors from flying exactly alike.
  double v = sollfahrt - 20 + 1.7 * o.Koennen + wind + 2 + Random() - 2 * o.z / 900 -
             std::fabs(50000 - SimZeit) / 7000;
  // At least 3 below best glide and at most 65; the upper limit is applied last and wins if the
  // two conflict.
  v = std::min(std::max(v, static_cast<double>(o.Polare[1][0]) - 3), 65.0);
  o.Polare[2][0] = static_cast<float>(v);
  o.Polare[2][1] = static_cast<float>(a * v * v + b * v + c);
}

// Index of the nearest thermal whose column contains height z, or KeineThermik. The cheap box test
// comes before the square root. With z negative upward the column's top is the smaller value,
// hence SaeulenKopf < z < SaeulenFuss. Of two equally near thermals the lower index stays.
std::int32_t FindNaechstenAufwind(float x, float y, float z, float reichweite) {
  std::int32_t ergebnis = KeineThermik;
  float best = 0;
  const std::int32_t n = std::min(ThermikAnzahl, MaxThermiken);
  for (std::int32_t j = 0; j < n; ++j) {
    const Thermik& t = Thermiken[static_cast<std::size_t>(j)];
    const float dx = x - t.X, dy = y - t.Y;
    if (!(std::fabs(dx) < reichweite && std::fabs(dy) < reichweite)) continue;
    if (!(t.SaeulenKopf < z && z < t.SaeulenFuss)) continue;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (!(d < reichweite)) continue;
    if (ergebnis == KeineThermik || d < best) {
      best = d;
      ergebnis = j;
    }
  }
  return ergebnis;
}

// Moves one object by one frame toward route point p: choose speed and heading, bank and move,
// then check the thermal, the ground and the point. Changes of o.z and the thermal numbers made
// early are seen by the later steps, so their order matters.
void MoveKonkurrent(std::int32_t i, std::int32_t p) {
  if (i < 0 || i >= MaxZusatzVerkehr) return;
  ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
  const std::int32_t n = std::clamp<std::int32_t>(o.AnzahlPunkte, 1, MaxRoutenPunkte);
  if (p < 0 || p >= n) return;
  RoutenPunkt& P = o.Punkte[static_cast<std::size_t>(p)];
  // Writable, unlike the result of Voriger, because the start of the final glide moves this point.
  RoutenPunkt& Q = o.Punkte[static_cast<std::size_t>(p == 0 ? n - 1 : p - 1)];
  // Thermal numbers are kept from frame to frame and may have become invalid; both are cleared
  // here because they index Thermiken further down without another check.
  if (!Thermal(o.ThermikNr)) o.ThermikNr = KeineThermik;
  if (!Thermal(o.NahThermik)) o.NahThermik = KeineThermik;
  const bool konkurrent = o.IstKonkurrent == 1;
  const float F = Framerate;
  const double W = WetterStufe;
  const std::int32_t skill = o.Koennen;
  // Skill scales the lift found: 10 gives 1.0, 5 gives 0.85 and 0 gives 0.7.
  const double f = 1 + (3.0 * skill - 30) / 100;
  const float boden = GetTerrainHeight(o.x, o.y);
  // Height above ground: ground at -200 and the glider at -1200 give 1000.
  const float H = boden - o.z;
  const float Wx = Windstaerke * std::sin(Windrichtung), Wy = -Windstaerke * std::cos(Windrichtung);
  // A reference, so each assignment to D updates the object. Until step 10 it holds the distance
  // from an earlier step, unless the final glide begins.
  float& D = o.PunktAbstand;
  const float brg = Richtung(o.x, o.y, P.x, P.y) / 57.3f;
  const float v = o.Geschwindigkeit;

  // 1. Reach distance.
  const float r = D < 500 ? (v > 10 ? v * 10 / F : v * 30 / F) : 0.0f;

  // 2. Final glide: from here the point can be reached in a straight glide.
  if (P.Aktion == 666 && P.Beschleunigen == 0) {
    const float V3 = o.Polare[2][0], S3 = o.Polare[2][1];
    const float px = P.x + V3 * std::sin(brg) - Wx, py = P.y - V3 * std::cos(brg) + Wy;
    // Height lost on the way: 10000 m at speed 40 and sink 1 cost 250 m. Without a speed the huge
    // value rules the final glide out.
    const double bedarf = V3 > 0 ? Entfernung2D(o.x, o.y, px, py) * static_cast<double>(S3) / V3 : 1e30;
    const double rest = (static_cast<double>(P.Mindesthoehe) - o.z) - bedarf;
    if (rest > 10) {
      o.ThermikNr = KeineThermik;
      // Beschleunigen keeps the test above from running again for this point, and Aktion 0 makes
      // step 3 return from now on. The previous point moves to the present position, so the leg
      // starts where the glide starts.
      P.Beschleunigen = 1;
      P.Aktion = 0;
      Q.x = o.x;
      Q.y = o.y;
      Q.z = o.z;
      D = Entfernung2D(o.x, o.y, P.x, P.y);
    }
  }
  // 3. The glider mover flies the glide from the next sub-step on.
  if (P.Aktion == 0) return;

  // 4 .. 6. Speed, sink, lift and the heading wanted.
  float L = 0;
  float v1 = v, s1 = o.Sinken;
  float ziel = brg;
  // Changes the speed by at most 1.5 per second and trades it for height, 3 m per unit. At 30
  // frames a second, going from 40 toward 30 gives v1 = 39.95 and lifts the glider by 0.15 m. The
  // last small step sets the speed without a height change. The sink rate follows from the polar
  // at the new speed.
  auto Fahrtwechsel = [&](float u) {
    const float lim = 1.5f / F;
    if (std::fabs(v - u) > lim) {
      v1 = v > u ? v - lim : v + lim;
      o.z += 3 * (v1 - v);
    } else {
      v1 = u;
    }
    s1 = o.PolareA * v1 * v1 + o.PolareB * v1 + o.PolareC;
  };
  // A thermal is wanted only when none is chosen and the glider is low. On actions 6 and 66 the
  // point must also be far enough off: more than 1600 m for W = 3.
  const bool suchen = o.ThermikNr == KeineThermik &&
                      (((P.Aktion == 6 || P.Aktion == 66) && H < -o.Niveau && D > 1000 + 200 * W) ||
                       (P.Aktion == 666 && o.z > o.Niveau));
  if (suchen) {
    if (FrameZaehler % 45 == 0) {
      // A search: first at cruise speed, then at best glide, over half the
      // glide from 50 m above the ground; the course toward the point
      // corrected for the wind.
      const double Fs = Wolkenbasis - boden / 2 + (W != 0 ? o.z / W / 3 : 0.0);
      auto kurs = [&](float V) {
        const float zx = static_cast<float>(o.x + Fs * (V * std::sin(brg) + Wx));
        const float zy = static_cast<float>(o.y + Fs * (-V * std::cos(brg) - Wy));
        return Richtung(o.x, o.y, zx, zy) / 57.3f;
      };
      std::int32_t t = KeineThermik;
      float g = brg;
      if (konkurrent) {
        // Must run before V3 and S3 are read, since it rewrites them.
        KonkurrentSollfahrt(i, p);
        const float V3 = o.Polare[2][0], S3 = o.Polare[2][1];
        g = kurs(V3);
        // Height 1050, speed 40 and sink 1 give (1050 - 50) * 40 / 2 = 20000 m of search range.
        const float weite = S3 > 0 ? (H - 50) * V3 / S3 / 2 : 0.0f;
        t = WaehleAufwind(skill, o.x, o.y, o.z, g, weite, V3, S3);
        o.Schnellflug = 1;
      }
      // Reached by competitors whose fast search found nothing and by all other objects, which
      // search at best glide only.
      if (t == KeineThermik) {
        const float V2 = o.Polare[1][0], S2 = o.Polare[1][1];
        g = kurs(V2);
        t = WaehleAufwind(skill, o.x, o.y, o.z, g, (H - 50) * o.Gleitzahl / 2, V2, S2);
        o.Schnellflug = 0;
      }
      o.ThermikNr = t;
      if (t == KeineThermik) {
        ziel = g;
        o.Schnellflug = 0;
      } else {
        ziel = brg;
      }
    } else {
      // Between two searches the glider heads for the point at best glide.
      ziel = brg;
      o.Schnellflug = 0;
      Fahrtwechsel(o.Polare[1][0]);
    }
  } else {
    if (o.NahThermik != KeineThermik) {
      L = Steigwert(o.NahThermik, o.x, o.y, o.z);
      // Only rising air is scaled by skill; sinking air hits everyone alike.
      if (L > 0) L = static_cast<float>(L * f);
    }
    const float Vreise = o.Schnellflug == 1 ? o.Polare[2][0] : o.Polare[1][0];
    if (o.ThermikNr == KeineThermik) {
      ziel = brg;
      Fahrtwechsel(Vreise);
    } else {
      // A good thermal it flies into is kept.
      if (L > W / 2 && o.NahThermik != KeineThermik && o.NahThermik != o.ThermikNr)
        o.ThermikNr = o.NahThermik;
      std::int32_t t = o.ThermikNr;
      const Thermik& th = Thermiken[static_cast<std::size_t>(t)];
      const float R = ThermikRadius(t, o.z);
      const float dT = Entfernung2D(o.x, o.y, th.X, th.Y);
      // Both are needed: the thermal is the one noted as nearest and the glider is within two
      // radii of its centre.
      const bool drin = o.NahThermik == t && dT < 2 * R;
      Fahrtwechsel(drin ? o.Polare[0][0] : Vreise);
      if (konkurrent && p != 1 && D <= 1000 + 200 * W) {
        // Near a turnpoint: to the turnpoint, keeping the thermal in mind.
        ziel = brg;
      } else if (drin) {
        // Circling: toward the point abeam the centre on the circling side,
        // each competitor on a radius of its own.
        const float bT = Richtung(o.x, o.y, th.X, th.Y) / 57.3f;
        const float seite = th.Drehrichtung > 0 ? -RechterWinkel : RechterWinkel;
        const std::int32_t nummer = std::max(KonkurrentNummer(i), 0);
        // With a thermal radius of 200, v1 = 25, skill 10 and number 3 this gives 140 + 20 - 20 +
        // 3 = 143 m; type 'b' halves the first term, giving 73 m. Higher skill circles tighter,
        // and the number keeps competitors in one thermal apart.
        const float rc = 0.7f * ThermikRadius(t, o.z) * (th.Typ == 'b' ? 0.5f : 1.0f) * v1 / 25 + 20 -
                         2.0f * skill + static_cast<float>(nummer);
        const float cx = th.X + rc * std::sin(bT + seite), cy = th.Y - rc * std::cos(bT + seite);
        ziel = Richtung(o.x, o.y, cx, cy) / 57.3f;
        // Now and then a look at the others: a competitor nearby that climbs
        // clearly better, in a thermal on the way, hands over its thermal.
        if (FrameZaehler % (i + 100) == 0 && dT < R && o.AktPunkt > 1 && o.z > -0.7f * Wolkenbasis &&
            v < o.Polare[0][0] + 1) {
          // Present climb, positive upward: the negative of the Nettosinken formula in step 7, so
          // it compares directly with another competitor's -Nettosinken.
          const float steigen = L / 1.1f - s1 / std::cos(o.Rollwinkel);
          bool uebergeben = false;
          const float weite = skill * 700.0f;
          for (std::int32_t j = ErsterKonkurrent(); j < std::min(AnzahlZusatzVerkehr, MaxZusatzVerkehr);
               ++j) {
            if (j == i) continue;
            const ZusatzObjekt& a = ZusatzVerkehr[static_cast<std::size_t>(j)];
            if (a.IstKonkurrent != 1 || !Thermal(a.ThermikNr)) continue;
            if (!(-a.Nettosinken > steigen + 1)) continue;
            if (!(std::fabs(a.x - o.x) < weite && std::fabs(a.y - o.y) < weite)) continue;
            const Thermik& ta = Thermiken[static_cast<std::size_t>(a.ThermikNr)];
            if (WinkelDiff(brg, Richtung(o.x, o.y, ta.X, ta.Y) / 57.3f) < 1.4f) {
              // The loop goes on, so among several matches the one with the highest index decides,
              // not the strongest climb.
              t = a.ThermikNr;
              uebergeben = true;
            }
          }
          // Without a handover, a weak climb, below about 0.9 for W = 3, starts a search of its
          // own within 5000 m. If that finds nothing, t still holds the present thermal.
          if (!uebergeben && steigen < W / 3.33) {
            const std::int32_t t2 =
                WaehleAufwind(skill, o.x, o.y, o.z, brg, 5000, o.Polare[2][0], o.Polare[2][1]);
            if (t2 != KeineThermik) t = t2;
          }
          o.ThermikNr = t;
        }
      } else {
        ziel = Richtung(o.x, o.y, th.X, th.Y) / 57.3f;
      }
    }
  }

  // 7. Steering and motion.
  float bank = o.Rollwinkel;
  const float e = WinkelDiff(o.Kurswinkel, ziel);
  if (std::fabs(e) > 0.02f / 57.3f) {
    // Roll rate of 30 degrees a second, or 1 degree a frame at 30 frames a second.
    const float schritt = 30.0f / 57.3f / F;
    // The heading error itself is the bank aimed for, within MaxQuerlage: 5 degrees off course
    // asks for 5 degrees of bank, so the turn flattens out as the heading is reached.
    if (e > bank)
      bank = std::min({bank + schritt, e, o.MaxQuerlage});
    else if (e < bank)
      bank = std::max({bank - schritt, e, -o.MaxQuerlage});
  }
  float radius = 10000000.0f;
  if (std::fabs(bank) > 0.01f) {
    // The radius carries the sign of the bank and so the direction of turn. Speed 30 at 45 degrees
    // gives 900 * 0.7 / 9.81, about 64 m.
    radius = v1 * v1 * 0.7f / (9.81f * std::tan(bank));
    // At (almost) no speed there is (almost) no turn: an object without a
    // polar that stands still does not turn at all.
    if (!(std::fabs(radius) >= 1)) radius = bank > 0 ? 1.0f : -1.0f;
  } else {
    // Nearly level: the huge radius means straight flight, and the remaining bank dies away by
    // halves.
    bank /= 2;
  }
  o.Kurswinkel += v1 / F / radius;
  o.Rollwinkel = bank;
  o.Geschwindigkeit = v1;
  o.Sinken = s1;
  // Banking raises the sink by 1 / cos(bank) and lift lowers it. Positive values mean going down,
  // which is why they are added to z.
  o.Nettosinken = s1 / std::cos(bank) - L / 1.1f;
  o.x += WindSchrittX + std::sin(o.Kurswinkel) * v1 / F;
  o.y += WindSchrittY - std::cos(o.Kurswinkel) * v1 / F;
  // The max keeps the upper bound from falling below the lower one, which std::clamp does not
  // allow.
  o.x = std::clamp(o.x, SceneryXMin + 1, std::max(SceneryXMin + 1, SceneryXMax - 1));
  o.y = std::clamp(o.y, SceneryYMin + 1, std::max(SceneryYMin + 1, SceneryYMax - 1));
  o.z += o.Nettosinken / F;
  // Nose up when slow, down when fast: speed 25 gives 4 degrees, 35 gives 0 and 45 gives -4.
  o.Nickwinkel = (140 - 4 * o.Geschwindigkeit) / 573;

  // 8. Thermal bookkeeping: out of a dissolving thermal, and out at its top
  // or below its column.
  if (o.ThermikNr != KeineThermik) {
    const Thermik& th = Thermiken[static_cast<std::size_t>(o.ThermikNr)];
    if (th.Aufloesend != 0) {
      o.ThermikNr = KeineThermik;
    } else if (o.ThermikNr == o.NahThermik && (o.z < th.Obergrenze + 10 * W || o.z > th.SaeulenFuss)) {
      // The climb ends 10 * W below the top, 30 m for W = 3. The cruise speed is then worked out
      // afresh for the new height.
      o.ThermikNr = KeineThermik;
      if (konkurrent) KonkurrentSollfahrt(i, p);
    }
  }

  // 9. Too low.
  const float grund = GetTerrainHeight(o.x, o.y);
  // Less than 100 m above the ground. A competitor still heading for point 1 is put back at 500 m,
  // one already on the task lands out, and other traffic is lifted to 800 m.
  if (o.z - grund > -100) {
    const std::int32_t k = KonkurrentNummer(i);
    if (konkurrent && k >= 0 && o.AktPunkt == 1) {
      o.z = grund - 500;
      Restart(KonkurrentErgebnisse[static_cast<std::size_t>(k)]);
    } else if (konkurrent && k >= 0) {
      AussenGelandet(o, KonkurrentErgebnisse[static_cast<std::size_t>(k)], p);
      o.Nickwinkel = 4.0f / 57.3f;
      o.Rollwinkel = 8.0f / 57.3f;
      o.z = grund + o.Bodenabstand;
      // The object now stands on the ground, so the point test and periodic work must not run for
      // it.
      return;
    } else {
      o.z = grund - 800;
    }
  }

  // 10. Reached: close to the point, or (for competitors) found beyond the
  // turnpoint by the sector rule.
  const float dcur = Entfernung2D(o.x, o.y, P.x, P.y);
  const float dprev = Entfernung2D(o.x, o.y, Q.x, Q.y);
  bool sektor = false;
  if (konkurrent && dcur < 500 && FrameZaehler % 51 == 0) {
    auto abstand = [&](std::int32_t k) {
      const RoutenPunkt& R = o.Punkte[static_cast<std::size_t>(std::min(k, n - 1))];
      return Entfernung2D(o.x, o.y, R.x, R.y);
    };
    // Farther from the previous point than the leg is long means the glider is beyond the
    // turnpoint. With two turnpoints the distance to the following point must exceed the next leg
    // as well.
    if (Aufgabentyp == 3 && p == 2 && dprev > Schenkel[0]) sektor = true;
    if (Aufgabentyp == 4 && p == 2 && dprev > Schenkel[0] && abstand(3) > Schenkel[1]) sektor = true;
    if (Aufgabentyp == 4 && p == 3 && dprev > Schenkel[1] && abstand(4) > Schenkel[2]) sektor = true;
  }
  // The reach distance r is 0 while the stored distance is 500 m or more. Closer in it is ten
  // frames of flight, or thirty at speeds up to 10, so a fast glider cannot step over the point.
  if (dcur < r || sektor) {
    P.Beschleunigen = 0;
    // The event comes before AktPunkt moves on and is left out for points with action 6.
    if (P.Aktion != 6) KonkurrentPunktErreicht(i, p);
    // After the last point the route starts again at point 0.
    const std::int32_t neu = p >= n - 1 ? 0 : p + 1;
    o.AktPunkt = static_cast<std::uint16_t>(neu);
    const RoutenPunkt& N = o.Punkte[static_cast<std::size_t>(neu)];
    D = Entfernung2D(o.x, o.y, N.x, N.y);
    KonkurrentSollfahrt(i, neu);
  } else {
    D = dcur;
  }

  // 11. Periodic work, staggered by the object index.
  if (FrameZaehler % 89 == 0) o.AugenAbstand = EntfernungVonAuge3D(o.x, o.y, o.z);
  // The search level is two thirds of the way to the cloud base, but no more than 600 m above
  // ground. Base 1500 over ground at -300 gives max(-1100, -900) = -900.
  if (FrameZaehler % (i + 200) == 0) o.Niveau = std::max((-Wolkenbasis + grund / 2) * 2 / 3, grund - 600);
  // Time acceleration shortens the interval: object 5 looks every 180 frames normally and every 48
  // at factor 4.
  if (FrameZaehler % (175 / std::max(Zeitraffer, 1) + i) == 0)
    o.NahThermik = FindNaechstenAufwind(o.x, o.y, o.z, 15000);
}

}  // namespace gw
