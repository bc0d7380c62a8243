#pragma once
// The result of every COM call: a signed 32-bit value, negative for a failure.
// The kernel's codes 0xA049xxxx (failure bit, customer bit, facility 0x049) pass
// through unchanged; compare them as uint32_t.

#include <cstdint>

using HRESULT = int32_t;
using ULONG = uint32_t;
using BOOL = int32_t;

inline constexpr bool SUCCEEDED(HRESULT hr)
{
    return hr >= 0;
}
inline constexpr bool FAILED(HRESULT hr)
{
    return hr < 0;
}

inline constexpr HRESULT AlsHresult(uint32_t code)
{
    return static_cast<HRESULT>(code);
}

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = AlsHresult(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = AlsHresult(0x80004002u);
inline constexpr HRESULT E_POINTER = AlsHresult(0x80004003u);
inline constexpr HRESULT E_FAIL = AlsHresult(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = AlsHresult(0x8000FFFFu);
inline constexpr HRESULT E_ACCESSDENIED = AlsHresult(0x80070005u);
inline constexpr HRESULT E_OUTOFMEMORY = AlsHresult(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = AlsHresult(0x80070057u);
// A registrar script that does not parse, or names a replacement not given.
inline constexpr HRESULT DISP_E_EXCEPTION = AlsHresult(0x80020009u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = AlsHresult(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = AlsHresult(0x80040111u);
// The registry file is no regular file, is too large or cannot be read.
inline constexpr HRESULT REGDB_E_READREGDB = AlsHresult(0x80040150u);
// A class's registration cannot be trusted: its keys are given twice, or its
// server path is not absolute.
inline constexpr HRESULT REGDB_E_INVALIDVALUE = AlsHresult(0x80040153u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = AlsHresult(0x80040154u);
inline constexpr HRESULT SELFREG_E_TYPELIB = AlsHresult(0x80040200u);
inline constexpr HRESULT SELFREG_E_CLASS = AlsHresult(0x80040201u);
inline constexpr HRESULT CO_E_CLASSSTRING = AlsHresult(0x800401F3u);
inline constexpr HRESULT CO_E_DLLNOTFOUND = AlsHresult(0x800401F8u);
inline constexpr HRESULT CO_E_ERRORINDLL = AlsHresult(0x800401F9u);

// The server contexts of CoCreateInstance; only in-process servers exist here.
inline constexpr uint32_t CLSCTX_INPROC_SERVER = 0x1u;
inline constexpr uint32_t CLSCTX_ALL = 0x17u;
