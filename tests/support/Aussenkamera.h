// The program started in the demo folder for the render benchmarks, the
// outside camera set up at a fixed eye with the scenery rebuilt around it,
// and the frame written as a picture when GW_RENDER_BILDER names a folder.
#pragma once

#include <GL/gl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/Lebenszyklus.h"
#include "controls/Ansichten.h"
#include "core/Variablen.h"
#include "flight/Position.h"
#include "platform/Fenster.h"
#include "render/Kacheln.h"
#include "render/NearMesh.h"
#include "render/Transform.h"
#include "world/Gelaende.h"

namespace gwtest {

// The real start-up in the demo's EXE folder, its window shown; false with a
// line on stderr (naming `wer`, the program that needs it) when the folder,
// the display or the start-up fails.
inline bool StarteDemoFenster(const char* wer) {
  using namespace gw;
  const std::string exe = std::string(GW_DEMO_DIR) + "/EXE";
  if (::chdir(exe.c_str()) != 0) {
    std::fprintf(stderr, "no demo base folder at %s (make demo data first)\n", GW_DEMO_DIR);
    return false;
  }
  if (!AppInit("Gleitwerk")) {
    std::fprintf(stderr, "no display: %s needs an X server\n", wer);
    return false;
  }
  try {
    FormCreate();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "start-up failed: %s\n", e.what());
    return false;
  }
  ShowWindow(DC1);
  return RC1 != 0;
}

// The eye at (x, y), `hoehe` m above the ground, looking along `gier` (rad,
// east toward south) and `nick` (rad, up positive); the flight started and
// off the cable, the cockpit view and the object view off.
inline void Aussenkamera(float x, float y, float hoehe, float gier, float nick) {
  using namespace gw;
  Cockpitsicht = 0;
  SichtObjekt = 0;
  FlugGestartet = 1;
  Ausgeklinkt = 1;
  AugeX = x;
  AugeY = y;
  AugeZ = GetTerrainHeight(x, y) - hoehe;
  AugeUeberGrund = -hoehe;
  KameraGier = gier;
  KameraNick = nick;
  KameraRoll = 0;
  SichtKurs = KameraGier * 57.3f + 90.0f;
  UpdateWinkelSinCos();
  BuildMatrizen();
  SzeneNeuAufbauen();
  ComputeNearMeshDistances();
  UploadLRWindow();
}

// The back buffer as <GW_RENDER_BILDER>/<name>.ppm; nothing without the
// variable.
inline void SchreibeBild(const std::string& name) {
  using namespace gw;
  const char* ordner = std::getenv("GW_RENDER_BILDER");
  if (!ordner || !*ordner) return;
  std::vector<unsigned char> px(static_cast<std::size_t>(BildBreite) * BildHoehe * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, BildBreite, BildHoehe, GL_RGB, GL_UNSIGNED_BYTE, px.data());
  const std::string datei = std::string(ordner) + "/" + name + ".ppm";
  if (std::FILE* f = std::fopen(datei.c_str(), "wb")) {
    std::fprintf(f, "P6\n%d %d\n255\n", BildBreite, BildHoehe);
    for (int y = BildHoehe - 1; y >= 0; --y)
      std::fwrite(px.data() + static_cast<std::size_t>(y) * BildBreite * 3, 1,
                  static_cast<std::size_t>(BildBreite) * 3, f);
    std::fclose(f);
  }
}

}  // namespace gwtest
