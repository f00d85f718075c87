// The two primitives of the cockpit instruments, drawn as 3D geometry in the
// plane of the instrument panel so that they move with the pilot's head like
// the panel picture behind them: one needle or pointer of one of six shapes
// (DrawInstrumentElement), and one rectangle of the cockpit sprite atlas
// (DrawTexturedQuad3D).  Both work in the glider's body frame (x forward,
// y right, z down, metres) relative to the panel reference point
// ACRecord.PanelPunkt and send their points through the head transform into
// the cockpit projection.
#pragma once

#include <cstdint>

namespace gw {

// One call of DrawInstrumentElement, as a test sees it.
struct InstrumentElement {
  std::int32_t Typ = 0;
  float dx = 0, dy = 0;        // centre right of and below the panel point, mm
  float r0 = 0, L = 0, w = 0;  // inner radius, length (mm), width (mm or line pixels)
  float R = 0, G = 0, B = 0;   // colour 0 .. 255
  float a = 0;                 // angle, rad: 0 straight up, positive clockwise
};
// An observer sees every element before it is drawn and returns whether it
// is drawn (tests read the needle angles without a window).
using InstrumentElementBeobachter = bool (*)(const InstrumentElement&);
extern InstrumentElementBeobachter g_instrument_element_observer;

// Element types: 0 nothing; 1 a line needle from the centre (w pixels wide);
// 2 a filled triangle; 3 a filled needle with straight sides to 80 % and a
// point; 4 a filled bar; 5 a line needle from r0 with a hub point; 6 a
// filled kite needle, widest at 66 % (a length of 0 draws nothing); 7 and up
// nothing.  Angle 0 points straight up (toward -z); positive angles turn
// clockwise as the pilot sees the panel.
void DrawInstrumentElement(std::int32_t Typ, float dx, float dy, float r0, float L, float w, float R, float G,
                           float B, float a);

// The atlas rectangle of W x H pixels whose top-left texel is (c, row) in
// cockpit-bitmap coordinates, as a quad in the plane x = X; its pixel (a, b)
// lands at (Y, Z), one pixel measuring PanelMassstab mm.  The two values
// after Z are not read.  Texturing and the alpha test (with the caller's
// alpha function) are on during the draw.
void DrawTexturedQuad3D(std::int32_t a, std::int32_t b, std::int32_t c, float X, float Y, float Z, float,
                        float, std::int32_t row, float W, float H);

}  // namespace gw
