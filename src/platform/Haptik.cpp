/*
 * Plays force-feedback effects on one SDL haptic device and offers the strength and mixing
 * arithmetic as free functions. Open queries what the device can do, Create then binds each effect
 * to one way of playing it, and Update, Run and Stop follow that choice through the effect's slot.
 * Effects played as rumble share a single motor, so a change to one of them goes through Remix,
 * which sends the strongest voice. Refresh has to be called regularly, because a timed rumble
 * hands over to the remaining voices only there. Close empties the slots, so effects must be
 * created again after each Open.
 */
#include "platform/Haptik.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/Joystick.h"

namespace gw {

double HapticStrength(const HapticEffect& e) {
  // The larger component counts, not the vector's length: forces 6000 and -8000 with power 5000
  // give 0.8 * 0.5 = 0.4.
  const double force = std::min(std::max(std::abs(e.forceX), std::abs(e.forceY)), 10000) / 10000.0;
  const double power = std::clamp(e.power, 0, 10000) / 10000.0;
  return force * power;
}

double RumbleMix(const RumbleVoice* voices, int count, unsigned nowMs) {
  double level = 0;
  for (int i = 0; i < count; ++i) {
    const RumbleVoice& v = voices[i];
    // A voice is already over at the millisecond untilMs itself. With no voice left the level
    // stays 0.
    if (!v.running || (v.untilMs != 0 && nowMs >= v.untilMs)) continue;
    level = std::max(level, std::clamp(v.strength, 0.0, 1.0));
  }
  return level;
}

namespace {

// How an effect of the program lives on the device.
enum class Form { None, Sdl, Autocentre, Rumble };

// One created effect; its index in slots_ is the id handed out. sdlId counts only for Form::Sdl.
// The voice's running flag is kept for the autocentre form too, where Update reads it.
struct Slot {
  Form form = Form::None;
  int sdlId = -1;
  HapticEffect effect;
  RumbleVoice voice;
};

constexpr int kSlots = 16;

class SdlHaptics final : public HapticLayer {
 public:
  bool HasHaptics(int joystick) override {
    auto* j = static_cast<SDL_Joystick*>(JoyDeviceHandle(joystick));
    // SDL answers this query with a negative number on error, so only an exact SDL_TRUE counts as
    // yes.
    return j && SDL_WasInit(SDL_INIT_HAPTIC) && SDL_JoystickIsHaptic(j) == SDL_TRUE;
  }

  bool Open(int joystick) override {
    // The old device goes first, so its effect ids are void even when the new one fails to open.
    Close();
    if (!HasHaptics(joystick)) return false;
    device_ = SDL_HapticOpenFromJoystick(static_cast<SDL_Joystick*>(JoyDeviceHandle(joystick)));
    if (!device_) return false;
    features_ = SDL_HapticQuery(device_);
    if (features_ & SDL_HAPTIC_GAIN) SDL_HapticSetGain(device_, 100);
    // Rumble is prepared only when sine or constant force is missing. A device with both plays
    // them natively and never needs the mix.
    rumble_ =
        (features_ & (SDL_HAPTIC_SINE | SDL_HAPTIC_CONSTANT)) != (SDL_HAPTIC_SINE | SDL_HAPTIC_CONSTANT) &&
        SDL_HapticRumbleSupported(device_) == SDL_TRUE && SDL_HapticRumbleInit(device_) == 0;
    return true;
  }

  void Close() override {
    if (!device_) return;
    for (Slot& s : slots_) {
      // Native effects belong to the open device and must be destroyed before it is closed. The
      // reset to Form::None then makes At refuse the old ids.
      if (s.form == Form::Sdl) SDL_HapticDestroyEffect(device_, s.sdlId);
      s = Slot{};
    }
    SDL_HapticClose(device_);
    device_ = nullptr;
    features_ = 0;
    rumble_ = false;
    rumbleLevel_ = -1;
    joltEnd_ = 0;
  }

  int Create(const HapticEffect& e) override {
    if (!device_) return -1;
    // Slots become free again only in Close, so one opening of the device serves at most kSlots
    // effects.
    auto free =
        std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.form == Form::None; });
    if (free == slots_.end()) return -1;
    Slot s;
    s.effect = e;
    if (Native(e.kind)) {
      SDL_HapticEffect sdl = ToSdl(e);
      s.sdlId = SDL_HapticNewEffect(device_, &sdl);
      // A native effect the device refuses is not retried as rumble. The slot stays free, since it
      // is written only after success.
      if (s.sdlId < 0) return -1;
      s.form = Form::Sdl;
    } else if (e.kind == HapticKind::Spring && (features_ & SDL_HAPTIC_AUTOCENTER)) {
      s.form = Form::Autocentre;
    } else if (e.kind != HapticKind::Spring && rumble_) {
      s.form = Form::Rumble;
    } else {
      return -1;
    }
    *free = s;
    return static_cast<int>(free - slots_.begin());
  }

  bool Update(int id, const HapticEffect& e) override {
    Slot* s = At(id);
    if (!s) return false;
    s->effect = e;
    switch (s->form) {
      case Form::Sdl: {
        SDL_HapticEffect sdl = ToSdl(e);
        return SDL_HapticUpdateEffect(device_, s->sdlId, &sdl) == 0;
      }
      case Form::Autocentre:
        // While stopped, only the stored effect changes and Run sends it later; while running, the
        // new power goes to the device at once.
        return !s->voice.running || SDL_HapticSetAutocenter(device_, Autocentre(e)) == 0;
      case Form::Rumble:
        // The end time is left alone: a changed length takes effect at the next Run, while a
        // changed strength is heard immediately.
        s->voice.strength = HapticStrength(e);
        Remix();
        return true;
      default:
        return false;
    }
  }

  bool Run(int id) override {
    Slot* s = At(id);
    if (!s) return false;
    s->voice.running = true;
    switch (s->form) {
      case Form::Sdl:
        return SDL_HapticRunEffect(device_, s->sdlId, 1) == 0;
      case Form::Autocentre:
        return SDL_HapticSetAutocenter(device_, Autocentre(s->effect)) == 0;
      case Form::Rumble:
        s->voice.strength = HapticStrength(s->effect);
        // The end is an absolute SDL tick: started at 1000 with a length of 200, the voice ends at
        // 1200. Running it again restarts the time.
        s->voice.untilMs = s->effect.lengthMs > 0 ? SDL_GetTicks() + s->effect.lengthMs : 0;
        Remix();
        return true;
      default:
        return false;
    }
  }

  bool Stop(int id) override {
    Slot* s = At(id);
    if (!s) return false;
    s->voice.running = false;
    switch (s->form) {
      case Form::Sdl:
        return SDL_HapticStopEffect(device_, s->sdlId) == 0;
      case Form::Autocentre:
        return SDL_HapticSetAutocenter(device_, 0) == 0;
      case Form::Rumble:
        Remix();
        return true;
      default:
        return false;
    }
  }

  void Refresh() override {
    if (!device_ || joltEnd_ == 0 || SDL_GetTicks() < joltEnd_) return;
    // The jolt is over: the voices that play on take the rumble back.
    joltEnd_ = 0;
    // The timed rumble has run out on the device by itself, so the remembered level no longer
    // describes it. -1 matches no real level and makes Remix send again.
    rumbleLevel_ = -1;
    Remix();
  }

  bool SetAutocenter(bool on) override {
    if (!device_ || !(features_ & SDL_HAPTIC_AUTOCENTER)) return false;
    // This is the same device setting that an effect of Form::Autocentre uses, so the later of the
    // two calls wins.
    return SDL_HapticSetAutocenter(device_, on ? 100 : 0) == 0;
  }

 private:
  bool Native(HapticKind k) const {
    switch (k) {
      case HapticKind::Spring:
        return features_ & SDL_HAPTIC_SPRING;
      case HapticKind::Sine:
        return features_ & SDL_HAPTIC_SINE;
      case HapticKind::Constant:
        return features_ & SDL_HAPTIC_CONSTANT;
    }
    return false;
  }

  // Gives the slot of a live effect, or nullptr for a closed device, an id out of range or an
  // unused slot. The callers turn that into false.
  Slot* At(int id) {
    if (!device_ || id < 0 || id >= kSlots || slots_[id].form == Form::None) return nullptr;
    return &slots_[id];
  }

  // Scales the power to SDL's 0 .. 100, cutting fractions: 7550 gives 75.
  static int Autocentre(const HapticEffect& e) { return std::clamp(e.power, 0, 10000) / 100; }

  static SDL_HapticEffect ToSdl(const HapticEffect& e) {
    SDL_HapticEffect sdl;
    SDL_zero(sdl);
    // Strength 0.4 becomes 13107 of 32767.
    const Sint16 level = static_cast<Sint16>(std::lround(HapticStrength(e) * 32767.0));
    const Uint32 length = e.lengthMs > 0 ? static_cast<Uint32>(e.lengthMs) : SDL_HAPTIC_INFINITY;
    SDL_HapticDirection dir;
    SDL_zero(dir);
    dir.type = SDL_HAPTIC_CARTESIAN;
    dir.dir[0] = e.forceX;
    dir.dir[1] = e.forceY;
    // A zero vector has no direction, so one is supplied; the level is 0 in that case anyway.
    if (e.forceX == 0 && e.forceY == 0) dir.dir[1] = 1;
    switch (e.kind) {
      case HapticKind::Spring: {
        sdl.type = SDL_HAPTIC_SPRING;
        sdl.condition.type = SDL_HAPTIC_SPRING;
        sdl.condition.direction = dir;
        sdl.condition.length = SDL_HAPTIC_INFINITY;
        // A spring takes its stiffness from the power alone and ignores force and length: 5000
        // gives 16383. The product stays below 2^31, so int is wide enough.
        const Sint16 coeff = static_cast<Sint16>(std::clamp(e.power, 0, 10000) * 32767 / 10000);
        for (int a = 0; a < 2; ++a) {
          sdl.condition.right_sat[a] = 0xFFFF;
          sdl.condition.left_sat[a] = 0xFFFF;
          sdl.condition.right_coeff[a] = coeff;
          sdl.condition.left_coeff[a] = coeff;
        }
        break;
      }
      case HapticKind::Sine:
        sdl.type = SDL_HAPTIC_SINE;
        sdl.periodic.type = SDL_HAPTIC_SINE;
        sdl.periodic.direction = dir;
        sdl.periodic.length = length;
        sdl.periodic.period = static_cast<Uint16>(std::clamp(e.periodMs, 1, 65535));
        sdl.periodic.magnitude = level;
        break;
      case HapticKind::Constant:
        sdl.type = SDL_HAPTIC_CONSTANT;
        sdl.constant.type = SDL_HAPTIC_CONSTANT;
        sdl.constant.direction = dir;
        sdl.constant.length = length;
        sdl.constant.level = level;
        break;
    }
    return sdl;
  }

  // The rumble-only device plays the strongest running voice; sent only
  // when that changes.
  void Remix() {
    // Slots of other forms keep a default voice, which is not running and so adds nothing to the
    // mix.
    std::array<RumbleVoice, kSlots> voices{};
    for (int i = 0; i < kSlots; ++i)
      if (slots_[i].form == Form::Rumble) voices[i] = slots_[i].voice;
    const unsigned now = SDL_GetTicks();
    const double level = RumbleMix(voices.data(), kSlots, now);
    // A timed voice (the jolt) plays for what is left of it; the others until stopped.
    Uint32 length = SDL_HAPTIC_INFINITY;
    double untimed = 0;
    unsigned timedEnd = 0;
    for (const RumbleVoice& v : voices) {
      if (!v.running) continue;
      if (v.untilMs == 0)
        untimed = std::max(untimed, v.strength);
      else if (now < v.untilMs)
        timedEnd = std::max(timedEnd, v.untilMs);
    }
    // The length is limited only while a timed voice is stronger than the untimed ones. With 0.3
    // untimed and 0.8 until tick 1200, a call at 1000 plays 0.8 for 200 ms, and Refresh goes back
    // to 0.3 from 1200 on.
    if (level > untimed && timedEnd > now) length = timedEnd - now;
    joltEnd_ = length != SDL_HAPTIC_INFINITY ? timedEnd : 0;
    // An equal level may be skipped only for endless rumble; a timed one is sent again with its
    // remaining time.
    if (level == rumbleLevel_ && length == SDL_HAPTIC_INFINITY) return;
    rumbleLevel_ = level;
    if (level <= 0)
      SDL_HapticRumbleStop(device_);
    else
      SDL_HapticRumblePlay(device_, static_cast<float>(level), length);
  }

  SDL_Haptic* device_ = nullptr;
  unsigned features_ = 0;
  bool rumble_ = false;
  double rumbleLevel_ = -1;
  unsigned joltEnd_ = 0;  // a jolt plays until then, then the rest takes over
  std::array<Slot, kSlots> slots_{};
};

SdlHaptics& Sdl() {
  static SdlHaptics layer;
  return layer;
}

HapticLayer* installed = nullptr;

}  // namespace

HapticLayer& Haptics() {
  return installed ? *installed : Sdl();
}

void SetHapticLayer(HapticLayer* layer) {
  // Only the pointer is kept, so the caller owns the layer and must keep it alive while it is
  // installed.
  installed = layer;
}

void ShutDownHaptics() {
  // Acts on SDL's layer even when another one is installed.
  Sdl().Close();
}

}  // namespace gw
