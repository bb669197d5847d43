// The crew and the cargo system change the same empty mass of the station: the crew by
// its members' weights, the cargo by the cargo aboard. Neither may undo the other.
#include "CargoTest.h"

namespace {

class CargoWithCrew : public CargoTest {
  protected:
    double StationEmptyMass() const { return host.Find("ISS")->emptyMass; }
};

TEST_F(CargoWithCrew, CrewWeightsAndCargoAddUpWhateverTheOrder) {
    LoadShips(Ship("ISS", "KorvaneStation",
                   {"VASKCREW Capt-John_Doe-35-70-70", "ZOLB @@0,1,1,500,FuelTank,",
                    "VASKCREW -Mary_Ann-29-70-62"}));
    ShuttlePB* station = Station();
    ASSERT_EQ(station->Crew().GetCrewCount(), 2);
    ASSERT_EQ(station->Cargo().GetCargoCount(), 1);
    EXPECT_EQ(StationEmptyMass(), kStationEmptyMass + 500 + 70 + 62);

    ASSERT_EQ(station->Crew().AddCrewMember("Bob", 30, 70, 80, ""), 1);
    EXPECT_EQ(StationEmptyMass(), kStationEmptyMass + 500 + 70 + 62 + 80);
    ASSERT_EQ(station->Cargo().AddCargo("OxygenTank", 1), CargoLoadResult::Loaded);
    EXPECT_EQ(StationEmptyMass(), kStationEmptyMass + 500 + 480 + 70 + 62 + 80);
    ASSERT_EQ(station->Crew().RemoveCrewMember("Bob"), 1);
    EXPECT_EQ(StationEmptyMass(), kStationEmptyMass + 500 + 480 + 70 + 62);
    ASSERT_EQ(station->Cargo().AddCargo("FoodCrate", 1),
              CargoLoadResult::Loaded); // replaces the oxygen
    EXPECT_EQ(StationEmptyMass(), kStationEmptyMass + 500 + 480 + 70 + 62);
    ASSERT_EQ(station->Cargo().AddCargo("FuelTank", 2), CargoLoadResult::Loaded);
    const double expected = kStationEmptyMass + 500 + 480 + 500 + 70 + 62;
    EXPECT_EQ(StationEmptyMass(), expected);

    // Saved and loaded again, crew and cargo come back to the same empty mass.
    LoadScenarioText(host.SaveText());
    EXPECT_EQ(Station()->Crew().GetCrewCount(), 2);
    EXPECT_EQ(Station()->Cargo().GetCargoCount(), 3);
    EXPECT_EQ(StationEmptyMass(), expected);
}

} // namespace
