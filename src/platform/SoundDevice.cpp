#include "platform/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/HPCounter.h"

namespace gw {

namespace {

struct Slot {
  ALuint source = 0;  // the source, while a device is open
  ALuint buffer = 0;  // its buffer, 0 = none
  bool loaded = false;
  std::int64_t frames = 0;
  std::int64_t rate = 22050;
  float gain = 1.0f;
  float pitch = 1.0f;
  bool looping = false;
  // The silent engine's play state: `position` frames were played when the
  // counter stood at `since`.
  bool playing = false;
  double position = 0;
  std::int64_t since = 0;
};

struct Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::array<Slot, SoundDeviceSlots + 1> slots{};  // element 0 unused
  float listener_gain = 1.0f;
} g;

bool Audible() {
  return g.context != nullptr;
}

Slot* Find(int slot) {
  if (slot < 1 || slot > SoundDeviceSlots) return nullptr;
  return &g.slots[static_cast<std::size_t>(slot)];
}

// The silent engine's position brought up to the counter's present.
void Advance(Slot& s) {
  if (!s.playing) return;
  const std::int64_t now = CounterNanoseconds();
  s.position += static_cast<double>(now - s.since) * 1e-9 * static_cast<double>(s.rate) * s.pitch;
  s.since = now;
  const double end = static_cast<double>(s.frames);
  if (s.position < end) return;
  if (s.looping && end > 0) {
    s.position = std::fmod(s.position, end);
  } else {
    // Played to its end: the next play starts at the beginning.
    s.playing = false;
    s.position = 0;
  }
}

void FreeBuffer(Slot& s) {
  if (Audible() && s.source != 0) {
    alSourceStop(s.source);
    alSourcei(s.source, AL_BUFFER, 0);
    if (s.buffer != 0) alDeleteBuffers(1, &s.buffer);
  }
  s.buffer = 0;
  s.loaded = false;
  s.frames = 0;
  s.rate = 22050;
  s.playing = false;
  s.position = 0;
}

void ApplyGain(Slot& s, float gain) {
  if (gain == s.gain) return;
  s.gain = gain;
  if (Audible()) alSourcef(s.source, AL_GAIN, gain);
}

void ApplyPitch(Slot& s, float pitch) {
  if (pitch == s.pitch) return;
  Advance(s);
  s.pitch = pitch;
  if (Audible()) alSourcef(s.source, AL_PITCH, pitch);
}

void Close() {
  for (auto& s : g.slots) {
    FreeBuffer(s);
    if (Audible() && s.source != 0) alDeleteSources(1, &s.source);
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
  g.listener_gain = 1.0f;
}

// ALSA's error handler: every line dropped.
void AlsaStill(const char*, int, const char*, int, const char*, ...) {}

// Opening the device makes OpenAL Soft probe its back ends: without a sound
// card that prints its own errors ("AL lib: (EE) ...") and, through its ALSA
// back end, ALSA's ("ALSA lib ..."), a dozen lines before the program's one
// line that there is no device.  Unless the pilot asks for OpenAL Soft's log
// (ALSOFT_LOGLEVEL or ALSOFT_LOGFILE set) or for ALSA's (LIBASOUND_DEBUG),
// the probe stays quiet: a log level of none while OpenAL Soft reads its
// settings (once, on the first open; the variable is taken away again after
// it, so that the programs started later see the pilot's environment), and
// an ALSA error handler that drops the lines, set in the same ALSA library
// OpenAL Soft loads (it stays loaded: the handler lives in it).
class LeiseProbe {
 public:
  LeiseProbe() {
    if (std::getenv("ALSOFT_LOGLEVEL") != nullptr || std::getenv("ALSOFT_LOGFILE") != nullptr) return;
    gesetzt_ = ::setenv("ALSOFT_LOGLEVEL", "0", 0) == 0;
    if (std::getenv("LIBASOUND_DEBUG") != nullptr) return;
    static void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setze = reinterpret_cast<int (*)(Handler)>(::dlsym(alsa, "snd_lib_error_set_handler")))
      setze(AlsaStill);
  }
  ~LeiseProbe() {
    if (gesetzt_) ::unsetenv("ALSOFT_LOGLEVEL");
  }
  LeiseProbe(const LeiseProbe&) = delete;
  LeiseProbe& operator=(const LeiseProbe&) = delete;

 private:
  bool gesetzt_ = false;
};

}  // namespace

bool OpenSoundDevice(const std::string& device, std::string& error) {
  Close();
  const LeiseProbe leise;
  g.device = alcOpenDevice(device.empty() ? nullptr : device.c_str());
  if (g.device == nullptr) {
    error = "alcOpenDevice failed";
    return false;
  }
  g.context = alcCreateContext(g.device, nullptr);
  if (g.context == nullptr || alcMakeContextCurrent(g.context) != ALC_TRUE) {
    error = "alcCreateContext failed";
    Close();
    return false;
  }
  alGetError();
  for (std::size_t n = 1; n <= SoundDeviceSlots; ++n) {
    Slot& s = g.slots[n];
    alGenSources(1, &s.source);
    if (alGetError() != AL_NO_ERROR) {
      s.source = 0;
      error = "alGenSources failed";
      Close();
      return false;
    }
    // Every slot sounds at the listener, unattenuated by distance.
    alSourcei(s.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s.source, AL_POSITION, 0, 0, 0);
    alSourcef(s.source, AL_ROLLOFF_FACTOR, 0);
  }
  alListenerf(AL_GAIN, g.listener_gain);
  return true;
}

void CloseSoundDevice() {
  Close();
}

bool SoundDeviceAudible() {
  return Audible();
}

bool LoadSlotBuffer(int slot, const WavSound& sound) {
  Slot* s = Find(slot);
  if (s == nullptr) return false;
  FreeBuffer(*s);
  const std::int64_t frames = sound.Frames();
  if (frames <= 0 || sound.Rate <= 0 || (sound.Bits != 8 && sound.Bits != 16) ||
      (sound.Channels != 1 && sound.Channels != 2))
    return false;
  if (Audible()) {
    if (sound.Samples.size() > static_cast<std::size_t>(INT_MAX) || sound.Rate > INT_MAX) return false;
    ALenum format = 0;
    if (sound.Channels == 1)
      format = sound.Bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    else
      format = sound.Bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
    alGetError();
    alGenBuffers(1, &s->buffer);
    if (alGetError() != AL_NO_ERROR) {
      s->buffer = 0;
      return false;
    }
    alBufferData(s->buffer, format, sound.Samples.data(), static_cast<ALsizei>(sound.Samples.size()),
                 static_cast<ALsizei>(sound.Rate));
    if (alGetError() == AL_NO_ERROR) alSourcei(s->source, AL_BUFFER, static_cast<ALint>(s->buffer));
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &s->buffer);
      s->buffer = 0;
      return false;
    }
    alSourcei(s->source, AL_LOOPING, AL_FALSE);
    alSourcef(s->source, AL_GAIN, 1.0f);
    alSourcef(s->source, AL_PITCH, 1.0f);
  }
  s->loaded = true;
  s->frames = frames;
  s->rate = sound.Rate;
  s->gain = 1.0f;
  s->pitch = 1.0f;
  s->looping = false;
  return true;
}

void ClearSlotBuffer(int slot) {
  if (Slot* s = Find(slot)) FreeBuffer(*s);
}

bool SlotBufferLoaded(int slot) {
  const Slot* s = Find(slot);
  return s != nullptr && s->loaded;
}

void SetSlotBufferVolume(int slot, std::int32_t mB) {
  Slot* s = Find(slot);
  if (s == nullptr) return;
  mB = std::clamp<std::int32_t>(mB, -10000, 0);
  ApplyGain(*s, static_cast<float>(std::pow(10.0, mB / 2000.0)));
}

void SetSlotBufferFrequency(int slot, std::int32_t hz) {
  Slot* s = Find(slot);
  if (s == nullptr) return;
  hz = std::max<std::int32_t>(hz, 1);
  ApplyPitch(*s, static_cast<float>(static_cast<double>(hz) / static_cast<double>(s->rate)));
}

void PlaySlotBuffer(int slot, bool looping) {
  Slot* s = Find(slot);
  if (s == nullptr || !s->loaded) return;
  if (Audible()) {
    alSourcei(s->source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    ALint state = 0;
    alGetSourcei(s->source, AL_SOURCE_STATE, &state);
    // Playing a source again would restart it: one that plays goes on.
    if (state != AL_PLAYING) alSourcePlay(s->source);
  } else {
    Advance(*s);
    if (!s->playing) {
      s->playing = true;
      s->since = CounterNanoseconds();
    }
  }
  s->looping = looping;
}

void StopSlotBuffer(int slot) {
  Slot* s = Find(slot);
  if (s == nullptr || !s->loaded) return;
  if (Audible()) {
    ALint state = 0;
    alGetSourcei(s->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) alSourcePause(s->source);
  } else {
    Advance(*s);
    s->playing = false;
  }
}

bool SlotBufferPlaying(int slot) {
  Slot* s = Find(slot);
  if (s == nullptr || !s->loaded) return false;
  if (Audible()) {
    ALint state = 0;
    alGetSourcei(s->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }
  Advance(*s);
  return s->playing;
}

void SetListenerGain(float gain) {
  gain = std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f);
  if (gain == g.listener_gain) return;
  g.listener_gain = gain;
  if (Audible()) alListenerf(AL_GAIN, gain);
}

float SlotBufferGain(int slot) {
  const Slot* s = Find(slot);
  if (s == nullptr) return 0;
  if (!Audible()) return s->gain;
  ALfloat v = 0;
  alGetSourcef(s->source, AL_GAIN, &v);
  return v;
}

float SlotBufferPitch(int slot) {
  const Slot* s = Find(slot);
  if (s == nullptr) return 0;
  if (!Audible()) return s->pitch;
  ALfloat v = 0;
  alGetSourcef(s->source, AL_PITCH, &v);
  return v;
}

std::int64_t SlotBufferRate(int slot) {
  const Slot* s = Find(slot);
  return s != nullptr ? s->rate : 0;
}

bool SlotBufferLooping(int slot) {
  const Slot* s = Find(slot);
  if (s == nullptr) return false;
  if (!Audible()) return s->looping;
  ALint v = 0;
  alGetSourcei(s->source, AL_LOOPING, &v);
  return v == AL_TRUE;
}

double SlotBufferPosition(int slot) {
  Slot* s = Find(slot);
  if (s == nullptr || !s->loaded) return 0;
  if (!Audible()) {
    Advance(*s);
    return s->position / static_cast<double>(s->rate);
  }
  ALfloat v = 0;
  alGetSourcef(s->source, AL_SEC_OFFSET, &v);
  return v;
}

float ListenerGain() {
  if (!Audible()) return g.listener_gain;
  ALfloat v = 0;
  alGetListenerf(AL_GAIN, &v);
  return v;
}

}  // namespace gw
