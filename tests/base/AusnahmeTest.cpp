// The exception base: error-code texts, construction, copies, debug message, the
// report document and the verbose report.

#include "Ausgabe.h"
#include "Ausnahme.h"
#include "Ausnahmen.h"
#include "Protokollant.h"
#include "Umgebung.h"
#include "support/AusnahmeTesthilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

// Records every character written through the channel.
class MitschreibendeAusgabe : public Ausgabe {
public:
    // Keeps the int as it arrives, sign included. Narrowing here would hide whether high
    // characters come in negative.
    void SchreibeZeichen(int const& zeichen) override { zeichen_.push_back(zeichen); }
    Text GibKlassenname() const override { return Text("MitschreibendeAusgabe"); }

    // Narrowing to char restores the byte, so -33 becomes 0xDF again and the result can be
    // compared with ordinary strings.
    std::string Inhalt() const
    {
        std::string s;
        for (int z : zeichen_)
            s += static_cast<char>(z);
        return s;
    }
    std::vector<int> zeichen_;

protected:
    bool KannVernichten() const override { return true; }
};

// Splits at line feeds and keeps empty parts: n line feeds give n + 1 parts, "a\n" gives "a" and
// "", and an empty text gives one empty part.
std::vector<std::string> Zeilen(std::string const& text)
{
    std::vector<std::string> zeilen;
    std::string::size_type anfang = 0;
    for (;;) {
        auto const ende = text.find('\n', anfang);
        // For the last part ende is npos and the length becomes huge; substr cuts it to what is
        // left.
        zeilen.push_back(text.substr(anfang, ende - anfang));
        if (ende == std::string::npos)
            return zeilen;
        anfang = ende + 1;
    }
}

} // namespace

TEST(Ausnahme_Codes, TextsRoundTripForEveryCodeOfTheTable)
{
    struct Fall {
        uint32_t code;
        char const* text;
    };
    // The table is checked in both directions, so each text must belong to a single code. A new
    // code needs a row here.
    Fall const faelle[] = {
        {0xA0490000, "AusnUnbekannt"},     {0xA0490001, "FatalerFehler"},   {0xA0490002, "ObjGeloescht"},
        {0xA0490003, "ObjGesichert"},      {0xA0490004, "RefUeberlauf"},    {0xA0490005, "RefUnterlauf"},
        {0xA0490006, "NichtImpl"},         {0xA0490007, "OeffnenVerboten"}, {0xA0490008, "SchreibenVerboten"},
        {0xA0490009, "LesenVerboten"},     {0xA0490101, "DatumFalsch"},     {0xA0490102, "SRSUnbekannt"},
        {0xA0492000, "ObjektartInit"},     {0xA0492001, "ObjektartVersch"}, {0xA0492002, "NichtKonfig"},
        {0xA0492003, "NichtGefunden"},     {0xA0492004, "SchluesselGanz"},  {0xA0492005, "SchluesselText"},
        {0xA0492006, "KeinSchluessel"},    {0xA0492007, "NichtSchreiben"},  {0xA0492010, "VersionFalsch"},
        {0xA0493000, "TypUnbekannt"},      {0xA0493001, "TypIstLeer"},      {0xA0493002, "AmEnde"},
        {0xA0493003, "TypUnpassend"},      {0xA0493004, "ProfilUnpassend"}, {0xA0494002, "IndexFalsch"},
        {0xA0494010, "FachobjektErz"},     {0xA0499001, "FehlerInit"},      {0xA0499002, "ObjektFehlt"},
        {0xA0499003, "IdUnbekannt"},       {0xA0499005, "ObjektAnlegen"},   {0xA0499009, "NichtBekannt"},
        {0xA0499010, "FehlerInhalt"},      {0xA0499011, "FehlerAufbau"},    {0xA0499020, "MultipleID"},
        {0xA0499021, "FehlerTransaktion"}, {0xA0499022, "SrvcExcReport"},
    };
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.text);
        auto const code = static_cast<eAusnTyp>(fall.code);
        EXPECT_EQ(AlsText(code).AlsString(), fall.text);
        EXPECT_EQ(VonText(Text(fall.text)), code);
    }
}

TEST(Ausnahme_Codes, UnknownCodeIsHexAndUnknownTextIsAusnUnbekannt)
{
    // A code without a name comes back as lower-case hex without padding, 16 as 0x10.
    EXPECT_EQ(AlsText(static_cast<eAusnTyp>(16)).AlsString(), "0x10");
    EXPECT_EQ(AlsText(static_cast<eAusnTyp>(0xA049FFFFu)).AlsString(), "0xa049ffff");
    // The text must match exactly; other letter case and a trailing space both fail. Because the
    // fallback is itself a listed code, the result cannot tell an unknown text from the text
    // "AusnUnbekannt".
    EXPECT_EQ(VonText(Text("srvcexcreport")), at_AusnUnbekannt);
    EXPECT_EQ(VonText(Text("")), at_AusnUnbekannt);
    EXPECT_EQ(VonText(Text("SrvcExcReport ")), at_AusnUnbekannt);
}

TEST(Ausnahme_Konstruktion, DefaultAndPublicConstructorsFillTheFields)
{
    // Kernel code and processor code are separate: GibCode holds the kernel's value, while code()
    // and address() stay empty for an exception that no fault caused.
    ObjektGesichert standard;
    EXPECT_EQ(standard.GibMeldungstext().AlsString(), "ObjektGesichert");
    EXPECT_EQ(standard.GibCode(), at_ObjGesichert);
    EXPECT_EQ(standard.GibSchwere(), mt_fehler);
    EXPECT_EQ(standard.GibObjekt(), nullptr);
    EXPECT_EQ(standard.code(), 0u); // only processor faults carry a code there
    EXPECT_EQ(standard.address(), nullptr);
    EXPECT_STREQ(standard.domain(), "exception");
    EXPECT_STREQ(standard.key(), "default");

    AbbruchFehler fehler("Etwas ging schief", at_IndexFalsch, mt_warnung, &standard);
    EXPECT_STREQ(fehler.what(), "Etwas ging schief");
    EXPECT_EQ(fehler.GibCode(), at_IndexFalsch);
    EXPECT_EQ(fehler.GibSchwere(), mt_warnung);
    EXPECT_EQ(fehler.GibObjekt(), &standard);
}

TEST(Ausnahme_Konstruktion, CarriesTheExceptionMarkerAndIsRecognised)
{
    AbbruchFehler fehler("x");
    // The cast moves the pointer to the VerdilObjekt part, which need not lie at the start of the
    // exception. The offset below counts from there.
    auto const* teil = static_cast<VerdilObjekt const*>(&fehler);
    uint32_t marke[2];
    // Reads the eight bytes that follow the first pointer-sized field. This fixes the object
    // layout: a new member or base before the marker breaks the test. memcpy avoids reading the
    // bytes through a pointer of the wrong type.
    std::memcpy(marke, reinterpret_cast<char const*>(teil) + sizeof(void*), sizeof marke);
    EXPECT_EQ(marke[0], 0x4B4CD642u);
    EXPECT_EQ(marke[1], 0u);
    EXPECT_TRUE(VerdilObjekt::IstAusnahme(teil));
    EXPECT_TRUE(VerdilObjekt::IstAusnahme(static_cast<Ausnahme const*>(&fehler)));

    // Kopiere has to set the marker in the new object as well, since IstAusnahme must recognise it
    // too.
    Ausnahme* kopie = fehler.Kopiere();
    EXPECT_TRUE(VerdilObjekt::IstAusnahme(kopie));
    kopie->Vernichte();
}

TEST(Ausnahme_Konstruktion, CopyIsANewObjectWithTheSameContent)
{
    AbbruchFehler bezug("Bezug");
    TypUngueltig original("Original", at_TypUnpassend, mt_warnung, &bezug);
    TypUngueltig kopie(original);
    // The identifier is the one value that must not be copied.
    EXPECT_NE(kopie.GibIdentifizierer(), original.GibIdentifizierer());
    EXPECT_EQ(kopie.GibMeldungstext().AlsString(), "Original");
    EXPECT_EQ(kopie.GibCode(), at_TypUnpassend);
    EXPECT_EQ(kopie.GibSchwere(), mt_warnung);
    // Only the pointer is copied, so both exceptions refer to the same object.
    EXPECT_EQ(kopie.GibObjekt(), &bezug);
    // The copy takes over the original's trace instead of recording the place where the copy was
    // made.
    EXPECT_STREQ(kopie.trace(), original.trace());
}

TEST(Ausnahme_Konstruktion, AssignmentKeepsTheOwnMessage)
{
    AbbruchFehler ziel("Ziel", at_FatalerFehler, mt_fehler, nullptr);
    // quelle points to ziel on purpose. After the assignment ziel refers to itself, which shows
    // that the pointer was copied unchanged.
    AbbruchFehler quelle("Quelle", at_AmEnde, mt_info, &ziel);
    // Takes over code, severity and object. The message stays, so after an assignment text and
    // code may come from different exceptions.
    ziel = quelle;
    EXPECT_EQ(ziel.GibMeldungstext().AlsString(), "Ziel");
    EXPECT_EQ(ziel.GibCode(), at_AmEnde);
    EXPECT_EQ(ziel.GibSchwere(), mt_info);
    EXPECT_EQ(ziel.GibObjekt(), &ziel);
    EXPECT_TRUE(VerdilObjekt::IstAusnahme(static_cast<VerdilObjekt*>(&ziel)));
}

TEST(Ausnahme_Erzeuge, UnknownClassNameGivesNichtImplementiertWithTheCallersValues)
{
    AbbruchFehler bezug("Bezug");
    // An unknown name does not give null. The result is a NichtImplementiert that keeps the
    // caller's code, severity and object and carries both the requested name and the original text
    // in its message.
    Ausnahme* a = Ausnahme::Erzeuge(Text("GibtEsNicht"), Text("Urtext"), at_IdUnbekannt, mt_warnung, &bezug);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(dynamic_cast<NichtImplementiert*>(a), nullptr);
    EXPECT_EQ(a->GibMeldungstext().AlsString(),
              "Die Ausnahme mit dem Namen \"GibtEsNicht\" ist nicht implementiert. Meldungstext: "
              "Urtext");
    // The class name cannot reveal the fallback, which is why the type is tested with dynamic_cast
    // above.
    EXPECT_EQ(a->GibKlassenname().AlsString(), "AbbruchFehler");
    EXPECT_EQ(a->GibCode(), at_IdUnbekannt);
    EXPECT_EQ(a->GibSchwere(), mt_warnung);
    EXPECT_EQ(a->GibObjekt(), &bezug);
    a->Vernichte();
}

TEST(Ausnahme_DebugMeldung, TraceOnlyForExceptionsMoreSevereThanTheLevel)
{
    {
        Testhilfe::Stapelschalter aus(false);
        AbbruchFehler fehler("Kaputt", at_TypUnpassend, mt_fehler, nullptr);
        // mt_fehler ranks above mt_warnung, so the trace part is added. With the switch off it
        // consists of the line feed alone. At an equal or higher level, as in the next two lines,
        // even that is missing.
        EXPECT_EQ(fehler.GibDebugMeldung(mt_warnung).AlsString(), "Kaputt Code: 0xa0493003\n");
        EXPECT_EQ(fehler.GibDebugMeldung(mt_fehler).AlsString(), "Kaputt Code: 0xa0493003");
        EXPECT_EQ(fehler.GibDebugMeldung(mt_abbruch).AlsString(), "Kaputt Code: 0xa0493003");
    }
    Testhilfe::Stapelschalter an(true);
    // The code printed is that of GibCode, 0xa0493003 for at_TypUnpassend, whereas
    // format_structured_exception prints code().
    AbbruchFehler mitStapel("Kaputt", at_TypUnpassend, mt_fehler, nullptr);
    ASSERT_NE(std::string(mitStapel.trace()), "");
    EXPECT_EQ(mitStapel.GibDebugMeldung(mt_warnung).AlsString(),
              std::string("Kaputt Code: 0xa0493003\n") + mitStapel.trace());
}

TEST(Ausnahme_Report, WritesSevenLinesCharacterByCharacter)
{
    AbbruchFehler fehler("Abbruch", at_FatalerFehler, mt_fehler, nullptr);
    MitschreibendeAusgabe kanal;
    fehler.SchreibeReport(&kanal);

    std::string const inhalt = kanal.Inhalt();
    // Writing to a channel and asking for the text must give the same document.
    EXPECT_EQ(inhalt, fehler.GibReport().AlsString());
    std::vector<std::string> const zeilen = Zeilen(inhalt);
    // Seven parts also mean that the report does not end in a line feed; otherwise Zeilen would
    // return an empty eighth.
    ASSERT_EQ(zeilen.size(), 7u);
    EXPECT_EQ(zeilen[0], "<?xml version='1.0' encoding=\"ISO-8859-1\" standalone=\"no\" ?>");
    EXPECT_EQ(zeilen[1],
              "<!DOCTYPE ServiceExceptionReport SYSTEM "
              "\"http://schemas.opengis.net/wms/1.1.1/WMS_exception_1_1_1.dtd\">");
    EXPECT_EQ(zeilen[2], "<ServiceExceptionReport version=\"1.1.1\">");
    // Made up of "Verdil", the code in hex and its text from AlsText, joined by colons.
    EXPECT_EQ(zeilen[3], "<ServiceException code=\"Verdil:0xa0490001:FatalerFehler\">");
    EXPECT_EQ(zeilen[4], "Abbruch");
    EXPECT_EQ(zeilen[5], "</ServiceException>");
    EXPECT_EQ(zeilen[6], "</ServiceExceptionReport>");
    // One int per character: nothing is written in blocks or skipped.
    EXPECT_EQ(kanal.zeichen_.size(), inhalt.size());
}

TEST(Ausnahme_Report, EscapesMarkupAndPassesHighCharactersSignExtended)
{
    // Code 16 has no name, so AlsText also answers with hex and the attribute holds 0x10 twice.
    AbbruchFehler fehler("a < b & \"c\" > d, Straße", static_cast<eAusnTyp>(16), mt_fehler, nullptr);
    MitschreibendeAusgabe kanal;
    fehler.SchreibeReport(&kanal);

    std::vector<std::string> const zeilen = Zeilen(kanal.Inhalt());
    ASSERT_EQ(zeilen.size(), 7u);
    EXPECT_EQ(zeilen[3], "<ServiceException code=\"Verdil:0x10:0x10\">");
    // The comparison is bytewise, so the ß in the expected literal must also be the single byte
    // 0xDF in the compiled string.
    EXPECT_EQ(zeilen[4], "a &lt; b &amp; &quot;c&quot; &gt; d, Straße");
    // ß is 0xDF in the kernel's code page and arrives as a negative number.
    EXPECT_NE(std::find(kanal.zeichen_.begin(), kanal.zeichen_.end(), static_cast<int>(-0x21)),
              kanal.zeichen_.end());
}

namespace {

// Keeps each report with number, text and type instead of printing it, so the test can count and
// compare them afterwards.
class Mithoerer : public Protokollant {
public:
    void Melde(int nummer, Text const& text, eMeldTyp typ) override
    {
        meldungen_.push_back({nummer, text.AlsString(), typ});
    }
    Text GibKlassenname() const override { return Text("Mithoerer"); }

    struct Eintrag {
        int nummer;
        std::string text;
        eMeldTyp typ;
    };
    std::vector<Eintrag> meldungen_;
};

} // namespace

TEST(Ausnahme_Verbose, DirectSubclassesReportThemselvesXmlOnesDoNot)
{
    // Made with new because it is released through Vernichte at the end, after its records have
    // been read.
    Mithoerer* hoerer = new Mithoerer;
    // Registriere returns the previous logger, which is needed to restore it below.
    Protokollant* vorher = Umgebung::Registriere(hoerer, pt_meldungen);
    bool const verbose = Umgebung::m_bVerbose;
    Umgebung::m_bVerbose = true;

    {
        // Construction alone triggers the report, and since one entry is expected in total,
        // destruction adds none.
        TypUngueltig typ("Falscher Typ");
    }
    {
        // This XML class must leave the count at one even though the verbose flag is on.
        DateConversionError datum("Falsches Datum");
    }

    // Flag and logger are global and are restored before the checks. The ASSERT below returns at
    // once when it fails and would otherwise leave both changed for later tests.
    Umgebung::m_bVerbose = verbose;
    Umgebung::Registriere(vorher, pt_meldungen);

    ASSERT_EQ(hoerer->meldungen_.size(), 1u);
    EXPECT_EQ(hoerer->meldungen_[0].nummer, -1);
    EXPECT_EQ(hoerer->meldungen_[0].text, "--> Ausnahme Falscher Typ");
    EXPECT_EQ(hoerer->meldungen_[0].typ, mt_debug);
    hoerer->Vernichte();
}
