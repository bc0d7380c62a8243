// Finding, validating and reading profile files; the profile path and the life
// cycle of profile objects.

#include "ProfilProbe.h"

#include "AnyType.h"
#include "Ausnahmen.h"
#include "ObjektFreigabe.h"
#include "Objekthalter.h"

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::Fange;

namespace {

// Based on ProfilTest and not on GuterProfilTest, so no test starts with a profile already made.
// Each one writes its files and changes its settings before the first Erzeuge, which is where the
// search of the path begins.
class ProfilLaden : public ProfilTest {};

// A profile body for version 2.019 named "P".
std::string Profil2019(std::string const& inhalt)
{
    // Gives the profil element alone; the root element around it comes from Profildokument or from
    // the test. The content is inserted as raw XML, which lets a test put faulty elements in it.
    return "<profil name=\"P\" modellversion=\"2.019\">" + inhalt + "</profil>";
}

} // namespace

TEST_F(ProfilLaden, Erzeuge_GoodFileGivesValidProfileWithItsFileAndVersion)
{
    // The file has to be written before Erzeuge, which finds profiles by searching the path.
    SchreibeGut();
    Profil* profil = Profil::Erzeuge(Text("Testprofil 2.019"), version);
    ObjektFreigabe frei(profil);
    ASSERT_NE(profil, nullptr);
    EXPECT_TRUE(profil->IstGueltig());
    EXPECT_FALSE(profil->IstStandardprofil());
    EXPECT_EQ(profil->GibDateiname().AlsString(), ordner.Unter("gut.xml"));
    // Compares the versions themselves and not the pointers, so the profile may hold an object of
    // its own.
    EXPECT_TRUE(*profil->GibVersion() == *version);
    EXPECT_EQ(profil->GibKlassenname(), Text("Profil"));

    // SchreibeGut supplies this profile too, under another name and for another model version. It
    // is released by hand, whereas the first one is left to ObjektFreigabe.
    Profil* zweites = Profil::Erzeuge(Text("Testprofil 1.015"), version1015);
    EXPECT_TRUE(zweites->IstGueltig());
    zweites->Vernichte();
}

TEST_F(ProfilLaden, Erzeuge_UnknownNameOrVersionGivesInvalidProfile)
{
    SchreibeGut();
    // The second case uses a name that exists, but asks for it with the other version. Name and
    // version both have to match.
    struct Fall {
        char const* name;
        bool v2019;
    } const faelle[] = {{"Gibt es nicht", true}, {"Testprofil 2.019", false}};
    for (Fall const& f : faelle) {
        Profil* profil = Profil::Erzeuge(Text(f.name), f.v2019 ? version : version1015);
        // A failed search does not give null but a profile object that is invalid and still
        // carries the name asked for. Callers therefore test IstGueltig, and they have to release
        // the object in this case as well.
        ASSERT_NE(profil, nullptr) << f.name;
        EXPECT_FALSE(profil->IstGueltig()) << f.name;
        EXPECT_EQ(profil->GibName(), Text(f.name));
        profil->Vernichte();
    }
}

TEST_F(ProfilLaden, Standardprofil_NamedAfterVersionAndAllowsEverything)
{
    // Each call creates a new object, as the comparison of the pointers shows, so each holder
    // releases its own.
    Objekthalter<Profil> a(Profil::GibStandardprofil(version));
    Objekthalter<Profil> b(Profil::GibStandardprofil(version));
    EXPECT_NE(a.get(), b.get());
    EXPECT_TRUE(a->IstStandardprofil());
    // A standard profile does not count as valid although it admits everything. Code that wants to
    // know whether a profile can be used must ask IstStandardprofil as well as IstGueltig.
    EXPECT_FALSE(a->IstGueltig());
    EXPECT_EQ(a->GibName(), Text("Standardprofil 2.019"));
    Liste<Text> zeilen = ProfilZugriff::Beschreibe(a.get());
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen.front(), Text("Profil mit Namen Standardprofil 2.019 (Standardprofil)"));
    // A change of the path leaves standard profiles usable.
    Umgebung::SetzeEinstellung<Text>(es_Profile, Text(ordner.Pfad()));
    EXPECT_TRUE(a->IstZugelassen<Objektart const*>(Objektart::Gib(Text("Fremddatenbestand"), version)));
}

TEST_F(ProfilLaden, PathChange_MakesEarlierProfilesUnusableButKeepsTheirIdentity)
{
    SchreibeGut();
    Profil* profil = Profil::Erzeuge(Text("Testprofil 2.019"), version);
    // The profile has to be released even though its queries will fail from the next line on.
    ObjektFreigabe frei(profil);
    // Any write of the setting counts, also of the same value.
    Umgebung::SetzeEinstellung<Text>(es_Profile, Text(ordner.Pfad()));
    VerdilTest::Gefangen fehler = Fange<ProfilFehler>([&] { profil->IstGueltig(); });
    EXPECT_EQ(fehler.code, 0xA0499001u);
    EXPECT_EQ(fehler.text,
              "Profilpfad wurde verändert, das Profil ist nicht mehr benutzbar. Bitte legen Sie das "
              "Profil neu an.");
    // The exception carries the affected profile, so a handler can tell which of several has
    // become unusable.
    EXPECT_EQ(fehler.objekt, profil);
    // A null type would otherwise get the default pair. The exception shows that the change of the
    // path is noticed before the argument is looked at.
    EXPECT_EQ(
        Fange<ProfilFehler>([&] { profil->GibKardinalitaet(static_cast<Objektart const*>(nullptr)); }).code,
        0xA0499001u);
    // Name and kind can still be asked after the change, for instance to create the profile anew
    // under the same name.
    EXPECT_EQ(profil->GibName(), Text("Testprofil 2.019"));
    EXPECT_FALSE(profil->IstStandardprofil());
}

TEST_F(ProfilLaden, Vernichte_RefusedWhileADatasetUsesTheProfile)
{
    SchreibeGut();
    Profil* profil = Profil::Erzeuge(Text("Testprofil 2.019"), version);
    // The variable provides an address that differs from null and belongs to nothing else; there
    // is no dataset behind it, so nobody may use the pointer to reach an object.
    int platz = 0;
    auto* bestand = reinterpret_cast<Datenbestand*>(&platz); // only its address is kept
    profil->TrageBenutzerEin(bestand);
    // The refusal leaves the profile as it was: it is still valid afterwards and can still be
    // asked. No ObjektFreigabe is used in this test, because destroying the profile is the thing
    // under test.
    VerdilTest::Gefangen fehler = Fange<ProfilFehler>([&] { profil->Vernichte(); });
    EXPECT_EQ(fehler.code, 0xA0493004u);
    EXPECT_EQ(fehler.text, "Profil darf nicht vernichtet werden solange es in Benutzung ist.");
    EXPECT_TRUE(profil->IstGueltig());
    // The registration has to be taken back before the last line, or Vernichte would be refused a
    // second time and the exception would end the test.
    profil->TrageBenutzerAus(bestand);
    EXPECT_FALSE(profil->IstInBenutzung());
    profil->Vernichte();
}

TEST_F(ProfilLaden, ProfilePath_EmptyDirectoryIsAFaultOfThePath)
{
    // An existing directory without any file. Writing the setting raises nothing; the fault shows
    // when Erzeuge searches the path. It is an exception here, whereas a name missing from
    // readable files gives an invalid profile.
    Ordner leer;
    Umgebung::SetzeEinstellung<Text>(es_Profile, Text(leer.Pfad()));
    VerdilTest::ErwarteAusnahme<ProfilFehler>([&] { Profil::Erzeuge(Text("P"), version); }, 0xA0499001u,
                                              mt_fehler, "Fehler beim Lesen des Profilpfades.");
}

TEST_F(ProfilLaden, ProfilePath_ListsExistingDirectoriesAndAddedFilesAfterThem)
{
    // Written in the order b, a while the expected list has a first, so the result is sorted by
    // name and does not follow the order of creation. The extension counts in capitals too, and
    // c.txt is left out.
    Schreibe("b.XML", Profildokument(Profil2019("")));
    Schreibe("a.xml", Profildokument(Profil2019("")));
    Schreibe("c.txt", "kein Profil");
    Ordner einzeln;
    std::string const datei = einzeln.Schreibe("einzeln.xml", Profildokument(Profil2019("")));
    Umgebung::SetzeEinstellung<Text>(es_Profile, Text(ordner.Pfad() + "/fehlt"));
    // Registered twice on purpose: the file appears once in the list, after the files of the
    // directory. The third call names a file that does not exist, and it is missing from the
    // result without an error.
    Profil::SetzeProfildatei(Text(datei));
    Profil::SetzeProfildatei(Text(datei));
    Profil::SetzeProfildatei(Text(einzeln.Unter("fehlt.xml")));

    std::vector<std::string> dateien;
    for (Text const& t : Profil::SammleProfildateien())
        dateien.push_back(t.AlsString());
    EXPECT_EQ(dateien, (std::vector<std::string>{ordner.Unter("a.xml"), ordner.Unter("b.XML"), datei}));

    AnyType* pfad = Profil::GibProfilpfad();
    ObjektFreigabe frei(pfad);
    // The path holds directories alone, each with a closing slash; the files added singly do not
    // appear in it.
    Liste<Text> const verzeichnisse = pfad->Gib<Liste<Text>>();
    ASSERT_EQ(verzeichnisse.size(), 1u);
    EXPECT_EQ(verzeichnisse.front().AlsString(), ordner.Pfad() + "/");
    // One removal is enough although the file was added twice: the list falls from three files to
    // the two of the directory.
    Profil::EntferneProfildatei(Text(datei));
    EXPECT_EQ(Profil::SammleProfildateien().size(), 2u);
}

TEST_F(ProfilLaden, FaultyBody_EachFaultGivesItsReportAndNoProfile)
{
    // Read without validation, so that the reader's own checks are seen.
    Umgebung::SetzeEinstellung<bool>(es_XMLSchemavalidierung, false);
    // Each case is the content of one profil element and the message it must cause. A profile may
    // narrow the catalogue but not widen it: a maximum of -1 is refused as an enlargement, and a
    // minimum of 1 for Kard as a reduction. Identifiers must be read in full and exist in the
    // table, so "5+" is not taken as 5, and 99 is refused although it is a proper number.
    struct Fall {
        char const* inhalt;
        char const* meldung;
    } const faelle[] = {
        {"<fremd/>", "Das Element \"fremd\" ist nicht gültig innerhalb eines Profil-Elementes."},
        {"<paket name=\"Testschema\"/><paket name=\"Testschema\"/>", "Paket mehrfach angegeben: Testschema"},
        {"<paket name=\"Unbekannt\"/>", "Paket ungültig angegeben, Schemaname unbekannt: Unbekannt"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Gibtsnicht\"/></objektarten></paket>",
         "Objektart nicht konfiguriert: \"Gibtsnicht\" in Schema Testschema"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Strasse\"/></objektarten></paket>",
         "Objektart gehört zu Schema: Netzschema, angegeben ist: Testschema"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\" "
         "min=\"-1\"/></objektarten></paket>",
         "Minimale Kardinalität darf nicht kleiner als Null angegeben werden, Objektart: Wertetest"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\" min=\"3\" max=\"2\"/>"
         "</objektarten></paket>",
         "Maximale Kardinalität darf nicht kleiner sein als minimale Kardinalität, Objektart: Wertetest"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\"><eigenschaft name=\"Ganz\" "
         "max=\"-1\"/></objektart></objektarten></paket>",
         "Maximale Kardinalität darf nicht vergrößert werden, Eigenschaft: Ganz"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\"><eigenschaft name=\"Kard\" "
         "min=\"1\"/></objektart></objektarten></paket>",
         "Minimale Kardinalität darf nicht verkleinert werden, Eigenschaft: Kard"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\"><eigenschaft name=\"r\" "
         "fachid=\"alles\"/></objektart></objektarten></paket>",
         "Element \"fachid\" falsch bei Eigenschaft: r"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\"><eigenschaft "
         "name=\"Gibtsnicht\"/>"
         "</objektart></objektarten></paket>",
         "Eigenschaft nicht konfiguriert: \"Gibtsnicht\" zu Objektart Wertetest"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\"><eigenschaft "
         "name=\"Text_laenge\">"
         "<bereichZahl/></eigenschaft></objektart></objektarten></paket>",
         "Dezimalstellen werden nicht unterstützt, nichtnumerische Eigenschaft: Text_laenge"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\"><eigenschaft name=\"Reell\">"
         "<bereichZahl dezimal=\"16\"/></eigenschaft></objektart></objektarten></paket>",
         "Dezimalstellenanzahl größer als 15 wird nicht unterstützt, Eigenschaft: Reell"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\"><eigenschaft name=\"Ganz\">"
         "<bereichZahl dezimal=\"2\"/></eigenschaft></objektart></objektarten></paket>",
         "Dezimalstellen bei ganzzahliger Eigenschaft nicht erlaubt, Eigenschaft: Ganz"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\"><eigenschaft name=\"Ganz\">"
         "<bereichZahl><minimum></minimum></bereichZahl></eigenschaft></objektart></objektarten></paket>",
         "Minimum oder Maximum ungültig angegeben, keine Begrenzung angegeben. Eigenschaft: Ganz"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\"><eigenschaft name=\"Ganz\">"
         "<bereichText minlang=\"2\"/></eigenschaft></objektart></objektarten></paket>",
         "Längenschranken werden nur für textförmige Eigenschaften unterstützt, Eigenschaft: Ganz"},
        // Lengths are counts: negative ones and a maximum below the minimum are refused.
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\"><eigenschaft "
         "name=\"Text_laenge\">"
         "<bereichText minlang=\"-2\"/></eigenschaft></objektart></objektarten></paket>",
         "Längenschranke darf nicht kleiner als Null angegeben werden, Eigenschaft: Text_laenge"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\"><eigenschaft "
         "name=\"Text_laenge\">"
         "<bereichText minlang=\"5\" maxlang=\"4\"/></eigenschaft></objektart></objektarten></paket>",
         "Maximale Länge darf nicht kleiner sein als minimale Länge, Eigenschaft: Text_laenge"},
        {"<paket name=\"Testschema\"><objektarten><objektart name=\"Wertetest\"><eigenschaft "
         "name=\"Text_muster\">"
         "<bereichText>[A-Z</bereichText></eigenschaft></objektart></objektarten></paket>",
         "Muster ungültig angegeben, Eigenschaft: Text_muster"},
        {"<tabelle name=\"Testtabelle_Ganz\"><werte><wert kennung=\"5+\"/></werte></tabelle>",
         "Kennung im Element \"wert\" nicht erlaubt: \"5+\" in Profil P"},
        {"<tabelle name=\"Testtabelle_Ganz\"><werte><wert kennung=\"99\"/></werte></tabelle>",
         "Kennung im Element \"wert\" nicht erlaubt: \"99\" in Profil P"},
        {"<tabelle name=\"Strassenklasse\"><werte><wert kennung=\"A\"><text name=\"Kennung\">x</text></wert>"
         "</werte></tabelle>",
         "Eigenschaft im Element \"text\" nicht erlaubt, Name: \"Kennung\" in Profil P"},
        {"<tabelle name=\"Wertetest\"/>",
         "Objektart im Element \"tabelle\" nicht erlaubt: \"Wertetest\" in Profil P"},
        {"<koordrefsys name=\"Mond\"/>", "Koordinatenreferenzsystem ungültig angegeben: Mond"},
        {"<fbliste name=\"Fachbedeutungen Bayern 9.9\"/>",
         "Fachbedeutungsliste ungültig angegeben: Bayern 9.9"},
    };
    // The rounds overwrite the same file. Without emptying the cache, a round could meet what was
    // read of the file before, and without clearing the messages it could find the text of an
    // earlier case.
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.meldung);
        Schreibe("p.xml", Profildokument(Profil2019(f.inhalt)));
        ProfilZugriff::LeereCache();
        meldungen->m_vZeilen.clear();
        // The exception is the same for each fault and names just the profile. The cause is found
        // in the messages alone, hence the check for the text of the case below.
        VerdilTest::Gefangen fehler = Fange<FehlerLesen>([&] { Profil::Erzeuge(Text("P"), version); });
        EXPECT_EQ(fehler.code, 0xA0490009u);
        EXPECT_EQ(fehler.text, "Lesefehler in Profil \"P\"");
        EXPECT_TRUE(meldungen->EnthaeltTeil(f.meldung));
        EXPECT_TRUE(meldungen->Enthaelt("fehler: Das Lesen des Profils P ist fehlgeschlagen."));
    }
}

TEST_F(ProfilLaden, FaultyFile_EarlierProfilesStayUsable)
{
    SchreibeGut();
    // Created but not asked anything yet. A profile is read on its first query, so the checks at
    // the end also cover reading it after the other files have failed.
    Profil* gut = Profil::Erzeuge(Text("Testprofil 2.019"), version);
    ObjektFreigabe frei(gut);
    // This file is not even well-formed XML, while the next one is well-formed and breaks a rule
    // of the content. Both are written after the first profile was made and no cache is emptied,
    // so the search for P has to look at the path again.
    Schreibe("kaputt.xml", "<profile><profil name=\"P\"");
    Schreibe("fehler.xml",
             Profildokument(Profil2019("<paket name=\"Testschema\"/><paket name=\"Testschema\"/>")));
    Fange<FehlerLesen>([&] { Profil::Erzeuge(Text("P"), version); });
    EXPECT_TRUE(gut->IstGueltig());
    EXPECT_TRUE(gut->IstZugelassen<Objektart const*>(Objektart::Gib(Text("Wertetest"), version)));
}

TEST_F(ProfilLaden, Scan_FileWithoutProfileIsReportedAndSkipped)
{
    SchreibeGut();
    // Well-formed XML without a profile in it. The search reports the file and goes on, so the
    // profile in the other file is still found.
    Schreibe("anderes.xml", "<?xml version=\"1.0\"?><anderes/>");
    Profil* profil = Profil::Erzeuge(Text("Testprofil 2.019"), version);
    EXPECT_TRUE(profil->IstGueltig());
    profil->Vernichte();
    EXPECT_TRUE(meldungen->Enthaelt("fehler: Datei \"" + ordner.Unter("anderes.xml") +
                                    "\" enthält keine gültige Profildefinition"));
}

// Only our local schemas are trusted: a document is validated against the local
// schema of its namespace's format version, never against a schema it names.
TEST_F(ProfilLaden, Validation_OnlyLocalSchemasOfKnownNamespacesAreTrusted)
{
    // A directory of its own, so that the schema lies apart from the profile files and is reached
    // through nothing but the location written in the document.
    Ordner fremd;
    // Accepts any content in the namespace of format 1.3.
    std::string const lax = fremd.Schreibe(
        "lax.xsd",
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
        "targetNamespace=\"http://schema.example.org/profile/1.3\" elementFormDefault=\"qualified\">"
        "<xs:element name=\"profile\"><xs:complexType><xs:sequence><xs:any processContents=\"skip\" "
        "minOccurs=\"0\" maxOccurs=\"unbounded\"/></xs:sequence><xs:anyAttribute processContents=\"skip\"/>"
        "</xs:complexType></xs:element></xs:schema>");
    // The two bodies differ in one attribute, fremd, which the schema in lax.xsd would let through
    // and the local schema refuses. If a document with the second body gave a valid profile, the
    // schema it names would have been used.
    std::string const gueltig = Profil2019("<paket name=\"Testschema\"/>");
    std::string const ungueltig = Profil2019("<paket name=\"Testschema\" fremd=\"1\"/>");
    // The attribute schemaLocation holds pairs of namespace and location separated by white space,
    // which is why ns appears a second time in front of ort.
    auto mitOrt = [](std::string const& ns, std::string const& ort, std::string const& inhalt) {
        return "<?xml version=\"1.0\"?><profile xmlns=\"" + ns +
            "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" + ns + " " +
            ort + "\">" + inhalt + "</profile>";
    };
    std::string const ns13 = "http://schema.example.org/profile/1.3";
    std::string const ns12 = "http://schema.example.org/profile/1.2";
    std::string const ns11 = "http://schema.example.org/profile/1.1";
    std::string const ns10 = "http://schema.example.org/profile/1.0";
    // The field gefunden says whether the profile can be used in the end. The valid body passes
    // whatever location is named, even a missing file, but it fails where its namespace has no
    // local schema, or where there is no namespace at all.
    struct Fall {
        char const* name;
        std::string dokument;
        bool gefunden;
    } const faelle[] = {
        {"without schema location", Profildokument(gueltig), true},
        {"wrong schema location", mitOrt(ns13, "/gibt/es/nicht.xsd", gueltig), true},
        {"remote lax schema", mitOrt(ns13, "http://lax.example.net/lax.xsd", ungueltig), false},
        {"local lax schema", mitOrt(ns13, lax, ungueltig), false},
        // Every format has its local schema, which is used whatever the
        // document names.
        {"format 1.2", mitOrt(ns12, lax, gueltig), true},
        {"format 1.2, invalid", mitOrt(ns12, lax, ungueltig), false},
        {"format 1.1", mitOrt(ns11, lax, gueltig), true},
        {"format 1.1, invalid", mitOrt(ns11, lax, ungueltig), false},
        {"format 1.0", mitOrt(ns10, lax, gueltig), true},
        {"unknown namespace", mitOrt("http://lax.example.net/profile/9.9", lax, gueltig), false},
        {"no namespace", "<?xml version=\"1.0\"?><profile>" + gueltig + "</profile>", false},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreibe("p.xml", f.dokument);
        // The same file name is used in each round, so what was kept of the previous document has
        // to go first.
        ProfilZugriff::LeereCache();
        Profil* profil = Profil::Erzeuge(Text("P"), version);
        // A document that fails validation does not raise an exception: its profiles count as not
        // found, and Erzeuge gives an invalid object that is released like a valid one. The faults
        // of a body read without validation end in FehlerLesen instead.
        EXPECT_EQ(profil->IstGueltig(), f.gefunden);
        profil->Vernichte();
    }
}

TEST_F(ProfilLaden, Validation_SchemaViolationIsReportedWithFileAndProfile)
{
    // The element lacks the name that the other documents give their paket. Validation stops the
    // file during the search, so Erzeuge returns an invalid profile, and the report is the place
    // to learn why.
    Schreibe("p.xml", Profildokument(Profil2019("<paket/>")));
    Profil* profil = Profil::Erzeuge(Text("P"), version);
    EXPECT_FALSE(profil->IstGueltig());
    profil->Vernichte();
    // Found by the scan of the whole path, which names no profile.
    EXPECT_TRUE(meldungen->EnthaeltTeil(
        "fehler: Es gab Fehler bei der Validierung des Profils  aus der Quelle: " + ordner.Unter("p.xml") +
        ", Diagnose: "));
}

TEST_F(ProfilLaden, Validation_OffReadsTheFileWithoutReport)
{
    // Has to be switched off before Erzeuge, because the file is validated while the path is
    // searched.
    Umgebung::SetzeEinstellung<bool>(es_XMLSchemavalidierung, false);
    // The root has no namespace, a form that is refused while validation is on. Here the profile
    // is read and valid, and the last check makes sure that no message mentions a validation.
    Schreibe("p.xml",
             "<?xml version=\"1.0\"?><profile>" + Profil2019("<paket name=\"Testschema\"/>") + "</profile>");
    Profil* profil = Profil::Erzeuge(Text("P"), version);
    EXPECT_TRUE(profil->IstGueltig());
    profil->Vernichte();
    EXPECT_FALSE(meldungen->EnthaeltTeil("Validierung"));
}
