// Angles of the outside camera (radians), set every frame by the view modes
// together with the eye point; render/Transform builds KameraMatrix from them.
#pragma once

namespace gw {

extern float KameraGier, KameraNick, KameraRoll;  // yaw (from east toward south), pitch (up +), roll

}  // namespace gw
