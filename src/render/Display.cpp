#include "render/Display.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>

#include "core/StartInfo.h"
#include "flight/AC.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "render/NearMesh.h"

namespace gw {

std::int32_t DC1 = 0, RC1 = 0, DC2 = 0, RC2 = 0;
std::int32_t TaskbarWnd = 0;
std::int32_t VBHaupt = 0;
std::uint8_t* VBHauptPixel = nullptr;
std::int32_t LadeBildVB = 0, VB1024 = 0, VB2048 = 0, VBPatch = 0, VBFoto = 0, VBCockpitBitmap = 0;
std::int32_t VBPanel512 = 0, VBTextur128 = 0, VBTextur256 = 0, VBMeldungen = 0, VBComputerLCD = 0;
std::string RendererName;
float ViewportSkala = 0;
std::array<float, 4> NebelFarbe{};
float Sichtwinkel = 0;

namespace {

// A buffer the kit refuses keeps its negative handle; the loaders and
// screens that use it check it, and the refusal is reported here.
std::int32_t Puffer(const char* name, int width, int height) {
  std::int32_t h = FgwVBAlloc(width, height);
  if (h < 0)
    ReportWarning(std::string("virtual buffer ") + name + " (" + std::to_string(width) + " x " +
                  std::to_string(height) + ") could not be allocated" +
                  (h == -1 ? ": no free handle" : ": no memory"));
  return h;
}

float SkalaFuerBreite(int breite) {
  switch (breite) {
    case 640:
      return 1.15f;
    case 800:
      return 1.0f;
    case 1024:
      return 0.93f;
    case 1280:
      return 0.85f;
    case 1400:
      return 0.8f;
    case 1600:
      return 0.75f;
    default:
      return breite > 0 ? 800.0f / static_cast<float>(breite) : 1.0f;
  }
}

}  // namespace

void InitDisplay() {
  // 1. The main window at the requested client size: at (0, 0) when the
  //    second window goes to its right, else centred.
  int x = ZweitesFenster == 1 ? 0 : kWindowCentred;
  int y = ZweitesFenster == 1 ? 0 : kWindowCentred;
  if (!WindowOpen(1)) {
    OpenWindow(AppTitle(), x, y, BildBreite, BildHoehe, Farbtiefe);
  } else {
    SetWindowClientSize(1, BildBreite, BildHoehe);
    SetWindowPosition(1, x, y);
  }
  int fenster = WindowOpen(1) ? 1 : 0;

  // 2. The 2D rectangle of the window and the kit's projection scale.
  ClipMinX = 0;
  ClipMaxX = BildBreite - 1;
  ClipMinY = 0;
  ClipMaxY = BildHoehe - 1;
  FgwSetClip(ClipMinX, ClipMaxX, ClipMinY, ClipMaxY);
  ViewportSkala = SkalaFuerBreite(BildBreite);

  // 3. No task bar on this platform (TaskbarWnd stays 0); cursor hidden, window shown.
  TaskbarWnd = 0;
  ShowMouseCursor(false);
  ShowWindow(fenster);

  // 4. Full screen in the requested mode, unless the second window needs the desktop.
  FgwSetDC(fenster);
  if (ZweitesFenster != 1) FgwSetDisplayMode(BildBreite, BildHoehe, Farbtiefe, kFgwFullscreen);

  // 5. The kit draws to the main window.
  DC1 = fenster;
  FgwSetDC(DC1);

  // 6. The 2D kit with 24-bit buffers.
  FgwInit();
  FgwVBSetDepth(24);

  // 7. The buffers, in this order.
  VBHaupt = Puffer("VBHaupt", BildBreite, BildHoehe);
  VBHauptPixel = FgwVBAddress(VBHaupt);
  RendererName = "OpenGL";
  LadeBildVB = Puffer("LadeBildVB", BildBreite, BildHoehe);
  VB1024 = Puffer("VB1024", 1024, 1024);
  VB2048 = Puffer("VB2048", 2048, 2048);
  VBPatch = Puffer("VBPatch", 128, 128);
  VBFoto = Puffer("VBFoto", BildBreite, BildHoehe);
  VBCockpitBitmap = Puffer("VBCockpitBitmap", 640, 480);
  VBPanel512 = Puffer("VBPanel512", 512, 512);
  VBTextur128 = Puffer("VBTextur128", 128, 128);
  VBTextur256 = Puffer("VBTextur256", 256, 256);

  // 8. Drawing target, mouse, polygon filler.
  FgwVBSelect(VBHaupt);
  FgwMouseInit();
  FgwSetPolyEdgeMode(0);
}

void SetzeGLGrundzustand() {
  glColor3f(1.0f, 1.0f, 1.0f);
  glFrontFace(GL_CW);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glShadeModel(GL_FLAT);
  glDepthFunc(GL_LESS);
  glDisable(GL_FOG);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  // The one blend function of the program, for every translucent drawing.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void InitOpenGL() {
  // 1. The OpenGL library is linked to the program; nothing to load.
  // 2. The context on the main window (its pixel format was chosen with the
  //    window: double-buffered RGBA, Farbtiefe colour bits, 32- or 24-bit depth).
  RC1 = DC1 != 0 ? CreateGLContext(DC1) : 0;
  if (RC1 == 0) {
    if (HasDisplay()) ReportWarning("no OpenGL context could be made for the main window");
    return;
  }
  // 3. Default state.
  glViewport(0, 0, BildBreite, BildHoehe);
  SetzeGLGrundzustand();
  NebelFarbe = {DunstFarbe[0], DunstFarbe[1], DunstFarbe[2], 1.0f};
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glHint(GL_FOG_HINT, GL_FASTEST);
  glFogf(GL_FOG_START, 0.5f * FogRadius);
  glDisable(GL_FOG);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
}

void InitCockpitPuffer() {
  const auto& m = ACRecord.MeldungsRechteck;  // x, y, width, height on the cockpit picture
  const auto& c = ACRecord.ComputerRechteck;
  VBMeldungen = Puffer("VBMeldungen", m[2], m[3]);
  VBComputerLCD = Puffer("VBComputerLCD", c[2], c[3]);
}

void SetPerspektive(float zNear, float zFar) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(Sichtwinkel, Seitenverhaeltnis, zNear, zFar);
}

void SetCockpitPerspektive() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  double aspect = BildHoehe != 0 ? static_cast<double>(BildBreite) / BildHoehe : 4.0 / 3.0;
  gluPerspective(ZweitesFensterModus == 1 ? 28.7 : 19.7, aspect, 0.05, 10.0);
}

void ZeigeVirtualBuffer(std::int32_t Puffer) {
  FgwVBSelect(Puffer);
  FgwVBPaste(ClipMinX, ClipMaxX, ClipMinY, ClipMaxY, ClipMinX, ClipMaxY);
}

void ZeigeVirtualBufferGL() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_FOG);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, BildBreite - 1, 0, BildHoehe - 1);
  glRasterPos2i(0, 0);
  glDrawBuffer(GL_BACK);
  if (!VBHauptPixel) return;
  // The buffer's rows are padded to 4 bytes.
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  // The picture covers the whole frame, whatever the depth buffer holds from
  // the scene (or from no clear at all before the first scene is drawn).
  GLboolean depth_test = glIsEnabled(GL_DEPTH_TEST);
  if (depth_test) glDisable(GL_DEPTH_TEST);
  glDrawPixels(BildBreite, BildHoehe, GL_RGB, GL_UNSIGNED_BYTE, VBHauptPixel);
  if (depth_test) glEnable(GL_DEPTH_TEST);
  glPopClientAttrib();
}

void MakeTexture(std::int32_t Breite, std::int32_t Hoehe, Byte Mipmap, Byte Glatt,
                 std::int32_t InternesFormat, std::int32_t Format, const void* Pixel, std::int32_t& Textur) {
  GLuint name = 0;
  glGenTextures(1, &name);
  Textur = static_cast<std::int32_t>(name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (TexEdgeMode == 1) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  bool glatt = LinearFilter == 1 && Glatt == 1;
  if (Mipmap == 1) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    glatt ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glatt ? GL_LINEAR : GL_NEAREST);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glatt ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glatt ? GL_LINEAR : GL_NEAREST);
  }
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  // GLU's mipmaps upload level 0 themselves: the picture goes to the card once.
  if (TerrainMipmaps == 1 && Mipmap == 1)
    gluBuild2DMipmaps(GL_TEXTURE_2D, InternesFormat, Breite, Hoehe, static_cast<GLenum>(Format),
                      GL_UNSIGNED_BYTE, Pixel);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, InternesFormat, Breite, Hoehe, 0, static_cast<GLenum>(Format),
                 GL_UNSIGNED_BYTE, Pixel);
}

}  // namespace gw
