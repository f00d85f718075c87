// Photos and the photo viewer: the photo file holds the frame read back from
// the window (under Xvfb; skipped without a display), screenshots take the
// first free number, task photos replace their file, a photo asked for in a
// frame is taken at its end; the line photo shows the top view and the
// turnpoint photo the clock box, through the frame loop; the turnpoint
// photo's rules; the viewer's skip rules and its end by a fresh P.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "cockpit/Hud.h"
#include "cockpit/Meldungen.h"
#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "controls/Tastenzeilen.h"
#include "core/CallTrace.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "platform/Dateien.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/FgwZeichnen.h"
#include "platform/Report.h"
#include "render/Display.h"
#include "render/Transform.h"
#include "support/TestSupport.h"
#include "tasks/Aufgabenwelt.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Fotoanzeige.h"
#include "tasks/Fotos.h"
#include "tasks/Karte.h"

namespace {

using namespace gw;

constexpr int W = 160, H = 120;

// A PCX picture w x h of one colour (kit colour value) at `datei`.
void SchreibePcx(const std::string& datei, int w, int h, int farbe) {
  const int puffer = FgwVBAlloc(w, h);
  ASSERT_GT(puffer, 0);
  const int vorher = FgwVBSelected();
  FgwVBSelect(puffer);
  FgwSetColor(farbe);
  FgwRectFill(0, w - 1, 0, h - 1);
  ASSERT_EQ(FgwSavePCX(0, w - 1, 0, h - 1, datei), 0);
  FgwVBFree(puffer);
  if (vorher > 0) FgwVBSelect(vorher);
}

class Fotos : public testing::Test {
 protected:
  void SetUp() override {
    FgwInit();
    BildBreite = W;
    BildHoehe = H;
    VBHaupt = FgwVBAlloc(W, H);
    VBHauptPixel = FgwVBAddress(VBHaupt);
    VBFoto = FgwVBAlloc(W, H);
    ASSERT_GT(VBFoto, 0);
    basis_ = gwtest::MakeTempFolder("fotos");
    FotoPfad = basis_ + "daten\\Fotos\\";
    MakeFolders(basis_ + "daten/Fotos");
    LandschaftName = "Demo";
    FgwVBSelect(VBHaupt);
  }
  std::string Datei(const std::string& name) const { return basis_ + "daten/Fotos/" + name; }
  std::string basis_;
};

TEST_F(Fotos, ScreenshotsTakeTheFirstFreeNumberTaskPhotosTheirName) {
  SchreibePcx(Datei("Demo00001.PCX"), 4, 4, 0);
  SchreibePcx(Datei("demo00003.pcx"), 4, 4, 0);  // another case still counts
  std::string name;
  SpeicherFoto(0, name);
  EXPECT_EQ(name, FotoPfad + "Demo00002.PCX");
  EXPECT_TRUE(DateiExistiert(name));
  SpeicherFoto(0, name);
  EXPECT_EQ(name, FotoPfad + "Demo00004.PCX");
  for (int art = 1; art <= 4; ++art) {
    SpeicherFoto(art, name);
    EXPECT_EQ(name, FotoDateiName(art));
    EXPECT_TRUE(DateiExistiert(name)) << name;
  }
  EXPECT_EQ(FotoDateiName(3), FotoPfad + "Demo-Start.PCX");
  EXPECT_EQ(FotoDateiName(4), FotoPfad + "Demo-Finish.PCX");
  EXPECT_FALSE(DateiExistiert(""));

  // A photo that cannot be written is reported; without a photo buffer none is taken.
  CaptureWarnings(true);
  FotoPfad = basis_ + "fehlt\\";
  SpeicherFoto(1, name);
  EXPECT_NE(CapturedWarnings().find("could not be written"), std::string::npos) << CapturedWarnings();
  FgwVBFree(VBFoto);
  FotoPfad = basis_ + "daten\\Fotos\\";
  SpeicherFoto(2, name);
  EXPECT_NE(CapturedWarnings().find("no photo buffer"), std::string::npos) << CapturedWarnings();
  EXPECT_FALSE(FotoEinlesen());
}

TEST_F(Fotos, ThePhotoHoldsTheFrameReadBackBeforeTheSwap) {
  if (!AppInit("Gleitwerk test")) GTEST_SKIP() << "no display";
  const int fenster = OpenWindow("Gleitwerk test", 0, 0, W, H, 24);
  ASSERT_GT(fenster, 0);
  ShowWindow(fenster);
  ASSERT_GT(CreateGLContext(fenster), 0);
  glViewport(0, 0, W, H);
  glDrawBuffer(GL_BACK);
  // A known frame: dark blue with a yellow square at the lower left (OpenGL
  // rows from the bottom), as the render pass would leave it.
  glClearColor(0, 0, 0.5f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(10, 5, 30, 20);
  glClearColor(1, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  // F during the frame: the photo is taken at its end.
  EXPECT_EQ(FotoAnfordern(0), "");
  EXPECT_FALSE(DateiExistiert(FotoPfad + "Demo00001.PCX"));
  FotoAmFrameEnde();
  EXPECT_EQ(FotoAngefordert[0], 0);
  EXPECT_EQ(FotoPufferAktuell, 1);
  const std::string datei = FotoPfad + "Demo00001.PCX";
  ASSERT_TRUE(DateiExistiert(datei));
  // The file, loaded back, equals the frame pixel by pixel.
  std::vector<unsigned char> frame(static_cast<std::size_t>(W) * H * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
  const int zurueck = FgwVBAlloc(W, H);
  FgwVBSelect(zurueck);
  ASSERT_EQ(FgwLoadPCX(datei, 0), 0);
  int abweichend = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const unsigned char* f = &frame[(static_cast<std::size_t>(H - 1 - y) * W + x) * 3];
      abweichend += FgwGetPixel(x, y) != (f[0] << 16 | f[1] << 8 | f[2]);
    }
  EXPECT_EQ(abweichend, 0);
  EXPECT_EQ(FgwGetPixel(10, H - 6), 0xFFFF00);  // the square's lower-left corner
  EXPECT_EQ(FgwGetPixel(9, H - 6), 0x000080);
  // Without the photo view and a request the frame's end reads nothing.
  FotoAmFrameEnde();
  EXPECT_EQ(FotoPufferAktuell, 0);
  CloseWindow(fenster);
}

// An out-and-return with photos, started: start at (10000, 20000),
// turnpoint 1 10 km east of it; the view 40 degrees wide.
void AusUndZurueck() {
  gwtest::Aufgabenwelt();
  Aufgabentyp = 3;
  WendepunktModus = 1;
  AufgabeGestartet = 1;
  StartPunkt = {10000, 20000, -450};
  WP1Punkt = {20000, 20000, -450};
  Schenkel[0] = 10000;
  Sichtwinkel = 40;
}

TEST_F(Fotos, TurnpointPhotoRules) {
  // The glider looks east from the cockpit; turnpoint 1 of an out-and-return
  // lies 1500 m east of the glider, beyond it as seen from the start.
  AusUndZurueck();
  SimZeit = 41000;
  Cockpitsicht = 1;
  struct Fall {
    const char* name;
    float x, y;       // glider
    float sichtGier;  // yaw of the view, rad
    Byte erreicht;
    int text;
  } faelle[] = {
      {"already registered", 21000, 20000, 3.14159f, 1, 88},
      {"3 km away", 17000, 20000, 0, 0, 100},
      {"short of the turnpoint: wrong sector", 18500, 20000, 0, 0, 87},
      {"behind the camera", 21500, 20000, 0, 0, 85},
      {"in the viewfinder", 21500, 20000, 3.14159f, 0, 29},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    WP1Erreicht = f.erreicht;
    ZielFreigegeben = 0;
    FotoAngefordert = {};
    FotoNamen = {};
    CockpitMessages[1].text = "";
    SegelflugzeugX = AugeX = f.x;
    SegelflugzeugY = AugeY = f.y;
    SegelflugzeugZ = AugeZ = -700;
    Kurs = f.sichtGier;
    Bahnwinkel = Querlage = 0;
    UpdateWinkelSinCos();
    BuildMatrizen();
    WendepunktFoto();
    EXPECT_EQ(CockpitMessages[1].text.str(), TextA[f.text].str());
    const bool ok = f.text == 29;
    EXPECT_EQ(FotoGemacht, ok ? 1 : 0);
    EXPECT_EQ(ZielFreigegeben, ok ? 1 : 0);
    EXPECT_EQ(FotoNamen[1], ok ? FotoDateiName(1) : "");
    EXPECT_EQ(FotoAngefordert[1], ok ? 1 : 0);  // no finished frame in the photo buffer
    EXPECT_EQ(WP1Zeit, ok ? 41000.0f : 0.0f);
    WP1Zeit = 0;
  }
}

TEST_F(Fotos, TrianglePhotosNeedTheTurnpointNearThePicturesCentre) {
  gwtest::Aufgabenwelt();
  Aufgabentyp = 4;
  WendepunktModus = 1;
  AufgabeGestartet = 1;
  StartPunkt = {10000, 20000, -450};
  WP1Punkt = {20000, 20000, -450};
  WP2Punkt = {20000, 40000, -450};
  Schenkel = {10000, 20000, 22361};
  Sichtwinkel = 40;
  BildBreite = 800;  // 200 pixels from the centre is well inside this picture
  BildHoehe = 600;
  Cockpitsicht = 1;
  // Beyond turnpoint 1 as seen from the start and from turnpoint 2, looking
  // back west at it from 1500 m, 250 m above it.
  SegelflugzeugX = AugeX = 21000;
  SegelflugzeugY = AugeY = 19000;
  SegelflugzeugZ = AugeZ = -700;
  Bahnwinkel = Querlage = 0;
  struct Fall {
    float kurs;  // the view's yaw; the turnpoint lies at atan2(1000, -1000)
    int text;
  } faelle[] = {{2.356f + 0.3f, 85}, {2.356f, 29}, {2.356f, 87}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.kurs);
    if (f.text == 87) {  // turnpoint 1 done: turnpoint 2 near, but short of it
      SegelflugzeugY = AugeY = 38000;
      SegelflugzeugX = AugeX = 19000;
    }
    Kurs = f.kurs;
    UpdateWinkelSinCos();
    BuildMatrizen();
    CockpitMessages[1].text = "";
    WendepunktFoto();
    EXPECT_EQ(CockpitMessages[1].text.str(), TextA[f.text].str());
  }
  EXPECT_EQ(WP1Erreicht, 1);
  EXPECT_EQ(ZielFreigegeben, 0);  // the finish waits for turnpoint 2
}

// The frame loop with a stand-in for the keyboard poll, the glider's motion
// and the render pass (call observer); the task rules of the sub-step and the
// photos at the frame's end run for real.  The stand-in render pass paints
// the top view green, the cockpit red and the map screen blue, and draws the
// clock box where the text overlay does (photo view up, no map).
struct Bildfolge {
  int frame = 0;
  std::function<void(int)> tasten, bewegung;
  bool uhrbox = false;  // the overlay drew the clock box in this frame
  int grund = 0;        // on the colour painted
};
Bildfolge g_folge;

bool Bildfolgenbeobachter(const char* name) {
  const std::string n(name);
  if (n == "Tastaturabfrage") {
    if (g_folge.tasten) g_folge.tasten(g_folge.frame);
  } else if (n == "Positionsberechnung") {
    if (g_folge.bewegung) g_folge.bewegung(g_folge.frame);
  } else if (n == "RenderScene") {
    glViewport(0, 0, BildBreite, BildHoehe);
    const bool draufsicht = Cockpitsicht == 0 && SichtVerfolger == 1 && KameraNick == -1.5706806f;
    g_folge.grund = KartenModus == 1 ? 0x0000FF : draufsicht ? 0x00FF00 : 0xFF0000;
    glClearColor(static_cast<float>(g_folge.grund >> 16 & 255) / 255,
                 static_cast<float>(g_folge.grund >> 8 & 255) / 255,
                 static_cast<float>(g_folge.grund & 255) / 255, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    g_folge.uhrbox = FotoModus == 1 && KartenModus == 0;
    if (g_folge.uhrbox) DrawClockBox();
  }
  return n == "StartLinie" || n == "ZielLinie" || n == "FotoAmFrameEnde";
}

class FotosImFrame : public Fotos {
 protected:
  void SetUp() override {
    Fotos::SetUp();
    if (!AppInit("Gleitwerk test")) GTEST_SKIP() << "no display";
    fenster_ = OpenWindow("Gleitwerk test", 0, 0, W, H, 24);
    ASSERT_GT(fenster_, 0);
    ShowWindow(fenster_);
    ASSERT_GT(CreateGLContext(fenster_), 0);
    glDrawBuffer(GL_BACK);
    FlugGestartet = 1;
    Abgehoben = 1;
    Ausgeklinkt = 1;
    MaxFPS = 0;
    Framerate = 25;
    FrameZaehler = 20;
    SimZeit = 40000;
    g_folge = {};
    SetCallObserver(Bildfolgenbeobachter);
  }
  void TearDown() override {
    SetCallObserver(nullptr);
    if (fenster_ > 0) CloseWindow(fenster_);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i, ++g_folge.frame) DoFrame();
  }
  int fenster_ = 0;
};

// A photo file, or the frame to be shown, read back: its pixels as
// 0xRRGGBB, (x, y) counted from the bottom as OpenGL counts them.
class Foto {
 public:
  static Foto Gezeigt() {
    Foto f;
    std::vector<unsigned char> px(static_cast<std::size_t>(W) * H * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    for (std::size_t i = 0; i < f.pixel_.size(); ++i)
      f.pixel_[i] = px[3 * i] << 16 | px[3 * i + 1] << 8 | px[3 * i + 2];
    return f;
  }
  explicit Foto(const std::string& datei) : pixel_(static_cast<std::size_t>(W) * H, -1) {
    const int puffer = FgwVBAlloc(W, H);
    FgwVBSelect(puffer);
    if (FgwLoadPCX(datei, 0) == 0)
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) pixel_[static_cast<std::size_t>(y) * W + x] = FgwGetPixel(x, H - 1 - y);
    FgwVBSelect(VBHaupt);
    FgwVBFree(puffer);
  }
  int operator()(int x, int y) const { return pixel_[static_cast<std::size_t>(y) * W + x]; }
  // Pixels of the rectangle x0..x1, y0..y1 not in colour c.
  int Anders(int x0, int x1, int y0, int y1, int c) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += (*this)(x, y) != c;
    return n;
  }
  // The clock box's frame 50 pixels inside the edges, below its line of
  // text: its left side and its lower side; nothing outside it.
  void PruefeUhrbox(bool mit, int grund) const {
    EXPECT_EQ(Anders(48, 52, 53, 57, grund) > 0, mit) << "the box's left side";
    EXPECT_EQ(Anders(70, 90, 48, 52, grund) > 0, mit) << "the box's lower side";
    EXPECT_EQ(Anders(10, 40, 10, 40, grund), 0);
    if (!mit) {
      EXPECT_EQ(Anders(0, W - 1, 0, H - 1, grund), 0) << "a plain picture, pixel for pixel";
    }
  }

 private:
  Foto() : pixel_(static_cast<std::size_t>(W) * H, -1) {}
  std::vector<int> pixel_;
};

// The departure and the finish photo of photo mode show the top view over
// their line, also when the pilot left the top view with a view key before
// the line, or in the frame that crosses it.  An out-and-return from the
// start point to turnpoint 1, 10 km east, and back: the glider flies 10 m a
// frame from 160 m short of the line; the top view comes in the first frame.
TEST_F(FotosImFrame, TheLinePhotosShowTheTopView) {
  struct Linie {
    const char* name;
    std::int32_t art;
    float richtung;  // +1 east, out to the turnpoint; -1 west, home
    int ueber;       // the frame that registers the line
  } linien[] = {{"start line", 3, 1, 12}, {"finish line", 4, -1, 17}};
  struct Taste {
    const char* name;
    int vorher;  // frames before the crossing that F1 is pressed; -1 none
  } tasten[] = {{"top view up at the line", -1},
                {"F1 in the frame that crosses the line", 0},
                {"F1 one frame before the line", 1},
                {"F1 three frames before the line", 3}};
  gwtest::Aufgabenwelt();
  Aufgabentyp = 3;
  WendepunktModus = 1;
  StartPunkt = {10000, 20000, -450};
  ZielPunkt = {10000, 20000};
  WP1Punkt = {20000, 20000, -450};
  Schenkel[0] = 10000;
  MaxAbflughoehe = 1000;
  AbflugAngemeldet = 1;
  for (const Linie& l : linien) {
    for (const Taste& t : tasten) {
      SCOPED_TRACE(std::string(l.name) + ", " + t.name);
      const bool start = l.art == 3;
      AufgabeGestartet = start ? 0 : 1;
      WP1Erreicht = ZielFreigegeben = start ? 0 : 1;
      ZielErreicht = StartlinieAktiv = ZiellinieAktiv = 0;
      DraufsichtErfolgt = DraufsichtAktiv = FotoModus = 0;
      FotoPufferAktuell = FotoPufferDraufsicht = 0;
      Cockpitsicht = 1;
      SichtVerfolger = 0;
      FotoNamen = {};
      RemoveFile(FotoDateiName(l.art));
      g_folge = {};
      g_folge.bewegung = [r = l.richtung](int frame) {
        SegelflugzeugX = StartPunkt.x - r * (160 - 10.0f * static_cast<float>(frame));
        SegelflugzeugY = StartPunkt.y;
        SegelflugzeugZ = -950;
        HoeheUeberGrund = -500;
      };
      g_folge.tasten = [k = t.vorher >= 0 ? l.ueber - t.vorher : -1](int frame) {
        if (frame == k) TasteF1();
      };
      Frames(1);
      ASSERT_EQ(DraufsichtAktiv, 1);
      Frames(l.ueber - 1);
      ASSERT_EQ(start ? AufgabeGestartet : ZielErreicht, 0);
      Frames(2);
      ASSERT_EQ(start ? AufgabeGestartet : ZielErreicht, 1);
      EXPECT_EQ(FotoNamen[start ? 0 : 3], FotoDateiName(l.art));
      EXPECT_EQ(Cockpitsicht, 1);
      ASSERT_TRUE(DateiExistiert(FotoDateiName(l.art)));
      const Foto foto(FotoDateiName(l.art));
      EXPECT_EQ(foto(5, 5), 0x00FF00) << "the top view, not the cockpit";
      EXPECT_EQ(foto(W - 5, H - 5), 0x00FF00);
    }
  }
}

// A turnpoint photo carries the clock box, also when the frame it is taken
// from was drawn without it: the map screen opened over the viewfinder, or
// the viewfinder lowered with the photo taken at the frame's end.  The frame
// shown carries the box only where the overlay drew it.
TEST_F(FotosImFrame, TheTurnpointPhotoHoldsTheClockBoxTheScreenOnlyWhereTheOverlayDrawsIt) {
  struct Fall {
    const char* name;
    bool karte;   // K after the viewfinder is up
    bool amEnde;  // the photo asked for at the frame's end instead of Enter
    int grund;    // the picture's colour
  } faelle[] = {{"the viewfinder up", false, false, 0xFF0000},
                {"the map over the viewfinder", true, false, 0x0000FF},
                {"the viewfinder lowered, the photo at the frame's end", false, true, 0xFF0000}};
  AusUndZurueck();
  // Beyond turnpoint 1, looking back west at it.
  SegelflugzeugX = AugeX = 21500;
  SegelflugzeugY = AugeY = 20000;
  SegelflugzeugZ = AugeZ = -700;
  Kurs = 3.14159f;
  Bahnwinkel = Querlage = 0;
  UpdateWinkelSinCos();
  BuildMatrizen();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    WP1Erreicht = 0;
    FotoModus = KartenModus = 0;
    FotoPufferAktuell = 0;
    FotoNamen = {};
    RemoveFile(FotoDateiName(1));
    g_folge = {};
    g_folge.tasten = [f](int frame) {
      if (frame == 0) TasteEnter();                // the viewfinder up
      if (frame == 1 && f.karte) KartenModus = 1;  // K
      if (frame == 3 && !f.amEnde) TasteEnter();   // the photo
      if (frame == 3 && f.amEnde) {
        FotoModus = 0;
        FotoAnfordern(1);
      }
    };
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << "frame " << i);
      Frames(1);
      Foto::Gezeigt().PruefeUhrbox(g_folge.uhrbox, g_folge.grund);
      if (i == 2) {
        ASSERT_EQ(FotoModus, 1);
      }
    }
    if (!f.amEnde) {
      ASSERT_EQ(FotoGemacht, 1);
      ASSERT_EQ(FotoNamen[1], FotoDateiName(1));
    }
    ASSERT_TRUE(DateiExistiert(FotoDateiName(1)));
    const Foto foto(FotoDateiName(1));
    EXPECT_EQ(foto(5, 5), f.grund);
    foto.PruefeUhrbox(true, f.grund);
  }
}

TEST_F(Fotos, ViewerSkipsWhatItCannotShowAndCyclesInNameOrder) {
  SchreibePcx(Datei("a.PCX"), 40, 30, 0xFF0000);
  gwtest::WriteFile(Datei("b.pcx"), "not a picture");
  SchreibePcx(Datei("c.PCX"), kFotoMaxBreite + 1, 2, 0x00FF00);  // larger than any screen
  SchreibePcx(Datei("D.PCX"), 80, 60, 0x0000FF);
  gwtest::WriteFile(Datei("e.txt"), "ignored");
  const std::vector<std::string> fotos = ListFiles(FotoPfad, ".PCX");
  ASSERT_EQ(fotos, (std::vector<std::string>{"a.PCX", "b.pcx", "c.PCX", "D.PCX"}));
  std::size_t cursor = 0;
  FgwVBSelect(VBHaupt);
  ASSERT_TRUE(FotoZeigen(fotos, cursor));
  EXPECT_EQ(cursor, 1u);
  EXPECT_EQ(FgwGetPixel(0, 0), 0xFF0000);
  EXPECT_EQ(FgwGetPixel(W - 1, H - 1), 0xFF0000);  // scaled to the whole screen
  ASSERT_TRUE(FotoZeigen(fotos, cursor));          // b and c skipped
  EXPECT_EQ(cursor, 0u);
  EXPECT_EQ(FgwGetPixel(W / 2, H / 2), 0x0000FF);
  ASSERT_TRUE(FotoZeigen(fotos, cursor));  // round again
  EXPECT_EQ(FgwGetPixel(W / 2, H / 2), 0xFF0000);

  // Nothing readable: one pass, then false.
  const std::vector<std::string> unlesbar = {"b.pcx", "c.PCX", "fehlt.PCX"};
  cursor = 2;
  EXPECT_FALSE(FotoZeigen(unlesbar, cursor));
  EXPECT_FALSE(FotoZeigen({}, cursor));
}

TEST(Fotoanzeige, APHeldFromOpeningDoesNotEndThePause) {
  struct Schritt {
    bool p, esc, endet;
  };
  const std::vector<std::vector<Schritt>> ablaeufe = {
      {{true, false, false}, {true, false, false}, {false, false, false}, {true, false, true}},
      {{false, false, false}, {true, false, true}},
      {{true, false, false}, {true, true, true}},
  };
  for (const auto& ablauf : ablaeufe) {
    bool los = false;
    for (const Schritt& s : ablauf) EXPECT_EQ(PauseEndet(s.p, s.esc, los), s.endet);
  }
}

}  // namespace
