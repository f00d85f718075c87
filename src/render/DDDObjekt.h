// The model renderer: draws one ".DDD" model instance (a scenery object type
// or an aircraft model) at a world position and attitude.  Every vertex is
// transformed on the processor into the view; the faces go to OpenGL as
// vertex arrays, one draw for each run of faces drawn alike, in the model's
// face order.  The model's ground shadow comes first.
#pragma once

#include <array>
#include <cstdint>

namespace gw {

// The canopy sheen's colour (1, 1, 1, a), written whenever a model is drawn.
extern std::array<float, 4> KanzelFarbe;

// Owner kind: where the animation state lives (0 none, 1 the airfield-traffic
// slot `Slot` of airfield `Besitzer`, 2 the route-traffic object `Besitzer`;
// an owner outside its table counts as none).  Model kind 0: `Modell`
// indexes ObjektTypen, else FlugzeugModelle (0 the own glider's exterior, 1
// its cockpit, 2 and up traffic types); an index outside the table draws
// nothing.  x, y, z: world position of the model origin (z down); yaw,
// roll, pitch in radians.  Distance from the viewer (m); the view range the
// caller has tested; beyond the texture range textured faces of object
// types are dropped and outline models ("T...") get outlines.
void DrawDDDObjekt(std::int32_t Besitzerart, std::int32_t Besitzer, std::int32_t Slot, std::int32_t Modell,
                   std::int32_t Modellart, float x, float y, float z, float Gier, float Roll, float Nick,
                   float Entfernung, float Sichtweite, float Texturweite);

// The canopy sheen's opacity from the own glider's attitude.
float Haubenalpha();

}  // namespace gw
