// Readers and writers keep the host's channels for their later calls: a
// channel the host frees is forgotten, and what would have used it answers as
// without that channel (a load and an XML write fail with the kernel's error,
// a CTE write reports that no output is set, a concordance list is left out,
// an open streamed document fails) and never reaches where the channel lay.

#include "Ausnahmen.h"
#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "XMLAusgabeGenerator.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "io/CTEAusgabemeldungen.h"
#include "io/Konvertermeldungen.h"
#include "support/Grabstelle.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"
#include "support/Mithoerer.h"
#include "writer/XMLAusgabemeldungen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

using namespace Verdil;
using VerdilTest::Begrabe;
using VerdilTest::Grabausgabe;
using VerdilTest::Grabeingabe;
using VerdilTest::Halter;

namespace {

std::string Dateitext(std::string const& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

std::string const kXml = std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml";
std::string const kCte = std::string(Testhilfe::kCTEDaten) + "/netz-2019.cte";

EingabeKonverter* NeuerLeser(bool cte, Eingabe* eingabe)
{
    if (cte)
        return CTEEingabeKonverter::Erzeuge(eingabe);
    XMLEingabeKonverter* leser = XMLEingabeKonverter::Erzeuge(eingabe);
    leser->ValidiereSchema(false);
    return leser;
}

// The message of the failure the call throws, "" without one.
std::string Fehlschlag(std::function<void()> const& aufruf, eAusnTyp& code)
{
    try {
        aufruf();
    } catch (Ausnahme const& a) {
        code = a.GibCode();
        return a.GibMeldungstext().AlsString();
    }
    return "";
}

class Kanalbenutzer : public MitMithoerer {
protected:
    bool Gemeldet(std::string const& text) const
    {
        for (Mithoerer::Eintrag const& e : hoerer->meldungen)
            if (e.text == text)
                return true;
        return false;
    }
    Halter<Datenbestand> Netz()
    {
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(kXml)));
        Halter<EingabeKonverter> leser(NeuerLeser(false, eingabe.get()));
        return Halter<Datenbestand>(leser->Lade(nullptr, nullptr));
    }
};

} // namespace

// The host frees the input before the reader's first use, after a header
// query (the toolkit's reader of an XML stream stands over it then) or after a
// load. The reader hands out no input, a load fails for want of one, and the
// header queries and the count touch nothing where the input lay.
TEST_F(Kanalbenutzer, AReaderForgetsAnInputTheHostFreesAndLoadsNoMore)
{
    enum class Vorher { Nichts, Kopf, Laden };
    for (bool cte : {false, true}) {
        std::string const text = Dateitext(cte ? kCte : kXml);
        for (Vorher vorher : {Vorher::Nichts, Vorher::Kopf, Vorher::Laden}) {
            SCOPED_TRACE(std::string(cte ? "CTE" : "XML") + " reader, freed after " +
                         (vorher == Vorher::Nichts     ? "nothing"
                              : vorher == Vorher::Kopf ? "a header query"
                                                       : "a load"));
            auto* eingabe = new Grabeingabe(text);
            Halter<EingabeKonverter> leser(NeuerLeser(cte, eingabe));
            ASSERT_EQ(leser->GibEingabe(), eingabe);
            if (vorher == Vorher::Kopf) {
                Halter<Version> version(leser->GibVersion(false));
                ASSERT_NE(version, nullptr);
                EXPECT_EQ(version->GibText(false).AlsString(), "2.019");
            } else if (vorher == Vorher::Laden) {
                Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
                ASSERT_NE(bestand, nullptr);
                EXPECT_GT(bestand->GibAnzahl(), 0u);
            }
            Grabeingabe* grab = Begrabe(eingabe);
            EXPECT_EQ(leser->GibEingabe(), nullptr);
            eAusnTyp code = at_AusnUnbekannt;
            EXPECT_EQ(Fehlschlag([&] { Halter<Datenbestand>(leser->Lade(nullptr, nullptr)); }, code),
                      Konvertermeldung::kKeineEingabe);
            EXPECT_EQ(code, at_OeffnenVerboten);
            EXPECT_EQ(leser->GibLadefehler().AlsString(), Konvertermeldung::kKeineEingabe);
            try {
                Halter<Version>(leser->GibVersion(false));
            } catch (Ausnahme const&) {
                // A reader without input may find no version; it reads nothing to say so.
            }
            leser->GibMetadaten(md_description);
            leser->GibAnzahlObjekte(Text("Strasse"));
            EXPECT_EQ(grab->GibBesuche(), "");
            leser.reset();
            grab->Vernichte();
        }
    }
}

// The host frees the output of a writer, its concordance list, or the output
// of a streamed document before or while it is open. Nothing reaches where the
// channel lay: an XML write fails as without output, a CTE write reports it,
// a write without its concordance list is whole, and an open streamed
// document fails as after a failed write, its later calls included.
TEST_F(Kanalbenutzer, AWriterForgetsAnOutputTheHostFrees)
{
    Halter<Datenbestand> netz = Netz();
    ASSERT_NE(netz, nullptr);
    std::string const nachFehlschlag =
        std::string(XMLAusgabemeldung::kNachFehlschlag) + XMLAusgabemeldung::kKanalVernichtet;
    struct Fall {
        char const* name;
        // Makes the writer over the kept output and the freed channel, and
        // may use it.
        std::function<AusgabeKonverter*(Ausgabe* ausgabe, Ausgabe* frei)> vorher;
        // What uses the writer after the channel's end: the failure's code and
        // message, or 0 and "".
        std::function<void(AusgabeKonverter*)> danach;
        eAusnTyp code;
        std::string meldung;
        // The kept output holds a whole document afterwards.
        bool ganz;
        // The message channel tells of it.
        char const* gemeldet;
    };
    auto xml = [](Ausgabe* a, Ausgabe*) -> AusgabeKonverter* { return XMLAusgabeKonverter::Erzeuge(a); };
    auto entlade = [&](AusgabeKonverter* s) { s->Entlade(netz.get()); };
    auto generator = [](AusgabeKonverter* s) { return static_cast<XMLAusgabeGenerator*>(s); };
    Fall const faelle[] = {
        {"an XML writer's output, before its first write",
         [](Ausgabe*, Ausgabe* frei) -> AusgabeKonverter* { return XMLAusgabeKonverter::Erzeuge(frei); },
         entlade, at_OeffnenVerboten, XMLAusgabemeldung::kKeineAusgabe, false,
         XMLAusgabemeldung::kKeineAusgabe},
        {"an XML writer's output, between two writes",
         [&](Ausgabe*, Ausgabe* frei) -> AusgabeKonverter* {
             AusgabeKonverter* s = XMLAusgabeKonverter::Erzeuge(frei);
             s->Entlade(netz.get());
             return s;
         },
         entlade, at_OeffnenVerboten, XMLAusgabemeldung::kKeineAusgabe, false,
         XMLAusgabemeldung::kKeineAusgabe},
        {"a CTE writer's output, before its write",
         [](Ausgabe*, Ausgabe* frei) -> AusgabeKonverter* { return CTEAusgabeKonverter::Erzeuge(frei); },
         entlade, at_AusnUnbekannt, "", false, CTEAusgabemeldung::kKeineAusgabe},
        {"an XML writer's concordance list",
         [&](Ausgabe* a, Ausgabe* frei) {
             AusgabeKonverter* s = xml(a, frei);
             s->SetzeSortierung(sort_normiert);
             s->SetzeKonkordanz(frei, Text(";"), Text("\""), Text("#"));
             return s;
         },
         entlade, at_AusnUnbekannt, "", true, nullptr},
        {"a CTE writer's concordance list",
         [](Ausgabe* a, Ausgabe* frei) -> AusgabeKonverter* {
             AusgabeKonverter* s = CTEAusgabeKonverter::Erzeuge(a);
             s->SetzeSortierung(sort_normiert);
             s->SetzeKonkordanz(frei, Text(";"), Text("\""), Text("#"));
             return s;
         },
         entlade, at_AusnUnbekannt, "", true, nullptr},
        {"a streamed document's output, before it is opened",
         [](Ausgabe*, Ausgabe* frei) -> AusgabeKonverter* { return XMLAusgabeGenerator::Erzeuge(frei); },
         [&](AusgabeKonverter* s) { generator(s)->Oeffne(&netz->GibVersion()); }, at_OeffnenVerboten,
         XMLAusgabemeldung::kKeineAusgabe, false, nullptr},
        {"a streamed document's output, while it is open",
         [&](Ausgabe*, Ausgabe* frei) -> AusgabeKonverter* {
             XMLAusgabeGenerator* g = XMLAusgabeGenerator::Erzeuge(frei);
             g->Entlade(netz.get(), false);
             return g;
         },
         entlade, at_SchreibenVerboten, nachFehlschlag, false, nullptr},
        {"a streamed document's output, before it is closed",
         [&](Ausgabe*, Ausgabe* frei) -> AusgabeKonverter* {
             XMLAusgabeGenerator* g = XMLAusgabeGenerator::Erzeuge(frei);
             g->Entlade(netz.get(), false);
             return g;
         },
         [&](AusgabeKonverter* s) { generator(s)->Schliesse(); }, at_SchreibenVerboten, nachFehlschlag, false,
         nullptr},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Halter<Grabausgabe> ausgabe(new Grabausgabe);
        auto* frei = new Grabausgabe;
        Halter<AusgabeKonverter> schreiber(f.vorher(ausgabe.get(), frei));
        Grabausgabe* grab = Begrabe(frei);
        hoerer->meldungen.clear();
        eAusnTyp code = at_AusnUnbekannt;
        EXPECT_EQ(Fehlschlag([&] { f.danach(schreiber.get()); }, code), f.meldung);
        EXPECT_EQ(code, f.code);
        EXPECT_EQ(ausgabe->geschrieben.find("<!-- Hash-Summe: ") != std::string::npos ||
                      ausgabe->geschrieben.find("/*-- Hash-Summe: ") != std::string::npos,
                  f.ganz)
            << ausgabe->geschrieben.size();
        if (f.gemeldet != nullptr) {
            EXPECT_TRUE(Gemeldet(f.gemeldet));
        }
        schreiber.reset();
        EXPECT_EQ(grab->GibBesuche().substr(0, 200), "");
        grab->Vernichte();
    }
}
