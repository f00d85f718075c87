// Photos: the turnpoint photo rule, the capture of the last rendered frame
// and the photo files.
#pragma once

#include <cstdint>
#include <string>

namespace gw {

// Reads the last rendered frame (BildBreite x BildHoehe, blue-green-red
// bytes) into the photo buffer VBFoto.
void FotoEinlesen();
// One turnpoint-photo attempt; sets FotoGemacht.
void WendepunktFoto();
// Saves VBFoto as the photo of kind Art (0 numbered screenshot, 1 turnpoint 1,
// 2 turnpoint 2, 3 departure, 4 finish) and gives the file name used.
void SpeicherFoto(std::int32_t Art, std::string& Name);

}  // namespace gw
