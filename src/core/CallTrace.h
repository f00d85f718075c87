// The start-up, the frame loop and the shut-down call the operations of every
// subsystem in a fixed order, and the scenery upkeep decides when to load and
// upload its textures.  They call them through GW_CALL, so that a test can
// watch that order and count: an observer installed with SetCallObserver sees the
// name of each operation before it runs and decides whether it runs.  Without
// an observer GW_CALL is a plain call.
#pragma once

namespace gw {

// Returns true to let the operation run, false to skip it.
using CallObserver = bool (*)(const char* name);

extern CallObserver g_call_observer;

inline void SetCallObserver(CallObserver observer) {
  g_call_observer = observer;
}

inline bool CallAllowed(const char* name) {
  return g_call_observer == nullptr || g_call_observer(name);
}

}  // namespace gw

#define GW_CALL(operation, ...)                                \
  do {                                                         \
    if (::gw::CallAllowed(#operation)) operation(__VA_ARGS__); \
  } while (0)
