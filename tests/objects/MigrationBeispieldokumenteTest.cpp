// Every sample document, loaded and migrated to each neighbouring version and
// back, and the documents of 1.009, 1.015, 2.016 and 2.019 to every version of
// the chain and back: an object whose type both versions hold comes back
// under its identifier with its values and relations, and whatever does not
// come back was reported by the migration; nothing is lost without a word,
// no error is reported, and the source stays as it was.

#include "DateiEingabe.h"
#include "Eigenschaft.h"
#include "XMLEingabeKonverter.h"
#include "objects/Migrationsprobe.h"
#include "support/Katalogpfade.h"

#include <map>

using namespace Verdil;
using namespace VerdilTest::Migration;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;

namespace {

std::vector<std::string> Beispiele()
{
    std::string const d = std::string(Testhilfe::kBeispieldokumente) + "/";
    return {d + "test.xml",      d + "min-1007.xml", d + "netz-1009.xml",
            d + "netz-1015.xml", d + "einseitig-1015.xml", d + "netz-2016.xml",
            d + "multi.xml",     d + "wfs-2019.xml", std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml"};
}

// The name stands in a message as a name of its own.
bool Genannt(std::vector<std::string> const& meldungen, std::string const& name)
{
    auto teil = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::string const& m : meldungen)
        for (std::size_t p = m.find(name); p != std::string::npos; p = m.find(name, p + 1))
            if ((p == 0 || !teil(m[p - 1])) && (p + name.size() == m.size() || !teil(m[p + name.size()])))
                return true;
    return false;
}

// Every element of teil is in ganz (both sorted).
bool Enthaelt(std::vector<std::string> ganz, std::vector<std::string> teil)
{
    std::sort(ganz.begin(), ganz.end());
    std::sort(teil.begin(), teil.end());
    return std::includes(ganz.begin(), ganz.end(), teil.begin(), teil.end());
}

class MigrationBeispieldokumente : public ::testing::Test {
protected:
    Halter<Datenbestand> Lade(std::string const& pfad)
    {
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad.c_str())));
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        leser->ValidiereSchema(false);
        return Halter<Datenbestand>(leser->Lade(nullptr, nullptr));
    }

    // Migrates to the version and back; what differs must have been reported,
    // and nothing is reported as an error. Without werte only the objects are
    // compared: a far version may lose a value on the way that its neighbours
    // each report under a name of their own.
    void Hinundzurueck(Datenbestand const* original, Version const& nachbar, bool werte = true)
    {
        SCOPED_TRACE("über " + nachbar.GibText(false).AlsString());
        Version const& eigene = original->GibVersion();
        Halter<Datenbestand> dort(Datenbestand::Erzeuge(&nachbar));
        Halter<Datenbestand> zurueck(Datenbestand::Erzeuge(&eigene));
        std::vector<std::string> meldungen;
        {
            Mitschrift m;
            Datenbestand::Migriere(original, &nachbar, dort.get());
            Datenbestand::Migriere(dort.get(), &eigene, zurueck.get());
            meldungen = Zeilen(m);
            for (Testhilfe::Eintrag const& e : m->m_vEintraege)
                EXPECT_GT(e.typ, mt_fehler) << e.text;
        }
        Halter<Datenbestand::FachobjektEnumerator> e(original->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt const* o = e->GibObjekt<Fachobjekt const*>();
            std::string const art = o->GibObjektartname().AlsString();
            std::string const id = o->GibObjektId().AlsString();
            Fachobjekt const* z = zurueck->Suche(o->GibObjektId());
            if (!z) {
                EXPECT_TRUE(Genannt(meldungen, art)) << art << " " << id << " kam nicht zurück, ungemeldet";
                continue;
            }
            // A type renamed one way only comes back under its new name.
            if (z->GibObjektartname().AlsString() != art) {
                EXPECT_TRUE(Genannt(meldungen, art)) << id << ": " << art << " -> " << z->GibObjektartname().AlsString();
            }
            EXPECT_EQ(z->IstReferenz(), o->IstReferenz()) << id;
            if (!werte)
                continue;
            for (Eigenschaft const* eig : o->GibObjektart()->GibEigenschaften(true)) {
                if (eig->IstImplizit())
                    continue;
                std::string const name = eig->GibName().AlsString();
                AnyType const* w = o->Gib(eig->GibName());
                if (w->IstUnbelegt())
                    continue;
                std::string const vorher = Inhalt(w);
                std::string const nachher = z->HatEigenschaft(eig->GibName()) ? Inhalt(z->Gib(eig->GibName())) : "";
                // A relation may gain partners that a migration made on the
                // way (the points of a stretch, say): only a lost one counts.
                if (w->GibTyp() == typ_fachobjekt && z->HatEigenschaft(eig->GibName()) &&
                    Enthaelt(Partner(z->Gib(eig->GibName())), Partner(w)))
                    continue;
                // The kernel's own properties follow others: the inverse side a
                // key-table entry keeps of a relation goes with that relation.
                if (vorher != nachher) {
                    EXPECT_TRUE(Genannt(meldungen, name) || eig->IstKuenstlich())
                        << art << " " << id << "." << name << ": " << vorher << " -> " << nachher;
                }
            }
        }
    }
};

TEST_F(MigrationBeispieldokumente, EachGoesToItsNeighboursAndBackOrSaysWhyNot)
{
    for (std::string const& pfad : Beispiele()) {
        SCOPED_TRACE(pfad);
        Halter<Datenbestand> original = Lade(pfad);
        ASSERT_NE(original, nullptr);
        Version const& eigene = original->GibVersion();
        std::vector<std::string> const vorher = Abzug(original.get());
        Halter<Version> nachbarn[] = {Halter<Version>(eigene.GibVorlaeuferversion()),
                                      Halter<Version>(eigene.GibNachfolgerversion())};
        for (Halter<Version> const& nachbar : nachbarn)
            if (nachbar)
                Hinundzurueck(original.get(), *nachbar);
        // The source keeps its objects and values.
        std::vector<std::string> const nachher = Abzug(original.get());
        EXPECT_EQ(nachher, vorher);
    }
}

// The documents of four versions reach every version of the chain and come
// back: each link on the way reports what it cannot carry.
TEST_F(MigrationBeispieldokumente, FourDocumentsGoToEveryVersionOfTheChainAndBack)
{
    std::string const d = std::string(Testhilfe::kBeispieldokumente) + "/";
    for (std::string const& pfad : {d + "netz-1009.xml", d + "netz-1015.xml", d + "netz-2016.xml",
                                    std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml"}) {
        SCOPED_TRACE(pfad);
        Halter<Datenbestand> original = Lade(pfad);
        ASSERT_NE(original, nullptr);
        std::vector<std::string> const vorher = Abzug(original.get());
        int ziele = 0;
        for (Halter<Version> v = V(1, 3); v; v = Halter<Version>(v->GibNachfolgerversion())) {
            if (*v == original->GibVersion())
                continue;
            Hinundzurueck(original.get(), *v, false);
            ++ziele;
        }
        // 1.003 to 2.020 without the document's own and the two development
        // versions, which are off the chain.
        EXPECT_EQ(ziele, 14);
        EXPECT_EQ(Abzug(original.get()), vorher);
    }
}

} // namespace
