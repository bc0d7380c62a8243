#pragma once
// Who the COM server VerdilCOM1132 is: its type library, its one class VerdilCOM
// with the one interface IVerdilCOM, the ProgIDs and the AppID. Clients find the
// class by these in the registry file that the server's registration writes.

#include "platform/com/Guid.h"

// {024E22FD-75DD-484C-AF66-7F67EC4113C6}, version 1.0.
inline constexpr GUID LIBID_VerdilCOMLib = {
    0x024E22FD, 0x75DD, 0x484C, {0xAF, 0x66, 0x7F, 0x67, 0xEC, 0x41, 0x13, 0xC6}};
// {A55AC589-2648-492D-B4E2-9B52D49E49D6}
inline constexpr CLSID CLSID_VerdilCOM = {
    0xA55AC589, 0x2648, 0x492D, {0xB4, 0xE2, 0x9B, 0x52, 0xD4, 0x9E, 0x49, 0xD6}};
// {163F3096-9A0C-45DE-BD52-2B2C5E3815AA}
inline constexpr IID IID_IVerdilCOM = {
    0x163F3096, 0x9A0C, 0x45DE, {0xBD, 0x52, 0x2B, 0x2C, 0x5E, 0x38, 0x15, 0xAA}};
// {7F924993-F78B-4036-B73C-4E8307721388}
inline constexpr GUID APPID_VerdilCOM = {
    0x7F924993, 0xF78B, 0x4036, {0xB7, 0x3C, 0x4E, 0x83, 0x07, 0x72, 0x13, 0x88}};

inline constexpr char16_t kVerdilCOMProgId[] = u"VerdilCOM.VerdilCOM.1";
inline constexpr char16_t kVerdilCOMProgIdOhneVersion[] = u"VerdilCOM.VerdilCOM";
