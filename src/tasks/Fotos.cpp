#include "tasks/Fotos.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <new>
#include <set>
#include <vector>

#include "cockpit/Hud.h"
#include "cockpit/Meldungen.h"
#include "controls/Ansichten.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "platform/Dateien.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "render/Display.h"
#include "render/Transform.h"
#include "sound/SoundU.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Karte.h"

namespace gw {

Byte FotoPufferAktuell = 0;
Byte FotoPufferDraufsicht = 0;
std::array<Byte, 5> FotoAngefordert{};

namespace {

constexpr float kMaxFotoEntfernung = 3000;  // m to the turnpoint
constexpr float kMinFotoTiefe = 10;         // m in front of the camera
constexpr int kMaxMittenAbstand = 200;      // pixels from the picture's centre (triangle)
constexpr std::int64_t kMinFreiFuerScreenshot = 5000000;

void Ablehnen(int text) {
  PlaySoundSlot(SoundTock, 6, 1, 50, 50, -1);
  ShowCockpitMessage(1, 0, 0, TextA[text], 1);
}

float AbstandZu(const Punkt3& p) {
  return Entfernung2D(SegelflugzeugX, SegelflugzeugY, p.x, p.y);
}

// The turnpoint in the viewfinder: its depth and screen pixel through the
// cockpit camera, with the projection of the 3D view itself.
struct Sucherbild {
  float tiefe = 0;
  std::int64_t sx = 0, sy = 0;
};

Sucherbild ImSucher(const Punkt3& p) {
  Sucherbild b;
  float rechts = 0, unten = 0;
  PunktZuCockpitSicht(p.x, p.y, p.z, b.tiefe, rechts, unten);
  if (b.tiefe > kMinFotoTiefe) {
    const double halb = std::tan(static_cast<double>(Sichtwinkel) * 3.14159265358979 / 360.0);
    const double s = halb > 0 ? (BildHoehe / 2) / halb : 0;
    b.sx = BildBreite / 2 + Round(rechts / b.tiefe * s);
    b.sy = BildHoehe / 2 + Round(unten / b.tiefe * s);
  }
  return b;
}

bool AufDemBild(const Sucherbild& b) {
  return b.tiefe > kMinFotoTiefe && b.sx >= 0 && b.sx <= BildBreite - 1 && b.sy >= 0 && b.sy <= BildHoehe - 1;
}

bool InDerMitte(const Sucherbild& b) {
  return b.tiefe > kMinFotoTiefe && std::llabs(b.sx - (BildBreite - 1) / 2) < kMaxMittenAbstand &&
         std::llabs(b.sy - (BildHoehe - 1) / 2) < kMaxMittenAbstand;
}

// An accepted turnpoint photo: stored, the turnpoint registered.
void Angenommen(std::int32_t art, Byte& erreicht, float& zeit, int text, bool freigeben) {
  FotoNamen[art] = NimmFoto(art);
  erreicht = 1;
  ShowCockpitMessage(1, 0, 0, TextA[text], 1);
  FotoGemacht = 1;
  PlaySoundSlot(SoundCamera, 6, 1, 100, 100, -1);
  if (freigeben) ZielFreigegeben = 1;
  zeit = static_cast<float>(SimZeit);
}

// "00001" .. "99999", then "100000".
std::string Nummer(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%05d", n);
  return buf;
}

std::string Gefaltet(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return s;
}

// The finished frame shows the top view over a line.
bool ZeigtDraufsicht() {
  return FotoModus == 1 && DraufsichtAktiv == 1 && Cockpitsicht == 0 && KartenModus == 0;
}

// The text overlay drew the clock box into the finished frame: it does so
// while the photo view is up, except on the map screen and with the free camera.
bool UhrboxVomOverlay() {
  return FotoModus == 1 && KartenModus == 0 && SichtFreieKamera != 1;
}

// The clock box over everything drawn, as the overlay draws it.
void Uhrbox() {
  glDepthFunc(GL_ALWAYS);
  DrawClockBox();
  glDepthFunc(GL_LEQUAL);
}

// The finished frame, rows bottom-up and padded to 4 bytes as OpenGL packs
// them, from the back buffer into `ziel`.
void LiesFrame(std::uint8_t* ziel) {
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, BildBreite, BildHoehe, GL_BGR, GL_UNSIGNED_BYTE, ziel);
  glPopClientAttrib();
}

// The frame as the pilot sees it, kept while the clock box is drawn into it
// for a photo alone (allocated once for the screen's size).
std::vector<std::uint8_t> g_gezeigt;

bool GezeigtSichern() {
  const std::size_t zeile = (static_cast<std::size_t>(BildBreite) * 3 + 3) & ~std::size_t{3};
  try {
    if (g_gezeigt.size() != zeile * static_cast<std::size_t>(BildHoehe))
      g_gezeigt.assign(zeile * static_cast<std::size_t>(BildHoehe), 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  LiesFrame(g_gezeigt.data());
  return true;
}

// The kept frame back into the back buffer, pixel for pixel, whatever the
// render pass left set (projection, depth test, blending, texturing).
void GezeigtZurueck() {
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_PIXEL_MODE_BIT | GL_VIEWPORT_BIT | GL_TRANSFORM_BIT |
               GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  for (GLenum e : {GL_DEPTH_TEST, GL_BLEND, GL_ALPHA_TEST, GL_TEXTURE_2D, GL_FOG, GL_SCISSOR_TEST,
                   GL_STENCIL_TEST, GL_LIGHTING, GL_COLOR_LOGIC_OP})
    glDisable(e);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDrawBuffer(GL_BACK);
  glPixelZoom(1, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glViewport(0, 0, BildBreite, BildHoehe);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, BildBreite, 0, BildHoehe, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // A quarter pixel in: the window's lower-left pixel exactly.
  glRasterPos2f(0.25f, 0.25f);
  glDrawPixels(BildBreite, BildHoehe, GL_BGR, GL_UNSIGNED_BYTE, g_gezeigt.data());
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glPopClientAttrib();
  glPopAttrib();
}

}  // namespace

bool FotoEinlesen() {
  FgwBufferInfo info;
  if (!FgwVBInfo(VBFoto, info) || info.bytesPerPixel != 3 || info.width != BildBreite ||
      info.height != BildHoehe || BildBreite <= 0 || BildHoehe <= 0) {
    ReportWarning("photo: there is no photo buffer of the screen's size; no photo is taken");
    return false;
  }
  // The buffer's rows are bottom-up and padded to 4 bytes, as OpenGL packs them.
  LiesFrame(info.pixels);
  return true;
}

std::string FotoDateiName(std::int32_t Art) {
  static const char* const kEndung[] = {"", "-WP1.PCX", "-WP2.PCX", "-Start.PCX", "-Finish.PCX"};
  if (Art < 1 || Art > 4) return "";
  return FotoPfad + LandschaftName + kEndung[Art];
}

bool DateiExistiert(const std::string& Name) {
  if (Name.empty()) return false;
  std::FILE* f = OpenFile(Name, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

void SpeicherFoto(std::int32_t Art, std::string& Name) {
  Name.clear();
  if (Art < 0 || Art > 4) return;
  if (Art == 0) {
    // The first free number, the folder read once (names without regard to case).
    std::set<std::string> vorhanden;
    for (const std::string& n : ListFiles(FotoPfad, ".PCX")) vorhanden.insert(Gefaltet(n));
    const std::string stamm = Gefaltet(LandschaftName);
    int n = 1;
    while (n < 100000 && vorhanden.count(stamm + Nummer(n) + ".pcx") != 0) ++n;
    Name = FotoPfad + LandschaftName + Nummer(n) + ".PCX";
    const std::int64_t frei = FreeDiskBytes(FotoPfad);
    if (frei >= 0 && frei <= kMinFreiFuerScreenshot) return;
  } else {
    Name = FotoDateiName(Art);
  }
  if (!FgwVBValid(VBFoto)) {
    ReportWarning("photo \"" + ToSlashes(Name) + "\": there is no photo buffer; not written");
    return;
  }
  const int vorher = FgwVBSelected();
  FgwVBSelect(VBFoto);
  const int rc = FgwSavePCX(0, BildBreite - 1, 0, BildHoehe - 1, Name);
  FgwVBSelect(vorher > 0 ? vorher : VBHaupt);
  if (rc != 0) ReportWarning("photo \"" + ToSlashes(Name) + "\" could not be written");
}

std::string FotoAnfordern(std::int32_t Art) {
  if (Art < 0 || Art > 4) return "";
  FotoAngefordert[Art] = 1;
  return FotoDateiName(Art);
}

std::string NimmFoto(std::int32_t Art) {
  const bool linie = Art == 3 || Art == 4;
  if (FotoPufferAktuell != 1 && !(linie && FotoPufferDraufsicht == 1)) return FotoAnfordern(Art);
  if (linie) FotoPufferDraufsicht = 0;
  std::string name;
  SpeicherFoto(Art, name);
  return name;
}

void FotoAmFrameEnde() {
  bool angefordert = false;
  for (Byte a : FotoAngefordert) angefordert = angefordert || a == 1;
  if (!angefordert && FotoModus != 1) {
    FotoPufferAktuell = 0;
    return;
  }
  // A turnpoint photo, now or from this frame later, carries the clock box.
  // Where the overlay left it out (the map screen over the viewfinder, the
  // free camera, the viewfinder just lowered by the photo key) the pilot does
  // not see it: it goes into what the photo reads, and the frame as shown is
  // put back before the swap.
  const bool uhrbox =
      (FotoModus == 1 || FotoAngefordert[1] == 1 || FotoAngefordert[2] == 1) && !UhrboxVomOverlay();
  const bool zurueck = uhrbox && GezeigtSichern();
  if (uhrbox) Uhrbox();
  FotoPufferAktuell = FotoEinlesen() ? 1 : 0;
  if (zurueck) GezeigtZurueck();
  // Kept for the line photo after the pilot has left the top view.
  FotoPufferDraufsicht = FotoPufferAktuell == 1 && ZeigtDraufsicht() ? 1 : 0;
  for (std::int32_t art = 0; art < static_cast<std::int32_t>(FotoAngefordert.size()); ++art) {
    if (FotoAngefordert[art] != 1) continue;
    FotoAngefordert[art] = 0;
    if (FotoPufferAktuell != 1) continue;
    std::string name;
    SpeicherFoto(art, name);
  }
}

void WendepunktFoto() {
  FotoGemacht = 0;
  if (AufgabeGestartet != 1 || WendepunktModus != 1) return;
  if (Aufgabentyp == 3) {
    if (WP1Erreicht == 1) return Ablehnen(88);
    if (AbstandZu(WP1Punkt) >= kMaxFotoEntfernung) return Ablehnen(100);
    if (!(AbstandZu(StartPunkt) > Schenkel[0])) return Ablehnen(87);
    if (!AufDemBild(ImSucher(WP1Punkt))) return Ablehnen(85);
    Angenommen(1, WP1Erreicht, WP1Zeit, 29, true);
  } else if (Aufgabentyp == 4) {
    if (WP1Erreicht == 0) {
      if (AbstandZu(WP1Punkt) >= kMaxFotoEntfernung) return Ablehnen(100);
      if (!(AbstandZu(StartPunkt) > Schenkel[0] && AbstandZu(WP2Punkt) > Schenkel[1])) return Ablehnen(87);
      if (!InDerMitte(ImSucher(WP1Punkt))) return Ablehnen(85);
      Angenommen(1, WP1Erreicht, WP1Zeit, 29, false);
    } else if (WP2Erreicht == 0) {
      if (AbstandZu(WP2Punkt) >= kMaxFotoEntfernung) return Ablehnen(86);
      if (!(AbstandZu(StartPunkt) > Schenkel[2] && AbstandZu(WP1Punkt) > Schenkel[1])) return Ablehnen(87);
      if (!InDerMitte(ImSucher(WP2Punkt))) return Ablehnen(85);
      Angenommen(2, WP2Erreicht, WP2Zeit, 30, true);
    } else {
      Ablehnen(97);
    }
  }
}

}  // namespace gw
