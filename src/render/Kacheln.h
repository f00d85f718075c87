// Photo texture streaming: the 2 x 2 blocks of low- and high-resolution
// tiles around the eye.
//
// Only one block of each set is held: the LR block is a 2048 x 2048 picture
// cut into 9 x 9 images of 256 x 256 pixels (texture column c starts at
// pixel 248 c, so neighbours overlap by 8 pixels; column and row 8 hold the
// last 64 pixels), of which a window around the eye is uploaded; the HR block
// is a 1024 x 1024 picture cut into 5 x 5 textures (240 pixels apart) that
// are all uploaded.  A near-mesh cell spans 8 LR or 16 HR pixels.  Every
// picture of a block is a tile of 1024 (LR) or 512 (HR) pixels; a tile
// picture of another size is scaled to that.
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"

namespace gw {

inline constexpr int kLRBlockPixel = 2048;
inline constexpr int kLRKachelPixel = 1024;  // one LR tile of the block
inline constexpr int kLRTexturen = 9;        // LR texture columns and rows of a block
inline constexpr int kLRTexturAbstand = 248;
inline constexpr int kHRBlockPixel = 1024;
inline constexpr int kHRKachelPixel = 512;
inline constexpr int kHRTexturen = 5;
inline constexpr int kHRTexturAbstand = 240;
inline constexpr int kTexturSeite = 256;
inline constexpr int kTexturBytes = kTexturSeite * kTexturSeite * 3;  // RGB

extern Byte HRTexturesOn;  // high-resolution tiles switched on

// The block chosen last (first tile) and its bounds, m.
extern std::int32_t LRBlockI, LRBlockJ;
extern float LRBlockXMin, LRBlockXMax, LRBlockYMin, LRBlockYMax, LRBlockWidth, LRBlockHeight;
extern std::int32_t HRBlockI, HRBlockJ;
extern float HRBlockXMin, HRBlockXMax, HRBlockYMin, HRBlockYMax;
// The block whose pictures are loaded (-1 before the first load).  A block
// is loaded again only when the choice differs from it.
extern std::int32_t LRGeladenI, LRGeladenJ, HRGeladenI, HRGeladenJ;

// The cut LR images, [column][row], each 256 x 256 RGB with its first row
// the northern one, ready for upload.
extern std::array<std::array<std::array<std::uint8_t, kTexturBytes>, kLRTexturen>, kLRTexturen> LRTileImages;
// Texture names of the uploaded window: [c][r] holds LR column
// LRWindowColMin + c and row LRWindowRowMin + r; c, r < the window's width
// and height (LRFensterSpalten, LRFensterZeilen).
extern std::array<std::array<std::int32_t, kLRTexturen>, kLRTexturen> LRTexIds;
extern std::int32_t LRWindowColMin, LRWindowColMax, LRWindowRowMin, LRWindowRowMax;
// Columns and rows of the window: 5, or 6 where five textures cannot cover
// the mesh (2 NearTerrainRadius + 500 m) at every position of the eye.
extern std::int32_t LRFensterSpalten, LRFensterZeilen;
// The window's textures hold the images of the current cut (a new cut of
// the block makes every one of them stale).
extern Byte LRFensterGeladen;
// HR texture names, [column][row] of the HR block.
extern std::array<std::array<std::int32_t, kHRTexturen>, kHRTexturen> HRTexIds;

// Window columns (x) or rows (y) for a near-terrain radius: the fewest
// 256-pixel textures, 248 pixels apart, that hold 2 R + 500 m of the block
// wherever it begins within its first texture; 5 at least, 9 at most.
std::int32_t LRFensterBreite(float radius, float zelle);

// Block choice of a tile set: the 2 x 2 group that meets at the tile corner
// nearest to (x, y), kept inside the grid.  Writes the tiles' centre and
// distance fields.
struct BlockWahl {
  std::int32_t I = 0, J = 0;
};

// The LR set has at least 2 x 2 tiles and each has a positive size; the HR
// set likewise.
bool LRKachelnBrauchbar();
bool HRKachelnBrauchbar();

// The LR block around the eye: its bounds and the LR texture coordinates of
// every near-mesh point.  Throws StartupError when the LR set cannot make a
// block (fewer than 2 x 2 tiles, or one of no size).
void SelectLRBlock();
// The block choice alone, without changing the current block.
BlockWahl WaehleLRBlock();
// Loads the block whose first tile is (I, J): its four pictures, cut, and
// the window uploaded.  A missing or unreadable picture leaves its quarter a
// neutral ground colour (one message line each).  TexturesReloaded := 1.
void LoadLRBlock(std::int32_t I, std::int32_t J);
// Cuts the block picture into LRTileImages, then uploads the window.
void SplitLRBlock();
// Chooses the window around the eye and uploads it; textures of the old
// window that stay in it are kept.
void UploadLRWindow();

// The HR block around the eye with the HR texture coordinates of every
// near-mesh point.  With fewer than 2 x 2 HR tiles (or one of no size) it is
// refused with a message and HRTexturesOn := 0.
void SelectHRBlock();
BlockWahl WaehleHRBlock();
void LoadHRBlock(std::int32_t I, std::int32_t J);
// Per sub-step while HR textures are on: within 3500 m of the block's edge
// the block is chosen again, and loaded when the choice differs from the
// loaded block.
void CheckHRBlock();
void TerrainInitHook();

// Texture numbers and coordinates of world positions (pure arithmetic).
std::int32_t LRTextureColumn(float x);
std::int32_t LRTextureRow(float y);
float LRTexCoordU(float x);
float LRTexCoordV(float y);
std::int32_t HRTextureColumn(float x);
std::int32_t HRTextureRow(float y);
float HRTexCoordU(float x);
float HRTexCoordV(float y);
// The whole near-mesh cell (16 HR pixels a side) whose first corner is
// (x, y) lies on the HR block.
bool HRZelleImBlock(float x, float y);

// The LR and HR texture coordinates of every used near-mesh point (the HR
// ones only while HR textures are on).
void SetzeLRTexCoords();
void SetzeHRTexCoords();

}  // namespace gw
