// Where skins.ini says a bitmap comes from, and loading, copying and freeing skin bitmaps with their palettes.
#include "imaging/skin/skin.h"

#include "imaging/png/png_dib.h"
#include "imaging/skin/stored_dib.h"
#include "resources/image_types.h"
#include "support/kit/text.h"
#include "support/path/path.h"

#include <cstdlib>
#include <cstring>

using namespace imaging;

namespace
{

constexpr wchar_t kIniName[] = L"skins.ini";
constexpr wchar_t kMainSection[] = L"skins";
constexpr int kSectionSize = 64;

// The values in the ini file that are resource ids, not paths.
constexpr DWORD kIdDigits = 3;
// A three-digit value below this, such as 012, is taken for a path.
constexpr UINT kLeastId = 100;

// These flags tell how `dib` was obtained and so how it must be freed. A DIB with none of them set
// lies in a mapped view of a BMP file. VqSkin_Bmp_Free clears them but keeps the switches.
constexpr DWORD kOriginFlags = VQSKINBMP_RESOURCE | VQSKINBMP_COPY | VQSKINBMP_DECODED;

// Ties together the default in a CSkinID, the flag in the bitmap and the ini key, which is the
// prefix followed by the bitmap's own key.
struct Switch
{
    DWORD idFlag;
    DWORD flag;
    const wchar_t* keyPrefix;
};

constexpr Switch kSwitches[] = {
    {VQSKINID_TILE, VQSKINBMP_TILE, L"Tile"},
    {VQSKINID_COLORIZE, VQSKINBMP_COLORIZE, L"VqSkin_Colorize"},
    {VQSKINID_MASK, VQSKINBMP_MASK, L"Mask"},
};

void SetFlag(tVQSKINBMP& bitmap, DWORD flag, bool on)
{
    bitmap.flags = on ? bitmap.flags | flag : bitmap.flags & ~flag;
}

// Empty for depths without a colour table. A biClrUsed of 0 means a full table and larger counts
// are capped: at 8 bits, 0 or 300 gives 256 entries, or 1024 bytes, and 16 gives 64 bytes.
std::span<BYTE> ColorTable(void* dib)
{
    const BITMAPINFOHEADER header = ReadDibHeader(dib);
    if (header.biBitCount != 1 && header.biBitCount != 4 && header.biBitCount != 8)
        return {};
    const DWORD full = 1u << header.biBitCount;
    const DWORD entries = header.biClrUsed ? std::min(header.biClrUsed, full) : full;
    return {static_cast<BYTE*>(dib) + header.biSize, entries * sizeof(VQRGBA)};
}

// A resource that nobody has changed is still read-only.
void RestorePalette(const tVQSKINBMP& bitmap)
{
    const std::span<BYTE> table = ColorTable(bitmap.dib);
    if (!table.empty() && std::memcmp(table.data(), bitmap.savedPalette, table.size()) != 0)
        std::memcpy(table.data(), bitmap.savedPalette, table.size());
}

// Uses malloc because VqSkin_Bmp_Free releases the palette with std::free. The size comes from the
// DIB's own colour table, which the saved palette must match.
VQRGBA* DuplicateSavedPalette(const tVQSKINBMP& bitmap)
{
    const size_t size = bitmap.savedPalette ? ColorTable(bitmap.dib).size() : 0;
    void* copy = size ? std::malloc(size) : nullptr;
    return copy ? static_cast<VQRGBA*>(std::memcpy(copy, bitmap.savedPalette, size)) : nullptr;
}

// True when `dib` points straight into the module's resource data. Such memory is shared between
// bitmaps and is never freed, while a decoded resource is a separate allocation.
bool IsResourceInPlace(const tVQSKINBMP& bitmap)
{
    return bitmap.flags & VQSKINBMP_RESOURCE && !(bitmap.flags & VQSKINBMP_DECODED);
}

void FreeDib(const tVQSKINBMP& bitmap)
{
    if (IsResourceInPlace(bitmap))
        return;
    if (bitmap.flags & kOriginFlags)
        VqDibFree(bitmap.dib, 0);
    else
        UnmapViewOfFile(reinterpret_cast<BYTE*>(bitmap.dib) - sizeof(BITMAPFILEHEADER));
}

bool LoadReplacement(tVQSKINBMP& bitmap, const wchar_t* key, const CVqSkinContext& context)
{
    if (TextView(key).empty() || !context.section || !context.iniPath)
        return false;

    wchar_t value[MAX_PATH];
    const DWORD length = GetPrivateProfileStringW(context.section, key, L"", value, MAX_PATH, context.iniPath);
    // The value 150 is tried as resource 150 and, if that fails, as a file named 150. The value
    // 12a also passes this test, but reads as 12, falls below kLeastId and goes on as a path. An
    // empty value fails when the file is opened.
    if (length == kIdDigits && iswdigit(value[0]))
    {
        const UINT id = GetPrivateProfileIntW(context.section, key, 0, context.iniPath);
        if (id >= kLeastId && VqSkin_Bmp_GetFromResource(&bitmap, MAKEINTRESOURCEW(id), context.lang) == S_OK)
            return true;
    }
    return VqSkin_Bmp_GetFromFile(&bitmap, value) == S_OK;
}

// Runs only after LoadReplacement has succeeded, which also means that the section and the ini
// path are not null.
void ReadSwitches(tVQSKINBMP& bitmap, const wchar_t* key, const CVqSkinContext& context)
{
    for (const Switch& item : kSwitches)
    {
        wchar_t name[MAX_PATH];
        TextWriter(name) << item.keyPrefix << key;
        // The present state is the default for the read, so a missing key leaves the switch alone.
        // A number other than 0 turns it on.
        const bool wasOn = bitmap.flags & item.flag;
        SetFlag(bitmap, item.flag, GetPrivateProfileIntW(context.section, name, wasOn, context.iniPath));
    }
}

}  // namespace

CVqSkinContext::CVqSkinContext(HVQLANG language, HINSTANCE module, DWORD value)
    : lang(language), callerValue(value), ownsStrings(module != nullptr)
{
    if (!module)
        return;

    wchar_t path[MAX_PATH]{};
    VqGetModulePath(module, path, MAX_PATH);
    VqAddSlashToPathName(path, MAX_PATH);
    // The path has to be a full one, since the profile functions look for a bare file name in the
    // Windows directory.
    AppendText(path, kIniName);
    iniPath = _wcsdup(path);

    wchar_t name[kSectionSize];
    // The main section can name another section to read from; without that entry the main section
    // itself is used.
    GetPrivateProfileStringW(kMainSection, L"UseSection", kMainSection, name, kSectionSize, path);
    section = _wcsdup(name);
}

CVqSkinContext::~CVqSkinContext()
{
    if (!ownsStrings)
        return;
    std::free(section);
    std::free(iniPath);
}

HRESULT WINAPI VqSkin_Bmp_Load(tVQSKINBMP* bitmap, const CSkinID* id, const CVqSkinContext* context)
{
    if (!bitmap || !id || !context)
        return E_FAIL;
    // The defaults are set before anything is loaded and survive, because the VqSkin_Bmp_Free
    // inside each loader keeps these flags. The ini file's switches apply only to a replacement,
    // so the built-in bitmap keeps the defaults.
    for (const Switch& item : kSwitches)
        SetFlag(*bitmap, item.flag, id->defaultFlags & item.idFlag);

    if (!LoadReplacement(*bitmap, id->key, *context))
        return VqSkin_Bmp_GetFromResource(bitmap, MAKEINTRESOURCEW(id->resourceId), context->lang);
    ReadSwitches(*bitmap, id->key, *context);
    return S_OK;
}

HRESULT WINAPI VqSkin_Bmp_GetFromResource(tVQSKINBMP* bitmap, const wchar_t* name, HVQLANG lang)
{
    if (!bitmap)
        return E_FAIL;
    VqSkin_Bmp_Free(bitmap);

    const wchar_t* const types[] = {MAKEINTRESOURCEW(RT_PNG_NUMBER), RT_BITMAP, RT_PNG_NAME};
    ImageResource image = LoadImageResource(lang, name, types);
    bitmap->dib = image.dib;
    // `decoded` owns the DIB only if it had to be decoded. Releasing it lets the DIB outlive
    // `image`, and a result that is not null records that it must be freed later. The resource
    // flag is set even on failure; the next load clears it through VqSkin_Bmp_Free.
    bitmap->flags |= VQSKINBMP_RESOURCE | (image.decoded.Release() ? VQSKINBMP_DECODED : 0);
    return bitmap->dib ? S_OK : E_FAIL;
}

HRESULT WINAPI VqSkin_Bmp_GetFromFile(tVQSKINBMP* bitmap, const wchar_t* path)
{
    if (!bitmap)
        return E_FAIL;
    VqSkin_Bmp_Free(bitmap);

    const UniqueHandle file(
        NullIfInvalid(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)));
    LARGE_INTEGER size{};
    // The mapping's size is kept in 32 bits, so files of 4 GB and more are refused, as are those
    // of 54 bytes or fewer, the length of the two headers.
    if (!file || !GetFileSizeEx(file.Get(), &size) || size.HighPart != 0 ||
        size.LowPart <= sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))
        return E_FAIL;
    // Copy-on-write lets the colour table be changed in memory without changing the file, which is
    // open only for reading. The view stays valid after both handles are closed on return.
    const UniqueHandle mapping(CreateFileMappingW(file.Get(), nullptr, PAGE_WRITECOPY, 0, 0, nullptr));
    Unique<void*, UnmapViewOfFile> view(MapViewOfFile(mapping.Get(), FILE_MAP_COPY, 0, 0, 0));
    if (!view)
        return E_FAIL;

    bitmap->dib = DibInBitmapFile({static_cast<BYTE*>(view.Get()), size.LowPart});
    // For a BMP file the bitmap takes over the view and sets no origin flag, which is how FreeDib
    // knows to unmap it. For a PNG file the DIB is a new allocation, and the view is unmapped on
    // return.
    if (bitmap->dib)
        view.Release();
    else if (SUCCEEDED(VqDibFromPng(&bitmap->dib, view.Get(), size.LowPart)))
        bitmap->flags |= VQSKINBMP_DECODED;
    return bitmap->dib ? S_OK : E_FAIL;
}

HRESULT WINAPI VqSkin_Bmp_Copy(tVQSKINBMP* target, const tVQSKINBMP* source)
{
    if (!target || !source)
        return E_FAIL;
    // Without this test, freeing the target would destroy the source before it is copied.
    if (target == source)
        return S_OK;
    VqSkin_Bmp_Free(target);
    target->flags = source->flags;
    if (!source->dib)
        return S_OK;

    if (IsResourceInPlace(*source))
    {
        target->dib = source->dib;
    }
    else
    {
        target->dib = DuplicateDib(source->dib).Release();
        // A duplicate must carry VQSKINBMP_COPY: a mapped file has no origin flag to pass on, and
        // without one FreeDib would try to unmap the allocation.
        target->flags = (source->flags & ~VQSKINBMP_RESOURCE) | VQSKINBMP_COPY;
    }
    if (!target->dib)
        return E_FAIL;
    target->savedPalette = DuplicateSavedPalette(*source);
    return S_OK;
}

// Leaves the bitmap empty but for its switches, so it can be loaded again or freed twice.
void WINAPI VqSkin_Bmp_Free(tVQSKINBMP* bitmap)
{
    if (!bitmap)
        return;
    // Must come before the saved palette is freed. Only a resource used in place needs it, because
    // its memory outlasts this bitmap and the next load would see the changed colours.
    if (bitmap->dib && bitmap->savedPalette && IsResourceInPlace(*bitmap))
        RestorePalette(*bitmap);
    std::free(bitmap->savedPalette);
    if (bitmap->object)
        DeleteObject(bitmap->object);
    if (bitmap->dib)
        FreeDib(*bitmap);
    *bitmap = {.flags = bitmap->flags & ~kOriginFlags};
}
