// The handlers that turn libpng's failures, and the damage of a chunk that counts, into a jump, and the codec's life.
#include "imaging/png/codec.h"

#include <algorithm>
#include <string_view>

namespace imaging
{
namespace
{

// The chunks that have no bearing on the pixels read here.
constexpr std::string_view kDispensableChunks[] = {"bKGD", "cHRM", "eXIf", "hIST", "iCCP", "iTXt", "oFFs", "pCAL",
                                                   "pHYs", "sBIT", "sCAL", "sPLT", "tEXt", "tIME", "zTXt"};

// libpng's own handlers would write to the host's standard error.
void Fail(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, 1);
}

// libpng drops an optional chunk that is damaged, with a warning such as "tRNS: CRC error". Without its transparency or
// its gamma an image would come out wrong, and the damage may be in the chunk's very name.
void Warn(png_structp png, png_const_charp message)
{
    const std::string_view text = message;
    const auto isNamed = [&](std::string_view chunk) { return text.starts_with(chunk); };
    if (text.ends_with("CRC error") && std::ranges::none_of(kDispensableChunks, isNamed))
        Fail(png, message);
}

}  // namespace

PngCodec::PngCodec(Direction direction)
    : m_direction(direction), m_png((direction == kRead ? png_create_read_struct : png_create_write_struct)(
                                  PNG_LIBPNG_VER_STRING, nullptr, Fail, Warn)),
      m_info(png_create_info_struct(m_png))
{}

PngCodec::~PngCodec()
{
    if (m_direction == kRead)
        png_destroy_read_struct(&m_png, &m_info, nullptr);
    else
        png_destroy_write_struct(&m_png, &m_info);
}

}  // namespace imaging
