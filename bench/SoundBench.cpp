// One frame of sound on OpenAL Soft's null device: the loops resumed and
// every model updated (wind, gear wind, airbrakes, creak, vario, tow plane,
// auxiliary engine), with all slots loaded from the demo's sound folder and
// playing, and the flight state changing from frame to frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/InitVariablen.h"
#include "cockpit/Sollfahrttools.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Motor.h"
#include "platform/SoundDevice.h"
#include "sound/SoundModelle.h"
#include "sound/SoundU.h"
#include "traffic/PlatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"

namespace {

using namespace gw;

bool Vorbereiten() {
  ::setenv("ALSOFT_DRIVERS", "null", 1);
  if (::chdir((std::string(GW_DEMO_DIR) + "/EXE").c_str()) != 0) return false;
  ReadStartInfo();
  InitVariablen();
  SoundAvailable = 1;
  SoundOn = 1;
  InitSound(0);
  if (!SoundDeviceAudible()) return false;
  SetMasterVolume(Lautstaerke, Lautstaerke);
  LoadLoopSounds();
  ACRecord.Einziehfahrwerk = 1;
  Abgehoben = 0;
  StartLoopSounds();
  FlugGestartet = 1;
  PlaySoundSlot(SoundHilfsmotor, 9, 0, 0, 0, -1);
  // The tow plane 80 m ahead.
  StartartSchlepp = 1;
  AktFlugplatz = 0;
  SchleppFlugplatz = 0;
  PlatzVerkehr[0][0].x = AugeX + 80;
  PlatzVerkehr[0][0].y = AugeY;
  PlatzVerkehr[0][0].z = AugeZ;
  BremsklappenMax = 1;
  MaxLastvielfaches = 5.3f;
  FahrwerkAus = 1;
  return true;
}

void BM_SoundFrame(benchmark::State& state) {
  if (!Vorbereiten()) {
    state.SkipWithError("no null sound device");
    return;
  }
  std::int32_t frame = 0;
  for (auto _ : state) {
    const float u = static_cast<float>(frame % 100) / 100.0f;
    Fahrt = 25 + 10 * u;
    Schiebewinkel = 0.05f * u;
    Bremsklappen = u;
    Lastvielfaches = 2 + 2 * u;
    VarioTE = 4 * u - 2;
    VarioRaw = VarioTE;
    MotorTon = 300 + 100 * u;
    Drehzahl = 60 + 40 * u;
    FrameZaehler = frame++;
    ResumeLoopSounds();
    UpdateFlightSounds();
    UpdateVarioSound();
    UpdateTowEngineSound();
    UpdateAuxEngineSound();
  }
  ReleaseSound();
}
BENCHMARK(BM_SoundFrame);

}  // namespace
