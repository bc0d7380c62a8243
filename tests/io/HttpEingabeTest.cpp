// The HTTP input against a server on the loopback address: download into a
// temporary file, credentials, masking of passwords, the size bound, repeated
// downloads and failures. Nothing leaves the machine.

#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "HttpEingabe.h"
#include "XMLEingabeKonverter.h"
#include "support/Halter.h"
#include "support/HttpTestserver.h"
#include "support/Ordner.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::Halter;

namespace {

class HttpEingabeTest : public ::testing::Test {
protected:
    // A proxy of the environment must not take the requests to the loopback server.
    Variable m_KeinProxy{"no_proxy", "*"};
    HttpTestserver m_Server;

    Halter<HttpEingabe> Eingabe(std::string const& anfrage)
    {
        Halter<HttpEingabe> e(HttpEingabe::Erzeuge());
        e->SetzeURL(Text(m_Server.Url().c_str()));
        e->SetzeRequest(Text(anfrage.c_str()));
        return e;
    }
};

std::string LiesAlles(HttpEingabe& e)
{
    std::string inhalt;
    e.Oeffne();
    while (!e.IstBeendet()) {
        int const c = e.LiesZeichen();
        if (e.IstBeendet() && c == 0)
            break;
        inhalt.push_back(static_cast<char>(c));
    }
    return inhalt;
}

} // namespace

TEST(HttpEingabeMaske, PasswordParametersOfTheRequestAreMasked)
{
    struct Fall {
        char const* anfrage;
        char const* maskiert;
    } const faelle[] = {
        {"?a=1&password=geheim&b=2", "?a=1&password=****&b=2"},
        {"?a=1&PassWord=geheim", "?a=1&PassWord=****"},
        {"?a=1&b=2", "?a=1&b=2"},
        {"password=x&u=1&PASSWORD=y", "password=****&u=1&PASSWORD=****"},
        {"", ""},
        {"password=", "password=****"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.anfrage);
        EXPECT_EQ(HttpEingabe::MaskiereAnfrage(Text(f.anfrage)).AlsString(), f.maskiert);
    }
}

TEST(HttpEingabeMaske, EveryCredentialParameterIsMasked)
{
    struct Fall {
        char const* anfrage;
        char const* maskiert;
    } const faelle[] = {
        {"?pwd=a&passwd=b&pass=c", "?pwd=****&passwd=****&pass=****"},
        {"?user=u&Kennwort=k&passwort=p", "?user=u&Kennwort=****&passwort=****"},
        {"?token=t&api_key=k&APIKEY=x&access_token=y&secret=z",
         "?token=****&api_key=****&APIKEY=****&access_token=****&secret=****"},
        // Only whole parameter names, apart from the password itself.
        {"?mypwd=a&typeName=pass=1&newpassword=n", "?mypwd=a&typeName=pass=1&newpassword=****"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.anfrage);
        EXPECT_EQ(HttpEingabe::MaskiereAnfrage(Text(f.anfrage)).AlsString(), f.maskiert);
    }
}

TEST(HttpEingabeMaske, CredentialsInTheAddressAreMasked)
{
    struct Fall {
        char const* url;
        char const* maskiert;
    } const faelle[] = {
        {"http://u:geheim@host/p", "http://u:****@host/p"},
        {"https://u@host/p", "https://u@host/p"},
        {"http://host/p?x=a:b@c", "http://host/p?x=a:b@c"},
        {"host", "host"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.url);
        EXPECT_EQ(HttpEingabe::MaskiereAdresse(Text(f.url)).AlsString(), f.maskiert);
    }
}

TEST_F(HttpEingabeTest, GetDownloadsIntoAPrivateXmlFileThatGoesWithTheInput)
{
    m_Server.Setze("/daten", "<a>ä</a>\n", "Content-Type: application/octet-stream\r\n");
    auto e = Eingabe("daten");
    EXPECT_EQ(LiesAlles(*e), "<a>ä</a>\n");
    EXPECT_EQ(e->GibFehlermeldung().AlsString(), "");
    std::string const pfad = e->GibPfadname().AlsString();
    EXPECT_NE(pfad.find("ViakatTool"), std::string::npos);
    EXPECT_EQ(pfad.substr(pfad.size() - 4), ".xml");
    struct stat st {};
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(e->GibAnzahl(), 9u);
    EXPECT_EQ(e->GibZeilen(), 1u);
    EXPECT_TRUE(e->IstGueltig());
    EXPECT_FALSE(e->IstArchiv());
    EXPECT_EQ(m_Server.Anfragen().size(), 1u);
    e.reset();
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

TEST_F(HttpEingabeTest, CredentialsTravelAsHttpAuthAndNoPasswordIsLogged)
{
    m_Server.Setze("/wfs", "<x/>");
    Mitschrift mitschrift;
    auto e = Eingabe("wfs?service=WFS&password=anfragegeheim");
    e->SetzeUser(Text("nutzer"));
    e->SetzePassword(Text("zugangsgeheim"));
    EXPECT_EQ(LiesAlles(*e), "<x/>");
    auto const anfragen = m_Server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].ziel, "/wfs?service=WFS&password=anfragegeheim");
    ASSERT_TRUE(anfragen[0].Hat("authorization"));
    EXPECT_EQ(anfragen[0].kopf.at("authorization").rfind("Basic ", 0), 0u);
    EXPECT_TRUE(mitschrift->EnthaeltTeil("HTTP GET Adresse: " + m_Server.Url() +
                                         " Anfrage: wfs?service=WFS&password=****"));
    for (std::string const& zeile : mitschrift->m_vZeilen) {
        EXPECT_EQ(zeile.find("anfragegeheim"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("zugangsgeheim"), std::string::npos) << zeile;
    }
}

// The password set on the input is not shown wherever else it appears: in
// another parameter, percent-encoded, or in the reason of a failed request.
TEST_F(HttpEingabeTest, ThePasswordIsMaskedWhereverALogLineRepeatsIt)
{
    Mitschrift mitschrift;
    auto e = Eingabe("fehlt?wert=Ge+heim&kopie=Ge%2Bheim");
    e->SetzeUser(Text("nutzer"));
    e->SetzePassword(Text("Ge+heim"));
    EXPECT_EQ(LiesAlles(*e), "");
    EXPECT_NE(e->GibFehlermeldung().AlsString(), "");
    bool gemeldet = false;
    for (std::string const& zeile : mitschrift->m_vZeilen) {
        gemeldet |= zeile.find("Meldung bei HTTP GET") != std::string::npos;
        EXPECT_EQ(zeile.find("Ge+heim"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("Ge%2Bheim"), std::string::npos) << zeile;
    }
    EXPECT_TRUE(gemeldet);
    EXPECT_EQ(e->GibFehlermeldung().AlsString().find("Ge+heim"), std::string::npos);
}

TEST_F(HttpEingabeTest, PostSendsThePayload)
{
    m_Server.Setze("/dienst", "<antwort/>");
    auto e = Eingabe("/dienst");
    e->SetzePostRequest(true);
    e->SetzePayload(Text("<GetFeature/>"));
    EXPECT_EQ(LiesAlles(*e), "<antwort/>");
    auto const anfragen = m_Server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].methode, "POST");
    EXPECT_EQ(anfragen[0].inhalt, "<GetFeature/>");
}

TEST_F(HttpEingabeTest, AChangedSettingDownloadsAgainIntoTheSameFile)
{
    m_Server.Setze("/eins", "1");
    m_Server.Setze("/zwei", "22");
    auto e = Eingabe("eins");
    EXPECT_EQ(LiesAlles(*e), "1");
    std::string const pfad = e->GibPfadname().AlsString();
    // The same value again and reading again: no new request.
    e->SetzeRequest(Text("eins"));
    EXPECT_EQ(LiesAlles(*e), "1");
    EXPECT_EQ(m_Server.Anfragen().size(), 1u);
    e->SetzeRequest(Text("zwei"));
    EXPECT_EQ(LiesAlles(*e), "22");
    EXPECT_EQ(e->GibPfadname().AlsString(), pfad);
    EXPECT_EQ(m_Server.Anfragen().size(), 2u);
}

TEST_F(HttpEingabeTest, AFailedDownloadReadsAsEmptyAndTellsWhy)
{
    struct Fall {
        char const* name;
        std::string anfrage;
        unsigned int grenze;
    } const faelle[] = {
        {"unknown path", "fehlt?password=geheim1", 0},
        {"too large", "gross?password=geheim1", 8},
    };
    m_Server.Setze("/gross", std::string(64, 'x'));
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Mitschrift mitschrift;
        auto e = Eingabe(f.anfrage);
        e->SetzeHoechstgroesse(f.grenze);
        EXPECT_EQ(e->LiesZeichen(), 0);
        EXPECT_TRUE(e->IstBeendet());
        EXPECT_FALSE(e->IstGueltig());
        EXPECT_EQ(e->GibAnzahl(), 0u);
        EXPECT_EQ(e->GibPfadname().AlsString(), "");
        std::string const meldung = e->GibFehlermeldung().AlsString();
        EXPECT_FALSE(meldung.empty());
        EXPECT_EQ(meldung.find("geheim1"), std::string::npos) << meldung;
        EXPECT_TRUE(mitschrift->EnthaeltTeil("Meldung bei HTTP GET auf Adresse: "));
        for (std::string const& zeile : mitschrift->m_vZeilen)
            EXPECT_EQ(zeile.find("geheim1"), std::string::npos) << zeile;
        // A failed input does not try again until a setting changes.
        std::size_t const anfragen = m_Server.Anfragen().size();
        e->ZumAnfang();
        EXPECT_EQ(m_Server.Anfragen().size(), anfragen);
    }
}

TEST_F(HttpEingabeTest, AnUnreachableServerIsAFailureNotAnException)
{
    Halter<HttpEingabe> e(HttpEingabe::Erzeuge());
    e->SetzeURL(Text("http://127.0.0.1:1/"));
    EXPECT_NO_THROW(e->Oeffne());
    EXPECT_TRUE(e->IstBeendet());
    EXPECT_EQ(e->LiesZeichen(), 0);
    EXPECT_FALSE(e->GibFehlermeldung().AlsString().empty());
    Halter<HttpEingabe> ohne(HttpEingabe::Erzeuge());
    EXPECT_FALSE(ohne->GibFehlermeldung().AlsString().empty());
}

// A server that refuses (or sends no document): the input tells it in one German
// line with the status and the address without its credentials, and a reader
// over it fails to open with that line, not with a missing file or version.
TEST_F(HttpEingabeTest, ARefusedDownloadIsOneGermanLineWithItsStatus)
{
    struct Fall {
        int status;
        char const* pfad;
    } const faelle[] = {{401, "/geschuetzt"}, {404, "/fehlt"}, {204, "/leer"}};
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.status);
        HttpTestserver::Antwort antwort;
        antwort.status = f.status;
        if (f.status != 204)
            antwort.stuecke = {"<ExceptionReport/>"};
        m_Server.Setze(f.pfad, antwort);
        Mitschrift mitschrift;
        std::string const url = m_Server.Url();
        Halter<HttpEingabe> e(HttpEingabe::Erzeuge());
        e->SetzeURL(Text(("http://nutzer:adressgeheim@" + url.substr(7)).c_str()));
        e->SetzeRequest(Text((std::string(f.pfad + 1) + "?password=anfragegeheim").c_str()));
        std::string const erwartet = "Fehler beim Abruf der Datei " + url + f.pfad +
            "?password=**** aus dem Internet: Der Server antwortete mit dem HTTP-Status " + std::to_string(f.status) +
            ".";
        EXPECT_EQ(e->GibFehlermeldung().AlsString(), erwartet);

        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(e.get()));
        try {
            Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
            ADD_FAILURE() << "loaded";
        } catch (FehlerOeffnen const& a) {
            EXPECT_EQ(a.GibMeldungstext().AlsString(), erwartet);
            EXPECT_EQ(static_cast<uint32_t>(a.GibCode()), 0xA0490007u);
        }
        EXPECT_EQ(leser->GibLadefehler().AlsString(), erwartet);
        int gemeldet = 0;
        for (std::string const& zeile : mitschrift->m_vZeilen) {
            gemeldet += zeile.find(erwartet) != std::string::npos;
            for (char const* fremd : {"geheim", "XercesXML", "Ungültige Version", "wurde nicht gefunden", "\n"})
                EXPECT_EQ(zeile.find(fremd), std::string::npos) << zeile;
        }
        EXPECT_EQ(gemeldet, 1);
    }
}
