// The sounds of the sound folder "Daten/Sound/": every file the sound models,
// the frame loop, the flight model and the keys play, synthesised here from
// integer noise with fixed seeds, sine and sawtooth oscillators, simple
// filters and envelopes.  All are 16-bit mono PCM at 22050 Hz, the neutral
// playback frequency of the slots, with the canonical 44-byte header.
//
// The looping sounds loop seamlessly: tones hold whole cycles, noise loops
// are cross-faded into their own continuation, filtered loops are filtered
// over one period first so that the filter's state wraps around.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Demo.h"

namespace demo {
namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Klang = std::vector<double>;

int Samples(double sekunden) {
  return static_cast<int>(std::lround(sekunden * kRate));
}
double Zeit(int i) {
  return static_cast<double>(i) / kRate;
}

// Integer noise: a linear congruential generator per sound, seeded fixed.
class Rauschen {
 public:
  explicit Rauschen(std::uint32_t seed) : state_(seed) {}
  // -1 .. 1
  double operator()() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
  }
  // 0 .. 1
  double Gleich() { return (operator()() + 1.0) / 2.0; }

 private:
  std::uint32_t state_;
};

double Saege(double phase) {
  return 2.0 * (phase - std::floor(phase)) - 1.0;
}

// One-pole low-pass, a = 1 - exp(-2 pi fc / rate).
class Tiefpass {
 public:
  explicit Tiefpass(double fc) : a_(1.0 - std::exp(-2.0 * kPi * fc / kRate)) {}
  double operator()(double x) { return y_ += a_ * (x - y_); }

 private:
  double a_, y_ = 0;
};

// Two-pole resonator around f with bandwidth b (Hz), unity peak gain.
class Resonator {
 public:
  Resonator(double f, double b) {
    r_ = std::exp(-kPi * b / kRate);
    c1_ = 2.0 * r_ * std::cos(2.0 * kPi * f / kRate);
    c2_ = -r_ * r_;
    g_ = 1.0 - r_;
  }
  double operator()(double x) {
    const double y = g_ * x + c1_ * y1_ + c2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double r_, c1_, c2_, g_, y1_ = 0, y2_ = 0;
};

// Raised-cosine edges of `rand` samples at both ends of [ab, ab + n).
void Kanten(Klang& k, int ab, int n, int rand) {
  for (int i = 0; i < n && ab + i < static_cast<int>(k.size()); ++i) {
    double w = 1.0;
    if (i < rand) w = 0.5 - 0.5 * std::cos(kPi * i / rand);
    if (n - 1 - i < rand) w = std::min(w, 0.5 - 0.5 * std::cos(kPi * (n - 1 - i) / rand));
    k[static_cast<std::size_t>(ab + i)] *= w;
  }
}

// A looping sound of n samples from a generator of a continuing signal: the
// signal runs for one period first (filters settle into the loop), then the
// second period is cross-faded with the third over `blende` samples, so the
// loop's end runs on into its beginning.
Klang Schleife(int n, int blende, const std::function<double(int)>& signal) {
  Klang roh(static_cast<std::size_t>(3 * n));
  for (int i = 0; i < 3 * n; ++i) roh[static_cast<std::size_t>(i)] = signal(i);
  Klang k(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) k[static_cast<std::size_t>(i)] = roh[static_cast<std::size_t>(n + i)];
  for (int i = 0; i < blende; ++i) {
    const double w = static_cast<double>(i) / blende;
    k[static_cast<std::size_t>(i)] =
        roh[static_cast<std::size_t>(2 * n + i)] * (1.0 - w) + roh[static_cast<std::size_t>(n + i)] * w;
  }
  return k;
}

// Scaled to the given peak (of full scale).
void Normiere(Klang& k, double spitze) {
  double m = 0;
  for (double v : k) m = std::max(m, std::fabs(v));
  if (m > 0)
    for (double& v : k) v *= spitze / m;
}

std::vector<std::uint8_t> Wav(const Klang& k) {
  const auto daten = static_cast<std::uint32_t>(k.size() * 2);
  std::vector<std::uint8_t> b(44 + daten);
  std::size_t p = 0;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[p++] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  auto u16 = [&](std::uint16_t v) {
    b[p++] = static_cast<std::uint8_t>(v & 0xFF);
    b[p++] = static_cast<std::uint8_t>(v >> 8);
  };
  auto id = [&](const char* s) {
    for (int i = 0; i < 4; ++i) b[p++] = static_cast<std::uint8_t>(s[i]);
  };
  id("RIFF");
  u32(36 + daten);
  id("WAVE");
  id("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  id("data");
  u32(daten);
  for (double v : k) {
    const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
  }
  return b;
}

// --- The loops ------------------------------------------------------------

// Wind: low-passed noise whose strength swells and eases in the loop's 3 s.
Klang Wind() {
  Rauschen r(101);
  Tiefpass tief(700), tief2(700), tiefer(180);
  Klang k = Schleife(Samples(3.0), Samples(0.4), [&](int i) {
    const double t = Zeit(i);
    const double boe = 0.75 + 0.25 * std::sin(2 * kPi * t / 3.0) * std::sin(2 * kPi * t / 1.5 + 0.7);
    const double x = r();
    return boe * (tief2(tief(x)) + 1.5 * tiefer(x));
  });
  Normiere(k, 0.7);
  return k;
}

// The vario's continuous tone: 500 Hz (500 whole cycles in one second) with
// a little of its octave.
Klang VarioTon() {
  Klang k(static_cast<std::size_t>(kRate));
  for (int i = 0; i < kRate; ++i) {
    const double t = Zeit(i);
    k[static_cast<std::size_t>(i)] = std::sin(2 * kPi * 500 * t) + 0.15 * std::sin(2 * kPi * 1000 * t);
  }
  Normiere(k, 0.6);
  return k;
}

// The vario beep: 200 whole cycles of 1 kHz (0.2 s), then 0.15 s of
// silence; a higher pitch plays the beeps faster.
Klang VarioBeep() {
  const int ton = 4410;
  Klang k(static_cast<std::size_t>(ton + Samples(0.15)), 0.0);
  for (int i = 0; i < ton; ++i) k[static_cast<std::size_t>(i)] = std::sin(2 * kPi * 1000 * Zeit(i));
  Kanten(k, 0, ton, Samples(0.005));
  Normiere(k, 0.6);
  return k;
}

// Airbrakes: a hiss of high-passed noise with a rough flutter.
Klang Bremsklappen() {
  Rauschen r(202);
  Tiefpass tief(1500), flatter(12);
  Rauschen rf(203);
  Klang k = Schleife(Samples(2.0), Samples(0.3), [&](int) {
    const double x = r();
    const double f = 0.8 + 0.4 * flatter(rf());
    return f * (x - tief(x));
  });
  Normiere(k, 0.6);
  return k;
}

// Gear wind: a low roar.
Klang Fahrwerkswind() {
  Rauschen r(303);
  Tiefpass tief(250), tief2(250), mitte(900);
  Klang k = Schleife(Samples(2.0), Samples(0.3), [&](int) {
    const double x = r();
    const double t = tief(x);
    return 2.0 * tief2(t) + 0.4 * (mitte(x) - t);
  });
  Normiere(k, 0.6);
  return k;
}

// Rolling on grass: a low rumble with a knock of the wheel every 0.25 s.
Klang Rollen() {
  const int n = Samples(2.0);
  Rauschen r(404);
  Tiefpass tief(120);
  Klang k = Schleife(n, Samples(0.3), [&](int) { return 2.5 * tief(r()); });
  Rauschen stark(405);
  for (int b = 0; b < 8; ++b) {
    const int ab = b * n / 8 + static_cast<int>(stark.Gleich() * 400);
    const double a = 0.4 + 0.6 * stark.Gleich();
    for (int i = 0; i < Samples(0.08); ++i) {
      const double t = Zeit(i);
      k[static_cast<std::size_t>((ab + i) % n)] += a * std::exp(-t / 0.02) * std::sin(2 * kPi * 70 * t);
    }
  }
  Normiere(k, 0.6);
  return k;
}

// An engine in its loop: sawtooth firing at `f` Hz with the half-rate beat
// of an uneven engine, the rest noise; whole cycles in one second.
Klang Motorlauf(int f, std::uint32_t seed, double rau) {
  Rauschen r(seed);
  Tiefpass weich(1800), rauh(400);
  Klang k = Schleife(kRate, Samples(0.05), [&](int i) {
    const double t = Zeit(i);
    // The loop point falls inside the ramps, not on a stroke.
    const double feuer = Saege(f * t + 0.4) + 0.5 * Saege(f * t / 2.0 + 0.7);
    const double puls = 0.85 + 0.15 * std::sin(2 * kPi * 8 * t);
    return weich(puls * feuer + rau * rauh(r()));
  });
  Normiere(k, 0.7);
  return k;
}

// Creak: the structure groans in short ratcheting bursts through a wooden
// resonance.
Klang Knarren() {
  const int n = kRate;
  Rauschen r(505);
  Resonator holz(330, 60), hell(820, 120);
  // The bursts of the loop, each a train of clicks.
  std::vector<int> anfang;
  for (int b = 0; b < 5; ++b) anfang.push_back(b * n / 5 + static_cast<int>(r.Gleich() * 1500));
  Klang impulse(static_cast<std::size_t>(n), 0.0);
  for (int ab : anfang) {
    const int dauer = Samples(0.09 + 0.06 * r.Gleich());
    const double rate = 90 + 70 * r.Gleich();
    for (double t = 0; t < Zeit(dauer); t += 1.0 / rate)
      impulse[static_cast<std::size_t>((ab + Samples(t)) % n)] += 0.6 + 0.4 * r.Gleich();
  }
  Klang k = Schleife(n, 0, [&](int i) {
    const double x = impulse[static_cast<std::size_t>(i % n)];
    return 8.0 * holz(x) + 3.0 * hell(x);
  });
  Normiere(k, 0.7);
  return k;
}

// --- One-shot sounds ---------------------------------------------------------

Klang Leer(double sekunden) {
  return Klang(static_cast<std::size_t>(Samples(sekunden)), 0.0);
}

// A struck click: a decaying sine with a noise edge.
void Klick(Klang& k, double ab, double f, double tau, double a, std::uint32_t seed) {
  Rauschen r(seed);
  const int s0 = Samples(ab);
  for (int i = 0; s0 + i < static_cast<int>(k.size()) && i < Samples(8 * tau); ++i) {
    const double t = Zeit(i);
    const double e = std::exp(-t / tau);
    k[static_cast<std::size_t>(s0 + i)] +=
        a * e * (std::sin(2 * kPi * f * t) + 0.5 * r() * std::exp(-t / 0.002));
  }
}

// A tone with soft edges.
void Ton(Klang& k, double ab, double dauer, double f, double a) {
  const int s0 = Samples(ab), n = Samples(dauer);
  for (int i = 0; i < n && s0 + i < static_cast<int>(k.size()); ++i)
    k[static_cast<std::size_t>(s0 + i)] += a * std::sin(2 * kPi * f * Zeit(i));
  Kanten(k, s0, n, Samples(0.004));
}

// A dull thump.
void Dumpf(Klang& k, double ab, double f, double tau, double a, std::uint32_t seed) {
  Rauschen r(seed);
  Tiefpass tief(300);
  const int s0 = Samples(ab);
  for (int i = 0; s0 + i < static_cast<int>(k.size()) && i < Samples(6 * tau); ++i) {
    const double t = Zeit(i);
    k[static_cast<std::size_t>(s0 + i)] +=
        a * std::exp(-t / tau) * (std::sin(2 * kPi * f * t) + 0.8 * tief(r()));
  }
}

Klang Tock() {
  Klang k = Leer(0.04);
  Klick(k, 0, 1800, 0.004, 1.0, 601);
  Normiere(k, 0.8);
  return k;
}

Klang Button() {
  Klang k = Leer(0.08);
  Klick(k, 0, 2500, 0.003, 1.0, 602);
  Klick(k, 0.03, 2100, 0.004, 0.8, 603);
  Normiere(k, 0.8);
  return k;
}

Klang Blip() {
  Klang k = Leer(0.09);
  Ton(k, 0, 0.09, 1500, 1.0);
  Normiere(k, 0.7);
  return k;
}

// The camera: the shutter's two clicks and its spring in between.
Klang Kamera() {
  Klang k = Leer(0.35);
  Klick(k, 0, 3200, 0.006, 1.0, 604);
  Rauschen r(605);
  Resonator feder(900, 200);
  for (int i = Samples(0.03); i < Samples(0.22); ++i)
    k[static_cast<std::size_t>(i)] += 0.25 * feder(r()) * 10.0 * std::sin(kPi * (Zeit(i) - 0.03) / 0.19);
  Klick(k, 0.24, 2600, 0.008, 0.9, 606);
  Normiere(k, 0.8);
  return k;
}

// The gear moving: a geared whir sliding from one pitch to another, then
// the lock's clunk.
Klang Fahrwerk(double von, double bis, std::uint32_t seed) {
  Klang k = Leer(1.3);
  Rauschen r(seed);
  Tiefpass weich(1200);
  double phase = 0;
  const int n = Samples(1.0);
  for (int i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / n;
    phase += (von + (bis - von) * u) / kRate;
    k[static_cast<std::size_t>(i)] = 0.5 * weich(Saege(phase) + 0.3 * r()) * std::sin(kPi * u);
  }
  Dumpf(k, 1.0, 90, 0.05, 1.2, seed + 1);
  Klick(k, 1.0, 1400, 0.01, 0.5, seed + 2);
  Normiere(k, 0.8);
  return k;
}

// The release: the hook's clack and the rope whipping away.
Klang Ausklinken() {
  Klang k = Leer(0.45);
  Klick(k, 0, 1200, 0.04, 0.8, 607);
  Klick(k, 0, 2900, 0.02, 0.5, 608);
  Rauschen r(609);
  Resonator pfiff(1800, 600);
  for (int i = Samples(0.05); i < Samples(0.4); ++i) {
    const double u = (Zeit(i) - 0.05) / 0.35;
    k[static_cast<std::size_t>(i)] += 2.0 * pfiff(r()) * std::sin(kPi * u) * (1.0 - u);
  }
  Normiere(k, 0.8);
  return k;
}

// The start horn: two blasts of a two-tone horn.
Klang Horn() {
  Klang k = Leer(1.6);
  Tiefpass weich(2500);
  for (int i = 0; i < static_cast<int>(k.size()); ++i) {
    const double t = Zeit(i);
    const bool an = t < 0.6 || (t >= 0.8 && t < 1.4);
    k[static_cast<std::size_t>(i)] = weich(an ? Saege(370 * t) + Saege(466 * t) : 0.0);
  }
  Kanten(k, 0, Samples(0.6), Samples(0.02));
  Kanten(k, Samples(0.8), Samples(0.6), Samples(0.02));
  Normiere(k, 0.7);
  return k;
}

// Birds: chirps of quick sweeps at random places, with a trill now and then.
Klang Voegel() {
  Klang k = Leer(5.0);
  Rauschen r(701);
  for (int c = 0; c < 26; ++c) {
    const double ab = 0.1 + 4.5 * r.Gleich();
    const double dauer = 0.04 + 0.08 * r.Gleich();
    const double f0 = 2600 + 1800 * r.Gleich(), f1 = f0 + (r() * 1500);
    const int wiederholung = r.Gleich() < 0.3 ? 4 : 1;
    for (int w = 0; w < wiederholung; ++w) {
      const int s0 = Samples(ab + w * (dauer + 0.03)), n = Samples(dauer);
      double phase = 0;
      for (int i = 0; i < n && s0 + i < static_cast<int>(k.size()); ++i) {
        const double u = static_cast<double>(i) / n;
        phase += (f0 + (f1 - f0) * u + 120 * std::sin(2 * kPi * 40 * Zeit(i))) / kRate;
        k[static_cast<std::size_t>(s0 + i)] += 0.5 * std::sin(2 * kPi * phase) * std::sin(kPi * u);
      }
    }
  }
  Normiere(k, 0.6);
  return k;
}

// A voice-like sound: a sawtooth through vowel resonances, its pitch gliding.
void Stimme(Klang& k, double ab, double dauer, double f0, double f1, double formant, double a) {
  Resonator r1(formant, 120), r2(formant * 2.2, 200);
  const int s0 = Samples(ab), n = Samples(dauer);
  double phase = 0;
  for (int i = 0; i < n && s0 + i < static_cast<int>(k.size()); ++i) {
    const double u = static_cast<double>(i) / n;
    phase += (f0 + (f1 - f0) * u) * (1.0 + 0.01 * std::sin(2 * kPi * 5 * Zeit(i))) / kRate;
    const double x = Saege(phase);
    k[static_cast<std::size_t>(s0 + i)] += a * (r1(x) + 0.5 * r2(x)) * std::sin(kPi * u);
  }
}

// "Yippee": two syllables, the second high and long.
Klang Jipi() {
  Klang k = Leer(0.9);
  Stimme(k, 0.0, 0.25, 330, 380, 380, 1.0);
  Stimme(k, 0.25, 0.6, 420, 520, 330, 1.0);
  Normiere(k, 0.7);
  return k;
}

// Cheers: a crowd of voices and clapping.
Klang Jubel() {
  Klang k = Leer(3.0);
  Rauschen r(801);
  for (int v = 0; v < 12; ++v) {
    const double ab = 0.2 * r.Gleich(), dauer = 2.0 + 0.7 * r.Gleich();
    const double f0 = 200 + 200 * r.Gleich();
    Stimme(k, ab, dauer, f0, f0 * (1.1 + 0.2 * r.Gleich()), 500 + 300 * r.Gleich(), 0.4);
  }
  for (int c = 0; c < 60; ++c) Klick(k, 2.8 * r.Gleich(), 1500 + 1000 * r.Gleich(), 0.006, 0.5, 802 + c);
  Kanten(k, 0, static_cast<int>(k.size()), Samples(0.3));
  Normiere(k, 0.7);
  return k;
}

Klang Rumps() {
  Klang k = Leer(0.4);
  Dumpf(k, 0, 55, 0.08, 1.0, 901);
  Normiere(k, 0.9);
  return k;
}

// The crash: a broad bang, the boom below it and breaking pieces after.
Klang Bumm() {
  Klang k = Leer(1.2);
  Rauschen r(902);
  Tiefpass tief(2000);
  for (int i = 0; i < static_cast<int>(k.size()); ++i) {
    const double t = Zeit(i);
    k[static_cast<std::size_t>(i)] = std::exp(-t / 0.25) * (tief(r()) + 0.8 * std::sin(2 * kPi * 40 * t));
  }
  for (int c = 0; c < 14; ++c) Klick(k, 0.1 + 0.9 * r.Gleich(), 700 + 2500 * r.Gleich(), 0.01, 0.3, 903 + c);
  Normiere(k, 0.9);
  return k;
}

// The screech of the hull on the ground: scraping noise and a squeal.
Klang Kreischen() {
  Klang k = Leer(1.6);
  Rauschen r(1001);
  Resonator kratzen(2400, 900);
  Tiefpass flatter(15);
  Rauschen rf(1002);
  double phase = 0;
  for (int i = 0; i < static_cast<int>(k.size()); ++i) {
    const double t = Zeit(i);
    phase += (2200 + 60 * std::sin(2 * kPi * 6 * t)) / kRate;
    const double f = 0.6 + 0.8 * std::fabs(flatter(rf()));
    k[static_cast<std::size_t>(i)] = f * (3.0 * kratzen(r()) + 0.4 * std::sin(2 * kPi * phase));
  }
  Kanten(k, 0, static_cast<int>(k.size()), Samples(0.15));
  Normiere(k, 0.8);
  return k;
}

// The airfield gong: inharmonic partials ringing out.
Klang Gong() {
  Klang k = Leer(3.5);
  const double teil[][3] = {
      {196, 1.0, 1.6}, {296, 0.7, 1.2}, {403, 0.5, 0.9}, {523, 0.35, 0.7}, {741, 0.2, 0.4}};
  for (int i = 0; i < static_cast<int>(k.size()); ++i) {
    const double t = Zeit(i);
    double v = 0;
    for (const auto& p : teil) v += p[1] * std::exp(-t / p[2]) * std::sin(2 * kPi * p[0] * t);
    k[static_cast<std::size_t>(i)] = v * std::min(1.0, t / 0.004);
  }
  Normiere(k, 0.8);
  return k;
}

// Five beeps for the turnpoint approach.
Klang FuenfPieps() {
  Klang k = Leer(1.5);
  for (int b = 0; b < 5; ++b) Ton(k, b * 0.3, 0.12, 1200, 1.0);
  Normiere(k, 0.7);
  return k;
}

// The auxiliary engine's start (13 s): the starter whines, the engine
// coughs, catches and runs up to its running pitch.
Klang MotorAn() {
  Klang k = Leer(13.0);
  Rauschen r(1101);
  Tiefpass weich(1800), rauh(400);
  double phase = 0, anlasser = 0;
  for (int i = 0; i < static_cast<int>(k.size()); ++i) {
    const double t = Zeit(i);
    double v = 0;
    if (t < 3.0) {
      // Starter motor, winding up, with the compression's wobble.
      anlasser += (200 + 150 * std::min(t / 1.0, 1.0)) / kRate;
      v += 0.4 * std::sin(2 * kPi * anlasser) * (0.7 + 0.3 * std::sin(2 * kPi * 6 * t)) *
           std::min(1.0, (3.0 - t) * 4);
    }
    if (t >= 1.5) {
      // Firing from 1.5 s, slow and uneven, then up to 110 Hz at 13 s.
      const double u = std::min((t - 1.5) / 11.5, 1.0);
      const double f = 20 + 90 * std::sqrt(u);
      phase += f / kRate;
      const double a = std::min(1.0, (t - 1.5) / 1.5);
      v += a * (Saege(phase) + 0.5 * Saege(phase / 2.0 + 0.3) + 0.4 * rauh(r()));
    }
    k[static_cast<std::size_t>(i)] = weich(v);
  }
  Normiere(k, 0.7);
  return k;
}

// The auxiliary engine's stop (13 s): it runs down, shakes its last
// strokes and falls silent; the hot engine ticks.
Klang MotorAus() {
  Klang k = Leer(13.0);
  Rauschen r(1201);
  Tiefpass weich(1800), rauh(400);
  double phase = 0;
  for (int i = 0; i < static_cast<int>(k.size()); ++i) {
    const double t = Zeit(i);
    double v = 0;
    if (t < 7.0) {
      const double u = t / 7.0;
      phase += (110 - 95 * u) / kRate;
      v = (1.0 - u) * (Saege(phase) + 0.5 * Saege(phase / 2.0 + 0.3) + 0.4 * rauh(r()));
    }
    k[static_cast<std::size_t>(i)] = weich(v);
  }
  for (int c = 0; c < 9; ++c)
    Klick(k, 7.5 + 5.0 * r.Gleich(), 3000 + 1500 * r.Gleich(), 0.003, 0.15, 1202 + c);
  Normiere(k, 0.7);
  return k;
}

void WriteSounds(const Out& out) {
  const struct {
    const char* name;
    Klang (*klang)();
  } dateien[] = {
      {"windnoise.wav", Wind},
      {"variodauer.wav", VarioTon},
      {"variobeep.wav", VarioBeep},
      {"airbrake.wav", Bremsklappen},
      {"UC.wav", Fahrwerkswind},
      {"rollen.wav", Rollen},
      {"motor.wav", [] { return Motorlauf(80, 1301, 0.5); }},
      {"Hilfsmotor.wav", [] { return Motorlauf(110, 1302, 0.3); }},
      {"hilfsmotor_an_13s.wav", MotorAn},
      {"hilfsmotor_aus_13s.wav", MotorAus},
      {"knarren.wav", Knarren},
      {"tock.wav", Tock},
      {"button.wav", Button},
      {"blip.wav", Blip},
      {"camera.wav", Kamera},
      {"UCUP.wav", [] { return Fahrwerk(60, 40, 1401); }},
      {"UCDOWN.wav", [] { return Fahrwerk(40, 60, 1411); }},
      {"ausklin.wav", Ausklinken},
      {"ausein.wav", Horn},
      {"voegel.wav", Voegel},
      {"jipi.wav", Jipi},
      {"jubel.wav", Jubel},
      {"rumps.wav", Rumps},
      {"bumm.wav", Bumm},
      {"kreisch.wav", Kreischen},
      {"gong.wav", Gong},
      {"5pieps.wav", FuenfPieps},
  };
  for (const auto& d : dateien) out.Write(std::string("Daten/Sound/") + d.name, Wav(d.klang()));
}

Family reg(50, "sounds", WriteSounds);

}  // namespace
}  // namespace demo
