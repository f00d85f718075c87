#include "core/CallTrace.h"

namespace gw {

CallObserver g_call_observer = nullptr;

}  // namespace gw
