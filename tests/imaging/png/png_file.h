// PNG files put together by hand, and a module that holds them as resources.
#pragma once

#include "support/language/language.h"
#include "tests/fixtures/files.h"
#include "tests/imaging/test_image.h"

#include <zlib.h>

// Builds PNG files byte by byte from plain sample values, so that a test knows the pixels without
// relying on an encoder. PngFile packs its samples into rows, or into the seven passes of an
// interlaced image, compresses them with zlib and wraps them in checksummed chunks. Extra chunks
// are passed in ready-made, which lets a test put in odd or damaged ones. ResourceModule places
// such files in a copy of a DLL, for the tests that load pictures as resources.
enum PngColor
{
    kPngGray = 0,
    kPngRgb = 2,
    kPngPalette = 3,
    kPngGrayAlpha = 4,
    kPngRgba = 6,
};

// Emits the highest byte first by counting size down: BigEndian(7, 2) is 00 07. With a size under
// 4 the upper bytes of the value are dropped.
inline std::string BigEndian(DWORD value, int size = 4)
{
    std::string bytes;
    while (size--)
        bytes += static_cast<char>(value >> 8 * size);
    return bytes;
}

// The length counts the data alone, while the checksum covers type and data but not the length.
inline std::string Chunk(const std::string& type, const std::string& data = {})
{
    const std::string body = type + data;
    return BigEndian(data.size()) + body + BigEndian(crc32(0, reinterpret_cast<const BYTE*>(body.data()), body.size()));
}

// Tests fill this by position, so the order of the fields matters. Bytes() needs width * height *
// Channels() samples; Head() needs none, which lets a test claim a size that it has no pixels for.
struct PngFile
{
    PngColor color;
    int depth;
    int width;
    int height;
    Levels samples;      // Pixel by pixel from the top, in the file's order of channels.
    std::string chunks;  // Those between the header and the pixels.
    bool interlaced;

    int Channels() const { return color == kPngRgb ? 3 : color == kPngGrayAlpha ? 2 : color == kPngRgba ? 4 : 1; }

    std::string Head() const
    {
        // The zeros are the compression and filter methods, and interlaced becomes a byte of 0 or
        // 1.
        const std::string format{static_cast<char>(depth), static_cast<char>(color), 0, 0, interlaced};
        return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", BigEndian(width) + BigEndian(height) + format) + chunks;
    }

    std::string Bytes() const
    {
        // Each pass is given by its first column, first row and steps across and down. The order
        // is fixed by the format.
        const std::string rows = !interlaced
                                     ? Pass(0, 0, 1, 1)
                                     : Pass(0, 0, 8, 8) + Pass(4, 0, 8, 8) + Pass(0, 4, 4, 8) + Pass(2, 0, 4, 4) +
                                           Pass(0, 2, 2, 4) + Pass(1, 0, 2, 2) + Pass(0, 1, 1, 2);
        // Room for the worst case; compress() then sets size to the length really used, and the
        // rest is cut off below.
        uLongf size = compressBound(rows.size());
        std::string packed(size, '\0');
        compress(reinterpret_cast<BYTE*>(packed.data()), &size, reinterpret_cast<const BYTE*>(rows.data()),
                 rows.size());
        return Head() + Chunk("IDAT", packed.substr(0, size)) + Chunk("IEND");
    }

    std::string Pass(int left, int top, int across, int down) const
    {
        std::string rows;
        // A pass with no columns must give no bytes at all, not even the filter bytes of its rows;
        // hence the test of left.
        for (int y = top; y < height && left < width; y += down)
        {
            rows += '\0';  // No filter.
            int written = 0;
            for (int x = left; x < width; x += across)
            {
                for (int bit = 0; bit < Channels() * depth; ++bit, ++written)
                {
                    // A row starts a new byte after its filter byte, and the unused low bits of
                    // its last byte stay 0.
                    if (written % 8 == 0)
                        rows += '\0';
                    const int sample = samples[(y * width + x) * Channels() + bit / depth];
                    // Bits go in from the top, so 2-bit samples 1 and 3 make 0x70, and 16-bit
                    // samples come out high byte first.
                    rows.back() |= (sample >> (depth - 1 - bit % depth) & 1) << (7 - written % 8);
                }
            }
        }
        return rows;
    }
};

// A grey file of one row, which a test can tell by its width.
inline std::string PngOfWidth(int width)
{
    return PngFile{kPngGray, 8, width, 1, Levels(width)}.Bytes();
}

// A copy of the DLL in a new folder, with these resources in place of its own, loaded as data.
class ResourceModule
{
public:
    struct Item
    {
        const wchar_t* type;
        int id;
        std::string data;
    };

    explicit ResourceModule(const std::vector<Item>& items)
    {
        wchar_t original[MAX_PATH];
        GetModuleFileNameW(GetModuleHandleW(L"listeditor.dll"), original, MAX_PATH);
        const std::wstring path = folder + L"pictures.dll";
        REQUIRE(CopyFileW(original, path.c_str(), TRUE));
        // TRUE drops the resources that the copy came with.
        const HANDLE update = BeginUpdateResourceW(path.c_str(), TRUE);
        // Copied, because UpdateResourceW takes a pointer to data that is not const.
        for (Item item : items)
            REQUIRE(
                UpdateResourceW(update, item.type, MAKEINTRESOURCEW(item.id), 0, item.data.data(), item.data.size()));
        // FALSE writes the changes to the file, which has to happen before it is loaded.
        REQUIRE(EndUpdateResourceW(update, FALSE));
        module.Reset(LoadLibraryExW(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
        REQUIRE(module);
        REQUIRE(VqLang_Open(lang.Put(), module.Get(), 0, 0) == S_OK);
    }

    // The order of these members matters: destruction runs backwards, so the language handle is
    // closed before the library under it is freed.
    const std::wstring folder = NewFolder();
    UniqueLibrary module;
    Unique<HVQLANG, VqLang_Close> lang;
};
