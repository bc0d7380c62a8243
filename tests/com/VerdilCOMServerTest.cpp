// The server as a client meets it: registration into the registry file and its
// removal, creation by class identifier and ProgID through our COM layer, the
// registrations and registry files it refuses, the interfaces it answers,
// aggregation, and when it may be unloaded.

#include "Aussenobjekt.h"
#include "IVerdilCOM.h"
#include "Slotnummer.h"
#include "VerdilCOMIdentitaet.h"
#include "platform/Bibliothek.h"
#include "platform/Registrierungsdatei.h"
#include "platform/Registry.h"
#include "platform/com/ComLaufzeit.h"
#include "support/ComServerpfad.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <utility>

namespace {

using Verdil::Plattform::Bibliothek;
using Verdil::Plattform::Registrierungsdatei;
using Verdil::Testhilfe::Ordner;
using Verdil::Testhilfe::Variable;

constexpr char kClsidSchluessel[] = "HKCR\\CLSID\\{A55AC589-2648-492d-B4E2-9B52D49E49D6}";
constexpr char kClsidText[] = "{A55AC589-2648-492d-B4E2-9B52D49E49D6}";
constexpr char kAppIdText[] = "{7F924993-F78B-4036-B73C-4E8307721388}";
constexpr char kLibidText[] = "{024E22FD-75DD-484C-AF66-7F67EC4113C6}";

// The server loaded as regsvr would load it, for its four entry points.
Bibliothek& Server()
{
    static Bibliothek server(kComServerpfad);
    return server;
}

HRESULT RufeAuf(char const* eintritt)
{
    auto funktion = reinterpret_cast<HRESULT (*)()>(Server().GibSymbol(eintritt));
    return funktion != nullptr ? funktion() : E_FAIL;
}

// The registry text by key: the order of the sections does not matter.
std::map<std::string, std::string> NachSchluessel(std::string const& text)
{
    std::map<std::string, std::string> abschnitte;
    std::string* aktuell = nullptr;
    std::istringstream zeilen(text);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (!zeile.empty() && zeile.front() == '[')
            aktuell = &abschnitte[zeile];
        else if (aktuell != nullptr)
            aktuell->append(zeile).push_back('\n');
    }
    return abschnitte;
}

std::string Echtpfad(std::string const& pfad)
{
    return std::filesystem::canonical(pfad).string();
}

// A registry of its own for each test, with a value of the kernel's in it.
class VerdilCOMServer : public ::testing::Test {
protected:
    VerdilCOMServer() : m_xdg("XDG_CONFIG_HOME", m_ordner.Pfad())
    {
        m_ordner.Schreibe("Tevo/Verdil/registry", "[Software\\Tevo\\Verdil]\nConfig=/opt/verdil\n");
    }

    static std::string Datei() { return Verdil::Plattform::GibRegistrierungsdatei(); }
    static std::string Dateitext()
    {
        std::ifstream ein(Datei(), std::ios::binary);
        std::stringstream text;
        text << ein.rdbuf();
        return text.str();
    }
    static std::string Wert(std::string const& schluessel, std::string const& name)
    {
        std::string wert;
        return Registrierungsdatei::Lies(Datei()).LiesWert(schluessel, name, wert) ? wert : "<fehlt>";
    }

    static IVerdilCOM* Erzeuge()
    {
        IVerdilCOM* objekt = nullptr;
        EXPECT_EQ(CoCreateInstance(CLSID_VerdilCOM, nullptr, CLSCTX_INPROC_SERVER, IID_IVerdilCOM,
                                   reinterpret_cast<void**>(&objekt)),
                  S_OK);
        return objekt;
    }

    Ordner m_ordner;
    Variable m_xdg;
};

TEST_F(VerdilCOMServer, RegistrationWritesEveryKeyAndUnregistrationRemovesThem)
{
    ASSERT_TRUE(Server().IstGeladen()) << Server().GibFehler();
    ASSERT_EQ(RufeAuf("DllRegisterServer"), S_OK);
    std::string const modul = Echtpfad(kComServerpfad);
    std::string const klasse = kClsidSchluessel;
    std::string const schnittstelle = "HKCR\\Interface\\{163F3096-9A0C-45de-BD52-2B2C5E3815AA}";
    std::string const typbibliothek = std::string("HKCR\\TypeLib\\") + kLibidText + "\\1.0";
    struct Eintrag {
        std::string schluessel;
        char const* name;
        std::string wert;
    } const eintraege[] = {
        {"HKCR\\VerdilCOM.VerdilCOM.1", "", "VerdilCOM.VerdilCOM"},
        {"HKCR\\VerdilCOM.VerdilCOM.1\\CLSID", "", kClsidText},
        {"HKCR\\VerdilCOM.VerdilCOM", "", "VerdilCOM.VerdilCOM"},
        {"HKCR\\VerdilCOM.VerdilCOM\\CLSID", "", kClsidText},
        {"HKCR\\VerdilCOM.VerdilCOM\\CurVer", "", "VerdilCOM.VerdilCOM.1"},
        {klasse, "", "VerdilCOM"},
        {klasse, "AppID", kAppIdText},
        {klasse + "\\ProgID", "", "VerdilCOM.VerdilCOM.1"},
        {klasse + "\\VersionIndependentProgID", "", "VerdilCOM.VerdilCOM"},
        {klasse + "\\InprocServer32", "", modul},
        {klasse + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {klasse + "\\TypeLib", "", kLibidText},
        {std::string("HKCR\\AppID\\") + kAppIdText, "", "VerdilCOM"},
        {"HKCR\\AppID\\VerdilCOM.DLL", "AppID", kAppIdText},
        {schnittstelle, "", "VerdilCOM"},
        {schnittstelle + "\\TypeLib", "", kLibidText},
        {schnittstelle + "\\TypeLib", "Version", "1.0"},
        {"HKCR\\Interface\\" + std::string(kClsidText), "", "CVerdilCOM"},
        {"HKCR\\Interface\\" + std::string(kClsidText) + "\\TypeLib", "", kLibidText},
        {"HKCR\\Interface\\" + std::string(kClsidText) + "\\TypeLib", "Version", "1.0"},
        {typbibliothek, "", "VerdilCOM 1.0 Type Library"},
        {typbibliothek + "\\0\\win32", "", modul},
        {typbibliothek + "\\FLAGS", "", "0"},
        {typbibliothek + "\\HELPDIR", "", std::filesystem::path(modul).parent_path().string()},
    };
    for (Eintrag const& e : eintraege)
        EXPECT_EQ(Wert(e.schluessel, e.name), e.wert) << e.schluessel << " " << e.name;
    // The identifiers stand as the script spells them; no key names a proxy.
    std::string text = Dateitext();
    EXPECT_NE(text.find("[HKCR\\CLSID\\{A55AC589-2648-492d-B4E2-9B52D49E49D6}]"), std::string::npos);
    EXPECT_NE(text.find("[HKCR\\Interface\\{163F3096-9A0C-45de-BD52-2B2C5E3815AA}]"), std::string::npos);
    EXPECT_EQ(text.find("ProxyStub"), std::string::npos);
    // Registering again changes nothing.
    ASSERT_EQ(RufeAuf("DllRegisterServer"), S_OK);
    EXPECT_EQ(NachSchluessel(Dateitext()), NachSchluessel(text));
    EXPECT_EQ(Verdil::Plattform::LiesRegistrierungswert("Software\\Tevo\\Verdil", "Config"), "/opt/verdil");

    ASSERT_EQ(RufeAuf("DllUnregisterServer"), S_OK);
    EXPECT_EQ(Dateitext(),
              "[Software\\Tevo\\Verdil]\nConfig=/opt/verdil\n[HKCR\\CLSID]\n[HKCR\\AppID]\n"
              "[HKCR\\Interface]\n[HKCR\\TypeLib]\n");
    ASSERT_EQ(RufeAuf("DllUnregisterServer"), S_OK);
}

TEST_F(VerdilCOMServer, TheClassIsFoundWhateverTheCaseOfItsIdentifiers)
{
    CLSID clsid = GUID_NULL;
    EXPECT_EQ(CLSIDFromProgID(kVerdilCOMProgId, &clsid), CO_E_CLASSSTRING);
    IUnknown* objekt = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_VerdilCOM, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&objekt)),
              REGDB_E_CLASSNOTREG);
    ASSERT_EQ(RufeAuf("DllRegisterServer"), S_OK);
    for (char16_t const* progId : {u"VerdilCOM.VerdilCOM.1", u"verdilcom.verdilcom.1", u"VERDILCOM.VERDILCOM",
                                   kVerdilCOMProgIdOhneVersion}) {
        clsid = GUID_NULL;
        EXPECT_EQ(CLSIDFromProgID(progId, &clsid), S_OK);
        EXPECT_EQ(clsid, CLSID_VerdilCOM);
    }
    // Keys written in another case still name the class.
    std::string text = Dateitext();
    std::string const alt = std::string("[") + kClsidSchluessel;
    std::string const neu = "[hkey_classes_root\\clsid\\{a55ac589-2648-492d-b4e2-9b52d49e49d6}";
    for (std::size_t pos; (pos = text.find(alt)) != std::string::npos;)
        text.replace(pos, alt.size(), neu);
    m_ordner.Schreibe("Tevo/Verdil/registry", text);
    ASSERT_NE(text.find(neu + "\\InprocServer32]"), std::string::npos);
    IVerdilCOM* verdil = Erzeuge();
    ASSERT_NE(verdil, nullptr);
    EXPECT_EQ(verdil->Release(), 0u);
}

TEST_F(VerdilCOMServer, QueryInterfaceAnswersIUnknownAndIVerdilCOMAlone)
{
    ASSERT_EQ(RufeAuf("DllRegisterServer"), S_OK);
    IVerdilCOM* verdil = Erzeuge();
    ASSERT_NE(verdil, nullptr);
    IUnknown* unbekannt = nullptr;
    ASSERT_EQ(verdil->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unbekannt)), S_OK);
    EXPECT_EQ(static_cast<void*>(unbekannt), static_cast<void*>(verdil));
    constexpr IID kAndere = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
    for (IID const& iid : {IID_IDispatch, IID_IClassFactory, kAndere, GUID_NULL}) {
        void* ergebnis = &unbekannt;
        EXPECT_EQ(verdil->QueryInterface(iid, &ergebnis), E_NOINTERFACE);
        EXPECT_EQ(ergebnis, nullptr);
    }
    EXPECT_EQ(verdil->QueryInterface(IID_IVerdilCOM, nullptr), E_POINTER);
    unbekannt->Release();
    EXPECT_EQ(verdil->Release(), 0u);
}

TEST_F(VerdilCOMServer, IUnknownHoldsTheFirstThreeSlotsOfTheTable)
{
    EXPECT_EQ(Slotnummer(&IVerdilCOM::QueryInterface), 0);
    EXPECT_EQ(Slotnummer(&IVerdilCOM::AddRef), 1);
    EXPECT_EQ(Slotnummer(&IVerdilCOM::Release), 2);
    // A client calls by slot, as through a C table of function pointers.
    ASSERT_EQ(RufeAuf("DllRegisterServer"), S_OK);
    IVerdilCOM* verdil = Erzeuge();
    ASSERT_NE(verdil, nullptr);
    auto addRef = Slotfunktion<ULONG (*)(IVerdilCOM*)>(verdil, 1);
    auto release = Slotfunktion<ULONG (*)(IVerdilCOM*)>(verdil, 2);
    EXPECT_EQ(addRef(verdil), 2u);
    EXPECT_EQ(release(verdil), 1u);
    EXPECT_EQ(release(verdil), 0u);
    EXPECT_EQ(RufeAuf("DllCanUnloadNow"), S_OK);
}

TEST_F(VerdilCOMServer, CanUnloadOnlyWhenNothingOfItIsInUse)
{
    ASSERT_EQ(RufeAuf("DllRegisterServer"), S_OK);
    ASSERT_EQ(RufeAuf("DllCanUnloadNow"), S_OK);
    IVerdilCOM* verdil = Erzeuge();
    ASSERT_NE(verdil, nullptr);
    EXPECT_EQ(RufeAuf("DllCanUnloadNow"), S_FALSE);
    verdil->AddRef();
    EXPECT_EQ(verdil->Release(), 1u);
    EXPECT_EQ(RufeAuf("DllCanUnloadNow"), S_FALSE);
    EXPECT_EQ(verdil->Release(), 0u);
    EXPECT_EQ(RufeAuf("DllCanUnloadNow"), S_OK);

    // A factory that a client holds, and a lock, keep the server in use too.
    IClassFactory* fabrik = nullptr;
    ASSERT_EQ(CoGetClassObject(CLSID_VerdilCOM, CLSCTX_ALL, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(&fabrik)),
              S_OK);
    IClassFactory* zweite = nullptr;
    ASSERT_EQ(CoGetClassObject(CLSID_VerdilCOM, CLSCTX_ALL, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(&zweite)),
              S_OK);
    // Made once and kept.
    EXPECT_EQ(zweite, fabrik);
    zweite->Release();
    EXPECT_EQ(RufeAuf("DllCanUnloadNow"), S_FALSE);
    EXPECT_EQ(fabrik->LockServer(1), S_OK);
    fabrik->Release();
    EXPECT_EQ(RufeAuf("DllCanUnloadNow"), S_FALSE);
    EXPECT_EQ(fabrik->LockServer(0), S_OK);
    EXPECT_EQ(RufeAuf("DllCanUnloadNow"), S_OK);
}

TEST_F(VerdilCOMServer, AggregationIsForIUnknownAlone)
{
    ASSERT_EQ(RufeAuf("DllRegisterServer"), S_OK);
    Aussenobjekt aussen;
    void* verdil = &aussen;
    EXPECT_EQ(CoCreateInstance(CLSID_VerdilCOM, &aussen, CLSCTX_INPROC_SERVER, IID_IVerdilCOM, &verdil),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(verdil, nullptr);
    EXPECT_EQ(RufeAuf("DllCanUnloadNow"), S_OK);

    ASSERT_EQ(CoCreateInstance(CLSID_VerdilCOM, &aussen, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&aussen.innen)),
              S_OK);
    IVerdilCOM* teil = nullptr;
    ASSERT_EQ(aussen.QueryInterface(IID_IVerdilCOM, reinterpret_cast<void**>(&teil)), S_OK);
    EXPECT_EQ(aussen.zaehler, 2u);
    IUnknown* ganzes = nullptr;
    ASSERT_EQ(teil->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&ganzes)), S_OK);
    EXPECT_EQ(ganzes, static_cast<IUnknown*>(&aussen));
    ganzes->Release();
    void* keine = nullptr;
    EXPECT_EQ(teil->QueryInterface(IID_IDispatch, &keine), E_NOINTERFACE);
    teil->Release();
    EXPECT_EQ(aussen.zaehler, 1u);
    EXPECT_EQ(RufeAuf("DllCanUnloadNow"), S_FALSE);
    EXPECT_EQ(std::exchange(aussen.innen, nullptr)->Release(), 0u);
    EXPECT_EQ(RufeAuf("DllCanUnloadNow"), S_OK);
}

// A registration that cannot be trusted loads nothing: a section of the class
// given again before the one registration wrote (where the first would win), a
// relative server path (which the working directory would complete), a ProgID
// whose key is given twice.
TEST_F(VerdilCOMServer, AClassRegisteredTwiceOrWithARelativePathIsNotLoaded)
{
    ASSERT_EQ(RufeAuf("DllRegisterServer"), S_OK);
    std::string const geschrieben = Dateitext();
    std::string const kern =
        std::filesystem::path(kComServerpfad).parent_path().string() + "/libVerdilKern1132.so";
    void* objekt = nullptr;
    std::ofstream(Datei(), std::ios::binary | std::ios::trunc)
        << "[" << kClsidSchluessel << "\\InprocServer32]\n@=" << kern << "\n" << geschrieben;
    EXPECT_EQ(CoCreateInstance(CLSID_VerdilCOM, nullptr, CLSCTX_ALL, IID_IUnknown, &objekt), REGDB_E_INVALIDVALUE);
    EXPECT_EQ(objekt, nullptr);
    std::ofstream(Datei(), std::ios::binary | std::ios::trunc)
        << "[" << kClsidSchluessel << "]\n@=VerdilCOM Class\n" << geschrieben;
    EXPECT_EQ(CoCreateInstance(CLSID_VerdilCOM, nullptr, CLSCTX_ALL, IID_IUnknown, &objekt), REGDB_E_INVALIDVALUE);
    std::ofstream(Datei(), std::ios::binary | std::ios::trunc)
        << "[HKCR\\VerdilCOM.VerdilCOM.1\\CLSID]\n@={A55AC589-2648-492d-B4E2-9B52D49E49D7}\n" << geschrieben;
    CLSID clsid = CLSID_VerdilCOM;
    EXPECT_EQ(CLSIDFromProgID(kVerdilCOMProgId, &clsid), REGDB_E_INVALIDVALUE);

    // The server's own file, named from its folder.
    std::filesystem::path const server(Echtpfad(kComServerpfad));
    std::filesystem::path const vorher = std::filesystem::current_path();
    std::filesystem::current_path(server.parent_path());
    std::ofstream(Datei(), std::ios::binary | std::ios::trunc) << geschrieben;
    Registrierungsdatei::Aendere(Datei(), [&](Registrierungsdatei& datei) {
        return datei.SetzeWert(std::string(kClsidSchluessel) + "\\InprocServer32", "",
                               "./" + server.filename().string());
    });
    EXPECT_EQ(CoCreateInstance(CLSID_VerdilCOM, nullptr, CLSCTX_ALL, IID_IUnknown, &objekt), REGDB_E_INVALIDVALUE);
    EXPECT_EQ(objekt, nullptr);
    std::filesystem::current_path(vorher);

    // Registered again, it is one section with the absolute path.
    ASSERT_EQ(RufeAuf("DllRegisterServer"), S_OK);
    IVerdilCOM* verdil = Erzeuge();
    ASSERT_NE(verdil, nullptr);
    EXPECT_EQ(verdil->Release(), 0u);
    EXPECT_EQ(CLSIDFromProgID(kVerdilCOMProgId, &clsid), S_OK);
}

// A registry file that is a named pipe (no one writing it) is refused at once by
// the lookup and by the registration, which leaves it as it is.
TEST_F(VerdilCOMServer, ARegistryFileThatIsNoRegularFileIsRefusedAtOnce)
{
    ASSERT_EQ(std::remove(Datei().c_str()), 0);
    ASSERT_EQ(::mkfifo(Datei().c_str(), 0600), 0);
    auto ohneWarten = [&](auto aufruf) {
        auto ergebnis = std::async(std::launch::async, aufruf);
        bool const fertig = ergebnis.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        if (!fertig) {
            // A writer and its end for the waiting reader, so that the test ends.
            int const schreiber = ::open(Datei().c_str(), O_WRONLY | O_NONBLOCK);
            if (schreiber >= 0)
                ::close(schreiber);
        }
        EXPECT_TRUE(fertig) << "the lookup waits for a writer of the pipe";
        return ergebnis.get();
    };
    void* objekt = nullptr;
    EXPECT_EQ(ohneWarten([&] { return CoCreateInstance(CLSID_VerdilCOM, nullptr, CLSCTX_ALL, IID_IUnknown, &objekt); }),
              REGDB_E_READREGDB);
    CLSID clsid = CLSID_VerdilCOM;
    EXPECT_EQ(ohneWarten([&] { return CLSIDFromProgID(kVerdilCOMProgId, &clsid); }), REGDB_E_READREGDB);
    EXPECT_EQ(ohneWarten([] { return RufeAuf("DllRegisterServer"); }), REGDB_E_READREGDB);
    struct stat info {};
    ASSERT_EQ(::lstat(Datei().c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(VerdilCOMServer, UnknownClassesServersAndNullPointersGiveTheirCodes)
{
    ASSERT_EQ(RufeAuf("DllRegisterServer"), S_OK);
    CLSID clsid = CLSID_VerdilCOM;
    for (char16_t const* progId : {u"VerdilCOM.Unbekannt.1", u"", u"Verdil COM", u"HKCR\\CLSID",
                                   u"VerdilCOM.VerdilCOM.1.2.3.4.5.6.7.8.9.10.11.12"}) {
        EXPECT_EQ(CLSIDFromProgID(progId, &clsid), CO_E_CLASSSTRING);
        EXPECT_EQ(clsid, CLSID_VerdilCOM);
    }
    EXPECT_EQ(CLSIDFromProgID(nullptr, &clsid), E_POINTER);
    EXPECT_EQ(CLSIDFromProgID(kVerdilCOMProgId, nullptr), E_POINTER);

    constexpr CLSID kUnbekannt = {
        0xA55AC589, 0x2648, 0x492D, {0xB4, 0xE2, 0x9B, 0x52, 0xD4, 0x9E, 0x49, 0xD7}};
    void* objekt = &clsid;
    EXPECT_EQ(CoCreateInstance(kUnbekannt, nullptr, CLSCTX_ALL, IID_IUnknown, &objekt), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(objekt, nullptr);
    EXPECT_EQ(CoCreateInstance(CLSID_VerdilCOM, nullptr, 0x4u, IID_IUnknown, &objekt), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoCreateInstance(CLSID_VerdilCOM, nullptr, CLSCTX_ALL, IID_IUnknown, nullptr), E_POINTER);

    auto holeFabrik = reinterpret_cast<DllGetClassObjectFunktion>(Server().GibSymbol("DllGetClassObject"));
    ASSERT_NE(holeFabrik, nullptr);
    objekt = &clsid;
    EXPECT_EQ(holeFabrik(kUnbekannt, IID_IClassFactory, &objekt), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(objekt, nullptr);
    EXPECT_EQ(holeFabrik(CLSID_VerdilCOM, IID_IVerdilCOM, &objekt), E_NOINTERFACE);
    EXPECT_EQ(holeFabrik(CLSID_VerdilCOM, IID_IClassFactory, nullptr), E_POINTER);

    // A registered server that does not load, or that is no server.
    Registrierungsdatei::Aendere(Datei(), [&](Registrierungsdatei& datei) {
        return datei.SetzeWert(std::string(kClsidSchluessel) + "\\InprocServer32", "",
                               m_ordner.Unter("fehlt.so"));
    });
    EXPECT_EQ(CoCreateInstance(CLSID_VerdilCOM, nullptr, CLSCTX_ALL, IID_IUnknown, &objekt),
              CO_E_DLLNOTFOUND);
    std::string kern = std::filesystem::path(kComServerpfad).parent_path().string() + "/libVerdilKern1132.so";
    Registrierungsdatei::Aendere(Datei(), [&](Registrierungsdatei& datei) {
        return datei.SetzeWert(std::string(kClsidSchluessel) + "\\InprocServer32", "", kern);
    });
    EXPECT_EQ(CoCreateInstance(CLSID_VerdilCOM, nullptr, CLSCTX_ALL, IID_IUnknown, &objekt), CO_E_ERRORINDLL);
    EXPECT_EQ(RufeAuf("DllCanUnloadNow"), S_OK);
}

} // namespace
