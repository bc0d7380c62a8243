// What a host hands a writer or a reader for its later work (the SQL
// protocol, a progress watcher, a cancel signal): one the host frees is
// forgotten by the converter and by every connection it reached, so that
// nothing reaches it after its end, and the store or load goes on without it.

#include "Ausgabe.h"
#include "Profil.h"
#include "Umgebung.h"
#include "sql/SchreibProbe.h"
#include "support/Grabstelle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace SchreibTest;
using VerdilTest::Begrabe;
using VerdilTest::Grabausgabe;
using VerdilTest::Grabsignal;
using VerdilTest::Grabwaechter;

namespace {

class Protokollkanal : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        netz.reset(LadeXml(Dokumentpfad("netz-2019.xml")));
        ASSERT_NE(netz.get(), nullptr);
    }

    Halter<Datenbestand> netz;
};

} // namespace

// The host frees the channel: before the converter's first use, between two
// writes or loads, or after a writer on its own connection has gone, whose
// connection still holds it. What the converter or connection does next writes
// nothing where the channel lay, and succeeds.
TEST_F(Protokollkanal, AChannelTheHostFreesIsForgottenAndNeverWrittenAfter)
{
    struct Fall {
        char const* name;
        // Hands the channel to the converter, may use it; the test frees it then.
        std::function<void(Grabausgabe*)> vorher;
        // What uses the converter or connection after the channel's end.
        std::function<void()> danach;
        bool benutzt; // the channel received statements before its end
    };
    std::string const db = Datei("netz.db");
    Speichere(netz.get(), db);
    Halter<SpatialiteAusgabeKonverter> schreiber;
    Halter<SpatialiteEingabeKonverter> leser;
    Schreibverbindung eigene(SpeicherTest::OeffneDatei(Datei("eigene.db")));
    Halter<Datenbestand> gelesen;
    Halter<Profil> profil(Profil::GibStandardprofil(&netz->GibVersion()));
    auto const entlade = [&] { schreiber->Entlade(netz.get()); };
    auto const lade = [&] { gelesen.reset(leser->Lade(nullptr, nullptr)); };
    Fall const faelle[] = {
        {"a writer, before its first write",
         [&](Grabausgabe* k) {
             schreiber.reset(SpatialiteAusgabeKonverter::Erzeuge(Text(db.c_str()), true));
             schreiber->SetzeProtokoll(k);
         },
         entlade, false},
        {"a writer, between two writes",
         [&](Grabausgabe* k) {
             schreiber.reset(SpatialiteAusgabeKonverter::Erzeuge(Text(db.c_str()), true));
             schreiber->SetzeProtokoll(k);
             entlade();
         },
         entlade, true},
        {"a writer's tables, between two writes",
         [&](Grabausgabe* k) {
             schreiber.reset(SpatialiteAusgabeKonverter::Erzeuge(Text(Datei("tabellen.db").c_str()), true));
             schreiber->SetzeProtokoll(k);
             schreiber->SchreibeTabellen(profil.get());
             entlade();
         },
         [&] { schreiber->SchreibeTabellen(profil.get()); }, true},
        {"the host's connection, after the writer on it has gone",
         [&](Grabausgabe* k) {
             Halter<SpatialiteAusgabeKonverter> auf(SpatialiteAusgabeKonverter::Erzeuge(eigene.v));
             auf->SetzeProtokoll(k);
             auf->Entlade(netz.get());
         },
         [&] { EXPECT_EQ(eigene->DatenAendern(Text("CREATE TABLE danach (x);")), 0); }, true},
        {"a reader, between two loads",
         [&](Grabausgabe* k) {
             leser.reset(SpatialiteEingabeKonverter::Erzeuge(Text(db.c_str())));
             leser->SetzeProtokoll(k);
             lade();
         },
         lade, true},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        auto* kanal = new Grabausgabe;
        f.vorher(kanal);
        EXPECT_EQ(!kanal->geschrieben.empty(), f.benutzt) << kanal->geschrieben.substr(0, 200);
        Grabausgabe* grab = Begrabe(kanal);
        hoerer->meldungen.clear();
        f.danach();
        EXPECT_EQ(grab->GibBesuche().substr(0, 200), "");
        EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
        grab->Vernichte();
    }
    ASSERT_NE(gelesen.get(), nullptr);
    EXPECT_EQ(Abzug(gelesen.get()), Abzug(netz.get()));
}

// The host frees the progress watcher and the cancel signal it gave a writer or
// a reader, between two writes (of data or of tables) or two loads, also when
// it had registered them with the environment too. The next write or load
// reaches neither where it lay, and stores or loads everything.
TEST_F(Protokollkanal, AWatcherAndASignalTheHostFreesAreForgotten)
{
    struct Fall {
        char const* name;
        // Makes the converter and hands it both.
        std::function<void(Fortschrittswaechter*, Abbruchsignal*)> setze;
        // A write or load that reports to both and polls the signal.
        std::function<void()> nutze;
    };
    std::string const db = Datei("netz.db");
    Speichere(netz.get(), db);
    Halter<SpatialiteAusgabeKonverter> schreiber;
    Halter<SpatialiteEingabeKonverter> leser;
    Halter<Datenbestand> gelesen;
    Halter<Profil> profil(Profil::GibStandardprofil(&netz->GibVersion()));
    Fall const faelle[] = {
        {"a writer's data",
         [&](Fortschrittswaechter* w, Abbruchsignal* s) {
             schreiber.reset(SpatialiteAusgabeKonverter::Erzeuge(Text(Datei("daten.db").c_str()), true));
             schreiber->SetzeFortschrittswaechter(w);
             schreiber->SetzeAbbruchsignal(s);
         },
         [&] { schreiber->Entlade(netz.get()); }},
        {"a writer's tables",
         [&](Fortschrittswaechter* w, Abbruchsignal* s) {
             schreiber.reset(SpatialiteAusgabeKonverter::Erzeuge(Text(Datei("tabellen.db").c_str()), true));
             schreiber->SetzeFortschrittswaechter(w);
             schreiber->SetzeAbbruchsignal(s);
         },
         [&] { schreiber->SchreibeTabellen(profil.get()); }},
        {"a reader",
         [&](Fortschrittswaechter* w, Abbruchsignal* s) {
             leser.reset(SpatialiteEingabeKonverter::Erzeuge(Text(db.c_str())));
             leser->SetzeFortschrittswaechter(w);
             leser->SetzeAbbruchsignal(s);
         },
         [&] { gelesen.reset(leser->Lade(nullptr, nullptr)); }},
    };
    for (bool registriert : {false, true}) {
        for (Fall const& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (registriert ? ", registered with the environment too" : ""));
            auto* waechter = new Grabwaechter;
            auto* signal = new Grabsignal;
            Fortschrittswaechter* waechterVorher = nullptr;
            Abbruchsignal* signalVorher = nullptr;
            if (registriert) {
                waechterVorher = Umgebung::Registriere(waechter);
                signalVorher = Umgebung::Registriere(signal);
            }
            f.setze(waechter, signal);
            f.nutze();
            EXPECT_GT(waechter->meldungen, 0);
            EXPECT_GT(signal->abfragen, 0);
            Grabwaechter* waechterGrab = Begrabe(waechter);
            Grabsignal* signalGrab = Begrabe(signal);
            hoerer->meldungen.clear();
            f.nutze();
            EXPECT_EQ(waechterGrab->GibBesuche().substr(0, 200), "");
            EXPECT_EQ(signalGrab->GibBesuche().substr(0, 200), "");
            EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
            if (registriert) {
                Umgebung::Registriere(waechterVorher);
                Umgebung::Registriere(signalVorher);
            }
            waechterGrab->Vernichte();
            signalGrab->Vernichte();
        }
    }
    ASSERT_NE(gelesen.get(), nullptr);
    EXPECT_EQ(Abzug(gelesen.get()), Abzug(netz.get()));
}
