// The demo's aircraft types and their models: the types the airfield file
// names are there, of the right kind, and every model reads without a
// complaint.
#include <gtest/gtest.h>

#include <string>

#include "platform/Report.h"
#include "support/Segelflugzeug.h"
#include "traffic/Kumpel.h"
#include "world/DDD.h"
#include "world/Flugplaetze.h"
#include "world/ModellTabellen.h"

namespace {

using namespace gw;

TEST(DemoVerkehr, TheAirfieldsTypesAndTheirModels) {
  gwtest::LadeDemotyp();
  CaptureWarnings(true);
  ReadKumpelinfo();
  ReadAirportinfo();
  ASSERT_EQ(AnzahlKumpeltypen, 9);
  const Flugplatz& Talheim = Flugplaetze[0];
  const Flugplatz& Bergfeld = Flugplaetze[1];
  ASSERT_EQ(Talheim.Startart, 1);
  ASSERT_EQ(Bergfeld.Startart, 2);
  const auto& schlepper = KumpelDefinitionen[static_cast<std::size_t>(Bergfeld.Schleppertyp)];
  EXPECT_NE(schlepper.Modellart, 0);
  EXPECT_GT(schlepper.Wort19, 0) << "mass";
  EXPECT_GT(schlepper.Wort20, 0) << "thrust";
  EXPECT_GT(schlepper.Wort21, 0) << "tail down on the ground";
  EXPECT_GT(Talheim.Windenzugfaktor, 0) << "the winch pulls";
  EXPECT_EQ(KumpelDefinitionen[static_cast<std::size_t>(Talheim.Windentyp)].Modellart, 0);
  EXPECT_EQ(KumpelDefinitionen[static_cast<std::size_t>(Talheim.Seilendentyp)].Modellart, 0);
  for (const Flugplatz* p : {&Talheim, &Bergfeld})
    for (std::int32_t k = 0; k < p->AnzahlSegler; ++k) {
      const auto& t =
          KumpelDefinitionen[static_cast<std::size_t>(p->Seglertypen[static_cast<std::size_t>(k)])];
      EXPECT_NE(t.Modellart, 0) << t.Typname.str();
      EXPECT_GT(t.Polare[0][0], 15) << t.Typname.str();
      EXPECT_LT(t.Polare[0][0], t.Polare[2][0]) << t.Typname.str();
    }
  // Every registered model is there and fits its table.
  for (std::int32_t t = 0; t < AnzahlObjektTypen; ++t) {
    LoadDDDObjekt(ObjektePfad, static_cast<std::uint16_t>(t));
    EXPECT_GT(ObjektTypen[static_cast<std::size_t>(t)].AnzahlFlaechen, 0)
        << ObjektTypen[static_cast<std::size_t>(t)].Dateiname.str();
  }
  for (std::int32_t m = 2; m < AnzahlFlugzeugModelle; ++m) {
    LoadDDDFlugzeug(m);
    EXPECT_GT(FlugzeugModelle[static_cast<std::size_t>(m)].AnzahlFlaechen, 0);
    // The origin stands above its wheel.
    EXPECT_LT(FlugzeugModelle[static_cast<std::size_t>(m)].Bodenversatz, -0.5f);
  }
  EXPECT_EQ(CapturedWarnings(), "");
  CaptureWarnings(false);
  // The winch drum turns in four frames while the winch pulls.
  const auto& winde = ObjektTypen[static_cast<std::size_t>(KumpelDefinitionen[1].Modell)];
  EXPECT_EQ(winde.Typ, -5);
  EXPECT_EQ(winde.AnzahlBilder, 4);
}

}  // namespace
