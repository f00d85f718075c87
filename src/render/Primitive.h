// Drawing primitives shared by the instruments, overlays, traffic, map and
// the loading and quit screens:
// - 3D lines and points in the scene, sent to OpenGL in the view frame;
// - 2D rectangles over the whole window through OpenGL (window pixels,
//   origin lower left);
// - 2D drawing into the selected virtual buffer of the 2D kit (buffer pixels,
//   origin upper left, y down; colours 0..255 per channel).
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <string_view>

namespace gw {

// A view-frame point (depth, right, down) as an OpenGL vertex.
inline void GLVertexSicht(float depth, float right, float down) {
  glVertex3f(right, -down, -depth);
}

// --- 3D --------------------------------------------------------------------------
// One line between two view-frame points (depth, lateral, down each).
void DrawLine3D(float d1, float l1, float h1, float d2, float l2, float h2, float width, float r, float g,
                float b);
// One line between two world points, through the current view (cockpit or
// camera); blended only when alpha is not exactly 1.  The width stays set.
void DrawSoftLine3D(float x1, float y1, float z1, float x2, float y2, float z2, float width, float r, float g,
                    float b, float alpha);
// A long cable seen from the cockpit, from E (at the eye's end) to S: the
// 5 m segment at S and the last four 5 m segments toward E, 1 to 4 px wide.
// A cable shorter than 20 m is cut into as many 5 m segments as it holds (at
// least one, the whole cable) and only its last ones toward E are drawn, with
// the widths they have in a long cable (4 px at E).  The width stays at 4.
void DrawSegmentedLine3D(float x1, float y1, float z1, float x2, float y2, float z2, float r, float g,
                         float b, float alpha);
// n round points from A to B, sized by their distance from the eye (30 px
// at the eye down to 2 px from about 4268 m).  colour: R in the low byte,
// then G and B, each used directly as an intensity (0 off, 1 full).
void DrawPointSprite3D(std::int16_t n, float ax, float ay, float az, float bx, float by, float bz,
                       std::int32_t colour);
// The point size of DrawPointSprite3D for a point dp metres (rounded) away.
float PointSpriteSize(std::int32_t dp);

// --- 2D through OpenGL ---------------------------------------------------------------
// Set their own projection (orthographic 0 .. BildBreite - 1, 0 .. BildHoehe - 1)
// and leave it so.  Blended only when alpha is not exactly 1.
void FillRect2D(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, float r, float g, float b,
                float alpha);
void FrameRect2D(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, float r, float g,
                 float b, float alpha);

// --- 2D into the selected virtual buffer ---------------------------------------------
// Text at (x, y) on its baseline with the current kit font; justification
// -1 left (starts at x), 0 centred, 1 right (ends at x).
void FgTextXY(std::int32_t x, std::int32_t y, std::int32_t justify, std::int32_t r, std::int32_t g,
              std::int32_t b, std::string_view text);
// The same, clipped to the kit's clip rectangle.
void FgTextXY2(std::int32_t x, std::int32_t y, std::int32_t justify, std::int32_t r, std::int32_t g,
               std::int32_t b, std::string_view text);
void FgCircle(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t r, std::int32_t g,
              std::int32_t b);
void FgCircleFilled(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t r, std::int32_t g,
                    std::int32_t b);
// Filled rectangle, not limited by the clip rectangle (only by the buffer).
void FgFillRect(std::int32_t minx, std::int32_t miny, std::int32_t maxx, std::int32_t maxy, std::int32_t r,
                std::int32_t g, std::int32_t b);
// Rectangle frame with borders bx pixels wide (left, right) and by high (top, bottom).
void FgFrameBox(std::int32_t minx, std::int32_t miny, std::int32_t maxx, std::int32_t maxy, std::int32_t bx,
                std::int32_t by, std::int32_t r, std::int32_t g, std::int32_t b);
void FgLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t r,
            std::int32_t g, std::int32_t b);
// The own glider on the moving map at (x, y), heading in compass degrees
// (clockwise from up on the screen): rings black and white, disc and arrow
// in the kit colour (0, 0, 255), red on the map screen.
void FgDrawPlaneMarker(std::int32_t x, std::int32_t y, float heading);
// A traffic arrow at (x, y), heading in radians (clockwise from up).
void FgDrawArrowMarker(std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t g, std::int32_t b,
                       float heading);
// Every airfield of the airfield table on the moving map: at the map pixel
// of its reference point (MapPixelX, MapPixelY of tasks/Karte.h) less the
// left and top edge of the section shown (KarteAusschnitt), a black ring of
// radius 7 and a filled disc of radius 6 in the kit colour (5, 240, 255),
// which the map screen shows with red and blue exchanged.  A map without
// extent (equal edges, no map read) shows no airfield.
void FgDrawAirfieldMarkers();

}  // namespace gw
