// Photos: the turnpoint photo rule, the capture of the finished frame and the
// photo files "<landscape>00001.PCX" ... (screenshots) and "<landscape>-WP1.PCX",
// "-WP2.PCX", "-Start.PCX", "-Finish.PCX" (task photos) in FotoPfad.
//
// The frame is read back before the buffer swap: after the swap the back
// buffer's content is undefined.  A photo asked for during a frame (the
// screenshot key, the start photo of the launch key) is therefore taken at
// the frame's end (FotoAmFrameEnde) from the frame just drawn.  While the
// photo view is up (FotoModus) every frame's end keeps the photo buffer
// VBFoto current, so the turnpoint photo (Enter) and the line photos (start
// and finish line, taken in a sub-step) store the last finished frame, which
// shows the viewfinder or the top view with the clock box.  A pilot who
// leaves the top view with a view key before the line leaves its last frame
// in VBFoto: the line photo is taken from it.  Every frame read for the
// photo view or a turnpoint photo carries the clock box: the frame's end
// draws it where the text overlay has not, for the photo alone; the frame
// shown keeps what the overlay drew (no box over the map screen).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Variablen.h"

namespace gw {

// VBFoto holds the frame that the last frame's end read (photo view up or a
// photo asked for).
extern Byte FotoPufferAktuell;
// VBFoto holds a frame of the top view over a line that no line photo has
// taken yet (it stays there when the pilot leaves the top view).
extern Byte FotoPufferDraufsicht;
// Photo kinds 0 .. 4 asked for in this frame; taken at its end.
extern std::array<Byte, 5> FotoAngefordert;

// Reads the finished frame (BildBreite x BildHoehe, blue-green-red bytes)
// from the back buffer into VBFoto.  Only before the buffer swap.  False
// (with a report) when VBFoto is missing or smaller than the frame.
bool FotoEinlesen();

// One turnpoint-photo attempt (the second Enter of the photo key); sets
// FotoGemacht.
void WendepunktFoto();

// Saves VBFoto as the photo of kind Art (0 numbered screenshot, 1 turnpoint
// 1, 2 turnpoint 2, 3 departure, 4 finish) and gives the file name used.  A
// screenshot takes the first free number and is written only while the
// photo folder's disk has more than 5,000,000 bytes free.  A photo that
// cannot be written is reported; the name is given all the same.
void SpeicherFoto(std::int32_t Art, std::string& Name);

// The file name of a task photo (kinds 1 to 4); "" for any other kind.
std::string FotoDateiName(std::int32_t Art);

// True when a file of that name can be opened for reading; "" gives false.
bool DateiExistiert(const std::string& Name);

// The photo of kind Art from the frame being drawn, taken at its end; gives
// the file name of a task photo ("" for a screenshot, whose number is chosen
// when it is written).
std::string FotoAnfordern(std::int32_t Art);

// The photo of kind Art of the last finished frame: stored at once when
// VBFoto holds it, else taken at this frame's end.  A line photo (kinds 3
// and 4) is also stored at once from the last frame of the top view that
// VBFoto keeps.  Gives the file name as FotoAnfordern does (a screenshot
// stored at once gives its name).
std::string NimmFoto(std::int32_t Art);

// At the end of every frame, after every overlay and before the buffer swap:
// reads the frame into VBFoto while the photo view is up or a photo was
// asked for, and writes the photos asked for.  The photo view and a
// turnpoint photo get the clock box drawn first where the overlay left it
// out (the moving map over the viewfinder, the free camera, the viewfinder
// lowered by the photo key); the frame is put back as it was drawn before
// the swap, so the pilot does not see the box there.
void FotoAmFrameEnde();

}  // namespace gw
