// A flat scenery for the scenery tests: the scenery rectangle from the world
// origin, ground z 0 everywhere, the landscape and object folders in a base
// folder of the test's own, and small ".DDD" models written on demand.
#pragma once

#include <string>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "render/KachelIndex.h"
#include "support/TestSupport.h"
#include "world/Gelaende.h"

namespace gwtest {

struct FlacheSzenerie {
  BaseFolder base{"scenery"};
  explicit FlacheSzenerie(double breite = 20000, double hoehe = 20000) {
    using namespace gw;
    SceneryXMin = SceneryYMin = 0;
    SceneryXMax = static_cast<float>(breite);
    SceneryYMax = static_cast<float>(hoehe);
    for (auto& spalte : HeightGrid) spalte.fill(0);
    LandschaftPfad = base.Path("Landschaft/");
    ObjektePfad = base.Path("Objekte/");
    ACDatenPfad = base.Path("AC/");
    PlacedObjectsDatei = LandschaftPfad + "placedobjects.txt";
    AirportObjectsDatei = ObjektePfad + "airportobjects.txt";
    NotlandeplaetzeDatei = LandschaftPfad + "Notlandeplaetze.txt";
    AutogenObjekteDatei = LandschaftPfad + "AutoGenObjekte.txt";
    AutogenDefinitionDatei = LandschaftPfad + "AutoGenDefinition.txt";
    AutogenKarteDatei = LandschaftPfad + "AutoGenKarte.PCX";
  }
  // A model of one flat-coloured triangle, its origin `hoehe` m above its
  // ground point.
  void Modell(const std::string& name, float hoehe = 0, const std::string& ordner = "Objekte/") const {
    base.Write(ordner + name, "Test model " + name + "\n1\n0\n\n\n0 0\n3\n0 0 " + std::to_string(-hoehe) +
                                  "\n0 0 0\n1 0 0\n1\n3 0 1 2 0 0 1 200 100 50 0\n0\n0\n0\n");
  }
};

}  // namespace gwtest
