/*
 * Builds the flight computer's text pages from the flight and task state. ComputerSeiteFuellen
 * empties the shared ComputerZeilen and calls one page function, which appends labels, converted
 * numbers and units to its lines. Pages 7, 9 and 10 go through Zielblock, which refreshes the
 * final-glide results in the Endanflug variables; these persist between frames, so the code after
 * Zielblock may show a solution several frames old. In world coordinates y grows to the south and
 * z is negative upward, which explains the minus signs in the vector and height formulas.
 */
#include "cockpit/ComputerSeiten.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cockpit/Sollfahrttools.h"
#include "cockpit/UnitEndanflug.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Flugphysik.h"
#include "flight/Position.h"
#include "tasks/Flugaufgaben.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace gw {

PunktXY ReferenzPunkt;
float EndanflugFahrt = 0, EndanflugKurs = 0, EndanflugSteigen = 0, EndanflugReserve = 0;
std::int32_t EndanflugKlappe = 0;
// Page 0 matches no goal page, so the first goal page built is solved at once.
std::int32_t EndanflugSeite = 0;
PunktXY EndanflugZiel;
std::int32_t EndanflugGezeigt = 0;
// Eleven entries let line k sit at index k.
std::array<ComputerZeile, 11> ComputerZeilen{};

// Text beyond the 80 characters of a line is cut off silently, so a long label can never write
// past the buffer.
ComputerZeile& ComputerZeile::operator+=(std::string_view s) {
  const int k = std::min<int>(static_cast<int>(s.size()), static_cast<int>(b_.size()) - n_);
  for (int i = 0; i < k; ++i) b_[static_cast<std::size_t>(n_ + i)] = s[static_cast<std::size_t>(i)];
  n_ += k;
  return *this;
}

// The 1e15 bound keeps the digits within the 48-character buffer for the widths and decimals used
// here. Larger values get the same dashes as NaN or infinity, right-aligned to width w.
ComputerZeile& ComputerZeile::Zahl(double v, int w, int d) {
  std::array<char, 48> t{};
  if (std::isfinite(v) && std::fabs(v) < 1e15)
    std::snprintf(t.data(), t.size(), "%*.*f", w, d, v);
  else
    std::snprintf(t.data(), t.size(), "%*s", w, "---");
  return *this += t.data();
}

ComputerZeile& ComputerZeile::Ganz(long long v) {
  std::array<char, 24> t{};
  std::snprintf(t.data(), t.size(), "%lld", v);
  return *this += t.data();
}

namespace {

ComputerZeile& L(int k) {
  return ComputerZeilen[static_cast<std::size_t>(k)];
}
std::string_view A(int i) {
  return TextA[static_cast<std::size_t>(i)].view();
}
std::string_view U(int i) {
  return UnitText[static_cast<std::size_t>(i)].view();
}

// The unit factors: height, speed, vertical speed, distance.
float FH() {
  return Umrechnungsfaktoren[0];
}
float FV() {
  return Umrechnungsfaktoren[1];
}
float FW() {
  return Umrechnungsfaktoren[2];
}
float FD() {
  return Umrechnungsfaktoren[3];
}

// Corrects by one turn at most, so the input must lie within -540 to 540. A heading of 350 less a
// compass course of 10 gives 340, shown as -20: turn left by 20 degrees.
float Normiert180(float d) {
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Accepts several turns in either direction: -30 becomes 330 and 730 becomes 10. A value that is
// not finite passes through, so that Zahl later writes dashes for it.
float Normiert360(float d) {
  if (!std::isfinite(d)) return d;
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360;
  return d;
}

// Decimal position lines; southern and western values carry S and W.
void Dezimal(ComputerZeile& z, int text, float v, const char* plus, const char* minus) {
  (z += A(text)).Zahl(std::fabs(v), 9, 4) += v < 0 ? minus : plus;
}

// Degrees, minutes, seconds: 60 seconds carry into the minutes, 60 minutes
// into the degrees.
void DMS(ComputerZeile& z, int text, float v, const char* plus, const char* minus) {
  std::int32_t d, m, s;
  DegToDMS(std::fabs(v), d, m, s);
  // Seconds must carry first, because that can bring the minutes to 60: 12:59:60 becomes 12:60:00
  // and then 13:00:00.
  if (s >= 60) {
    s -= 60;
    ++m;
  }
  if (m >= 60) {
    m -= 60;
    ++d;
  }
  std::array<char, 32> t{};
  std::snprintf(t.data(), t.size(), "%03d:%02d:%02d", static_cast<int>(d), static_cast<int>(m),
                static_cast<int>(s));
  (z += A(text)) += t.data();
  // The digits were made from the absolute value, so this letter alone carries the sign.
  z += v < 0 ? minus : plus;
}

void Kurskorrektur(ComputerZeile& z, float D) {
  ((z += A(181)).Zahl(D, 6, 1) += " ") += U(8);
}

// The course correction toward P: the heading that makes good the bearing
// against the wind, less the present heading.
void KurskorrekturZu(ComputerZeile& z, float px, float py) {
  const float B = Richtung(SegelflugzeugX, SegelflugzeugY, px, py);
  // g is a vector of length Fahrt along the bearing; taking the wind vector from it leaves the
  // direction the nose must point. With the target due north, 30 m/s and a wind of 10 m/s blowing
  // toward the east, g - w is (-10, -30): about 18 degrees left of north. Windrichtung is in
  // radians and points where the wind blows to, while Richtung yields degrees.
  const float gx = Fahrt * std::sin(B / 57.3f), gy = -Fahrt * std::cos(B / 57.3f);
  const float wx = Windstaerke * std::sin(Windrichtung), wy = -Windstaerke * std::cos(Windrichtung);
  const float H =
      Richtung(SegelflugzeugX, SegelflugzeugY, SegelflugzeugX + gx - wx, SegelflugzeugY + gy - wy);
  Kurskorrektur(z, Normiert180(H - Kompasskurs));
}

// Lines 3 to 7 of the point pages 2 to 4: position, distance and bearing
// from the glider, course correction.
void PunktSeite(float breite, float laenge, float px, float py) {
  DMS(L(3), 179, breite, " N", " S");
  DMS(L(4), 180, laenge, " E", " W");
  ((L(5) += A(65)).Zahl(Entfernung2D(SegelflugzeugX, SegelflugzeugY, px, py) / 1000.0f * FD(), 6, 1) +=
   " ") += U(2);
  (L(6) += A(64)).Zahl(Normiert360(Richtung(SegelflugzeugX, SegelflugzeugY, px, py)), 6, 1) += U(8);
  KurskorrekturZu(L(7), px, py);
}

void Seite1() {
  // Leaves the page blank for task type 5, which the random air start sets.
  if (Aufgabentyp >= 5) return;
  L(1) += A(63);
  Dezimal(L(3), 179, SegelflugzeugBreite, " N", " S");
  Dezimal(L(4), 180, SegelflugzeugLaenge, " E", " W");
  ((L(5) += A(152)).Zahl(3.6 * Fahrt * FV(), 6, 1) += " ") += U(3);
  ((L(6) += A(153)).Zahl(VarioTE * FW(), 7, 2) += " ") += U(9);
  ((L(7) += A(151)).Zahl(Kompasskurs, 6, 1) += " ") += U(8);
}

void Seite2() {
  if (Aufgabentyp < 2 || Aufgabentyp > 4) return;
  L(1) += A(Aufgabentyp == 2 ? 33 : 20);
  PunktSeite(StartBreite, StartLaenge, StartPunkt.x, StartPunkt.y);
}

void Seite3() {
  // Other task types have no such point and leave the page blank.
  if (Aufgabentyp == 2) {
    L(1) += A(67);
    PunktSeite(ZielBreite, ZielLaenge, ZielPunkt.x, ZielPunkt.y);
  } else if (Aufgabentyp == 3 || Aufgabentyp == 4) {
    L(1) += A(66);
    PunktSeite(WP1Breite, WP1Laenge, WP1Punkt.x, WP1Punkt.y);
  }
}

void Seite4() {
  if (Aufgabentyp != 4) return;
  L(1) += A(68);
  PunktSeite(WP2Breite, WP2Laenge, WP2Punkt.x, WP2Punkt.y);
}

// Average speed along the task. Before the start is recorded a single message line replaces the
// figures.
void Seite5() {
  if (AufgabeGestartet != 1) {
    L(4) += A(74);
    return;
  }
  L(3) += A(71);
  float d;
  if (ZielErreicht == 1) {
    d = Aufgabenstrecke;
  } else {
    d = Entfernung2D(StartPunkt.x, StartPunkt.y, SegelflugzeugX, SegelflugzeugY);
    // Each turnpoint reached replaces the straight line from the start by the completed legs plus
    // the distance from that turnpoint. The second test must come last to override the first: legs
    // of 50 and 40 km and a position 10 km past turnpoint 2 give 100 km.
    if (WP1Erreicht == 1)
      d = Schenkel[0] + Entfernung2D(WP1Punkt.x, WP1Punkt.y, SegelflugzeugX, SegelflugzeugY);
    if (WP2Erreicht == 1)
      d = Schenkel[0] + Schenkel[1] + Entfernung2D(WP2Punkt.x, WP2Punkt.y, SegelflugzeugX, SegelflugzeugY);
  }
  // After the finish the time stops at the arrival.
  const double t = (ZielErreicht == 1 ? static_cast<double>(Ankunftszeit) : SimZeit) - Abflugzeit;
  // 100000 m in 4000 s is 25 m/s, or 90 km/h. With no time elapsed the NaN makes Zahl print dashes
  // instead of dividing by zero.
  const double v = t > 0 ? d / t * 3.6 : std::nan("");
  (L(4).Zahl(v * FD(), 5, 1) += " ") += U(3);
}

void Seite6() {
  L(1) += A(101);
  if (Aufgabentyp < 2 || Aufgabentyp > 4) return;
  if (AbflugAngemeldet == 1) L(3) += A(53);
  if (AufgabeGestartet == 1)
    L(4) += A(25);
  else
    ((L(4) += A(145)).Zahl(MaxAbflughoehe * FH(), 4, 0) += " ") += U(7);
  if ((Aufgabentyp == 3 || Aufgabentyp == 4) && WP1Erreicht == 1) L(5) += A(138);
  if (Aufgabentyp == 4 && WP2Erreicht == 1) L(6) += A(139);
  if (ZielErreicht == 1) L(7) += A(31);
}

// Lines 2 to 4 of a goal page, and the calculator: in the first frame the
// page or its target is shown, then every 10th frame.
void Zielblock(std::int32_t seite, float tx, float ty) {
  const float B = Richtung(SegelflugzeugX, SegelflugzeugY, tx, ty);
  const float S = Entfernung2D(SegelflugzeugX, SegelflugzeugY, tx, ty);
  // Height above the target's ground, positive when the glider is higher: z = -1200 over terrain
  // at -200 gives 1000 m.
  const float dH = -(SegelflugzeugZ - GetTerrainHeight(tx, ty));
  // A frame difference other than 1 means no goal page was built in the previous frame, for
  // example because the display was off, so the stored results may be stale.
  const bool neu = seite != EndanflugSeite || tx != EndanflugZiel.x || ty != EndanflugZiel.y ||
                   FrameZaehler - EndanflugGezeigt != 1;
  if (neu || FrameZaehler % 10 == 0) {
    float grundfahrt, sinken, gleitzahl, grundgleitzahl, energie;
    std::int32_t iterationen;
    // The solver gets km/h, km and degrees, hence the factors. Adding 180 turns the direction the
    // wind blows to into the one it comes from. The height passed in is 100 m less than the one
    // displayed.
    SolveEndanflug(EndanflugFahrt, EndanflugKurs, grundfahrt, 1.225f, Masse, 3.6f * Windstaerke,
                   57.3f * Windrichtung + 180.0f, B, S / 1000.0f, dH - 100.0f, 3.6f * Fahrt, EndanflugSteigen,
                   sinken, gleitzahl, grundgleitzahl, EndanflugReserve, energie, EndanflugKlappe,
                   iterationen);
    EndanflugSeite = seite;
    EndanflugZiel = {tx, ty};
  }
  // Must be stored on frames without a solve too; otherwise the second frame after a solve would
  // look like a gap and force another.
  EndanflugGezeigt = FrameZaehler;
  ((L(2) += A(65)).Zahl(S / 1000.0f * FD(), 6, 1) += " ") += U(2);
  ((L(3) += A(150)).Zahl(dH * FH(), 6, 1) += " ") += U(7);
  ((L(4) += A(64)).Zahl(Normiert360(B), 6, 1) += " ") += U(8);
}

// The value lines of a reachable goal from line `von` on.
void Anflug(int von) {
  int k = von;
  ((L(k++) += A(162)).Zahl(EndanflugFahrt * FV(), 6, 1) += " ") += U(3);
  if (AnzWoelbklappen > 1) ((L(k++) += A(157)) += "   ").Ganz(EndanflugKlappe);
  ((L(k++) += A(161)).Zahl(EndanflugSteigen * FW(), 6, 1) += " ") += U(9);
  ((L(k++) += A(146)).Zahl(Normiert360(EndanflugKurs), 6, 1) += " ") += U(8);
  Kurskorrektur(L(k), Normiert180(Normiert360(EndanflugKurs) - Kompasskurs));
}

void OhneRechner(int zeile) {
  (L(zeile) += A(162)) += "   ---";
}

bool Erreichbar() {
  // Judges the margin kept from the latest solve, so Zielblock has to run first.
  return EndanflugReserve > -10;
}

void Seite7() {
  L(1) += A(163);
  Zielblock(7, ReferenzPunkt.x, ReferenzPunkt.y);
  if (EndanflugVerfuegbar != 1)
    (L(5) += A(181)) += "   ---";
  else
    Kurskorrektur(L(5), Normiert180(Normiert360(EndanflugKurs) - Kompasskurs));
}

void Seite8() {
  L(1) += A(102);
  L(2) += A(103);
  L(3) += A(104);
  const float cl = AuftriebsBeiwert(Woelbklappe, Anstellwinkel);
  const float cd = WiderstandsBeiwert(Woelbklappe, cl);
  // The negated comparisons also reject NaN, and they keep zero drag or airspeed out of the
  // divisions below.
  if (Abgehoben != 1 || Gelandet != 0 || !(Fahrt > 1) || !(cl > 0) || !(cd > 0)) {
    L(5) += "     ---";
    return;
  }
  // Time to the ground at the present glide ratio; the minus sign makes the negative height
  // positive. From 1000 m at a ratio of 30 and 25 m/s this is 1200 s. Air and wind velocity are
  // then added, so a 5 m/s tailwind stretches 30 km to 36 km.
  const float t = -HoeheUeberGrund * cl / cd / Fahrt;
  const float dx = (LuftGeschwX + WindX) * t, dy = (LuftGeschwY + WindY) * t;
  (L(5).Zahl(std::sqrt(dx * dx + dy * dy) / 1000.0f * FD(), 8, 1) += " ") += U(2);
}

void Seite9() {
  L(1) += A(163);
  Zielblock(9, ReferenzPunkt.x, ReferenzPunkt.y);
  if (EndanflugVerfuegbar != 1) {
    OhneRechner(6);
  } else if (Erreichbar()) {
    Anflug(6);
  } else {
    // Out of reach, the course correction is still given so the pilot can keep heading for the
    // mark.
    Kurskorrektur(L(5), Normiert180(Normiert360(EndanflugKurs) - Kompasskurs));
    L(8) += A(154);
  }
}

bool PlatzGueltig(std::int32_t i) {
  // Checks both the loaded count and the array size before an index is used.
  return i >= 0 && i < AnzahlFlugplaetze && i < MaxFlugplaetze;
}

void Seite10() {
  L(1) += A(67);
  float tx, ty;
  // The launch kind picks the target: the task's finish for 1 to 7, the current airfield for 8,
  // the start airfield for 9 to 11. With another kind or an invalid airfield index only the title
  // remains.
  if (StartArt >= 1 && StartArt <= 7) {
    tx = ZielPunkt.x;
    ty = ZielPunkt.y;
  } else if (StartArt == 8 && PlatzGueltig(AktFlugplatz)) {
    tx = Flugplaetze[static_cast<std::size_t>(AktFlugplatz)].Bezugspunkt.x;
    ty = Flugplaetze[static_cast<std::size_t>(AktFlugplatz)].Bezugspunkt.y;
  } else if (StartArt >= 9 && StartArt <= 11 && PlatzGueltig(StartFlugplatz)) {
    tx = Flugplaetze[static_cast<std::size_t>(StartFlugplatz)].Bezugspunkt.x;
    ty = Flugplaetze[static_cast<std::size_t>(StartFlugplatz)].Bezugspunkt.y;
  } else {
    return;  // no target
  }
  Zielblock(10, tx, ty);
  if (EndanflugVerfuegbar != 1)
    OhneRechner(6);
  else if (Erreichbar())
    Anflug(6);
  else
    L(6) += A(154);
}

}  // namespace

void ComputerSeiteFuellen(std::int32_t Seite) {
  // Page functions append and may return early, so without this old text would remain or grow each
  // frame. An unknown page number thus shows an empty display.
  for (auto& z : ComputerZeilen) z.Leeren();
  switch (Seite) {
    case 1:
      Seite1();
      break;
    case 2:
      Seite2();
      break;
    case 3:
      Seite3();
      break;
    case 4:
      Seite4();
      break;
    case 5:
      Seite5();
      break;
    case 6:
      Seite6();
      break;
    case 7:
      Seite7();
      break;
    case 8:
      Seite8();
      break;
    case 9:
      Seite9();
      break;
    case 10:
      Seite10();
      break;
    default:
      break;
  }
}

}  // namespace gw
