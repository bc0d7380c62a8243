#pragma once
// The defaults of the environment's settings, each written once. The static
// members hold them from the library's load on (UmgebungEinstellungen.cpp), and
// every reading of the main configuration puts the reset ones back before it
// reads its file (UmgebungProfil.cpp). Load and reset therefore cannot drift
// apart; the few members whose two values really differ are set by hand in both
// places, with the reason beside them.
//
// The first reading runs while the library loads (its first text starts it), so
// a load value that the reset also sets is never seen by a host: one value serves
// both.

#include "AufzaehlungenUmgebung.h"
#include "AufzaehlungenBasis.h"
#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

// Reset by every reading of the main configuration: type, member, value.
#define VERDIL_GRUNDWERTE(X)                                                                                 \
    X(bool, m_bWarnungen, false)                                                                             \
    X(bool, m_bExtension, false)                                                                             \
    X(bool, m_bCTE1010Error, true)                                                                           \
    X(bool, m_bXMLRelBeidseitig, false)                                                                      \
    X(bool, m_bXMLSchemaValidierung, true)                                                                   \
    X(bool, m_bDomainMerge, false)                                                                           \
    X(bool, m_bIDFix, false)                                                                                 \
    X(bool, m_bVerbose, false)                                                                               \
    X(bool, m_bOgrTransformierer, true)                                                                      \
    X(bool, m_bExpressGeometrie, false)                                                                      \
    X(bool, m_bDeveloper, false)                                                                             \
    X(bool, m_bGeometrieMessages, true)                                                                      \
    X(bool, m_bGeometrieDelete, false)                                                                       \
    X(bool, m_bReferenzGeometrie, false)                                                                     \
    X(bool, m_bFremddatenVerpacken, false)                                                                   \
    X(bool, m_bXMLSchemaError, true)                                                                         \
    X(bool, m_bWriteMessageNumbers, false)                                                                   \
    X(bool, m_bIconvTranskodierer, false)                                                                    \
    X(bool, m_bDoppelpunkte, false)                                                                          \
    X(bool, m_bSrsInitialisieren, true)                                                                      \
    X(bool, m_bVerboseMultithreading, false)                                                                 \
    X(bool, m_bShowMultithreading, false)                                                                    \
    X(bool, m_bExtendedStats, false)                                                                         \
    X(bool, m_bXmlIdCaseInsensitive, false)                                                                  \
    X(bool, m_bKurzVersion, false)                                                                           \
    X(bool, m_bBackend, false)                                                                               \
    X(bool, m_bFrontend, false)                                                                              \
    X(bool, m_bXMLSchemaNetzzugriff, false)                                                                  \
    X(bool, m_bKanalAlleAdressen, false)                                                                     \
    X(bool, m_bGeoKomp, false)                                                                               \
    X(eModellierung, m_eExportModel, mod_uml)                                                                \
    X(eKodierung, m_ePlattformKodierung, kod_windows1252)                                                    \
    X(unsigned int, m_nCorrGeoError, 1)                                                                      \
    X(unsigned int, m_nCharPerCTELine, 0xFFFFFFFFu) /* no line limit */                                      \
    X(unsigned int, m_nPagePoolSize, 2000)                                                                   \
    X(int, m_nPasLevel, 0)                                                                                   \
    X(unsigned int, m_nAutoCorrect, 0)                                                                       \
    X(unsigned int, m_nNumThreads, 0)                                                                        \
    X(unsigned int, m_nTimeoutFactor, Grundwert::kTimeoutFaktor)                                             \
    X(unsigned int, m_nThreadFaktor, 0)                                                                      \
    X(unsigned int, m_nMaxChannel, 64)                                                                       \
    X(unsigned int, m_nStdChannel, Grundwert::kStandardkanal)                                                \
    X(unsigned int, m_nChannelTimeout, 10)                                                                   \
    X(unsigned int, m_nHttpTimeout, Grundwert::kHttpTimeout)                                                 \
    X(unsigned int, m_nDatenbankTimeout, Grundwert::kDatenbankTimeout)                                       \
    X(unsigned int, m_nMaxEntpackfaktor, Grundwert::kEntpackfaktor)                                          \
    X(unsigned int, m_nMaxAntwort, Grundwert::kMaxAntwort)                                                   \
    X(double, m_dTolerance, 0.0)

// Held from the load until a key or a setting changes them; no reading resets
// them.
#define VERDIL_LADEWERTE(X)                                                                                  \
    X(bool, m_bThreading, false)                                                                             \
    X(int, m_nThreadingLevel, 1)                                                                             \
    X(bool, m_bLogging, false)                                                                               \
    X(int, m_nLogLevel, 1)                                                                                   \
    X(bool, m_bMemHole, false)                                                                               \
    X(unsigned int, m_nMemHoleReportSize, 500)                                                               \
    X(bool, m_bMemStat, true)                                                                                \
    X(int, m_nMemLevel, 100)                                                                                 \
    X(bool, m_bStatistic, false)                                                                             \
    X(int, m_nStatLevel, 3)                                                                                  \
    X(bool, m_bStackTrace, true)                                                                             \
    X(eKodierung, m_eStandardKodierung, kod_windows1252)                                                     \
    X(bool, m_bEmbedKeytable, false)                                                                         \
    X(bool, m_bFbListValidate, false)                                                                        \
    X(bool, m_bValidateFbSimple, true)                                                                       \
    X(bool, m_bValidateKeyTable, true)

// The text-valued settings: member, setting, value. Reset through their setters,
// so that the profile list, emptied first, holds the default alone.
#define VERDIL_GRUNDTEXTE(X)                                                                                 \
    X(m_strXMLSchema, es_XMLSchema, "schema")                                                                \
    X(m_strFbliste, es_Fachbedeutungen, "fbliste")                                                           \
    X(m_strProfile, es_Profile, "profile")                                                                   \
    X(m_strProfilNamensraum, es_ProfilNamensraum, "http://schema.example.org/profile/")                      \
    X(m_strSRSPrefix, es_SRSPraefix, "urn:")                                                                 \
    X(m_strURNPrefix, es_Referenzpraefix, "urn:x-viakat:object:")                                            \
    X(m_strDocumentation, es_Dokumentation, "")                                                              \
    X(m_strProtokoll, es_Protokoll, "test.log")                                                              \
    X(m_strGdalData, es_GDAL_DATA, "gdal_data")                                                              \
    X(m_strNadGrids, es_OrdnerGitterdateien, "grid")                                                         \
    X(m_strUserConfig, es_BenutzerKonfiguration, "")

// Texts no reading resets: the schema database is chosen by the search for the
// installation, the resource directory only by its setting, the storage
// databases' password only by its key. The search that chose a schema database
// name is kept with that name, so that a message about it says where it was
// looked for, and only while the name is still the one chosen.
#define VERDIL_LADETEXTE(X)                                                                                  \
    X(m_strSchemaDBName, "Viakat.db")                                                                        \
    X(m_strSchemaDBGesucht, "")                                                                              \
    X(m_strSchemaDBSuche, "")                                                                                \
    X(m_strRessourcen, "")                                                                                   \
    X(m_strDatenbankKennwort, Grundwert::kDatenbankKennwort)

namespace Verdil::Grundwert {

// Also what a key or setting out of its range falls back to.
inline constexpr unsigned int kTimeoutFaktor = 50;
inline constexpr unsigned int kStandardkanal = 24641; // the communication channel's TCP port
// Seconds an HTTP request may wait for its connection, or for data once
// connected; every request has such a limit.
inline constexpr unsigned int kHttpTimeout = 60;
// Milliseconds a statement on a storage database waits for another process's
// lock before it fails as busy; every new database handle gets it.
inline constexpr unsigned int kDatenbankTimeout = 5000;
// The password a storage database is opened with. SQLite checks none, but the
// connection parameters must not be empty and enter the connection number, so
// it only tells connections apart; never reported or logged.
inline constexpr char kDatenbankKennwort[] = "kiwo";
// A gzip input may give this many times its own size when decompressed: XML
// compresses tenfold to thirtyfold, a bomb a thousandfold.
inline constexpr unsigned int kEntpackfaktor = 100;
// Megabytes of the largest answer of the channel or of an HTTP server.
inline constexpr unsigned int kMaxAntwort = 1024;

// The thread limits start at 64; the reset raises them to the machine's
// processor count when that is larger, which is known only at run time.
inline constexpr unsigned int kThreads = 64;

} // namespace Verdil::Grundwert

VERDIL_PRIVAT_ENDE
