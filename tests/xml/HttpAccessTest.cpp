// HTTP GET and POST against a server on the loopback address: URL composition,
// bodies into text and file, credentials, byte limit, answers other than 2xx,
// time-outs. Nothing leaves the machine.
#include "xml/HttpGet.h"
#include "xml/HttpPost.h"

#include "AufzaehlungenUmgebung.h"
#include "Toolkitprobe.h"
#include "Umgebung.h"
#include "support/HttpTestserver.h"
#include "support/Kindprozess.h"
#include "support/Ordner.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

using namespace XercesXML;
using Verdil::Testhilfe::HttpTestserver;
using Verdil::Testhilfe::MitToolkit;

namespace {

std::string Lies(std::string const& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

std::string Urlfehler(std::string const& url, std::string const& grund)
{
    return "XercesXML - Abort: error reading the file at URL: " + url + ". The error message is: " + grund +
        "\n";
}

class HttpTest : public MitToolkit {
protected:
    // A proxy of the environment must not take the requests to the loopback server.
    Verdil::Testhilfe::Variable m_KeinProxy{"no_proxy", "*"};
    HttpTestserver m_Server;
    Verdil::Testhilfe::Ordner m_Ordner;
};

struct Adressfall {
    char const* basis;
    char const* nutzer;
    char const* passwort;
    char const* anfrage;
    bool schraegstrich;
    char const* url;
    char const* anzeige;
};

class HttpAdresse : public MitToolkit, public ::testing::WithParamInterface<Adressfall> {};

} // namespace

TEST_P(HttpAdresse, ComposesTheUrlWithoutCredentials)
{
    Adressfall const& fall = GetParam();
    HttpGet get;
    get.composeUrl("VIKTOOL", fall.basis, fall.nutzer, fall.passwort, fall.anfrage, fall.schraegstrich);
    EXPECT_EQ(get.getUrl(), fall.url);
    EXPECT_EQ(get.getDisplayUrl(), fall.anzeige);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HttpAdresse,
    ::testing::Values(
        Adressfall{"HTTP://Host/Pfad", "u", "p", "x", true, "http://Host/Pfad/x",
                   "http://u:****@Host/Pfad/x"},
        Adressfall{"hTTpS://host", "u", "p:a@s/s", "?a=1", true, "https://host?a=1",
                   "https://u:****@host?a=1"},
        Adressfall{"http://host", "u", "", "x", true, "http://host/x", "http://host/x"},
        Adressfall{"http://host", "a@b c", "p", "x", true, "http://host/x", "http://a%40b%20c:****@host/x"},
        Adressfall{"http://host", nullptr, "p", "x", true, "http://host/x", "http://host/x"},
        Adressfall{"ftp://host/", "u", "p", "x", true, "ftp://host/x", "ftp://host/x"},
        Adressfall{"http://", nullptr, nullptr, "x", true, "http://x", "http://x"},
        Adressfall{"http://host", nullptr, nullptr, "", true, "http://host/", "http://host/"},
        Adressfall{"http://host/dir/", nullptr, nullptr, "x", true, "http://host/dir/x", "http://host/dir/x"},
        Adressfall{"http://host/a", nullptr, nullptr, "/b", true, "http://host/a/b", "http://host/a/b"},
        Adressfall{"host", nullptr, nullptr, "x", true, "hostx", "hostx"},
        Adressfall{"http://host/a", nullptr, nullptr, "b", false, "http://host/ab", "http://host/ab"}),
    [](auto const& info) { return "Fall" + std::to_string(info.index); });

TEST_F(HttpTest, UrlsAreCheckedBeforeAnythingIsSent)
{
    HttpPost post;
    post.composeUrl("VIKTOOL", "http://host/a", "u", "p", "b");
    EXPECT_EQ(post.getUrl(), "http://host/ab");
    try {
        post.composeUrl("VIKTOOL", nullptr, "u", "p", "b");
        FAIL();
    } catch (MalformedUrl const& e) {
        EXPECT_EQ(e.getMessage(), "XercesXML - URL specified incompletely.");
    }
    EXPECT_THROW(post.composeUrl("VIKTOOL", "http://host", "u", "p", nullptr), MalformedUrl);

    HttpGet leer;
    try {
        leer.execute(0, "");
        FAIL();
    } catch (GetError const& e) {
        EXPECT_EQ(e.getMessage(), "XercesXML - URL with zero length specified.");
    }
    for (char const* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "127.0.0.1/x"}) {
        HttpGet get(url);
        try {
            get.execute(0, "");
            FAIL() << url;
        } catch (GetError const& e) {
            EXPECT_EQ(e.getMessage(), Urlfehler(url, "Only the http and https schemes are supported."))
                << url;
        }
    }
    EXPECT_TRUE(m_Server.Anfragen().empty());
}

TEST(HttpAccess, NeedsAStartedToolkit)
{
    ASSERT_FALSE(isSystemInitialized());
    try {
        HttpGet get;
        FAIL();
    } catch (NotInitialized const& e) {
        EXPECT_EQ(e.getMessage(), "XercesXML - HttpAccess object created without initializing system.");
    }
    EXPECT_THROW(HttpPost("http://host/"), NotInitialized);
}

TEST_F(HttpTest, GetReturnsTheBodyAsText)
{
    m_Server.Setze("/daten", "<a>\r\nx</a>", "Content-Type: text/xml\r\n");
    HttpGet get;
    get.composeUrl("VIKTOOL", m_Server.Url().c_str(), nullptr, nullptr, "daten?typ=1", true);
    EXPECT_EQ(get.execute(0, ""), "<a>\r\nx</a>");
    auto const anfragen = m_Server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].methode, "GET");
    EXPECT_EQ(anfragen[0].ziel, "/daten?typ=1");
    EXPECT_FALSE(anfragen[0].Hat("authorization"));
    EXPECT_FALSE(anfragen[0].Hat("expect"));
    // The object may execute again.
    EXPECT_EQ(get.execute(0, ""), "<a>\r\nx</a>");
}

TEST_F(HttpTest, TextBodiesReachTheFileWithLineFeedsAndBinaryBodiesUnchanged)
{
    // The line ends fall on both sides of the pieces the server sends apart.
    HttpTestserver::Antwort text;
    text.kopfzeilen = "Content-Type: application/gml+xml; charset=UTF-8\r\n";
    text.stuecke = {"a\r\nb\n", "c\r", "\nd\r", "e\r"};
    m_Server.Setze("/text", text);
    HttpTestserver::Antwort binaer = text;
    binaer.kopfzeilen = "Content-Type: application/octet-stream\r\n";
    binaer.stuecke = {std::string("\x1f\x8b\r\n\0\xff\r", 7), "\n\r\n"};
    m_Server.Setze("/binaer", binaer);

    std::string const datei = m_Ordner.Unter("antwort.xml");
    HttpGet get(m_Server.Url("/text").c_str());
    EXPECT_EQ(get.execute(0, datei), "");
    EXPECT_EQ(Lies(datei), "a\nb\nc\nd\re\r");
    get.setUrl(m_Server.Url("/binaer").c_str());
    EXPECT_EQ(get.execute(0, datei), "");
    EXPECT_EQ(Lies(datei), std::string("\x1f\x8b\r\n\0\xff\r\n\r\n", 10));
}

TEST_F(HttpTest, PostSendsItsBodyAsXmlAndAnEmptyBodyAsNothing)
{
    m_Server.Setze("/dienst", "<ok/>");
    HttpPost post;
    post.composeUrl("VIKTOOL", m_Server.Url("/dienst").c_str(), nullptr, nullptr, "?service=WFS");
    post.setPayload("<GetFeature/>");
    EXPECT_EQ(post.execute(0, ""), "<ok/>");
    post.setPayload(nullptr);
    EXPECT_EQ(post.execute(0, ""), "<ok/>");
    // Large bodies would otherwise wait for "100 Continue" first.
    std::string const gross = "<a>" + std::string(2 << 20, 'x') + "</a>";
    post.setPayload(gross.c_str());
    EXPECT_EQ(post.execute(0, ""), "<ok/>");

    auto const anfragen = m_Server.Anfragen();
    ASSERT_EQ(anfragen.size(), 3u);
    for (auto const& anfrage : anfragen) {
        EXPECT_EQ(anfrage.methode, "POST");
        EXPECT_EQ(anfrage.ziel, "/dienst?service=WFS");
        EXPECT_EQ(anfrage.kopf.at("content-type"), "text/xml");
        EXPECT_FALSE(anfrage.Hat("expect"));
    }
    EXPECT_EQ(anfragen[0].inhalt, "<GetFeature/>");
    EXPECT_EQ(anfragen[0].kopf.at("content-length"), "13");
    EXPECT_EQ(anfragen[1].inhalt, "");
    EXPECT_EQ(anfragen[1].kopf.at("content-length"), "0");
    EXPECT_EQ(anfragen[2].inhalt, gross);
}

TEST_F(HttpTest, CredentialsTravelAsBasicAuthorizationAndNeverShowTheirPassword)
{
    m_Server.Setze("/geschuetzt", "geheim");
    HttpGet get;
    get.composeUrl("VIKTOOL", m_Server.Url().c_str(), "nutzer", "p:a@s/s", "geschuetzt", true);
    EXPECT_EQ(get.execute(0, ""), "geheim");
    // The same credentials written into a URL, percent-encoded.
    HttpGet imUrl(("http://nutzer:p%3Aa%40s%2Fs@" + m_Server.Url().substr(7) + "/geschuetzt").c_str());
    EXPECT_EQ(imUrl.getUrl(), m_Server.Url("/geschuetzt"));
    EXPECT_EQ(imUrl.execute(0, ""), "geheim");

    auto const anfragen = m_Server.Anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    for (auto const& anfrage : anfragen) {
        EXPECT_EQ(anfrage.kopf.at("authorization"), "Basic bnV0emVyOnA6YUBzL3M="); // nutzer:p:a@s/s
        EXPECT_EQ(anfrage.ziel, "/geschuetzt");
    }

    // A failure names the URL with the user and "****" in place of the password.
    get.composeUrl("VIKTOOL", m_Server.Url().c_str(), "nutzer", "p:a@s/s", "fehlt", true);
    try {
        get.execute(0, "");
        FAIL();
    } catch (GetError const& e) {
        std::string const url = "http://nutzer:****@" + m_Server.Url().substr(7) + "/fehlt";
        EXPECT_EQ(e.getMessage(), Urlfehler(url, "The server answered with HTTP status 404."));
        EXPECT_EQ(e.getMessage().find("p:a@s/s"), std::string::npos);
    }
}

TEST_F(HttpTest, AnswersOtherThanSuccessAreNoData)
{
    HttpTestserver::Antwort fehler;
    fehler.status = 500;
    fehler.stuecke = {"<ExceptionReport/>"};
    m_Server.Setze("/kaputt", fehler);
    std::string const datei = m_Ordner.Unter("antwort.xml");
    HttpGet get(m_Server.Url("/kaputt").c_str());
    try {
        get.execute(0, datei);
        FAIL();
    } catch (GetError const& e) {
        EXPECT_EQ(e.getMessage(),
                  Urlfehler(m_Server.Url("/kaputt"), "The server answered with HTTP status 500."));
        EXPECT_STREQ(e.message(), "Fehler beim Abruf einer Datei aus dem Internet.");
    }
    EXPECT_EQ(Lies(datei), "");
    get.setUrl(m_Server.Url("/nirgends").c_str());
    EXPECT_THROW(get.execute(0, ""), GetError);
}

TEST_F(HttpTest, RedirectsAreFollowedWithinHttpOnly)
{
    m_Server.Setze("/ziel", "angekommen");
    HttpTestserver::Antwort weiter;
    weiter.status = 302;
    weiter.kopfzeilen = "Location: /ziel\r\n";
    m_Server.Setze("/weiter", weiter);
    HttpTestserver::Antwort nachDatei = weiter;
    nachDatei.kopfzeilen = "Location: file:///etc/passwd\r\n";
    m_Server.Setze("/datei", nachDatei);

    HttpGet get(m_Server.Url("/weiter").c_str());
    EXPECT_EQ(get.execute(0, ""), "angekommen");
    get.setUrl(m_Server.Url("/datei").c_str());
    EXPECT_THROW(get.execute(0, ""), GetError);
}

TEST_F(HttpTest, TheByteLimitStopsTheTransferBeforeAByteTooMuchIsKept)
{
    std::string const inhalt(150, 'x');
    m_Server.Setze("/gross", inhalt);
    HttpTestserver::Antwort ohneLaenge;
    ohneLaenge.stuecke = {inhalt};
    ohneLaenge.ohneLaenge = true;
    m_Server.Setze("/strom", ohneLaenge);
    std::string const datei = m_Ordner.Unter("antwort.xml");

    // Announced by its length, or noticed while it arrives.
    for (char const* pfad : {"/gross", "/strom"}) {
        HttpGet get(m_Server.Url(pfad).c_str());
        try {
            get.execute(100, datei);
            FAIL() << pfad;
        } catch (SafetyException const& e) {
            EXPECT_EQ(e.getMessage(),
                      Urlfehler(m_Server.Url(pfad), "HttpGet result exceeds maxBytes limit of application."));
        }
        EXPECT_EQ(Lies(datei), "") << pfad;
        EXPECT_EQ(get.execute(150, ""), inhalt) << pfad;
        EXPECT_EQ(get.execute(0, datei), "") << pfad;
        EXPECT_EQ(Lies(datei), inhalt) << pfad;
    }
    HttpPost post(m_Server.Url("/gross").c_str());
    EXPECT_THROW(post.execute(149, ""), SafetyException);
}

TEST_F(HttpTest, ASilentServerEndsInATimeOut)
{
    HttpTestserver::Antwort schweigen;
    schweigen.schweigen = true;
    m_Server.Setze("/still", schweigen);
    HttpGet get(m_Server.Url("/still").c_str());
    get.setTimeout(1);
    auto const anfang = std::chrono::steady_clock::now();
    try {
        get.execute(0, "");
        FAIL();
    } catch (GetError const& e) {
        EXPECT_EQ(e.getMessage(),
                  Urlfehler(m_Server.Url("/still"), "No connection or no data within 1 seconds (time-out)."));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(10));
}

// A server that sends one byte every half second keeps within the low-speed
// limit for ever: the transfer ends after the seconds of the setting
// KanalTimeout (here 2), in a child bounded in time.
TEST_F(HttpTest, AServerThatSendsAByteEveryHalfSecondEndsAtTheTransferTimeOut)
{
    HttpTestserver::Antwort tropfen;
    tropfen.stuecke = std::vector<std::string>(400, "x");
    tropfen.pause = 500;
    m_Server.Setze("/tropfen", tropfen);
    Verdil::Umgebung::SetzeEinstellung<int>(Verdil::es_KanalTimeout, 2);
    auto const anfang = std::chrono::steady_clock::now();
    Verdil::Testhilfe::Kindergebnis const kind = Verdil::Testhilfe::ImKind(
        [&]() -> std::string {
            HttpGet get(m_Server.Url("/tropfen").c_str());
            try {
                get.execute(0, "");
            } catch (GetError const& e) {
                return e.getMessage();
            }
            return "no GetError";
        },
        0, 30);
    Verdil::Umgebung::SetzeEinstellung<int>(Verdil::es_KanalTimeout, 10);
    ASSERT_TRUE(kind.Gelungen()) << kind.Beschreibung();
    EXPECT_EQ(kind.bericht,
              Urlfehler(m_Server.Url("/tropfen"),
                        "The transfer took longer than 2 seconds (setting KanalTimeout)."));
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(10));
}

// Without a byte limit of its own, and with a larger one, a request takes the
// setting MaxAntwort (here 1 MB) as its bound.
TEST_F(HttpTest, TheSettingMaxAntwortBoundsEveryAnswer)
{
    std::string const inhalt((3u << 20) / 2, 'x');
    m_Server.Setze("/gross", inhalt);
    Verdil::Umgebung::SetzeEinstellung<int>(Verdil::es_MaxAntwort, 1);
    HttpGet get(m_Server.Url("/gross").c_str());
    std::string const datei = m_Ordner.Unter("antwort.xml");
    for (unsigned int grenze : {0u, 4u << 20}) {
        try {
            get.execute(grenze, datei);
            ADD_FAILURE() << grenze;
        } catch (SafetyException const& e) {
            EXPECT_EQ(
                e.getMessage(),
                Urlfehler(m_Server.Url("/gross"), "HttpGet result exceeds maxBytes limit of application."));
        }
    }
    Verdil::Umgebung::SetzeEinstellung<int>(Verdil::es_MaxAntwort, 0);
    EXPECT_EQ(get.execute(0, ""), inhalt);
}

TEST_F(HttpTest, AnOutputFileThatCannotBeOpenedFailsBeforeTheRequest)
{
    m_Server.Setze("/daten", "x");
    HttpGet get(m_Server.Url("/daten").c_str());
    std::string const datei = m_Ordner.Unter("fehlt/antwort.xml");
    try {
        get.execute(0, datei);
        FAIL();
    } catch (GetError const& e) {
        EXPECT_EQ(e.getMessage(),
                  Urlfehler(m_Server.Url("/daten"),
                            "The output file cannot be written: " + datei + ": No such file or directory"));
    }
    EXPECT_TRUE(m_Server.Anfragen().empty());
}
