// How interfaces, properties and notifications get their ids.
#pragma once

#include <windows.h>

#include <unknwn.h>

// Gives an interface its id, both as IID_<name> and for __uuidof.
#define RZL_INTERFACE_ID(name, data1, data2, data3, ...)                                                               \
    inline constexpr IID IID_##name{data1, data2, data3, {__VA_ARGS__}};                                               \
    __CRT_UUID_DECL(name, data1, data2, data3, __VA_ARGS__)

// Most interface ids differ in their first word only.
#define RZL_FAMILY_INTERFACE_ID(name, data1)                                                                           \
    RZL_INTERFACE_ID(name, data1, 0x6709, 0x4267, 0x96, 0x96, 0x33, 0xD5, 0x6F, 0xEC, 0x4F, 0x6A)

// So do the ids of most properties and of all notifications.
constexpr GUID RZLTopicId(DWORD data1)
{
    return {data1, 0x9F3F, 0x4E80, {0xBC, 0xB5, 0x44, 0x82, 0xA5, 0xB5, 0x24, 0x0A}};
}
