#pragma once
// Files for the tests of the file channels: whole files as bytes, gzip-compressed
// copies, digests, and a channel read to its end.

#include "Eingabe.h"
#include "sha256.h"

#include <fstream>
#include <iterator>
#include <string>

#include <zlib.h>

namespace Verdil::Testhilfe {

// The digest of the bytes in the form of the channels and the trailer.
inline std::string Sha256(std::string const& bytes)
{
    return sha256::calculate(bytes).asHexString();
}

inline std::string LiesDatei(std::string const& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

inline void SchreibeDatei(std::string const& pfad, std::string const& bytes)
{
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << bytes;
}

// The bytes gzip-compressed, in memory.
inline std::string Gzip(std::string const& bytes)
{
    z_stream strom{};
    deflateInit2(&strom, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string aus(deflateBound(&strom, bytes.size()) + 32, '\0');
    strom.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    strom.avail_in = static_cast<uInt>(bytes.size());
    strom.next_out = reinterpret_cast<Bytef*>(aus.data());
    strom.avail_out = static_cast<uInt>(aus.size());
    deflate(&strom, Z_FINISH);
    aus.resize(strom.total_out);
    deflateEnd(&strom);
    return aus;
}

// Writes the bytes gzip-compressed.
inline void SchreibeGzip(std::string const& pfad, std::string const& bytes)
{
    gzFile datei = gzopen(pfad.c_str(), "wb");
    if (!bytes.empty())
        gzwrite(datei, bytes.data(), static_cast<unsigned>(bytes.size()));
    gzclose(datei);
}

// The decompressed content of a gzip file (a plain file as it is).
inline std::string LiesGzip(std::string const& pfad)
{
    std::string inhalt;
    gzFile datei = gzopen(pfad.c_str(), "rb");
    if (datei == nullptr)
        return inhalt;
    char block[4096];
    int n;
    while ((n = gzread(datei, block, sizeof block)) > 0)
        inhalt.append(block, static_cast<std::size_t>(n));
    gzclose(datei);
    return inhalt;
}

// Every byte up to the end; a zero byte is kept, the final 0 that meets the end
// is not.
inline std::string LiesAlles(Eingabe& eingabe)
{
    std::string inhalt;
    while (!eingabe.IstBeendet()) {
        int const c = eingabe.LiesZeichen();
        if (c == 0 && eingabe.IstBeendet())
            break;
        inhalt += static_cast<char>(c);
    }
    return inhalt;
}

} // namespace Verdil::Testhilfe
