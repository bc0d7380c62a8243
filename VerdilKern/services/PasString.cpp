#include "services/PasString.h"

#include "services/PasSpeicher.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace Verdil {

namespace {

constexpr uint32_t kOwnsText = 1;
constexpr uint32_t kOneRef = 2;

// Records are recycled through a free list that grows on demand; the `text`
// field links free records.
PasString* s_pFrei = nullptr;

PasString* NeuerSatz(const char* text, uint32_t word)
{
    PasString* s = s_pFrei;
    if (s)
        s_pFrei = reinterpret_cast<PasString*>(const_cast<char*>(s->text));
    else
        s = static_cast<PasString*>(pas_malloc(sizeof(PasString)));
    if (!s)
        return nullptr;
    s->text = text;
    s->word = word;
    return s;
}

void GibSatzZurueck(PasString* s)
{
    s->text = reinterpret_cast<const char*>(s_pFrei);
    s->word = 0;
    s_pFrei = s;
}

PasString* MitKopie(const char* text, size_t length)
{
    char* copy = static_cast<char*>(pas_malloc(length + 1));
    if (!copy)
        return nullptr;
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    PasString* s = NeuerSatz(copy, kOwnsText);
    if (!s)
        pas_free(copy);
    return s;
}

} // namespace

PasString* pstr_alloc(uint32_t size)
{
    char* text = static_cast<char*>(pas_malloc(size_t(size) + 1));
    if (!text)
        return nullptr;
    std::memset(text, 0, size_t(size) + 1);
    PasString* s = NeuerSatz(text, kOwnsText);
    if (!s)
        pas_free(text);
    return s;
}

PasString* pstr_from_text(const char* text)
{
    if (!text)
        text = "";
    return MitKopie(text, std::strlen(text));
}

PasString* pstr_from_char(char c)
{
    return MitKopie(&c, 1);
}

PasString* pstr_empty()
{
    return MitKopie("", 0);
}

PasString* pstr_from_int(int n)
{
    char text[16];
    int length = std::snprintf(text, sizeof text, "%d", n);
    return MitKopie(text, size_t(length));
}

PasString* pstr_borrow(const char* text)
{
    return NeuerSatz(text ? text : "", 0);
}

PasString* pstr_ref(PasString* s)
{
    if (s)
        s->word += kOneRef;
    return s;
}

void pstr_unref(PasString* s)
{
    if (!s)
        return;
    if (s->word >= kOneRef)
        s->word -= kOneRef;
    if (s->word < kOneRef) {
        if (s->word & kOwnsText)
            pas_free(const_cast<char*>(s->text));
        GibSatzZurueck(s);
    }
}

uint32_t pstr_length(PasString* s)
{
    PasStringHalter h(s);
    return s ? uint32_t(std::strlen(s->text)) : 0;
}

PasString* pstr_prefix(PasString* s, uint32_t length)
{
    PasStringHalter h(s);
    size_t vorhanden = std::strlen(h.GibText());
    return MitKopie(h.GibText(), length < vorhanden ? length : vorhanden);
}

PasString* pstr_concat(PasString* a, PasString* b)
{
    PasStringHalter ha(a), hb(b);
    std::string text = std::string(ha.GibText()) + hb.GibText();
    return MitKopie(text.data(), text.size());
}

int pstr_find_char(PasString* s, char c)
{
    PasStringHalter h(s);
    const char* fund = std::strchr(h.GibText(), c);
    return fund && c != '\0' ? int(fund - h.GibText()) : -1;
}

void pstr_set_text(PasString* s, const char* text)
{
    if (!s)
        return;
    if (s->word & kOwnsText)
        pas_free(const_cast<char*>(s->text));
    s->text = text ? text : "";
    s->word &= ~kOwnsText;
}

PasString* pstr_substitute(PasString* templ, char marker, char terminator, int count, PasString* const* args)
{
    PasStringHalter ht(templ);
    struct Argumente {
        int n;
        PasString* const* a;
        Argumente(int n_, PasString* const* a_) : n(n_), a(a_)
        {
            for (int i = 0; i < n; ++i)
                pstr_ref(a[i]);
        }
        ~Argumente()
        {
            for (int i = 0; i < n; ++i)
                pstr_unref(a[i]);
        }
    } halter(count > 0 ? count : 0, args);

    std::string ergebnis;
    for (const char* p = ht.GibText(); *p;) {
        if (*p != marker) {
            ergebnis += *p++;
            continue;
        }
        ++p;
        if (*p == marker) {
            ergebnis += marker;
            ++p;
            continue;
        }
        // Indices too large for any argument saturate instead of wrapping round.
        unsigned index = 0;
        bool ziffern = false;
        while (*p >= '0' && *p <= '9') {
            if (index < 100000)
                index = index * 10 + unsigned(*p - '0');
            ziffern = true;
            ++p;
        }
        if (ziffern && *p == terminator && *p)
            ++p;
        if (index < unsigned(halter.n) && args[index])
            ergebnis += args[index]->text;
    }

    return MitKopie(ergebnis.data(), ergebnis.size());
}

} // namespace Verdil
