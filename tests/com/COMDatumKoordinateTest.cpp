// Dates and coordinates through COM against their C twins: made from their
// numbers, their parts read and replaced, compared, shifted and counted, their
// texts, and a coordinate transformed.

#include "Ablauf.h"
#include "COMProbe.h"

#include <gtest/gtest.h>

namespace {

using COMTest::Ablauf;
using COMTest::PruefeAblauf;

class COMDatumKoordinate : public COMTest::VerdilCOMTest {};

TEST_F(COMDatumKoordinate, Dates)
{
    Ablauf const ablaeufe[] = {
        {"the unknown and the open date",
         {{"Datum_Erzeuge_0", {"0", "0", "0"}, "*"},
          {"Datum_GibText", {"$0"}, "unbekannt"},
          {"Datum_Erzeuge_0", {"9999", "0", "0"}, "*"},
          {"Datum_GibText", {"$2"}, "offen"},
          {"Datum_IstKleiner", {"$0", "$2"}, "1"},
          {"Datum_Erzeuge_0", {"2021", "0", "5"}, "!A0490101 Ungültige Monatsangabe, erlaubt ist 1 bis 12."},
          {"Datum_Plus", {"$2", "5"}, "Datum offen"}}},
        {"leap years and the calendar reform",
         {{"Datum_Erzeuge_0", {"2021", "2", "29"}, "!A0490101 Ungültige Tagesangabe, erlaubt ist 1 bis 28."},
          {"Datum_Erzeuge_0", {"2000", "2", "29"}, "Datum 29.02.2000"},
          {"Datum_Erzeuge_0", {"1500", "2", "29"}, "Datum 29.02.1500"},
          {"Datum_Erzeuge_0", {"1700", "2", "29"}, "!A0490101"},
          {"Datum_Erzeuge_0", {"1582", "10", "10"},
           "!A0490101 Ungültige Datumsangabe nach dem Gregorianischen Kalender."},
          {"Datum_Erzeuge_0", {"1582", "10", "4"}, "*"},
          {"Datum_Plus", {"$5", "1"}, "Datum 15.10.1582"},
          {"Datum_Minus", {"$6", "$5"}, "1"}}},
        {"times of day",
         {{"Datum_Erzeuge_1", {"2021", "3", "5", "13", "45", "0", "999"}, "Datum 05.03.2021"},
          {"Datum_Millisekunde_0", {"$0"}, "999"},
          {"Datum_Stunde_0", {"$0"}, "13"},
          {"Datum_Erzeuge_1", {"2021", "3", "5", "13", "45", "0", "1000"}, "!A0490101"},
          {"Datum_Erzeuge_1", {"0", "3", "5", "24", "0", "0", "0"},
           "!A0490101 Ungültige Stundenangabe, erlaubt ist 0 bis 23."},
          {"Datum_Erzeuge_0", {"2021", "3", "5"}, "*"},
          {"Datum_Stunde_0", {"$5"}, "0"},
          {"Datum_IstKleiner", {"$5", "$0"}, "0"},
          {"Datum_IstGroesser", {"$5", "$0"}, "0"},
          {"Datum_IstGroesser", {"$0", "$5"}, "1"},
          {"Datum_IstGleich", {"$0", "$5"}, "0"},
          {"Datum_Minute_1", {"$5", "30"}, "ok"},
          {"Datum_Minute_0", {"$5"}, "30"},
          {"Datum_Stunde_1", {"$5", "24"}, "!A0490101"},
          {"Datum_Stunde_0", {"$5"}, "0"}}},
        {"counting days",
         {{"Datum_Erzeuge_0", {"2020", "3", "1"}, "*"},
          {"Datum_Erzeuge_0", {"2020", "2", "28"}, "*"},
          {"Datum_Minus", {"$0", "$1"}, "2"},
          {"Datum_Minus", {"$1", "$0"}, "-2"},
          {"Datum_Plus", {"$1", "-59"}, "Datum 31.12.2019"},
          {"Datum_Kopiere", {"$0"}, "Datum 01.03.2020"},
          {"Datum_Jahr_1", {"$5", "9999"}, "!A0490101"},
          {"Datum_Jahr_1", {"$5", "1999"}, "ok"},
          {"Datum_Jahr_0", {"$0"}, "2020"},
          {"Datum_IstGleich", {"$0", "0"}, "0"}}},
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

TEST_F(COMDatumKoordinate, Coordinates)
{
    Ablauf const ablaeufe[] = {
        {"height and dimension",
         {{"Koordinate_Erzeuge_0", {"3500000.5", "5800000"}, "Koordinate (3500000.5,5800000.0)"},
          {"Koordinate_GibDimension", {"$0"}, "2"},
          {"Koordinate_Z_0", {"$0"}, "-99999"},
          {"Koordinate_GibKoordRefSys", {"$0"}, "0"},
          {"Koordinate_GibHoehensystem", {"$0"}, "0"},
          {"Koordinate_Z_1", {"$0", "12.5"}, "ok"},
          {"Koordinate_GibDimension", {"$0"}, "3"},
          {"Koordinate_Z_1", {"$0", "-99999"}, "ok"},
          {"Koordinate_GibDimension", {"$0"}, "2"},
          {"Koordinate_GibWKT", {"$0"}, "*"},
          {"Koordinate_Erzeuge_1", {"3500000.5", "5800000", "45.25"}, "*"},
          {"Koordinate_GibText", {"$10"}, "(3500000.5,5800000.0,45.25)"},
          {"Koordinate_X_1", {"$10", "1.5"}, "ok"},
          {"Koordinate_X_0", {"$10"}, "1.5"},
          {"Koordinate_Y_1", {"$10", "-2.25"}, "ok"},
          {"Koordinate_Y_0", {"$10"}, "-2.25"}}},
        {"reference and height systems",
         {{"Koordinate_Erzeuge_4", {"1", "2", "25832", "1"}, "*"},
          {"Koordinate_GibHoehensystem", {"$0"}, "0"},
          {"Koordinate_GibKoordRefSys", {"$0"}, "25832"},
          {"Koordinate_Erzeuge_4", {"1", "2", "25832", "160"}, "*"},
          {"Koordinate_GibHoehensystem", {"$3"}, "160"},
          {"Koordinate_IstGleich", {"$0", "$3"}, "0"},
          {"Koordinate_Kopiere", {"$3"}, "*"},
          {"Koordinate_IstGleich", {"$3", "$6"}, "1"},
          {"Koordinate_IstGleich", {"$3", "0"}, "0"},
          {"Koordinate_Erzeuge_2", {"1", "2", "65535"}, "*"},
          {"Koordinate_GibKoordRefSys", {"$9"}, "0"},
          {"Koordinate_Erzeuge_3", {"1", "2", "3", "4326"}, "*"},
          {"Koordinate_Erzeuge_5", {"1", "2", "3", "4326", "100"}, "*"},
          {"Koordinate_GibHoehensystem", {"$12"}, "100"}}},
        {"transformation",
         {{"Koordinate_Erzeuge_3", {"500000", "5700000", "42.5", "25832"}, "*"},
          {"Koordinate_Transformiere", {"$0", "999"}, "!A0490102"},
          {"Koordinate_GibKoordRefSys", {"$0"}, "25832"},
          {"Koordinate_X_0", {"$0"}, "500000"},
          {"Koordinate_Transformiere", {"$0", "25832"}, "ok"},
          {"Koordinate_X_0", {"$0"}, "500000"},
          {"Koordinate_Transformiere", {"$0", "4326"}, "ok"},
          {"Koordinate_GibKoordRefSys", {"$0"}, "4326"},
          {"Koordinate_Z_0", {"$0"}, "42.5"},
          {"Koordinate_X_0", {"$0"}, "*"},
          {"Koordinate_Y_0", {"$0"}, "*"}}},
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

} // namespace
