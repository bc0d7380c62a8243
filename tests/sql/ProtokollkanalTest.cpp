// The SQL protocol a host hands a writer or a reader: a channel the host frees
// is forgotten by the converter and by every connection it reached, so that
// nothing is written into it after its end, and the store or load goes on
// without a protocol.

#include "Ausgabe.h"
#include "Profil.h"
#include "sql/SchreibProbe.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <new>
#include <string>
#include <vector>

using namespace SchreibTest;

namespace {

// While set, a freed Grabkanal keeps its storage.
bool g_bGrabBehalten = false;

// A host's protocol channel whose storage stays when it is freed, so that the
// test can put a tombstone of the class where it lay: what the kernel still
// writes through the old address reaches the tombstone and is noted.
class Grabkanal : public Ausgabe {
public:
    explicit Grabkanal(bool grab = false) : grab(grab) {}
    static void* operator new(std::size_t groesse) { return ::operator new(groesse); }
    static void* operator new(std::size_t, void* ort) noexcept { return ort; }
    static void operator delete(void* ort)
    {
        if (!g_bGrabBehalten)
            ::operator delete(ort);
    }
    static void operator delete(void*, void*) noexcept {}

    Text GibKlassenname() const override { return Text("Grabkanal"); }
    void SchreibeZeichen(int const& zeichen) override { geschrieben += static_cast<char>(zeichen); }
    void Schliesse() override { ++geschlossen; }

    bool grab;
    std::string geschrieben;
    int geschlossen = 0;
};

class Protokollkanal : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        netz.reset(LadeXml(Dokumentpfad("netz-2019.xml")));
        ASSERT_NE(netz.get(), nullptr);
    }
    void TearDown() override
    {
        g_bGrabBehalten = false;
        SpeicherTestbasis::TearDown();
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
        std::function<void(Grabkanal*)> vorher;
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
         [&](Grabkanal* k) {
             schreiber.reset(SpatialiteAusgabeKonverter::Erzeuge(Text(db.c_str()), true));
             schreiber->SetzeProtokoll(k);
         },
         entlade, false},
        {"a writer, between two writes",
         [&](Grabkanal* k) {
             schreiber.reset(SpatialiteAusgabeKonverter::Erzeuge(Text(db.c_str()), true));
             schreiber->SetzeProtokoll(k);
             entlade();
         },
         entlade, true},
        {"a writer's tables, between two writes",
         [&](Grabkanal* k) {
             schreiber.reset(SpatialiteAusgabeKonverter::Erzeuge(Text(Datei("tabellen.db").c_str()), true));
             schreiber->SetzeProtokoll(k);
             schreiber->SchreibeTabellen(profil.get());
             entlade();
         },
         [&] { schreiber->SchreibeTabellen(profil.get()); }, true},
        {"the host's connection, after the writer on it has gone",
         [&](Grabkanal* k) {
             Halter<SpatialiteAusgabeKonverter> auf(SpatialiteAusgabeKonverter::Erzeuge(eigene.v));
             auf->SetzeProtokoll(k);
             auf->Entlade(netz.get());
         },
         [&] { EXPECT_EQ(eigene->DatenAendern(Text("CREATE TABLE danach (x);")), 0); }, true},
        {"a reader, between two loads",
         [&](Grabkanal* k) {
             leser.reset(SpatialiteEingabeKonverter::Erzeuge(Text(db.c_str())));
             leser->SetzeProtokoll(k);
             lade();
         },
         lade, true},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        g_bGrabBehalten = true;
        auto* kanal = new Grabkanal;
        f.vorher(kanal);
        EXPECT_EQ(!kanal->geschrieben.empty(), f.benutzt) << kanal->geschrieben.substr(0, 200);
        void* ort = kanal;
        kanal->Vernichte();
        auto* grab = new (ort) Grabkanal(true);
        hoerer->meldungen.clear();
        f.danach();
        EXPECT_EQ(grab->geschrieben.substr(0, 200), "");
        EXPECT_EQ(grab->geschlossen, 0);
        EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
        g_bGrabBehalten = false;
        grab->Vernichte();
    }
    ASSERT_NE(gelesen.get(), nullptr);
    EXPECT_EQ(Abzug(gelesen.get()), Abzug(netz.get()));
}
