// The class building blocks: a standalone object, an aggregated one, the class
// factory and the module's count of what is in use.

#include "Aussenobjekt.h"
#include "platform/com/CComClassFactory.h"
#include "platform/com/ComObjekt.h"

#include <gtest/gtest.h>

namespace {

// Puts a small counting class through direct creation, aggregation and a class factory, and holds
// reference counts against the module's count of what is in use. Every test notes the module count
// at its start and expects that number again at its end, so an object that outlives its test shows
// up there. The last test also demands zero at its start, which a leak left by an earlier test in
// the same process would break.
constexpr IID IID_IZaehler = {0x6B1E0C2A, 0x1F1D, 0x4C57, {0x9E, 0x21, 0x3A, 0x64, 0x0D, 0x8B, 0x51, 0x77}};
constexpr CLSID CLSID_Zaehler = {
    0x6B1E0C2B, 0x1F1D, 0x4C57, {0x9E, 0x21, 0x3A, 0x64, 0x0D, 0x8B, 0x51, 0x77}};

class IZaehler : public IUnknown {
public:
    virtual int32_t Zaehle() = 0;

protected:
    // Protected, so no one can delete through an interface pointer; an object's life ends by
    // Release alone.
    ~IZaehler() = default;
};

// IUnknown's three methods stay unimplemented here, so the class is abstract and ErzeugeInstanz
// has to make an object of a type derived from it.
class CZaehler : public CComObjectRootEx<CComSingleThreadModel>,
                 public CComCoClass<CZaehler, &CLSID_Zaehler>,
                 public IZaehler {
public:
    void* SucheSchnittstelle(REFIID iid) noexcept
    {
        // The cast matters: IZaehler is not the first base, so its address can differ from this,
        // and a caller would find the wrong virtual table. One pointer for both ids also gives the
        // object a single identity.
        return iid == IID_IUnknown || iid == IID_IZaehler ? static_cast<IZaehler*>(this) : nullptr;
    }
    int32_t Zaehle() override { return ++m_nStand; }

private:
    int32_t m_nStand = 0;
};

TEST(ComObjekt, StandaloneObjectAnswersItsMapAndGoesWithItsLastReference)
{
    int32_t vorher = ComModul::GibSperren();
    IZaehler* zaehler = nullptr;
    ASSERT_EQ(CZaehler::ErzeugeInstanz(nullptr, IID_IZaehler, reinterpret_cast<void**>(&zaehler)), S_OK);
    EXPECT_EQ(ComModul::GibSperren(), vorher + 1);
    EXPECT_EQ(zaehler->Zaehle(), 1);

    IUnknown* unbekannt = nullptr;
    ASSERT_EQ(zaehler->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unbekannt)), S_OK);
    EXPECT_EQ(static_cast<void*>(unbekannt), static_cast<void*>(zaehler));
    // Starts out non-null, so the null found afterwards proves that the refused call cleared it.
    void* keine = &vorher;
    EXPECT_EQ(zaehler->QueryInterface(IID_IDispatch, &keine), E_NOINTERFACE);
    EXPECT_EQ(keine, nullptr);
    EXPECT_EQ(zaehler->QueryInterface(IID_IZaehler, nullptr), E_POINTER);
    // Creation gave one reference and QueryInterface a second, so the releases answer 1 and then
    // 0.
    EXPECT_EQ(unbekannt->Release(), 1u);
    EXPECT_EQ(zaehler->Release(), 0u);
    EXPECT_EQ(ComModul::GibSperren(), vorher);

    // Refused interfaces make nothing that stays.
    void* nichts = &vorher;
    EXPECT_EQ(CZaehler::ErzeugeInstanz(nullptr, IID_IDispatch, &nichts), E_NOINTERFACE);
    EXPECT_EQ(nichts, nullptr);
    EXPECT_EQ(CZaehler::ErzeugeInstanz(nullptr, IID_IZaehler, nullptr), E_POINTER);
    EXPECT_EQ(ComModul::GibSperren(), vorher);
}

TEST(ComObjekt, AggregatedObjectGivesItsReferencesToTheOuterObject)
{
    int32_t vorher = ComModul::GibSperren();
    {
        // The test never releases innen itself; it expects the count back once aussen leaves this
        // block.
        Aussenobjekt aussen;
        ASSERT_EQ(CZaehler::ErzeugeInstanz(&aussen, IID_IUnknown, reinterpret_cast<void**>(&aussen.innen)),
                  S_OK);
        EXPECT_EQ(ComModul::GibSperren(), vorher + 1);
        IZaehler* zaehler = nullptr;
        ASSERT_EQ(aussen.QueryInterface(IID_IZaehler, reinterpret_cast<void**>(&zaehler)), S_OK);
        // The outer object's own reference plus the one handed out for zaehler: 1 + 1 = 2.
        EXPECT_EQ(aussen.zaehler, 2u);
        EXPECT_EQ(zaehler->Zaehle(), 1);
        // Its IUnknown is the outer object's, not the inner one.
        IUnknown* unbekannt = nullptr;
        ASSERT_EQ(zaehler->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unbekannt)), S_OK);
        EXPECT_EQ(unbekannt, static_cast<IUnknown*>(&aussen));
        EXPECT_NE(unbekannt, aussen.innen);
        unbekannt->Release();
        zaehler->Release();
        EXPECT_EQ(aussen.zaehler, 1u);
        void* keine = nullptr;
        EXPECT_EQ(aussen.innen->QueryInterface(IID_IDispatch, &keine), E_NOINTERFACE);
    }
    EXPECT_EQ(ComModul::GibSperren(), vorher);
}

TEST(ComObjekt, AggregationIsOnlyForIUnknown)
{
    int32_t vorher = ComModul::GibSperren();
    Aussenobjekt aussen;
    void* zaehler = &vorher;
    // An outer object needs the inner one's own IUnknown to control it; any other interface passes
    // its reference calls back outside.
    EXPECT_EQ(CZaehler::ErzeugeInstanz(&aussen, IID_IZaehler, &zaehler), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(zaehler, nullptr);
    EXPECT_EQ(ComModul::GibSperren(), vorher);
}

TEST(ComObjekt, FactoryReferencesAndLocksKeepTheModuleInUse)
{
    // Static, so f still points to a living factory when LockServer(0) is called through it after
    // its Release.
    static CComClassFactory fabrik(&CZaehler::ErzeugeInstanz);
    CAtlDllModuleT<CZaehler> modul;
    int32_t vorher = modul.GetLockCount();
    ASSERT_EQ(vorher, 0);
    IClassFactory* f = nullptr;
    ASSERT_EQ(fabrik.QueryInterface(IID_IClassFactory, reinterpret_cast<void**>(&f)), S_OK);
    EXPECT_EQ(modul.GetLockCount(), vorher + 1);
    void* keine = nullptr;
    EXPECT_EQ(f->QueryInterface(IID_IZaehler, &keine), E_NOINTERFACE);
    IZaehler* zaehler = nullptr;
    ASSERT_EQ(f->CreateInstance(nullptr, IID_IZaehler, reinterpret_cast<void**>(&zaehler)), S_OK);
    EXPECT_EQ(f->LockServer(1), S_OK);
    f->Release();
    // Factory reference, object and lock made three; f's Release leaves two.
    EXPECT_EQ(modul.GetLockCount(), vorher + 2);
    EXPECT_EQ(modul.DllCanUnloadNow(), S_FALSE);
    zaehler->Release();
    EXPECT_EQ(f->LockServer(0), S_OK);
    EXPECT_EQ(modul.GetLockCount(), vorher);
    EXPECT_EQ(modul.DllCanUnloadNow(), S_OK);
}

} // namespace
