// The demo glider's cockpit before the start, for the drawing tests: the
// demo base folder's aircraft data, layout, pictures and fonts, a window of
// the given size with an OpenGL context, and the head looking ahead from the
// eye point with the tail on the ground.  The cockpit pass's projection
// (near 0.05 m, far 30 m, depth range 0.005 .. 1), a plain sky and ground,
// the cockpit model drawn flat (the model renderer belongs to other work)
// and the lever models registered as the lever loader registers them.
#pragma once

#include <GL/gl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/InitVariablen.h"
#include "cockpit/Extras.h"
#include "cockpit/Instrumente.h"
#include "cockpit/Panel.h"
#include "cockpit/Sollfahrttools.h"
#include "cockpit/UnitEndanflug.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/CockpitLayout.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/Primitive.h"
#include "render/Segelflugzeug.h"
#include "render/TexturText.h"
#include "render/Transform.h"
#include "world/DDD.h"
#include "world/ModellTabellen.h"
#include "world/PlacedObjects.h"

namespace gwtest {

// The demo base folder's glider data and cockpit pictures, without a
// landscape.  The current folder becomes the demo's EXE folder.
inline bool LadeDemoCockpit() {
  using namespace gw;
  const std::string exe = std::string(GW_DEMO_DIR) + "/EXE";
  if (::chdir(exe.c_str()) != 0) return false;
  ReadStartInfo();
  SetLanguageTexts();
  InitVariablen();
  LadeACdata();
  PreparePolars();
  LadeCockpitLayout();
  InitEndanflug(ACDatenPfad + FlugzeugTyp + "ACdata.txt");
  FlugzeugModelle[1].Dateiname = CockpitModellDatei;
  LoadDDDFlugzeug(1);
  // The lever models as the lever loader registers them; the boxes are
  // turned by their angles and scaled once.
  auto typ = [](const char* name) {
    const std::int32_t t = AnzahlObjektTypen++;
    ObjektTypen[static_cast<std::size_t>(t)].Dateiname = name;
    ObjektTypen[static_cast<std::size_t>(t)].TexturSlot = {-1, -1};
    LoadDDDObjekt(ACDatenPfad, static_cast<std::uint16_t>(t));
    return t;
  };
  StickTyp = typ("stick.DDD");
  BuildSpoilerboxMatrix();
  SpoilerboxTyp = typ("spoilerbox.DDD");
  {
    ObjektTyp& m = ObjektTypen[static_cast<std::size_t>(SpoilerboxTyp)];
    const Matrix3& M = SpoilerboxMatrix;
    const float S = ACRecord.BremshebelMassstab;
    for (std::uint16_t i = 0; i < m.AnzahlPunkte; ++i) {
      const Punkt3 v = m.Punkte[i];
      m.Punkte[i] = {(v.x * M[0] + v.y * M[3] + v.z * M[6]) * S, (v.x * M[1] + v.y * M[4] + v.z * M[7]) * S,
                     (v.x * M[2] + v.y * M[5] + v.z * M[8]) * S};
    }
  }
  SpoilerleverTyp = typ("spoilerlever.DDD");
  return true;
}

// The head ahead from the eye point, the glider at rest on level ground
// with its tail down (the angle of attack the ground gives).
inline void CockpitBlick(float kopfGier = 0, float kopfNick = gw::KopfNickStandard) {
  using namespace gw;
  SegelflugzeugX = SegelflugzeugY = 0;
  SegelflugzeugZ = -300;
  Kurs = -1.5706806f;  // heading north
  Kompasskurs = 0;
  Bahnwinkel = 0;
  Querlage = 0;
  Schiebewinkel = 0;
  Anstellwinkel = Bodenlage;
  KopfGierIst = kopfGier;
  KopfNickIst = kopfNick;
  SichtNick = Anstellwinkel + KopfNickIst;
  SichtGier = -KopfGierIst;
  AugeKoerper = {Pilotenauge.x - 0.1f * std::cos(KopfGierIst), Pilotenauge.y - 0.1f * std::sin(KopfGierIst),
                 Pilotenauge.z};
  UpdateWinkelSinCos();
  BuildMatrizen();
  KoerperZuWelt(AugeKoerper[0], AugeKoerper[1], AugeKoerper[2], AugeX, AugeY, AugeZ);
}

class CockpitFenster {
 public:
  bool Oeffnen(int breite, int hoehe) {
    using namespace gw;
    if (!AppInit("Gleitwerk cockpit test")) return false;
    fenster_ = OpenWindow("Gleitwerk cockpit test", 0, 0, breite, hoehe, 24);
    if (fenster_ <= 0) return false;
    ShowWindow(fenster_);
    kontext_ = CreateGLContext(fenster_);
    if (kontext_ <= 0) return false;
    DC1 = fenster_;
    RC1 = kontext_;
    BildBreite = breite;
    BildHoehe = hoehe;
    Seitenverhaeltnis = static_cast<float>(breite) / static_cast<float>(hoehe);
    glViewport(0, 0, breite, hoehe);
    SetzeGLGrundzustand();
    FgwInit();
    FgwVBSetDepth(24);
    VBHaupt = FgwVBAlloc(breite, hoehe);
    VBCockpitBitmap = FgwVBAlloc(640, 480);
    VBPanel512 = FgwVBAlloc(512, 512);
    VBTextur256 = FgwVBAlloc(256, 256);
    return true;
  }
  ~CockpitFenster() {
    if (fenster_ > 0) gw::CloseWindow(fenster_);
  }
  // Pictures, fonts and textures into this window's context.
  void LadeBilder() {
    using namespace gw;
    InitCockpitPuffer();
    LadeFonts();
    LoadTextFont();
    LoadCockpitBitmap();
    LoadCockpitPanel();
  }

 private:
  int fenster_ = 0, kontext_ = 0;
};

// Sky above the horizon, ground below it, through the cockpit camera.
inline void HimmelUndBoden() {
  using namespace gw;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glClearColor(0.55f, 0.70f, 0.90f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor3f(0.36f, 0.46f, 0.26f);
  glBegin(GL_TRIANGLE_FAN);
  float d, r, h;
  PunktZuCockpitSicht(AugeX, AugeY, AugeZ + 20, d, r, h);
  GLVertexSicht(d, r, h);
  for (int i = 0; i <= 36; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / 36;
    PunktZuCockpitSicht(AugeX + 20 * std::cos(a), AugeY + 20 * std::sin(a), AugeZ, d, r, h);
    GLVertexSicht(d, r, h);
  }
  glEnd();
  glEnable(GL_CULL_FACE);
}

// The cockpit model's faces, flat and untextured, through the head frame
// (the glass of the canopy left out, as without the canopy effect).
inline void CockpitModellFlach() {
  using namespace gw;
  const FlugzeugModell& m = FlugzeugModelle[1];
  static std::array<float, 3 * MaxFlugzeugPunkte> koerper{}, kopf{};
  for (std::uint16_t i = 0; i < m.AnzahlPunkte; ++i) {
    koerper[3 * i] = m.Punkte[i].x;
    koerper[3 * i + 1] = m.Punkte[i].y;
    koerper[3 * i + 2] = m.Punkte[i].z;
  }
  TransformCockpitModell(m.AnzahlPunkte, koerper.data(), kopf.data());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  for (std::uint16_t i = 0; i < m.AnzahlFlaechen; ++i) {
    const DDDFlaeche& f = m.Flaechen[i];
    if (f.Tag == 8) continue;
    glColor3f(f.Rot, f.Gruen, f.Blau);
    glBegin(f.Ecken < 3 ? GL_LINES : GL_TRIANGLES);
    for (int c = 0; c < (f.Ecken < 3 ? 2 : 3); ++c) {
      const float* p = &kopf[3 * f.Punkt[static_cast<std::size_t>(c)]];
      GLVertexSicht(p[0], p[1], p[2]);
    }
    glEnd();
  }
  glEnable(GL_CULL_FACE);
}

// The cockpit pass as the render pass runs it: the model, then without
// depth testing the panel, the instruments, the overlay and the extras,
// then after a depth clear the levers.
inline void CockpitPass() {
  using namespace gw;
  SetPerspektive(0.05f, 30.0f);
  glDepthRange(0.005, 1.0);
  HimmelUndBoden();
  CockpitModellFlach();
  glDisable(GL_DEPTH_TEST);
  DrawCockpitPanel();
  DrawCockpitInstruments();
  DrawAircraftSurfaceOverlay();
  DrawCockpitExtras();
  glEnable(GL_DEPTH_TEST);
  glClear(GL_DEPTH_BUFFER_BIT);
  DrawCockpitHebel();
  glDepthRange(0.0, 1.0);
}

// The frame in red, green, blue, rows from the top.
inline std::vector<std::uint8_t> Bildschirm(int w, int h) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  std::vector<std::uint8_t> unten(px.size());
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, unten.data());
  for (int y = 0; y < h; ++y)
    std::copy_n(&unten[static_cast<std::size_t>(h - 1 - y) * w * 3], static_cast<std::size_t>(w) * 3,
                &px[static_cast<std::size_t>(y) * w * 3]);
  return px;
}

}  // namespace gwtest
