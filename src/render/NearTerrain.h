// The near terrain drawing: the textured mesh around the viewer and,
// interleaved with it, the cloud shadows, the placed objects and the
// auto-generated scenery that stand on it.  There is no depth sorting: the
// mesh is walked line by line from the far side of the view toward the eye
// (render/Laufordnung.h), and what stands on a line is drawn once the next
// line's ground is drawn, so nearer things are drawn later.
//
// The cells of one line go to the card as client vertex arrays, one draw
// per texture, each cell as the two triangles of its fan; patches follow
// their line's ground.
#pragma once

#include <cstdint>

namespace gw {

// Level-of-detail values of the pass (recomputed at its start).
extern float NearCullDepth;     // a cell is drawn only when one corner is deeper
extern float HRCullDepth;       // with HR textures on, LR cells need all four corners deeper
extern float ViewConeScale;     // narrows the lateral cone test with height
extern float SichtkegelFaktor;  // cone factor of the object and autogen drawing
// The terrain texture this pass bound last, -1 after anything else may have
// bound one.
extern std::int32_t LastLRTexture;

// The level-of-detail values for the current eye height, view and options.
void BerechneDetailwerte();
// Linear fog from 0.44 FogRadius - 30 Sichtwinkel to FogRadius - 30 Sichtwinkel.
void SetFogRange();
// The mesh into the view (cockpit or camera), then the pass.
void DrawNearScene();
void DrawNearTerrainScene();
// One cell with its base texture and patch: decided here, drawn with its
// line.
void DrawTerrainCell(std::int32_t a, std::int32_t b);

}  // namespace gw
