/*
 * Defines the three shared camera angles, which start at zero.
 */
#include "controls/Blickwinkel.h"

namespace gw {

float KameraGier = 0, KameraNick = 0, KameraRoll = 0;

}  // namespace gw
