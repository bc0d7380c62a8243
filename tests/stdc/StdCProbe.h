#pragma once
// What the tests of the C interface's catalogue, profile, domain-object and
// geometry functions share: the exception variable of a call, the verdict on a
// call, texts in and out, handles freed at the end of their scope, and the
// elements of a collection block.

#include "VerdilStdC.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace StdCProbe {

// The pExc variable of calls; an exception left in it is freed with it.
class Exc {
public:
    Exc() = default;
    Exc(Exc const&) = delete;
    Exc& operator=(Exc const&) = delete;
    ~Exc() { Frei(); }
    operator void**() { return &m_p; }
    void* get() const { return m_p; }
    void Frei()
    {
        if (m_p != nullptr)
            VerdilObjekt_Vernichte(m_p, nullptr);
        m_p = nullptr;
    }

private:
    void* m_p = nullptr;
};

// The text of a text result; the buffer is freed.
inline std::string Zeichen(CText*& t)
{
    std::string s = t != nullptr ? std::string(t->zeichen, t->nLaenge) : std::string();
    VerdilCBefreieText(&t);
    return s;
}

inline std::string Meldung(void* ausnahme)
{
    CText* t = nullptr;
    void* inneres = nullptr;
    Ausnahme_GibMeldungstext(ausnahme, &t, &inneres);
    return Zeichen(t);
}

// The call succeeded; else its code and message tell why.
inline ::testing::AssertionResult Gelingt(int32_t rc, Exc& exc)
{
    if (rc == 0 && exc.get() == nullptr)
        return ::testing::AssertionSuccess();
    auto fehler = ::testing::AssertionFailure() << "code 0x" << std::hex << static_cast<uint32_t>(rc) << ": "
                                                << (exc.get() ? Meldung(exc.get()) : std::string("no exception"));
    exc.Frei();
    return fehler;
}

// What a failed call reported; the exception is freed.
struct Fehler {
    uint32_t code = 0;
    std::string meldung;
};
inline Fehler Scheitert(int32_t rc, Exc& exc)
{
    Fehler f{static_cast<uint32_t>(rc), exc.get() ? Meldung(exc.get()) : std::string()};
    int32_t code = 0;
    void* inneres = nullptr;
    if (exc.get() != nullptr) {
        EXPECT_EQ(Ausnahme_GibCode(exc.get(), &code, &inneres), 0);
        EXPECT_EQ(static_cast<uint32_t>(code), f.code) << "the exception carries the code returned";
    } else {
        ADD_FAILURE() << "a failure hands out its exception";
    }
    exc.Frei();
    return f;
}

// A text argument in a buffer of the interface, freed at the end of its scope.
class TextArg {
public:
    explicit TextArg(std::string const& s) : m_p(VerdilCErzeugeText(static_cast<uint32_t>(s.size())))
    {
        std::memcpy(m_p->zeichen, s.c_str(), s.size() + 1);
        m_p->nLaenge = static_cast<uint32_t>(s.size());
    }
    TextArg(TextArg const&) = delete;
    TextArg& operator=(TextArg const&) = delete;
    ~TextArg() { VerdilCBefreieText(&m_p); }
    operator CText*() const { return m_p; }

private:
    CText* m_p;
};

// A handle the caller owns, freed at the end of its scope.
class Griff {
public:
    Griff() = default;
    explicit Griff(void* h) : m_p(h) {}
    Griff(Griff&& anderer) noexcept : m_p(anderer.m_p) { anderer.m_p = nullptr; }
    Griff(Griff const&) = delete;
    Griff& operator=(Griff const&) = delete;
    ~Griff()
    {
        if (m_p != nullptr) {
            EXPECT_EQ(VerdilObjekt_Vernichte(m_p, nullptr), 0);
        }
    }
    void** operator&() { return &m_p; }
    operator void*() const { return m_p; }
    void* get() const { return m_p; }

private:
    void* m_p = nullptr;
};

// The catalogue's object type of that name in the version, and a property of a
// type; both lent by the catalogue.
inline void* Art(void* version, char const* name)
{
    Exc exc;
    TextArg text(name);
    void* art = nullptr;
    EXPECT_TRUE(Gelingt(Objektart_Gib(&art, exc, text, version), exc));
    return art;
}
inline void* Eigenschaft(void* version, char const* art, char const* name)
{
    Exc exc;
    TextArg text(name);
    void* e = nullptr;
    EXPECT_TRUE(Gelingt(Eigenschaft_Gib_0(&e, exc, text, Art(version, art)), exc));
    EXPECT_NE(e, nullptr) << art << "." << name;
    return e;
}

// The elements of a block as T (its element width), and the block freed.
template <class T>
std::vector<T> Elemente(Collection*& block)
{
    std::vector<T> werte;
    if (block == nullptr)
        return werte;
    T const* e = static_cast<T const*>(VerdilC_Elemente(block));
    werte.assign(e, e + block->nAnzahl);
    VernichteCollection(block);
    block = nullptr;
    return werte;
}

} // namespace StdCProbe
