// The exception carrier: made by class name, owns its exception, copies by copying it.

#include "Ausgabe.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "support/AusnahmeTesthilfe.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;

namespace {

// Exposes the carrier's protected queries.
class OffenerBehaelter : public AusnahmeBehaelter {
public:
    using AusnahmeBehaelter::AusnahmeBehaelter;
    using AusnahmeBehaelter::getMessage;
    using AusnahmeBehaelter::GibKategorie;
    using AusnahmeBehaelter::KannVernichten;
    using AusnahmeBehaelter::message;
};

// An output channel that only counts the characters it receives, which is enough to tell whether a
// report wrote anything.
class ZaehlendeAusgabe : public Ausgabe {
public:
    void SchreibeZeichen(int const&) override { ++anzahl_; }
    Text GibKlassenname() const override { return Text("ZaehlendeAusgabe"); }
    int anzahl_ = 0;

protected:
    bool KannVernichten() const override { return true; }
};

} // namespace

TEST(AusnahmeBehaelter, RebuildsTheExceptionByClassName)
{
    // The carrier is given the address of this object, and GibObjekt returns the same address
    // below; it has to outlive the carrier's use of it.
    AbbruchFehler bezug("Bezug");
    OffenerBehaelter b(Text("FehlerEintragen"), Text("Nicht eingetragen"), at_IndexFalsch, mt_warnung,
                       &bezug);
    ASSERT_NE(b.GibAusnahme(), nullptr);
    // The cast shows that the class name given as text led to an object of that very class and not
    // just to a general exception with the name stored in it.
    EXPECT_NE(dynamic_cast<FehlerEintragen*>(b.GibAusnahme()), nullptr);
    EXPECT_EQ(b.GibKlassenname().AlsString(), "FehlerEintragen");
    EXPECT_EQ(b.GibMeldungstext().AlsString(), "Nicht eingetragen");
    EXPECT_STREQ(b.what(), "Nicht eingetragen");
    EXPECT_STREQ(b.getMessage(), "Nicht eingetragen");
    EXPECT_EQ(b.GibCode(), at_IndexFalsch);
    EXPECT_EQ(b.GibSchwere(), mt_warnung);
    EXPECT_EQ(b.GibObjekt(), &bezug);
    EXPECT_EQ(b.GibKategorie(), ak_bearbeitung);
    EXPECT_TRUE(b.KannVernichten());
}

TEST(AusnahmeBehaelter, XmlClassHasCategoryTwoAndNoTraceEvenWithTheSwitchOn)
{
    // Tracing is switched on first, so the empty trace below comes from the class of the exception
    // and not from the setting.
    Testhilfe::Stapelschalter an(true);
    OffenerBehaelter b(Text("DateConversionError"), Text("Datum"), at_DatumFalsch, mt_fehler, nullptr);
    EXPECT_EQ(b.GibKategorie(), ak_xml);
    EXPECT_STREQ(b.trace(), "");
    EXPECT_FALSE(b.GibAusnahme()->has_stack_trace());
}

TEST(AusnahmeBehaelter, UnknownClassNameHoldsNichtImplementiert)
{
    // A name that matches no class still gives a filled carrier: the exception is a
    // NichtImplementiert and keeps the code passed in, while the reported class name is
    // AbbruchFehler and not the unknown name.
    AusnahmeBehaelter b(Text("Unbekannt"), Text("Text"), at_AmEnde, mt_fehler, nullptr);
    EXPECT_NE(dynamic_cast<NichtImplementiert*>(b.GibAusnahme()), nullptr);
    EXPECT_EQ(b.GibKlassenname().AlsString(), "AbbruchFehler");
    EXPECT_EQ(b.GibCode(), at_AmEnde);
}

TEST(AusnahmeBehaelter, EmptyCarrierAnswersWithoutFailing)
{
    // Without an exception there is nothing to forward to, so each query needs an answer of its
    // own: empty texts, a null object, mt_info as severity and at_NichtBekannt as code. The class
    // name is then that of the carrier.
    OffenerBehaelter leer;
    EXPECT_EQ(leer.GibAusnahme(), nullptr);
    EXPECT_EQ(leer.GibMeldungstext().AlsString(), "");
    EXPECT_EQ(leer.GibSchwere(), mt_info);
    EXPECT_EQ(leer.GibCode(), at_NichtBekannt);
    EXPECT_EQ(leer.GibObjekt(), nullptr);
    EXPECT_EQ(leer.GibKlassenname().AlsString(), "AusnahmeBehaelter");
    EXPECT_EQ(leer.GibDebugMeldung(mt_debug).AlsString(), "");
    EXPECT_STREQ(leer.trace(), "");
    EXPECT_STREQ(leer.what(), "");
    EXPECT_STREQ(leer.getMessage(), "");
    EXPECT_STREQ(leer.message(), "");
    EXPECT_TRUE(leer.KannVernichten());
    EXPECT_EQ(leer.GibKategorie(), ak_allgemein);
    ZaehlendeAusgabe kanal;
    leer.SchreibeReport(&kanal);
    // The report of an empty carrier writes not even a single character.
    EXPECT_EQ(kanal.anzahl_, 0);

    AusnahmeBehaelter kopie(leer);
    EXPECT_EQ(kopie.GibAusnahme(), nullptr);
}

TEST(AusnahmeBehaelter, CopiesOwnTheirOwnException)
{
    // Made with new so that the original can be destroyed while its copy lives on.
    auto* b = new AusnahmeBehaelter(Text("TypUngueltig"), Text("Typ"), at_TypUnpassend, mt_fehler, nullptr);
    AusnahmeBehaelter kopie(*b);
    ASSERT_NE(kopie.GibAusnahme(), nullptr);
    EXPECT_NE(kopie.GibAusnahme(), b->GibAusnahme());
    // A different identifier as well as a different address: the copy holds a full object of its
    // own, not a second pointer to the first.
    EXPECT_NE(kopie.GibAusnahme()->GibIdentifizierer(), b->GibAusnahme()->GibIdentifizierer());
    delete b;
    // The copy still reads its exception after the original carrier is gone.
    EXPECT_EQ(kopie.GibMeldungstext().AlsString(), "Typ");
    EXPECT_NE(dynamic_cast<TypUngueltig*>(kopie.GibAusnahme()), nullptr);

    AusnahmeBehaelter ziel(Text("AbbruchFehler"), Text("alt"), at_FatalerFehler, mt_fehler, nullptr);
    // The target already holds an exception here, which the assignment has to replace with a copy
    // of the other one.
    ziel = kopie;
    EXPECT_EQ(ziel.GibMeldungstext().AlsString(), "Typ");
    EXPECT_NE(ziel.GibAusnahme(), kopie.GibAusnahme());

    Ausnahme* vorher = ziel.GibAusnahme();
    AusnahmeBehaelter& selbst = ziel;
    // Assigning a carrier to itself must keep the very same exception. An assignment that released
    // the old one before copying would read an object already destroyed.
    ziel = selbst;
    EXPECT_EQ(ziel.GibAusnahme(), vorher);

    // An empty source empties the target; the earlier exception does not stay behind.
    ziel = AusnahmeBehaelter();
    EXPECT_EQ(ziel.GibAusnahme(), nullptr);
}

TEST(AusnahmeBehaelter, ThrownByValueOnlyACarrierHandlerCatchesIt)
{
    auto werfe = [] {
        throw AusnahmeBehaelter(Text("AbbruchFehler"), Text("Iterator ist unbelegt."), at_ObjektFehlt,
                                mt_fehler, nullptr);
    };
    // The inner handlers must not match, so that the carrier passes on to the outer one. It holds
    // an exception but derives from neither of the two classes, and code that catches only those
    // lets it through.
    try {
        try {
            werfe();
        } catch (structured_exception const&) {
            FAIL() << "a carrier is no structured_exception";
        } catch (std::exception const&) {
            FAIL() << "a carrier is no std::exception";
        }
    } catch (AusnahmeBehaelter const& b) {
        // The contents are read after the throw, when the carrier created in the lambda has
        // already left its scope.
        EXPECT_EQ(b.GibCode(), at_ObjektFehlt);
        EXPECT_EQ(b.GibMeldungstext().AlsString(), "Iterator ist unbelegt.");
        EXPECT_NE(dynamic_cast<AbbruchFehler*>(b.GibAusnahme()), nullptr);
    }
}
