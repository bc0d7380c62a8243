// Documents that come compressed or archived: the reader unpacks them into a
// temporary directory of its own, loads the document inside, and leaves
// nothing behind when it goes.

#include "Ausnahmen.h"
#include "Umgebung.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Kanalprobe.h"
#include "support/Ordner.h"
#include "support/Tarbau.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Verdil;
using Verdil::Testhilfe::Belegung;
using Verdil::Testhilfe::Gzip;
using Verdil::Testhilfe::Ordner;
using Verdil::Testhilfe::Tararchiv;
using Verdil::Testhilfe::Variable;

namespace {

std::string const kDokument = VerdilTest::UmlDokument(
    19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
    "<gml:featureMember><Wertetest gml:id=\"w1\"><Ganz100>5</Ganz100><Pflicht>p</Pflicht></Wertetest>"
    "</gml:featureMember>\n"
    "<gml:featureMember><Wertetest gml:id=\"w2\"><Ganz100>7</Ganz100><Pflicht>q</Pflicht></Wertetest>"
    "</gml:featureMember>\n");

std::string Tar(std::string const& name) { return Tararchiv({{name, '0', kDokument, ""}}); }

// A zip archive holding one stored (uncompressed) file.
std::string Zip(std::string const& name, std::string const& inhalt)
{
    auto zahl = [](std::string& aus, unsigned long wert, int bytes) {
        for (int i = 0; i < bytes; ++i)
            aus.push_back(static_cast<char>((wert >> (8 * i)) & 0xFF));
    };
    unsigned long const crc =
        crc32(0, reinterpret_cast<Bytef const*>(inhalt.data()), static_cast<uInt>(inhalt.size()));
    auto kopf = [&](std::string& aus, bool zentral) {
        zahl(aus, zentral ? 0x02014b50 : 0x04034b50, 4);
        if (zentral)
            zahl(aus, 20, 2);
        for (unsigned long wert : {20ul, 0ul, 0ul, 0ul, 0x21ul})
            zahl(aus, wert, 2); // version, flags, stored, time, date (1980-01-01)
        zahl(aus, crc, 4);
        zahl(aus, inhalt.size(), 4);
        zahl(aus, inhalt.size(), 4);
        zahl(aus, name.size(), 2);
        zahl(aus, 0, 2);
        if (zentral) {
            for (int i = 0; i < 3; ++i)
                zahl(aus, 0, 2); // comment, disk, internal attributes
            zahl(aus, 0, 4);     // external attributes
            zahl(aus, 0, 4);     // offset of the local header
        }
        aus += name;
    };
    std::string archiv;
    kopf(archiv, false);
    archiv += inhalt;
    std::string verzeichnis;
    kopf(verzeichnis, true);
    unsigned long const beginn = archiv.size();
    archiv += verzeichnis;
    zahl(archiv, 0x06054b50, 4);
    for (int i = 0; i < 2; ++i)
        zahl(archiv, 0, 2);
    for (int i = 0; i < 2; ++i)
        zahl(archiv, 1, 2);
    zahl(archiv, verzeichnis.size(), 4);
    zahl(archiv, beginn, 4);
    zahl(archiv, 0, 2);
    return archiv;
}

class XMLLadenArchivTest : public VerdilTest::Leserfixture {
protected:
    bool TempLeer() const { return std::filesystem::is_empty(m_Temp.Pfad()); }
    // The objects a load gave; a read the reader refused gave none.
    unsigned Geladen()
    {
        try {
            Datenbestand* bestand = Lade();
            return bestand != nullptr ? bestand->GibAnzahl() : 0u;
        } catch (FehlerLesen const&) {
            return 0u;
        }
    }

    Ordner m_Temp;
    Variable m_TmpDir{"TMPDIR", m_Temp.Pfad()};
    Belegung<bool> m_Verpacken{Umgebung::m_bFremddatenVerpacken, true};
};

} // namespace

TEST_F(XMLLadenArchivTest, CompressedAndArchivedFormsLoadAlikeAndLeaveNoTemporaryFiles)
{
    struct Fall {
        char const* name;
        std::string inhalt;
    } const faelle[] = {
        {"dokument.xml", kDokument},
        {"dokument.xml.gz", Gzip(kDokument)},
        {"dokument.xml.tar", Tar("dokument.xml")},
        // An archive not named "<document>.tar": its one file at the top is
        // the document.
        {"lieferung.archiv", Tar("daten.xml")},
        {"dokument.xml.tgz", Gzip(Tar("dokument.xml"))},
        {"lieferung.zip", Zip("daten.xml", kDokument)},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Leser(f.inhalt, f.name);
        Datenbestand* bestand = Lade();
        ASSERT_NE(bestand, nullptr);
        EXPECT_EQ(bestand->GibAnzahl(), 2u);
        EXPECT_NE(bestand->Suche(Text("w2")), nullptr);
        EXPECT_TRUE(m_Leser->GibLadefehler().AlsString().empty()) << m_Leser->GibLadefehler().AlsString();
        // The caller's file stays where it was, unchanged.
        EXPECT_TRUE(std::filesystem::exists(m_strDatei));
        m_Bestand.reset();
        m_Leser.reset();
        EXPECT_TRUE(TempLeer());
    }
}

TEST_F(XMLLadenArchivTest, WithoutTheSettingAnArchiveIsReadAsItIs)
{
    Belegung<bool> aus(Umgebung::m_bFremddatenVerpacken, false);
    Leser(Tar("dokument.xml"), "dokument.xml.tar");
    EXPECT_EQ(Geladen(), 0u);
    EXPECT_TRUE(TempLeer());
}

TEST_F(XMLLadenArchivTest, AnArchiveThatClimbsOutWritesNothingOutsideAndLoadsNothing)
{
    std::string const archiv = Tararchiv({{"../../ausbruch.xml", '0', kDokument, ""}});
    Leser(archiv, "boese.tar");
    EXPECT_EQ(Geladen(), 0u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(m_Temp.Pfad()).parent_path() / "ausbruch.xml"));
    m_Bestand.reset();
    m_Leser.reset();
    EXPECT_TRUE(TempLeer());
}
