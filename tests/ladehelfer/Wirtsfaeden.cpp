// A host that does the main road on several threads at once, each thread with
// its own input, reader, dataset and writers: it loads a document, writes it
// as XML/GML and as CTE, stores it in a new SpatiaLite database and reads that
// back, through the kernel's classes or through the C interface. Nothing of the
// kernel is used before the threads start (but the threading setting, when it
// is to be on), so that their loads are the process's first. With 0 threads it
// does the same work for each document one after another. Each piece of work
// leaves in a folder of its own what it wrote and what it found; the tests
// compare that with the work done one after another.
//
//   verdil_wirtsfaeden kern|stdc THREADS THREADING(0|1) FOLDER DOCUMENT...
//
// Thread i works on document i modulo their number, into FOLDER/i; the serial
// run works into FOLDER/j for document j. Answers 0 when every piece of work
// ran to its end (failures of the kernel included: they are in the folders),
// 2 for wrong arguments.

#include "Ausnahme.h"
#include "CTEAusgabeKonverter.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "SpatialiteAusgabeKonverter.h"
#include "SpatialiteEingabeKonverter.h"
#include "Umgebung.h"
#include "VerdilStdC.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "support/Bestandsabzug.h"
#include "support/Halter.h"

#include "Gleichzeitig.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using VerdilTest::Halter;

// What a piece of work found: the objects per type of what it loaded and of
// what it read back from the database, and the failures on the way.
struct Befund {
    std::map<std::string, unsigned> geladen, zurueck;
    std::string fehler;
    std::vector<std::string> abzug;
};

void Schreibe(std::string const& pfad, std::string const& text)
{
    std::ofstream(pfad, std::ios::binary) << text;
}

void Sichere(std::string const& ordner, Befund const& befund)
{
    std::string text;
    for (auto const& [art, n] : befund.geladen)
        text += art + " " + std::to_string(n) + "\n";
    Schreibe(ordner + "/geladen.txt", text);
    text.clear();
    for (auto const& [art, n] : befund.zurueck)
        text += art + " " + std::to_string(n) + "\n";
    Schreibe(ordner + "/zurueck.txt", text);
    text.clear();
    for (std::string const& zeile : befund.abzug)
        text += zeile + "\n";
    Schreibe(ordner + "/abzug.txt", text);
    Schreibe(ordner + "/fehler.txt", befund.fehler);
}

// ------------------------------------------------------- the kernel's classes

std::map<std::string, unsigned> ObjekteJeArt(Verdil::Datenbestand const* bestand)
{
    std::map<std::string, unsigned> anzahl;
    Verdil::Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter())
        ++anzahl[e->GibObjekt<Verdil::Fachobjekt*>()->GibObjektartname().AlsString()];
    e->Vernichte();
    return anzahl;
}

void KernArbeit(std::string const& dokument, std::string const& ordner, Befund& befund)
{
    using namespace Verdil;
    try {
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(dokument)));
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
        if (bestand == nullptr) {
            befund.fehler = "nicht geladen: " + leser->GibLadefehler().AlsString();
            return;
        }
        // A load that lost its objects says so only in its failure reason.
        if (!leser->GibLadefehler().AlsString().empty())
            befund.fehler = "Ladefehler: " + leser->GibLadefehler().AlsString() + "\n";
        befund.geladen = ObjekteJeArt(bestand.get());
        befund.abzug = VerdilTest::Bestandsabzug(bestand.get());
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(ordner + "/bestand.xml")));
            Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->SetzeSortierung(sort_alphanumerisch);
            schreiber->Entlade(bestand.get());
        }
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(ordner + "/bestand.cte")));
            Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->SetzeSortierung(sort_alphanumerisch);
            schreiber->Entlade(bestand.get());
        }
        Text const db(ordner + "/bestand.sqlite");
        {
            Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(db, true));
            schreiber->Entlade(bestand.get());
        }
        Halter<SpatialiteEingabeKonverter> zurueck(SpatialiteEingabeKonverter::Erzeuge(db));
        Halter<Datenbestand> gelesen(zurueck->Lade(nullptr, nullptr));
        if (gelesen != nullptr)
            befund.zurueck = ObjekteJeArt(gelesen.get());
        else
            befund.fehler = "nicht zurueckgelesen";
    } catch (Ausnahme const& a) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(a.GibCode()));
        befund.fehler = std::string("Ausnahme ") + code + ": " + a.GibMeldungstext().AlsString();
    } catch (std::exception const& e) {
        befund.fehler = std::string("Ausnahme: ") + e.what();
    }
}

// ----------------------------------------------------------- the C interface

CText* NeuerText(std::string const& zeichen)
{
    CText* text = VerdilCErzeugeText(static_cast<uint32_t>(zeichen.size()));
    std::memcpy(text->zeichen, zeichen.c_str(), zeichen.size() + 1);
    text->nLaenge = static_cast<uint32_t>(zeichen.size());
    return text;
}

// A C handle, freed at the end of its scope.
struct CHandle {
    void* h = nullptr;
    ~CHandle()
    {
        if (h != nullptr)
            VerdilObjekt_Vernichte(h, nullptr);
    }
};

// Notes the failure of a call (its code and message); true when the call failed.
bool Fehlgeschlagen(int32_t code, void*& exc, char const* was, Befund& befund)
{
    if (code == 0)
        return false;
    CText* meldung = nullptr;
    void* inneres = nullptr;
    Ausnahme_GibMeldungstext(exc, &meldung, &inneres);
    char zahl[16];
    std::snprintf(zahl, sizeof zahl, "0x%08X", static_cast<unsigned>(code));
    befund.fehler += std::string(was) + ": " + zahl + " " + (meldung != nullptr ? meldung->zeichen : "") + "\n";
    VerdilCBefreieText(&meldung);
    VerdilObjekt_Vernichte(exc, nullptr);
    exc = nullptr;
    return true;
}

std::map<std::string, unsigned> CObjekteJeArt(void* bestand, Befund& befund)
{
    std::map<std::string, unsigned> anzahl;
    void* exc = nullptr;
    Collection* arten = nullptr;
    if (Fehlgeschlagen(Datenbestand_GibObjektarten(bestand, &arten, &exc), exc, "Objektarten", befund))
        return anzahl;
    for (int32_t i = 0; i < arten->nAnzahl; ++i) {
        CText* art = static_cast<CText**>(VerdilC_Elemente(arten))[i];
        uint32_t n = 0;
        if (!Fehlgeschlagen(Datenbestand_GibAnzahlObjekte(bestand, &n, &exc, art), exc, "Anzahl", befund))
            anzahl[art->zeichen] = n;
    }
    VernichteCollection(arten);
    return anzahl;
}

// Writes the dataset through a writer of the kind (cte or XML); true on success.
bool CSchreibe(void* bestand, std::string const& pfad, bool cte, Befund& befund)
{
    void* exc = nullptr;
    CText* name = NeuerText(pfad);
    CHandle ausgabe;
    bool gelungen = !Fehlgeschlagen(DateiAusgabe_Erzeuge(&ausgabe.h, &exc, name), exc, "Ausgabe", befund);
    VerdilCBefreieText(&name);
    // The writer goes before its output.
    CHandle schreiber;
    gelungen = gelungen &&
        !Fehlgeschlagen(cte ? CTEAusgabeKonverter_Erzeuge(&schreiber.h, &exc, ausgabe.h)
                            : XMLAusgabeKonverter_Erzeuge(&schreiber.h, &exc, ausgabe.h),
                        exc, "Schreiber", befund);
    gelungen = gelungen &&
        !Fehlgeschlagen(AusgabeKonverter_SetzeSortierung(schreiber.h, &exc, 1), exc, "Sortierung", befund);
    gelungen = gelungen &&
        !Fehlgeschlagen(AusgabeKonverter_Entlade(schreiber.h, &exc, bestand), exc, "Schreiben", befund);
    return gelungen;
}

void CArbeit(std::string const& dokument, std::string const& ordner, Befund& befund)
{
    void* exc = nullptr;
    CHandle eingabe, leser, bestand;
    CText* name = NeuerText(dokument);
    bool gelungen = !Fehlgeschlagen(DateiEingabe_Erzeuge(&eingabe.h, &exc, name), exc, "Eingabe", befund) &&
        !Fehlgeschlagen(XMLEingabeKonverter_Erzeuge(&leser.h, &exc, eingabe.h), exc, "Leser", befund) &&
        !Fehlgeschlagen(EingabeKonverter_Lade_0(leser.h, &bestand.h, &exc), exc, "Laden", befund);
    VerdilCBefreieText(&name);
    if (!gelungen)
        return;
    if (bestand.h == nullptr) {
        befund.fehler += "nicht geladen\n";
        return;
    }
    befund.geladen = CObjekteJeArt(bestand.h, befund);
    if (!CSchreibe(bestand.h, ordner + "/bestand.xml", false, befund) ||
        !CSchreibe(bestand.h, ordner + "/bestand.cte", true, befund))
        return;
    CText* db = NeuerText(ordner + "/bestand.sqlite");
    {
        CHandle schreiber;
        gelungen = !Fehlgeschlagen(SpatialiteAusgabeKonverter_Erzeuge(&schreiber.h, &exc, db), exc, "Datenbank",
                                   befund) &&
            !Fehlgeschlagen(SpatialiteAusgabeKonverter_Entlade(schreiber.h, &exc, bestand.h), exc, "Speichern",
                            befund);
    }
    CHandle zurueck, gelesen;
    gelungen = gelungen &&
        !Fehlgeschlagen(SpatialiteEingabeKonverter_Erzeuge(&zurueck.h, &exc, db), exc, "Datenbank", befund) &&
        !Fehlgeschlagen(SpatialiteEingabeKonverter_Lade_0(zurueck.h, &gelesen.h, &exc), exc, "Zuruecklesen",
                        befund);
    VerdilCBefreieText(&db);
    if (gelungen && gelesen.h != nullptr)
        befund.zurueck = CObjekteJeArt(gelesen.h, befund);
}

// ------------------------------------------------------------------- the run

void Arbeit(bool c, std::string const& dokument, std::string const& ordner)
{
    std::filesystem::create_directories(ordner);
    Befund befund;
    if (c)
        CArbeit(dokument, ordner, befund);
    else
        KernArbeit(dokument, ordner, befund);
    Sichere(ordner, befund);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6 || (std::strcmp(argv[1], "kern") != 0 && std::strcmp(argv[1], "stdc") != 0))
        return 2;
    bool const c = std::strcmp(argv[1], "stdc") == 0;
    int const faeden = std::atoi(argv[2]);
    bool const nebenlaeufig = std::strcmp(argv[3], "1") == 0;
    std::string const ordner = argv[4];
    std::vector<std::string> const dokumente(argv + 5, argv + argc);
    // The host's setting, made once before any work (it starts the environment;
    // with the setting off, the threads start it).
    if (nebenlaeufig && c) {
        void* exc = nullptr;
        if (Umgebung_SetzeNebenlaeufigkeit(&exc, 1) != 0)
            return 3;
    } else if (nebenlaeufig) {
        Verdil::Umgebung::SetzeNebenlaeufigkeit(true);
    }
    Gleichzeitig(faeden, dokumente, ordner,
                 [c](std::string const& dokument, std::string const& ziel) { Arbeit(c, dokument, ziel); });
    return 0;
}
