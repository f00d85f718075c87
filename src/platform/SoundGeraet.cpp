/*
 * Plays sounds in a fixed set of slots, on OpenAL while a context is open and otherwise on a
 * silent engine that works out play positions from the nanosecond counter. Both share the slot
 * table in g, and Hoerbar tells the calls which of them is in use. Loading a slot resets its gain,
 * pitch and loop flag, so volume and frequency have to be set after the load. Opening or closing
 * the device empties every slot. No timer runs: a silent sound moves on only when a call asks
 * about it.
 */
#include "platform/SoundGeraet.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "platform/HPCounter.h"

namespace gw {

namespace {

struct Slot {
  ALuint quelle = 0;  // the source, while a device is open
  ALuint puffer = 0;  // its buffer, 0 = none
  bool geladen = false;
  std::int64_t frames = 0;
  // Stays above zero, since SoundPufferFrequenz and SoundPufferPosition divide by it; loading
  // refuses other rates.
  std::int64_t rate = 22050;
  float gain = 1.0f;
  float pitch = 1.0f;
  bool schleife = false;
  // The silent engine's play state: `position` frames were played when the
  // counter stood at `seit`.
  bool spielt = false;
  double position = 0;
  std::int64_t seit = 0;
};

struct Geraet {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::array<Slot, SoundGeraetSlots + 1> slots{};  // element 0 unused
  float haupt_gain = 1.0f;
} g;

bool Hoerbar() {
  return g.context != nullptr;
}

Slot* Finde(int slot) {
  if (slot < 1 || slot > SoundGeraetSlots) return nullptr;
  return &g.slots[static_cast<std::size_t>(slot)];
}

// The silent engine's position brought up to the counter's present.
void Fortschreiben(Slot& s) {
  if (!s.spielt) return;
  const std::int64_t jetzt = CounterNanoseconds();
  // Seconds passed times frames per second times pitch: 0.5 s at rate 22050 and pitch 2 adds 22050
  // frames.
  s.position += static_cast<double>(jetzt - s.seit) * 1e-9 * static_cast<double>(s.rate) * s.pitch;
  s.seit = jetzt;
  const double ende = static_cast<double>(s.frames);
  if (s.position < ende) return;
  if (s.schleife && ende > 0) {
    // Several rounds may have passed since the last call: position 50000 in a sound of 22050
    // frames becomes 5900.
    s.position = std::fmod(s.position, ende);
  } else {
    // Played to its end: the next play starts at the beginning.
    s.spielt = false;
    s.position = 0;
  }
}

void PufferFreigeben(Slot& s) {
  // quelle is 0 in element 0 and in slots that a broken-off opening did not reach; no AL call is
  // made for them.
  if (Hoerbar() && s.quelle != 0) {
    alSourceStop(s.quelle);
    // A buffer still attached to a source cannot be deleted, so the source lets go of it first.
    alSourcei(s.quelle, AL_BUFFER, 0);
    if (s.puffer != 0) alDeleteBuffers(1, &s.puffer);
  }
  s.puffer = 0;
  s.geladen = false;
  s.frames = 0;
  s.rate = 22050;
  s.spielt = false;
  s.position = 0;
}

void SetzeGain(Slot& s, float gain) {
  if (gain == s.gain) return;
  s.gain = gain;
  if (Hoerbar()) alSourcef(s.quelle, AL_GAIN, gain);
}

void SetzePitch(Slot& s, float pitch) {
  if (pitch == s.pitch) return;
  // The time up to now is counted at the old pitch; otherwise a change from 1 to 2 would double
  // the frames already played.
  Fortschreiben(s);
  s.pitch = pitch;
  if (Hoerbar()) alSourcef(s.quelle, AL_PITCH, pitch);
}

// Sources and buffers go while the context still exists, then the context, then the device it was
// made on. Either pointer may be null, so this also clears up after an opening that failed
// halfway.
void Schliessen() {
  for (auto& s : g.slots) {
    PufferFreigeben(s);
    if (Hoerbar() && s.quelle != 0) alDeleteSources(1, &s.quelle);
    s = Slot{};
  }
  if (g.context != nullptr) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(g.context);
    g.context = nullptr;
  }
  if (g.device != nullptr) {
    alcCloseDevice(g.device);
    g.device = nullptr;
  }
  g.haupt_gain = 1.0f;
}

}  // namespace

bool SoundGeraetOeffnen(const std::string& geraet, std::string& fehler) {
  Schliessen();
  g.device = alcOpenDevice(geraet.empty() ? nullptr : geraet.c_str());
  if (g.device == nullptr) {
    fehler = "alcOpenDevice failed";
    return false;
  }
  g.context = alcCreateContext(g.device, nullptr);
  if (g.context == nullptr || alcMakeContextCurrent(g.context) != ALC_TRUE) {
    fehler = "alcCreateContext failed";
    Schliessen();
    return false;
  }
  // Clears an older error, so that the check after alGenSources does not report it.
  alGetError();
  for (std::size_t n = 1; n <= SoundGeraetSlots; ++n) {
    Slot& s = g.slots[n];
    alGenSources(1, &s.quelle);
    if (alGetError() != AL_NO_ERROR) {
      s.quelle = 0;
      fehler = "alGenSources failed";
      Schliessen();
      return false;
    }
    // Every slot sounds at the listener, unattenuated by distance.
    alSourcei(s.quelle, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s.quelle, AL_POSITION, 0, 0, 0);
    alSourcef(s.quelle, AL_ROLLOFF_FACTOR, 0);
  }
  // Schliessen has put haupt_gain back to 1, so a master volume set before the opening has to be
  // set again.
  alListenerf(AL_GAIN, g.haupt_gain);
  return true;
}

void SoundGeraetSchliessen() {
  Schliessen();
}

bool SoundGeraetHoerbar() {
  return Hoerbar();
}

bool SoundPufferLaden(int slot, const WavKlang& klang) {
  Slot* s = Finde(slot);
  if (s == nullptr) return false;
  // Comes before the checks, so a refused sound leaves the slot empty instead of with its old
  // sound.
  PufferFreigeben(*s);
  const std::int64_t frames = klang.Frames();
  if (frames <= 0 || klang.Rate <= 0 || (klang.Bits != 8 && klang.Bits != 16) ||
      (klang.Kanaele != 1 && klang.Kanaele != 2))
    return false;
  if (Hoerbar()) {
    // OpenAL takes size and rate as ALsizei, a 32-bit int; larger values are refused before the
    // casts below.
    if (klang.Daten.size() > static_cast<std::size_t>(INT_MAX) || klang.Rate > INT_MAX) return false;
    ALenum format = 0;
    if (klang.Kanaele == 1)
      format = klang.Bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    else
      format = klang.Bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
    alGetError();
    alGenBuffers(1, &s->puffer);
    if (alGetError() != AL_NO_ERROR) {
      s->puffer = 0;
      return false;
    }
    alBufferData(s->puffer, format, klang.Daten.data(), static_cast<ALsizei>(klang.Daten.size()),
                 static_cast<ALsizei>(klang.Rate));
    if (alGetError() == AL_NO_ERROR) alSourcei(s->quelle, AL_BUFFER, static_cast<ALint>(s->puffer));
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &s->puffer);
      s->puffer = 0;
      return false;
    }
    // These settings belong to the source and outlast a change of buffer. They must match the
    // slot's fields set below, because SetzeGain and SetzePitch skip a value equal to the stored
    // one.
    alSourcei(s->quelle, AL_LOOPING, AL_FALSE);
    alSourcef(s->quelle, AL_GAIN, 1.0f);
    alSourcef(s->quelle, AL_PITCH, 1.0f);
  }
  s->geladen = true;
  s->frames = frames;
  s->rate = klang.Rate;
  s->gain = 1.0f;
  s->pitch = 1.0f;
  s->schleife = false;
  return true;
}

void SoundPufferLeeren(int slot) {
  if (Slot* s = Finde(slot)) PufferFreigeben(*s);
}

bool SoundPufferGeladen(int slot) {
  const Slot* s = Finde(slot);
  return s != nullptr && s->geladen;
}

void SoundPufferLautstaerke(int slot, std::int32_t mB) {
  Slot* s = Finde(slot);
  if (s == nullptr) return;
  mB = std::clamp<std::int32_t>(mB, -10000, 0);
  // -2000 gives 10^-1 = 0.1 and 0 gives 1; the lower limit -10000 gives 0.00001.
  SetzeGain(*s, static_cast<float>(std::pow(10.0, mB / 2000.0)));
}

void SoundPufferFrequenz(int slot, std::int32_t hz) {
  Slot* s = Finde(slot);
  if (s == nullptr) return;
  hz = std::max<std::int32_t>(hz, 1);
  // 44100 Hz on a sound of rate 22050 gives pitch 2.
  SetzePitch(*s, static_cast<float>(static_cast<double>(hz) / static_cast<double>(s->rate)));
}

void SoundPufferSpielen(int slot, bool schleife) {
  Slot* s = Finde(slot);
  if (s == nullptr || !s->geladen) return;
  if (Hoerbar()) {
    alSourcei(s->quelle, AL_LOOPING, schleife ? AL_TRUE : AL_FALSE);
    ALint zustand = 0;
    alGetSourcei(s->quelle, AL_SOURCE_STATE, &zustand);
    // Playing a source again would restart it: one that plays goes on.
    if (zustand != AL_PLAYING) alSourcePlay(s->quelle);
  } else {
    // Brought up to date under the old loop flag first: a sound that has run out meanwhile counts
    // as idle and starts again.
    Fortschreiben(*s);
    if (!s->spielt) {
      s->spielt = true;
      s->seit = CounterNanoseconds();
    }
  }
  s->schleife = schleife;
}

void SoundPufferStoppen(int slot) {
  Slot* s = Finde(slot);
  if (s == nullptr || !s->geladen) return;
  if (Hoerbar()) {
    ALint zustand = 0;
    alGetSourcei(s->quelle, AL_SOURCE_STATE, &zustand);
    // Pausing keeps the offset, where alSourceStop would send the next play back to the beginning.
    if (zustand == AL_PLAYING) alSourcePause(s->quelle);
  } else {
    Fortschreiben(*s);
    s->spielt = false;
  }
}

bool SoundPufferSpielt(int slot) {
  Slot* s = Finde(slot);
  if (s == nullptr || !s->geladen) return false;
  if (Hoerbar()) {
    ALint zustand = 0;
    alGetSourcei(s->quelle, AL_SOURCE_STATE, &zustand);
    return zustand == AL_PLAYING;
  }
  // Without this a sound whose time has run out would still read as playing.
  Fortschreiben(*s);
  return s->spielt;
}

void SoundHauptLautstaerke(float gain) {
  // NaN is caught apart, since std::clamp would pass it through.
  gain = std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f);
  if (gain == g.haupt_gain) return;
  g.haupt_gain = gain;
  if (Hoerbar()) alListenerf(AL_GAIN, gain);
}

float SoundPufferGain(int slot) {
  const Slot* s = Finde(slot);
  if (s == nullptr) return 0;
  if (!Hoerbar()) return s->gain;
  ALfloat v = 0;
  alGetSourcef(s->quelle, AL_GAIN, &v);
  return v;
}

float SoundPufferPitch(int slot) {
  const Slot* s = Finde(slot);
  if (s == nullptr) return 0;
  if (!Hoerbar()) return s->pitch;
  ALfloat v = 0;
  alGetSourcef(s->quelle, AL_PITCH, &v);
  return v;
}

std::int64_t SoundPufferRate(int slot) {
  const Slot* s = Finde(slot);
  return s != nullptr ? s->rate : 0;
}

bool SoundPufferSchleife(int slot) {
  const Slot* s = Finde(slot);
  if (s == nullptr) return false;
  if (!Hoerbar()) return s->schleife;
  ALint v = 0;
  alGetSourcei(s->quelle, AL_LOOPING, &v);
  return v == AL_TRUE;
}

double SoundPufferPosition(int slot) {
  Slot* s = Finde(slot);
  if (s == nullptr || !s->geladen) return 0;
  if (!Hoerbar()) {
    Fortschreiben(*s);
    // The pitch is left out: 11025 frames at rate 22050 are 0.5 s, however fast they were played.
    return s->position / static_cast<double>(s->rate);
  }
  ALfloat v = 0;
  alGetSourcef(s->quelle, AL_SEC_OFFSET, &v);
  return v;
}

float SoundHauptGain() {
  if (!Hoerbar()) return g.haupt_gain;
  ALfloat v = 0;
  alGetListenerf(AL_GAIN, &v);
  return v;
}

}  // namespace gw
