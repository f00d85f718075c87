#include "world/DDD.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/Dateien.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "world/ModellTabellen.h"

namespace gw {

float Bodenabstand = 0;
// Stays -1 until a matching type is loaded; a later match replaces an earlier one.
std::int32_t DiamantTyp = -1;

namespace {

using Leser = PflichtLeser;

// Collects the refused indices of one list and reports them once.
struct Verweigert {
  int anzahl = 0, erste = -1;
  // Counts refusals, not entries: one face with two bad indices adds 2. Refusals in entries 4, 4
  // and 9 give anzahl 3 and erste 4.
  void Merke(int eintrag) {
    if (anzahl++ == 0) erste = eintrag;
  }
  void Melde(const std::string& datei, const char* was, const std::string& warum) const {
    if (anzahl > 0)
      ReportWarning(datei + ": " + std::to_string(anzahl) + " " + was + " refused (" + warum +
                    "; first in entry " + std::to_string(erste) + ")");
  }
};

// A count of the file, cut to the room of its list.
int Anzahl(std::int32_t n, int max, const std::string& datei, const char* liste) {
  // Only the stored count is cut. The callers loop over the uncut number, so surplus entries are
  // still consumed and the next list starts at the right line.
  if (n > max) {
    ReportWarning(datei + ": " + std::to_string(n) + " " + liste + ", the model holds " +
                  std::to_string(max) + "; the rest are read past");
    return max;
  }
  if (n < 0) {
    ReportWarning(datei + ": " + std::to_string(n) + " " + liste + " refused");
    return 0;
  }
  return n;
}

// k and k indices below `grenze`; more than three corners keep the first
// three, an index outside the list becomes 0.
void LeseEcken(Leser& l, std::uint16_t& ecken, std::array<std::uint16_t, 3>& index, int grenze, int eintrag,
               Verweigert& zuViele, Verweigert& ausserhalb) {
  const std::int32_t k = l.Int();
  if (k > 3 || k < 0) zuViele.Merke(eintrag);
  ecken = static_cast<std::uint16_t>(k < 0 ? 0 : (k > 3 ? 3 : k));
  // Runs to the file's k, not the cut one: with k = 5 the last two indices are read and dropped,
  // otherwise they would be taken for the fields that follow. A negative k reads none.
  for (std::int32_t c = 0; c < k; ++c) {
    const std::int32_t v = l.Int();
    if (c >= 3) continue;
    // grenze is the count after cutting, so an index to a surplus entry that was read past also
    // becomes 0.
    if (v >= 0 && v < grenze) {
      index[c] = static_cast<std::uint16_t>(v);
    } else {
      index[c] = 0;
      ausserhalb.Merke(eintrag);
    }
  }
}

std::string Texturname(Leser& l, const std::string& datei) {
  // The line is consumed before the name is judged, so a refused name leaves an empty texture name
  // without shifting the lines after it.
  std::string name = TextDatei::Trim(l.TextLn(50));
  std::string grund = UnsafeNameReason(name);
  if (!grund.empty()) {
    ReportWarning(datei + ": texture \"" + name + "\" refused: " + grund);
    name.clear();
  }
  return name;
}

// `teilerMinusEins`: texture coordinates divided by (size - 1), as the
// auto-generated scenery's models are, instead of by the size.
template <typename Modell>
void LeseModell(Leser& l, Modell& md, const std::string& datei, bool teilerMinusEins = false) {
  // The limits come from the record's own arrays: 300 and 40 for ObjektTyp, 1500 and 50 for
  // FlugzeugModell. Four lists share maxListe, so their arrays must keep the same length.
  constexpr int maxListe = static_cast<int>(std::tuple_size_v<decltype(md.Punkte)>);
  constexpr int maxSchatten = static_cast<int>(std::tuple_size_v<decltype(md.Schatten)>);

  md.Beschreibung = TextDatei::Trim(l.TextLn(50));
  md.Typ = l.Int();
  if (md.Typ < 0) {
    md.AnzahlBilder = l.Int();
    md.Zykluszeit = l.Int();
  }
  l.Zeilenende();
  md.Texturgroesse = static_cast<std::uint16_t>(l.IntLn());
  // The two name lines are present even without textures and must be passed over to stay in step.
  if (md.Texturgroesse > 0) {
    md.Textur1 = Texturname(l, datei);
    md.Textur2 = Texturname(l, datei);
  } else {
    l.Skip();
    l.Skip();
  }
  md.Glaetten = l.Int() != 0 ? 1 : 0;
  md.Mipmap = l.Int() != 0 ? 1 : 0;
  l.Zeilenende();

  // Vertices; the surplus of an over-long list is read past.
  std::int32_t n = l.IntLn();
  md.AnzahlPunkte = static_cast<std::uint16_t>(Anzahl(n, maxListe, datei, "vertices"));
  for (std::int32_t i = 0; i < n; ++i) {
    Punkt3 p;
    p.x = l.Real();
    p.y = l.Real();
    p.z = l.Real();
    l.Zeilenende();
    if (i < maxListe) md.Punkte[i] = p;
  }
  // Relies on the file convention that vertex 0 is the origin and vertex 1 the ground point.
  md.Bodenversatz = md.Punkte[0].z - md.Punkte[1].z;

  Verweigert ecken, punkte, texturen;
  n = l.IntLn();
  md.AnzahlFlaechen = static_cast<std::uint16_t>(Anzahl(n, maxListe, datei, "faces"));
  for (std::int32_t i = 0; i < n; ++i) {
    DDDFlaeche fl;
    LeseEcken(l, fl.Ecken, fl.Punkt, md.AnzahlPunkte, i, ecken, punkte);
    const std::int32_t t = l.Int();
    // A refused number leaves fl.Textur at its default 0, so the face is drawn in flat colour.
    if (t >= 0 && t <= 2) {
      fl.Textur = static_cast<std::uint16_t>(t);
    } else {
      texturen.Merke(i);
    }
    fl.Zweiseitig = l.Int();
    fl.Alpha = l.Real();
    fl.Rot = l.Real() / 255.0f;
    fl.Gruen = l.Real() / 255.0f;
    fl.Blau = l.Real() / 255.0f;
    fl.Tag = l.Int();
    l.Zeilenende();
    if (i < maxListe) md.Flaechen[i] = fl;
  }
  ecken.Melde(datei, "faces with more than 3 corners or fewer than 0", "kept at 3 corners or none");
  punkte.Melde(datei, "face vertex indices",
               "beyond the " + std::to_string(md.AnzahlPunkte) + " vertices, 0 used");
  texturen.Melde(datei, "face texture numbers", "only 0, 1 and 2 exist, 0 used");

  n = l.IntLn();
  md.AnzahlTexturPunkte = static_cast<std::uint16_t>(Anzahl(n, maxListe, datei, "texture coordinates"));
  for (std::int32_t i = 0; i < n; ++i) {
    TexturPunkt p;
    p.u = l.Real();
    p.v = l.Real();
    l.Zeilenende();
    // Without a texture size the coordinates stay as given (no textures to
    // draw); so do they for the size - 1 rule with a size of 1.
    const int teiler = teilerMinusEins ? md.Texturgroesse - 1 : md.Texturgroesse;
    // The subtraction is done in int, so size 0 gives -1 and is skipped here instead of wrapping.
    // For size 256, coordinate 255 becomes 1.0 under the size - 1 rule and about 0.996 otherwise.
    if (teiler > 0) {
      p.u /= static_cast<float>(teiler);
      p.v /= static_cast<float>(teiler);
    }
    if (i < maxListe) md.TexturPunkte[i] = p;
  }

  Verweigert tEcken, tIndex;
  n = l.IntLn();
  md.AnzahlTexturFlaechen = static_cast<std::uint16_t>(Anzahl(n, maxListe, datei, "textured faces"));
  // Entry i belongs to face i, so a bad entry keeps its place; dropping it would shift the texture
  // coordinates of all later faces.
  for (std::int32_t i = 0; i < n; ++i) {
    DDDPolygon p;
    LeseEcken(l, p.Ecken, p.Index, md.AnzahlTexturPunkte, i, tEcken, tIndex);
    l.Zeilenende();
    if (i < maxListe) md.TexturFlaechen[i] = p;
  }
  tEcken.Melde(datei, "textured faces with more than 3 corners or fewer than 0", "kept at 3 corners or none");
  tIndex.Melde(datei, "texture-coordinate indices",
               "beyond the " + std::to_string(md.AnzahlTexturPunkte) + " coordinates, 0 used");

  Verweigert sEcken, sIndex;
  n = l.IntLn();
  md.AnzahlSchatten = Anzahl(n, maxSchatten, datei, "shadow polygons");
  for (std::int32_t i = 0; i < n; ++i) {
    DDDPolygon p;
    // Shadow corners index the vertices, unlike the textured faces above, so the limit is
    // AnzahlPunkte again.
    LeseEcken(l, p.Ecken, p.Index, md.AnzahlPunkte, i, sEcken, sIndex);
    l.Zeilenende();
    if (i < maxSchatten) md.Schatten[i] = p;
  }
  sEcken.Melde(datei, "shadow polygons with more than 3 corners or fewer than 0",
               "kept at 3 corners or none");
  sIndex.Melde(datei, "shadow vertex indices",
               "beyond the " + std::to_string(md.AnzahlPunkte) + " vertices, 0 used");
}

// Opens and reads one model; false when the file cannot be opened.
template <typename Modell>
bool LadeModell(const std::string& ordner, Modell& md, const std::string& quelle,
                bool teilerMinusEins = false) {
  // Dateiname must be set before the call. If no path comes back, the record is left untouched.
  std::optional<std::string> pfad = DataFilePath(ordner, md.Dateiname.view(), "model", quelle);
  if (!pfad) return false;
  TextDatei f;
  if (!f.Open(*pfad)) {
    std::fputs(" Data not found !!??\n", stdout);
    return false;
  }
  f.SetChecked(true);
  Leser l(f, "the model file ends early");
  // A file that breaks off still counts as loaded: the fields read so far stay, the steps below
  // run and the result is true.
  try {
    LeseModell(l, md, *pfad, teilerMinusEins);
  } catch (const TextDateiFehler& e) {
    ReportWarning(std::string("model ") + e.what() + "; the model is kept as read up to there");
  }
  f.Close();
  // Marks both textures as not loaded, so slots from an earlier load of this record do not carry
  // over to the new texture names.
  md.TexturSlot = {-1, -1};
  md.Anfangsbuchstabe = md.Dateiname.view().substr(0, 1);
  return true;
}

}  // namespace

void LoadDDDObjekt(const std::string& Ordner, std::uint16_t t) {
  if (t >= MaxObjektTypen) {
    ReportWarning("object type " + std::to_string(t) + " refused: the table holds " +
                  std::to_string(MaxObjektTypen));
    return;
  }
  ObjektTyp& md = ObjektTypen[t];
  if (!LadeModell(Ordner, md, "object type " + std::to_string(t))) return;
  // Set here and in LoadDDDAutogen rather than in LadeModell, because FlugzeugModell has no such
  // field.
  md.Anfang5 = md.Dateiname.view().substr(0, 5);
  if (md.Dateiname.view().substr(0, 9) == "M_Diamant") DiamantTyp = t;
}

bool LoadDDDAutogen(const std::string& Ordner, ObjektTyp& md, const std::string& Quelle) {
  if (!LadeModell(Ordner, md, Quelle, true)) return false;
  md.Anfang5 = md.Dateiname.view().substr(0, 5);
  return true;
}

void LoadDDDFlugzeug(std::int32_t m) {
  if (m < 0 || m >= MaxFlugzeugModelle) {
    ReportWarning("aircraft model " + std::to_string(m) + " refused: the table holds " +
                  std::to_string(MaxFlugzeugModelle));
    return;
  }
  FlugzeugModell& md = FlugzeugModelle[static_cast<std::size_t>(m)];
  if (!LadeModell(m <= 1 ? ACDatenPfad : ObjektePfad, md, "aircraft model " + std::to_string(m))) return;
  // Only the own glider's exterior sets this, and only after a successful load. An offset of -0.80
  // gives -0.76.
  if (m == 0) Bodenabstand = md.Bodenversatz + 0.04f;
}

}  // namespace gw
