/*
 * Draws one model by bringing its points through g_welt into g_sicht and then walking its faces in
 * table order. DrawDDDObjekt rejects bad indices and models outside the view cone, finds the
 * owner's animation state, draws the shadow and fills g_sicht. Flaechen then filters the faces by
 * tag, chooses colour, blending and texture, and has missing textures loaded on first use. The run
 * opened by Zeichenlauf::Beginn in Flaechen is finished by Zeichenlauf::Zeichnen in its caller.
 * The two point arrays are shared by all models, so one draw must end before the next begins.
 */
#include "render/DDDObjekt.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "platform/Zufall.h"
#include "render/GLZustand.h"
#include "render/ModellFlaechen.h"
#include "render/NearTerrain.h"
#include "render/Schatten.h"
#include "render/Segelflugzeug.h"
#include "render/Transform.h"
#include "tasks/Karte.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/Flugplaetze.h"
#include "world/ModellTabellen.h"
#include "world/TexturCache.h"

namespace gw {

std::array<float, 4> KanzelFarbe{1, 1, 1, 0};

namespace modell {

// A step is due only once the counter has fallen behind IdleZaehler, so the calls for later faces
// of the same draw change nothing and all faces see one picture. Pictures count down from -1 to
// -bilder and wrap: with 4 pictures, -4 steps to -5 and so back to -1.
void Animationsschritt(std::int32_t& bild, std::int32_t& zaehler, std::int32_t bilder, std::int32_t zyklus) {
  if (zaehler >= IdleZaehler) return;
  // Time per picture in idle counts: a cycle of 1000 with 4 pictures at Framerate 40 gives 1000 /
  // 4 * 40 / 1000 = 10 counts.
  zaehler = IdleZaehler +
            static_cast<std::int32_t>(Round(static_cast<double>(zyklus) / bilder * Framerate / 1000.0));
  --bild;
  if (bild < -bilder) bild = -1;
}

}  // namespace modell

namespace {

// Three floats per point. Object types use these arrays too, so their point counts must also fit
// MaxFlugzeugPunkte.
std::array<float, 3 * MaxFlugzeugPunkte> g_welt{}, g_sicht{};

float Klemme(float v, float lo, float hi) {
  return static_cast<float>(std::min<double>(std::max<double>(v, lo), hi));
}

// Whether a face of the given tag shows on this model.
bool TagSichtbar(std::int32_t tag, bool eigen, std::int32_t modell, float h) {
  switch (tag) {
    case 2:
      if (eigen) return !(ACRecord.Einziehfahrwerk == 1 && FahrwerkAus == 0);
      // h starts at -10000 in DrawDDDObjekt, so a traffic or object model without a shadow drops
      // its tag 2 faces.
      return !(h < -75);
    case 3:
      return !(eigen && Strukturbruch == 1);
    case 4:
      return !(eigen && MitPassagier == 0);
    case 7:
      return eigen && MotorLaeuft == 1;
    case 8:
      return !(eigen && modell == 1 && Haubeneffekt == 0);
    default:
      return true;
  }
}

// bild may be null for a model without an owner; faces with negative tags are then all drawn, as
// there is no current picture to match. gemischt is set here but not cleared, so the caller must
// start it at false.
template <typename Modell>
void Flaechen(const Modell& m, bool objekt, std::int32_t modell, bool eigen, std::int32_t* bild,
              std::int32_t* zaehler, float entfernung, float texturweite, float h, bool& gemischt) {
  const bool umriss = entfernung > texturweite && m.Dateiname[0] == 'T';
  const bool ohneTexturen = objekt && m.Texturgroesse == 0;
  const bool animiert = m.AnzahlBilder > 1;
  const int n = std::min<int>(m.AnzahlFlaechen, static_cast<int>(m.Flaechen.size()));
  Zeichenlauf::Beginn();
  for (int i = 0; i < n; ++i) {
    const DDDFlaeche& f = m.Flaechen[static_cast<std::size_t>(i)];
    if (!modell::EckenGueltig(m, f)) continue;
    if (!TagSichtbar(f.Tag, eigen, modell, h)) continue;
    if (f.Tag < 0 && animiert && bild) {
      modell::Animationsschritt(*bild, *zaehler, m.AnzahlBilder, m.Zykluszeit);
      if (f.Tag != *bild) continue;
    }
    FlaechenArt art;
    art.zweiseitig = f.Zweiseitig == 1 ? 1 : 0;
    const modell::Farbe4 farbe = modell::Flaechenfarbe(f, f.Alpha);
    if (f.Ecken < 3) {
      modell::Linie(false, art, g_sicht.data(), f, farbe);
      continue;
    }
    // The face still goes through the steps below. For object types, whose textured faces are
    // dropped at this range, the outline is what remains of them.
    if (umriss) {
      FlaechenArt linie = art;
      linie.tiefe = 0;
      modell::Umriss(false, linie, g_sicht.data(), f, farbe);
    }
    const bool texturiert = f.Textur != 0 && !ohneTexturen;
    if (!texturiert) {
      if (f.Alpha < 1.0f) {
        art.mischen = 1;
        art.tiefe = 0;
        gemischt = true;
      }
      modell::Dreieck(false, art, m, g_sicht.data(), f, i, farbe);
      continue;
    }
    if (objekt && entfernung >= texturweite) continue;
    modell::Farbe4 c = modell::kWeiss;
    // A translucent textured aircraft face is drawn without blending unless Haubeneffekt is 1.
    if (f.Alpha < 1.0f && (objekt || Haubeneffekt == 1)) {
      art.mischen = 1;
      art.tiefe = 0;
      art.haube = 1;
      gemischt = true;
      // An object's translucent face blends its own colour; the canopy is
      // white of the sheen's opacity.
      c = objekt ? farbe : modell::Farbe4{255, 255, 255, Farbbyte(KanzelFarbe[3])};
    }
    // Textur counts from 1, with 0 for none, so texture 3 uses TexturSlot[2].
    const std::size_t k = f.Textur - 1u;
    std::int32_t slot = m.TexturSlot[k];
    if (slot < 0) {
      if (objekt)
        LoadObjektTexturen(modell, static_cast<std::int32_t>(k));
      else
        LoadFlugzeugTexturen(modell, static_cast<std::int32_t>(k));
      // Read again because loading may have assigned a slot; while it stays negative, the next
      // face with this texture asks for loading again.
      slot = m.TexturSlot[k];
    }
    if (slot >= 0 && slot < MaxTexturen && TexturSlots[static_cast<std::size_t>(slot)] >= 0) {
      art.textur = TexturIDs[static_cast<std::size_t>(slot)];
      TexturZeit[static_cast<std::size_t>(slot)] = FrameZaehler;
    } else {
      // The cache is full: drawn untextured in its colour until a slot frees.
      c = farbe;
      art.haube = 0;
    }
    modell::Dreieck(false, art, m, g_sicht.data(), f, i, c);
  }
}

}  // namespace

float Haubenalpha() {
  // On heading 1.57 with wings level and Bahnwinkel 0 the sum is 0.33 + 0.1 + 0 + 0.2 = 0.63, cut
  // to 0.6. On heading 4.71 it is -0.33 + 0.1 + 0 + 0.2 = -0.03, raised to 0.
  const float a = Klemme(std::cos(Kurs - 1.57f) / 3.0f, -0.4f, 0.4f) + 0.1f +
                  std::fabs(Klemme(Querlage, -0.2f, 0.2f)) + Klemme(std::cos(Bahnwinkel) / 5.0f, -0.2f, 0.2f);
  return Klemme(a, 0.0f, 0.6f);
}

void DrawDDDObjekt(std::int32_t Besitzerart, std::int32_t Besitzer, std::int32_t Slot, std::int32_t Modell,
                   std::int32_t Modellart, float x, float y, float z, float Gier, float Roll, float Nick,
                   float Entfernung, float, float Texturweite) {
  if (KartenModus != 0) return;
  const bool objekt = Modellart == 0;
  if (objekt ? (Modell < 0 || Modell >= AnzahlObjektTypen || Modell >= MaxObjektTypen)
             : (Modell < 0 || Modell >= AnzahlFlugzeugModelle || Modell >= MaxFlugzeugModelle))
    return;
  // The owner's animation state, when the owner is one.
  std::int32_t *bild = nullptr, *zaehler = nullptr;
  if (Besitzerart == 1 && Besitzer >= 0 && Besitzer < PlatzVerkehrPlaetze && Besitzer < MaxFlugplaetze &&
      Slot >= 0 && Slot < PlatzVerkehrSlots) {
    PlatzVerkehrObjekt& o = PlatzVerkehr[static_cast<std::size_t>(Besitzer)][static_cast<std::size_t>(Slot)];
    bild = &o.AnimBild;
    zaehler = &o.AnimZeit;
  } else if (Besitzerart == 2 && Besitzer >= 0 && Besitzer < MaxZusatzVerkehr) {
    ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(Besitzer)];
    bild = &o.AnimBild;
    zaehler = &o.AnimZeit;
  }

  float d = 0, r = 0, u = 0;
  PunktZuSicht(x, y, z, d, r, u);
  // Only the model's origin is tested against the cone, so near models, whose parts may reach into
  // view when the origin does not, skip the test.
  if (!(Entfernung < 250.0f || std::fabs(r) * SichtkegelFaktor < d)) return;

  GLZustandAbgleichen();
  // Read before the model's base state is set, so that the end of the function can put them back.
  const bool mischenVorher = GLIstAn(GLSchalter::Mischen);
  const GLFelder felderVorher = GLPunktFelderStand();
  GLLinienbreite(1.0f);
  GLModellGrundzustand();
  GLSchalten(GLSchalter::Alphatest, true);
  float h = -10000;
  const float a = Haubenalpha();
  // Flaechen takes the canopy opacity from KanzelFarbe, so this must come first.
  KanzelFarbe = {1, 1, 1, a};

  const bool eigen = !objekt && Modell <= 1;
  const ObjektTyp* ot = objekt ? &ObjektTypen[static_cast<std::size_t>(Modell)] : nullptr;
  const FlugzeugModell* fm = objekt ? nullptr : &FlugzeugModelle[static_cast<std::size_t>(Modell)];
  const int n = objekt ? ot->AnzahlPunkte : fm->AnzahlPunkte;
  if (!eigen) {
    for (int i = 0; i < n; ++i) {
      const Punkt3& p =
          objekt ? ot->Punkte[static_cast<std::size_t>(i)] : fm->Punkte[static_cast<std::size_t>(i)];
      g_welt[3 * static_cast<std::size_t>(i)] = p.x;
      g_welt[3 * static_cast<std::size_t>(i) + 1] = p.y;
      g_welt[3 * static_cast<std::size_t>(i) + 2] = p.z;
    }
    SetModellWinkel(Gier, Roll, Nick);
    BuildModellMatrix();
    if (objekt && ot->AnzahlSchatten > 0) DrawObjektSchatten(Modell, h, x, y, z, Gier, Roll, Nick);
    if (!objekt && fm->AnzahlSchatten > 0) DrawFlugzeugSchatten(Modell, h, x, y, z, Gier, Roll, Nick);
    // Turning about the model origin must precede the shift to x, y, z, and needs the matrix built
    // above from the angles.
    RotateModellPunkte(n, g_welt.data(), g_welt.data());
    for (int i = 0; i < n; ++i) {
      g_welt[3 * static_cast<std::size_t>(i)] += x;
      g_welt[3 * static_cast<std::size_t>(i) + 1] += y;
      g_welt[3 * static_cast<std::size_t>(i) + 2] += z;
    }
    if (Cockpitsicht == 1)
      TransformWeltZuCockpitSicht(n, g_welt.data(), g_sicht.data());
    else
      TransformWeltZuKamera(n, g_welt.data(), g_sicht.data());
  } else {
    // With z down, -50 is 50 m above the ground and gets a shadow, while -150 does not.
    if (HoeheUeberGrund > -100) DrawSegelflugzeugSchatten();
    if (Modell == 0) {
      TransformSegelflugzeug(g_welt.data());
      TransformWeltZuKamera2(n, g_welt.data(), g_sicht.data());
    } else {
      // The passed position and angles are not applied to the cockpit; its points go to the view
      // transform in model coordinates.
      for (int i = 0; i < n; ++i) {
        const Punkt3& p = fm->Punkte[static_cast<std::size_t>(i)];
        g_welt[3 * static_cast<std::size_t>(i)] = p.x;
        g_welt[3 * static_cast<std::size_t>(i) + 1] = p.y;
        g_welt[3 * static_cast<std::size_t>(i) + 2] = p.z;
      }
      TransformCockpitModell(n, g_welt.data(), g_sicht.data());
    }
  }

  // The shadow drawers changed state behind the cache's back only through it.
  GLModellGrundzustand();
  GLSchalten(GLSchalter::Alphatest, true);
  GLTiefeSchreiben(true);
  bool gemischt = false;
  const bool besitzer = (Besitzerart == 1 || Besitzerart == 2) && bild;
  if (objekt)
    Flaechen(*ot, true, Modell, false, besitzer ? bild : nullptr, zaehler, Entfernung, Texturweite, h,
             gemischt);
  else
    Flaechen(*fm, false, Modell, eigen, besitzer ? bild : nullptr, zaehler, Entfernung, Texturweite, h,
             gemischt);
  Zeichenlauf::Zeichnen(a);

  GLSchalten(GLSchalter::Textur2D, false);
  GLSchalten(GLSchalter::Rueckseiten, true);
  GLTiefeSchreiben(true);
  GLSchalten(GLSchalter::Alphatest, false);
  // If a face needed blending it is switched off here; otherwise the caller's setting returns.
  GLSchalten(GLSchalter::Mischen, gemischt ? false : mischenVorher);
  GLTexturUmgebung(GL_REPLACE);
  GLPunktFelderSetzen(felderVorher);
}

}  // namespace gw
