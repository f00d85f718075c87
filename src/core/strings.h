// The language text tables.  Every text the program shows to the pilot comes
// from TextA (short texts), TextB (long texts) or UnitText (unit labels), by
// table and index.  The texts are Windows-1252 bytes (the fonts draw byte by
// byte); leading and trailing blanks belong to them.
#pragma once

#include <array>

#include "platform/ShortString.h"

namespace gw {

extern std::array<ShortString<38>, 201> TextA;   // 0 .. 185 filled
extern std::array<ShortString<130>, 36> TextB;   // all filled
extern std::array<ShortString<38>, 21> UnitText;  // 1 .. 10 filled

// Fills TextA and TextB in the language of Sprache (1 German, 2 English;
// other codes leave them as they are) and UnitText by ImperialUnits.
void SetLanguageTexts();

}  // namespace gw
