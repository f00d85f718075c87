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

using Sound = std::vector<double>;

int Samples(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}
double Time(int i) {
  return static_cast<double>(i) / kRate;
}

// Integer noise: a linear congruential generator per sound, seeded fixed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  // -1 .. 1
  double operator()() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
  }
  // 0 .. 1
  double Uniform() { return (operator()() + 1.0) / 2.0; }

 private:
  std::uint32_t state_;
};

double Saw(double phase) {
  return 2.0 * (phase - std::floor(phase)) - 1.0;
}

// One-pole low-pass, a = 1 - exp(-2 pi fc / rate).
class LowPass {
 public:
  explicit LowPass(double fc) : a_(1.0 - std::exp(-2.0 * kPi * fc / kRate)) {}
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

// Raised-cosine edges of `edge` samples at both ends of [from, from + n).
void Edges(Sound& k, int from, int n, int edge) {
  for (int i = 0; i < n && from + i < static_cast<int>(k.size()); ++i) {
    double w = 1.0;
    if (i < edge) w = 0.5 - 0.5 * std::cos(kPi * i / edge);
    if (n - 1 - i < edge) w = std::min(w, 0.5 - 0.5 * std::cos(kPi * (n - 1 - i) / edge));
    k[static_cast<std::size_t>(from + i)] *= w;
  }
}

// A looping sound of n samples from a generator of a continuing signal: the
// signal runs for one period first (filters settle into the loop), then the
// second period is cross-faded with the third over `fade` samples, so the
// loop's end runs on into its beginning.
Sound Loop(int n, int fade, const std::function<double(int)>& signal) {
  Sound raw(static_cast<std::size_t>(3 * n));
  for (int i = 0; i < 3 * n; ++i) raw[static_cast<std::size_t>(i)] = signal(i);
  Sound k(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) k[static_cast<std::size_t>(i)] = raw[static_cast<std::size_t>(n + i)];
  for (int i = 0; i < fade; ++i) {
    const double w = static_cast<double>(i) / fade;
    k[static_cast<std::size_t>(i)] =
        raw[static_cast<std::size_t>(2 * n + i)] * (1.0 - w) + raw[static_cast<std::size_t>(n + i)] * w;
  }
  return k;
}

// Scaled to the given peak (of full scale).
void Normalise(Sound& k, double peak) {
  double m = 0;
  for (double v : k) m = std::max(m, std::fabs(v));
  if (m > 0)
    for (double& v : k) v *= peak / m;
}

std::vector<std::uint8_t> Wav(const Sound& k) {
  const auto size = static_cast<std::uint32_t>(k.size() * 2);
  std::vector<std::uint8_t> b(44 + size);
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
  u32(36 + size);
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
  u32(size);
  for (double v : k) {
    const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
  }
  return b;
}

// --- The loops ------------------------------------------------------------

// Wind: low-passed noise whose strength swells and eases in the loop's 3 s.
Sound Wind() {
  Noise r(101);
  LowPass low(700), low2(700), lower(180);
  Sound k = Loop(Samples(3.0), Samples(0.4), [&](int i) {
    const double t = Time(i);
    const double gust = 0.75 + 0.25 * std::sin(2 * kPi * t / 3.0) * std::sin(2 * kPi * t / 1.5 + 0.7);
    const double x = r();
    return gust * (low2(low(x)) + 1.5 * lower(x));
  });
  Normalise(k, 0.7);
  return k;
}

// The vario's continuous tone: 500 Hz (500 whole cycles in one second) with
// a little of its octave.
Sound VarioTone() {
  Sound k(static_cast<std::size_t>(kRate));
  for (int i = 0; i < kRate; ++i) {
    const double t = Time(i);
    k[static_cast<std::size_t>(i)] = std::sin(2 * kPi * 500 * t) + 0.15 * std::sin(2 * kPi * 1000 * t);
  }
  Normalise(k, 0.6);
  return k;
}

// The vario beep: 200 whole cycles of 1 kHz (0.2 s), then 0.15 s of
// silence; a higher pitch plays the beeps faster.
Sound VarioBeep() {
  const int ton = 4410;
  Sound k(static_cast<std::size_t>(ton + Samples(0.15)), 0.0);
  for (int i = 0; i < ton; ++i) k[static_cast<std::size_t>(i)] = std::sin(2 * kPi * 1000 * Time(i));
  Edges(k, 0, ton, Samples(0.005));
  Normalise(k, 0.6);
  return k;
}

// Airbrakes: a hiss of high-passed noise with a rough flutter.
Sound Airbrakes() {
  Noise r(202);
  LowPass low(1500), flutter(12);
  Noise rf(203);
  Sound k = Loop(Samples(2.0), Samples(0.3), [&](int) {
    const double x = r();
    const double f = 0.8 + 0.4 * flutter(rf());
    return f * (x - low(x));
  });
  Normalise(k, 0.6);
  return k;
}

// Gear wind: a low roar.
Sound GearWind() {
  Noise r(303);
  LowPass low(250), low2(250), mid(900);
  Sound k = Loop(Samples(2.0), Samples(0.3), [&](int) {
    const double x = r();
    const double t = low(x);
    return 2.0 * low2(t) + 0.4 * (mid(x) - t);
  });
  Normalise(k, 0.6);
  return k;
}

// Rolling on grass: a low rumble with a knock of the wheel every 0.25 s.
Sound Rolling() {
  const int n = Samples(2.0);
  Noise r(404);
  LowPass low(120);
  Sound k = Loop(n, Samples(0.3), [&](int) { return 2.5 * low(r()); });
  Noise strength(405);
  for (int b = 0; b < 8; ++b) {
    const int from = b * n / 8 + static_cast<int>(strength.Uniform() * 400);
    const double a = 0.4 + 0.6 * strength.Uniform();
    for (int i = 0; i < Samples(0.08); ++i) {
      const double t = Time(i);
      k[static_cast<std::size_t>((from + i) % n)] += a * std::exp(-t / 0.02) * std::sin(2 * kPi * 70 * t);
    }
  }
  Normalise(k, 0.6);
  return k;
}

// An engine in its loop: sawtooth firing at `f` Hz with the half-rate beat
// of an uneven engine, the rest noise; whole cycles in one second.
Sound EngineRun(int f, std::uint32_t seed, double roughness) {
  Noise r(seed);
  LowPass soft(1800), rough(400);
  Sound k = Loop(kRate, Samples(0.05), [&](int i) {
    const double t = Time(i);
    // The loop point falls inside the ramps, not on a stroke.
    const double firing = Saw(f * t + 0.4) + 0.5 * Saw(f * t / 2.0 + 0.7);
    const double pulse = 0.85 + 0.15 * std::sin(2 * kPi * 8 * t);
    return soft(pulse * firing + roughness * rough(r()));
  });
  Normalise(k, 0.7);
  return k;
}

// Creak: the structure groans in short ratcheting bursts through a wooden
// resonance.
Sound Creak() {
  const int n = kRate;
  Noise r(505);
  Resonator wood(330, 60), bright(820, 120);
  // The bursts of the loop, each a train of clicks.
  std::vector<int> starts;
  for (int b = 0; b < 5; ++b) starts.push_back(b * n / 5 + static_cast<int>(r.Uniform() * 1500));
  Sound clicks(static_cast<std::size_t>(n), 0.0);
  for (int from : starts) {
    const int length = Samples(0.09 + 0.06 * r.Uniform());
    const double rate = 90 + 70 * r.Uniform();
    for (double t = 0; t < Time(length); t += 1.0 / rate)
      clicks[static_cast<std::size_t>((from + Samples(t)) % n)] += 0.6 + 0.4 * r.Uniform();
  }
  Sound k = Loop(n, 0, [&](int i) {
    const double x = clicks[static_cast<std::size_t>(i % n)];
    return 8.0 * wood(x) + 3.0 * bright(x);
  });
  Normalise(k, 0.7);
  return k;
}

// --- One-shot sounds ---------------------------------------------------------

Sound Silence(double seconds) {
  return Sound(static_cast<std::size_t>(Samples(seconds)), 0.0);
}

// A struck click: a decaying sine with a noise edge.
void Click(Sound& k, double from, double f, double tau, double a, std::uint32_t seed) {
  Noise r(seed);
  const int s0 = Samples(from);
  for (int i = 0; s0 + i < static_cast<int>(k.size()) && i < Samples(8 * tau); ++i) {
    const double t = Time(i);
    const double e = std::exp(-t / tau);
    k[static_cast<std::size_t>(s0 + i)] +=
        a * e * (std::sin(2 * kPi * f * t) + 0.5 * r() * std::exp(-t / 0.002));
  }
}

// A tone with soft edges.
void Tone(Sound& k, double from, double length, double f, double a) {
  const int s0 = Samples(from), n = Samples(length);
  for (int i = 0; i < n && s0 + i < static_cast<int>(k.size()); ++i)
    k[static_cast<std::size_t>(s0 + i)] += a * std::sin(2 * kPi * f * Time(i));
  Edges(k, s0, n, Samples(0.004));
}

// A dull thump.
void Thump(Sound& k, double from, double f, double tau, double a, std::uint32_t seed) {
  Noise r(seed);
  LowPass low(300);
  const int s0 = Samples(from);
  for (int i = 0; s0 + i < static_cast<int>(k.size()) && i < Samples(6 * tau); ++i) {
    const double t = Time(i);
    k[static_cast<std::size_t>(s0 + i)] +=
        a * std::exp(-t / tau) * (std::sin(2 * kPi * f * t) + 0.8 * low(r()));
  }
}

Sound Tock() {
  Sound k = Silence(0.04);
  Click(k, 0, 1800, 0.004, 1.0, 601);
  Normalise(k, 0.8);
  return k;
}

Sound Button() {
  Sound k = Silence(0.08);
  Click(k, 0, 2500, 0.003, 1.0, 602);
  Click(k, 0.03, 2100, 0.004, 0.8, 603);
  Normalise(k, 0.8);
  return k;
}

Sound Blip() {
  Sound k = Silence(0.09);
  Tone(k, 0, 0.09, 1500, 1.0);
  Normalise(k, 0.7);
  return k;
}

// The camera: the shutter's two clicks and its spring in between.
Sound Camera() {
  Sound k = Silence(0.35);
  Click(k, 0, 3200, 0.006, 1.0, 604);
  Noise r(605);
  Resonator spring(900, 200);
  for (int i = Samples(0.03); i < Samples(0.22); ++i)
    k[static_cast<std::size_t>(i)] += 0.25 * spring(r()) * 10.0 * std::sin(kPi * (Time(i) - 0.03) / 0.19);
  Click(k, 0.24, 2600, 0.008, 0.9, 606);
  Normalise(k, 0.8);
  return k;
}

// The gear moving: a geared whir sliding from one pitch to another, then
// the lock's clunk.
Sound Gear(double from_hz, double to_hz, std::uint32_t seed) {
  Sound k = Silence(1.3);
  Noise r(seed);
  LowPass soft(1200);
  double phase = 0;
  const int n = Samples(1.0);
  for (int i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / n;
    phase += (from_hz + (to_hz - from_hz) * u) / kRate;
    k[static_cast<std::size_t>(i)] = 0.5 * soft(Saw(phase) + 0.3 * r()) * std::sin(kPi * u);
  }
  Thump(k, 1.0, 90, 0.05, 1.2, seed + 1);
  Click(k, 1.0, 1400, 0.01, 0.5, seed + 2);
  Normalise(k, 0.8);
  return k;
}

// The release: the hook's clack and the rope whipping away.
Sound Release() {
  Sound k = Silence(0.45);
  Click(k, 0, 1200, 0.04, 0.8, 607);
  Click(k, 0, 2900, 0.02, 0.5, 608);
  Noise r(609);
  Resonator whistle(1800, 600);
  for (int i = Samples(0.05); i < Samples(0.4); ++i) {
    const double u = (Time(i) - 0.05) / 0.35;
    k[static_cast<std::size_t>(i)] += 2.0 * whistle(r()) * std::sin(kPi * u) * (1.0 - u);
  }
  Normalise(k, 0.8);
  return k;
}

// The start horn: two blasts of a two-tone horn.
Sound Horn() {
  Sound k = Silence(1.6);
  LowPass soft(2500);
  for (int i = 0; i < static_cast<int>(k.size()); ++i) {
    const double t = Time(i);
    const bool on = t < 0.6 || (t >= 0.8 && t < 1.4);
    k[static_cast<std::size_t>(i)] = soft(on ? Saw(370 * t) + Saw(466 * t) : 0.0);
  }
  Edges(k, 0, Samples(0.6), Samples(0.02));
  Edges(k, Samples(0.8), Samples(0.6), Samples(0.02));
  Normalise(k, 0.7);
  return k;
}

// Birds: chirps of quick sweeps at random places, with a trill now and then.
Sound Birds() {
  Sound k = Silence(5.0);
  Noise r(701);
  for (int c = 0; c < 26; ++c) {
    const double from = 0.1 + 4.5 * r.Uniform();
    const double length = 0.04 + 0.08 * r.Uniform();
    const double f0 = 2600 + 1800 * r.Uniform(), f1 = f0 + (r() * 1500);
    const int repeats = r.Uniform() < 0.3 ? 4 : 1;
    for (int w = 0; w < repeats; ++w) {
      const int s0 = Samples(from + w * (length + 0.03)), n = Samples(length);
      double phase = 0;
      for (int i = 0; i < n && s0 + i < static_cast<int>(k.size()); ++i) {
        const double u = static_cast<double>(i) / n;
        phase += (f0 + (f1 - f0) * u + 120 * std::sin(2 * kPi * 40 * Time(i))) / kRate;
        k[static_cast<std::size_t>(s0 + i)] += 0.5 * std::sin(2 * kPi * phase) * std::sin(kPi * u);
      }
    }
  }
  Normalise(k, 0.6);
  return k;
}

// A voice-like sound: a sawtooth through vowel resonances, its pitch gliding.
void Voice(Sound& k, double from, double length, double f0, double f1, double formant, double a) {
  Resonator r1(formant, 120), r2(formant * 2.2, 200);
  const int s0 = Samples(from), n = Samples(length);
  double phase = 0;
  for (int i = 0; i < n && s0 + i < static_cast<int>(k.size()); ++i) {
    const double u = static_cast<double>(i) / n;
    phase += (f0 + (f1 - f0) * u) * (1.0 + 0.01 * std::sin(2 * kPi * 5 * Time(i))) / kRate;
    const double x = Saw(phase);
    k[static_cast<std::size_t>(s0 + i)] += a * (r1(x) + 0.5 * r2(x)) * std::sin(kPi * u);
  }
}

// "Yippee": two syllables, the second high and long.
Sound Yippee() {
  Sound k = Silence(0.9);
  Voice(k, 0.0, 0.25, 330, 380, 380, 1.0);
  Voice(k, 0.25, 0.6, 420, 520, 330, 1.0);
  Normalise(k, 0.7);
  return k;
}

// Cheers: a crowd of voices and clapping.
Sound Cheers() {
  Sound k = Silence(3.0);
  Noise r(801);
  for (int v = 0; v < 12; ++v) {
    const double from = 0.2 * r.Uniform(), length = 2.0 + 0.7 * r.Uniform();
    const double f0 = 200 + 200 * r.Uniform();
    Voice(k, from, length, f0, f0 * (1.1 + 0.2 * r.Uniform()), 500 + 300 * r.Uniform(), 0.4);
  }
  for (int c = 0; c < 60; ++c) Click(k, 2.8 * r.Uniform(), 1500 + 1000 * r.Uniform(), 0.006, 0.5, 802 + c);
  Edges(k, 0, static_cast<int>(k.size()), Samples(0.3));
  Normalise(k, 0.7);
  return k;
}

Sound Bump() {
  Sound k = Silence(0.4);
  Thump(k, 0, 55, 0.08, 1.0, 901);
  Normalise(k, 0.9);
  return k;
}

// The crash: a broad bang, the boom below it and breaking pieces after.
Sound Bang() {
  Sound k = Silence(1.2);
  Noise r(902);
  LowPass low(2000);
  for (int i = 0; i < static_cast<int>(k.size()); ++i) {
    const double t = Time(i);
    k[static_cast<std::size_t>(i)] = std::exp(-t / 0.25) * (low(r()) + 0.8 * std::sin(2 * kPi * 40 * t));
  }
  for (int c = 0; c < 14; ++c)
    Click(k, 0.1 + 0.9 * r.Uniform(), 700 + 2500 * r.Uniform(), 0.01, 0.3, 903 + c);
  Normalise(k, 0.9);
  return k;
}

// The screech of the hull on the ground: scraping noise and a squeal.
Sound Screech() {
  Sound k = Silence(1.6);
  Noise r(1001);
  Resonator scrape(2400, 900);
  LowPass flutter(15);
  Noise rf(1002);
  double phase = 0;
  for (int i = 0; i < static_cast<int>(k.size()); ++i) {
    const double t = Time(i);
    phase += (2200 + 60 * std::sin(2 * kPi * 6 * t)) / kRate;
    const double f = 0.6 + 0.8 * std::fabs(flutter(rf()));
    k[static_cast<std::size_t>(i)] = f * (3.0 * scrape(r()) + 0.4 * std::sin(2 * kPi * phase));
  }
  Edges(k, 0, static_cast<int>(k.size()), Samples(0.15));
  Normalise(k, 0.8);
  return k;
}

// The airfield gong: inharmonic partials ringing out.
Sound Gong() {
  Sound k = Silence(3.5);
  const double partials[][3] = {
      {196, 1.0, 1.6}, {296, 0.7, 1.2}, {403, 0.5, 0.9}, {523, 0.35, 0.7}, {741, 0.2, 0.4}};
  for (int i = 0; i < static_cast<int>(k.size()); ++i) {
    const double t = Time(i);
    double v = 0;
    for (const auto& p : partials) v += p[1] * std::exp(-t / p[2]) * std::sin(2 * kPi * p[0] * t);
    k[static_cast<std::size_t>(i)] = v * std::min(1.0, t / 0.004);
  }
  Normalise(k, 0.8);
  return k;
}

// Five beeps for the turnpoint approach.
Sound FiveBeeps() {
  Sound k = Silence(1.5);
  for (int b = 0; b < 5; ++b) Tone(k, b * 0.3, 0.12, 1200, 1.0);
  Normalise(k, 0.7);
  return k;
}

// The auxiliary engine's start (13 s): the starter whines, the engine
// coughs, catches and runs up to its running pitch.
Sound EngineStart() {
  Sound k = Silence(13.0);
  Noise r(1101);
  LowPass soft(1800), rough(400);
  double phase = 0, starter = 0;
  for (int i = 0; i < static_cast<int>(k.size()); ++i) {
    const double t = Time(i);
    double v = 0;
    if (t < 3.0) {
      // Starter motor, winding up, with the compression's wobble.
      starter += (200 + 150 * std::min(t / 1.0, 1.0)) / kRate;
      v += 0.4 * std::sin(2 * kPi * starter) * (0.7 + 0.3 * std::sin(2 * kPi * 6 * t)) *
           std::min(1.0, (3.0 - t) * 4);
    }
    if (t >= 1.5) {
      // Firing from 1.5 s, slow and uneven, then up to 110 Hz at 13 s.
      const double u = std::min((t - 1.5) / 11.5, 1.0);
      const double f = 20 + 90 * std::sqrt(u);
      phase += f / kRate;
      const double a = std::min(1.0, (t - 1.5) / 1.5);
      v += a * (Saw(phase) + 0.5 * Saw(phase / 2.0 + 0.3) + 0.4 * rough(r()));
    }
    k[static_cast<std::size_t>(i)] = soft(v);
  }
  Normalise(k, 0.7);
  return k;
}

// The auxiliary engine's stop (13 s): it runs down, shakes its last
// strokes and falls silent; the hot engine ticks.
Sound EngineStop() {
  Sound k = Silence(13.0);
  Noise r(1201);
  LowPass soft(1800), rough(400);
  double phase = 0;
  for (int i = 0; i < static_cast<int>(k.size()); ++i) {
    const double t = Time(i);
    double v = 0;
    if (t < 7.0) {
      const double u = t / 7.0;
      phase += (110 - 95 * u) / kRate;
      v = (1.0 - u) * (Saw(phase) + 0.5 * Saw(phase / 2.0 + 0.3) + 0.4 * rough(r()));
    }
    k[static_cast<std::size_t>(i)] = soft(v);
  }
  for (int c = 0; c < 9; ++c)
    Click(k, 7.5 + 5.0 * r.Uniform(), 3000 + 1500 * r.Uniform(), 0.003, 0.15, 1202 + c);
  Normalise(k, 0.7);
  return k;
}

void WriteSounds(const Out& out) {
  const struct {
    const char* name;
    Sound (*make)();
  } files[] = {
      {"windnoise.wav", Wind},
      {"variodauer.wav", VarioTone},
      {"variobeep.wav", VarioBeep},
      {"airbrake.wav", Airbrakes},
      {"UC.wav", GearWind},
      {"rollen.wav", Rolling},
      {"motor.wav", [] { return EngineRun(80, 1301, 0.5); }},
      {"Hilfsmotor.wav", [] { return EngineRun(110, 1302, 0.3); }},
      {"hilfsmotor_an_13s.wav", EngineStart},
      {"hilfsmotor_aus_13s.wav", EngineStop},
      {"knarren.wav", Creak},
      {"tock.wav", Tock},
      {"button.wav", Button},
      {"blip.wav", Blip},
      {"camera.wav", Camera},
      {"UCUP.wav", [] { return Gear(60, 40, 1401); }},
      {"UCDOWN.wav", [] { return Gear(40, 60, 1411); }},
      {"ausklin.wav", Release},
      {"ausein.wav", Horn},
      {"voegel.wav", Birds},
      {"jipi.wav", Yippee},
      {"jubel.wav", Cheers},
      {"rumps.wav", Bump},
      {"bumm.wav", Bang},
      {"kreisch.wav", Screech},
      {"gong.wav", Gong},
      {"5pieps.wav", FiveBeeps},
  };
  for (const auto& d : files) out.Write(std::string("Daten/Sound/") + d.name, Wav(d.make()));
}

Family reg(50, "sounds", WriteSounds);

}  // namespace
}  // namespace demo
