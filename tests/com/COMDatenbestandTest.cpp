// Datasets, their enumerators, transactions and the database transfer through
// COM against their C twins, as tables of runs (Ablauf.h), over the sample
// catalogue's version 2.019.

#include "Ablauf.h"
#include "COMProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using COMTest::Ablauf;
using COMTest::PruefeAblauf;
using COMTest::Schritt;

class COMDatenbestand : public COMTest::VerdilCOMTest {
protected:
    // The steps every run starts with: $0 the version 2.019, $1 a new dataset of
    // it, $2 the type Wertetest, $3 a new object of it in the dataset.
    static Ablauf Lauf(std::string name, std::vector<Schritt> schritte)
    {
        std::vector<Schritt> alle = {{"Version_Erzeuge_0", {"2", "19"}, "Version"},
                                     {"Datenbestand_Erzeuge", {"$0"}, "Datenbestand"},
                                     {"Objektart_Gib", {"Wertetest", "$0"}, "Objektart"},
                                     {"Datenbestand_FuegeHinzu", {"$1", "$2"}, "Fachobjekt"}};
        alle.insert(alle.end(), schritte.begin(), schritte.end());
        return {std::move(name), std::move(alle)};
    }
};

TEST_F(COMDatenbestand, ObjectsOfADataset)
{
    Ablauf const ablaeufe[] = {
        Lauf("counting, finding and the dataset's own things",
             {{"Datenbestand_GibAnzahl", {"$1"}, "1"},
              {"Datenbestand_IstLeer", {"$1"}, "0"},
              {"Datenbestand_GibObjektarten", {"$1"}, "1/17/2[Wertetest]"},
              {"Datenbestand_GibAnzahlObjekte", {"$1", "Wertetest"}, "1"},
              {"Datenbestand_GibAnzahlObjekte", {"$1", "Gibtsnicht"}, "0"},
              {"Datenbestand_Suche", {"$1", "gibtsnicht"}, "0"},
              {"Datenbestand_GibVersion", {"$1"}, "Version"},
              {"Version_GibText_0", {"$10"}, "2.019"},
              {"Datenbestand_GibFblVersion", {"$1"}, "*"},
              {"Datenbestand_GibTransaktion", {"$1"}, "0"},
              {"Datenbestand_GibProfil", {"$1"}, "0"},
              {"Datenbestand_GibAusdehnung", {"$1"}, "*"},
              {"Datenbestand_GibImportFblDefinition", {"$1"}, "*"},
              {"Datenbestand_GibKoordRefSys", {"$1"}, "*"},
              {"Datenbestand_GibHoehensystem", {"$1"}, "*"},
              {"Datenbestand_IstGueltig_1", {"$1"}, "*"},
              {"Datenbestand_IstGueltig_2", {"$1", "0", "0"}, "=19"},
              {"Datenbestand_GibRelationsLoeschung", {"$1"}, "*"},
              {"Datenbestand_LoescheRelationenVollstaendig", {"$1", "1"}, "=21"},
              {"Datenbestand_GibRelationsLoeschung", {"$1"}, "1"},
              {"Datenbestand_SetzeRelationsLoeschung", {"$1", "=21"}, "ok"},
              {"Datenbestand_SetzeFbl", {"$1", "0"}, "ok"},
              {"Datenbestand_SetzeProfil", {"$1", "0"}, "ok"},
              {"Datenbestand_VerschmelzeSymbolischeObjekte", {"$1", "1"}, "ok"},
              {"Datenbestand_Transformiere", {"$1", "25832"}, "ok"},
              {"Objektart_Gib", {"Strasse", "$0"}, "Objektart"},
              {"Version_Erzeuge_0", {"2", "16"}, "Version"},
              {"Objektart_Gib", {"Strasse", "$30"}, "Objektart"},
              {"Datenbestand_FuegeHinzu", {"$1", "$31"}, "!A0492010"},
              {"Datenbestand_Leere", {"$1"}, "ok"},
              {"Datenbestand_IstLeer", {"$1"}, "1"},
              {"Datenbestand_GibObjektarten", {"$1"}, "0/17/2[]"}}),
        Lauf("moving and copying objects",
             {{"Datenbestand_Erzeuge", {"$0"}, "Datenbestand"},
              {"Datenbestand_Verschiebe_0", {"$4", "$3"}, "ok"},
              {"Datenbestand_GibAnzahl", {"$1"}, "0"},
              {"Datenbestand_GibAnzahl", {"$4"}, "1"},
              {"Datenbestand_KopiereObjekt", {"$1", "$3"}, "ok"},
              {"Datenbestand_GibAnzahl", {"$1"}, "1"},
              {"AnyType_Erzeuge_Fachobjekt", {"$3"}, "*"},
              {"Datenbestand_KopiereObjekte", {"$1", "$10"}, "ok"},
              {"Datenbestand_GibAnzahl", {"$1"}, "2"},
              {"Datenbestand_Verschiebe_1", {"$1", "$10"}, "ok"},
              {"Datenbestand_GibAnzahl", {"$4"}, "0"},
              {"AnyType_Erzeuge_int", {"7"}, "*"},
              {"Datenbestand_Verschiebe_1", {"$1", "$15"},
               "!A0499010 Zum Verschieben von Objekten müssen Fachobjekte im AnyType-Objekt übergeben werden"},
              {"Datenbestand_KopiereObjekte", {"$1", "$15"},
               "!A0499010 Zum Kopieren von Objekten müssen Fachobjekte im AnyType-Objekt übergeben werden"},
              {"Datenbestand_Kopiere", {"$1"}, "Datenbestand"},
              {"Datenbestand_GibAnzahl", {"$18"}, "3"},
              {"Datenbestand_Vereinige", {"$4", "$18"}, "ok"},
              {"Datenbestand_GibAnzahl", {"$4"}, "*"},
              {"Datenbestand_Wandle", {"$1", "0"}, "!A0499010 Ziel-Datenbestand bei Wandlung darf nicht leer sein"},
              {"Datenbestand_Wandle", {"$1", "$1"}, "!A0499010 Datenbestand kann nicht in sich selbst gewandelt werden"},
              {"Datenbestand_Wandle", {"$1", "$4"}, "ok"}}),
        Lauf("standard datasets and migration",
             {{"Datenbestand_GibStandardbestand", {"$0"}, "Datenbestand"},
              {"Datenbestand_Standardbestand", {"$0"}, "Datenbestand"},
              // The environment keeps its standard datasets.
              {"VerdilObjekt_Vernichte", {"$4"}, "ok"},
              {"Datenbestand_GibAnzahl", {"$4"}, "*"},
              {"Version_Erzeuge_0", {"2", "20"}, "Version"},
              {"Datenbestand_Erzeuge", {"$8"}, "Datenbestand"},
              {"Datenbestand_Migriere_1", {"$1", "$8", "$9"}, "ok"},
              {"Datenbestand_GibAnzahl", {"$9"}, "*"},
              {"Datenbestand_Migriere_1", {"$1", "$8", "$1"}, "!A0492010"},
              {"Datenbestand_Migriere_0", {"$1", "0"}, "!A0492010 Ungültige Version (=null)"},
              {"Version_Erzeuge_0", {"1", "15"}, "Version"},
              {"Datenbestand_GibStandardbestand", {"$14"}, "Datenbestand"},
              {"Datenbestand_Erzeuge", {"$14"}, "Datenbestand"},
              {"Datenbestand_GibHoehensystem", {"$16"}, "0"}}),
        Lauf("walking the objects",
             {{"Datenbestand_FuegeHinzu", {"$1", "$2"}, "Fachobjekt"},
              {"Datenbestand_GibEnumerator_0", {"$1"}, "*"},
              {"DatenbestandEnumerator_IstBeendet", {"$5"}, "0"},
              {"DatenbestandEnumerator_GibObjekt_Fachobjekt", {"$5"}, "Fachobjekt"},
              {"DatenbestandEnumerator_Weiter", {"$5"}, "ok"},
              {"Enumerator_GibObjekt_Fachobjekt_0", {"$5"}, "Fachobjekt"},
              {"Enumerator_Weiter", {"$5"}, "ok"},
              {"DatenbestandEnumerator_IstBeendet", {"$5"}, "1"},
              {"DatenbestandEnumerator_GibObjekt_Fachobjekt", {"$5"}, "0"},
              {"DatenbestandEnumerator_ZumAnfang", {"$5"}, "ok"},
              {"DatenbestandEnumerator_IstBeendet", {"$5"}, "0"},
              // A filter of another type leaves nothing to walk; the
              // enumerator keeps its own copy of the filter.
              {"Objektartfilter_Erzeuge_0", {}, "Objektartfilter"},
              {"Objektart_Gib", {"Strasse", "$0"}, "Objektart"},
              {"Objektartfilter_FuegeHinzu", {"$15", "$16"}, "ok"},
              {"Datenbestand_GibEnumerator_1", {"$1", "$15"}, "*"},
              {"VerdilObjekt_Vernichte", {"$15"}, "ok"},
              {"DatenbestandEnumerator_IstBeendet", {"$18"}, "1"},
              {"Datenbestand_GibEnumerator_1", {"$1", "0"}, "*"},
              {"DatenbestandEnumerator_IstBeendet", {"$21"}, "0"},
              {"Version_GibSchemaEnumerator", {"$0"}, "*"},
              {"DatenbestandEnumerator_GibObjekt_Fachobjekt", {"$23"}, "!A0493000"}}),
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

TEST_F(COMDatenbestand, TransactionsImportAndExport)
{
    Ablauf const ablaeufe[] = {
        Lauf("a transaction rolled back and committed",
             {{"Transaktion_IstAktiv", {}, "0"},
              {"Transaktion_Aktiviere", {}, "ok"},
              {"Transaktion_IstAktiv", {}, "1"},
              {"Transaktion_Beginne", {"$1"}, "Transaktion"},
              {"Datenbestand_GibTransaktion", {"$1"}, "Transaktion"},
              {"Datenbestand_FuegeHinzu", {"$1", "$2"}, "Fachobjekt"},
              {"Datenbestand_GibAnzahl", {"$1"}, "2"},
              // -1 is no true in COM: the transaction stays, its log undone; C
              // reads the low byte and ends it.
              {"Transaktion_Verwirf_1", {"$7", "-1"}, "ok"},
              {"Transaktion_Beginne", {"$1"}, "Transaktion"},
              {"Datenbestand_FuegeHinzu", {"$1", "$2"}, "Fachobjekt"},
              {"Transaktion_Uebernimm_1", {"$12", "0"}, "ok"},
              {"Datenbestand_GibTransaktion", {"$1"}, "Transaktion"},
              {"Transaktion_Uebernimm_0", {"$12"}, "ok"},
              {"Datenbestand_GibTransaktion", {"$1"}, "0"},
              {"Transaktion_Beginne", {"0"}, "!A0499021 Transaktion kann ohne Datenbestand nicht erzeugt werden."},
              {"Transaktion_Deaktiviere", {}, "ok"},
              {"Transaktion_IstAktiv", {}, "0"},
              // With logging off a commit keeps the transaction, a rollback ends it.
              {"Transaktion_Beginne", {"$1"}, "Transaktion"},
              {"Transaktion_Uebernimm_0", {"$21"}, "ok"},
              {"Datenbestand_GibTransaktion", {"$1"}, "Transaktion"},
              {"Transaktion_Verwirf_0", {"$21"}, "ok"},
              {"Datenbestand_GibTransaktion", {"$1"}, "0"}}),
        Lauf("importing rows and exporting objects",
             {{"DBImporteur_Erzeuge", {"$1"}, "DBImporteur"},
              {"AnyType_Erzeuge_Text", {"eins"}, "*"},
              {"AnyType_Erzeuge_int", {"7"}, "*"},
              {"DBImporteur_Uebernimm", {"$4", "ns", "$5", "Wertetest", "Ganz", "$6", "0", "1"}, "ok"},
              {"Datenbestand_GibAnzahl", {"$1"}, "2"},
              {"DBImporteur_Uebernimm", {"$4", "ns", "$5", "Wertetest", "Gibtsnicht", "$6", "0", "1"}, "!A0492003"},
              {"DBImporteur_Verflechte", {"$4"}, "ok"},
              {"DBExporteur_Erzeuge_0", {"$1"}, "DBExporteur"},
              {"DBExporteur_GibEnumerator_0", {"$11"}, "*"},
              {"ExportEnumerator_IstBeendet", {"$12"}, "0"},
              {"ExportEnumerator_GibObjekt_Fachobjekt", {"$12"}, "Fachobjekt"},
              {"ExportEnumerator_Weiter", {"$12"}, "ok"},
              {"ExportEnumerator_ZumAnfang", {"$12"}, "ok"},
              {"DBExporteur_GibEnumerator_1", {"$11", "0"}, "*"},
              {"DBExporteur_Erzeuge_1", {"$1", "0"}, "DBExporteur"},
              {"Datenbestand_Erzeuge", {"$0"}, "Datenbestand"},
              {"DBExporteur_Erzeuge_0", {"$19"}, "DBExporteur"},
              {"DBExporteur_GibEnumerator_0", {"$20"}, "*"},
              {"ExportEnumerator_IstBeendet", {"$21"}, "1"}}),
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

} // namespace
