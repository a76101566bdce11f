#include "imaging/png/codec.h"

namespace imaging
{
namespace
{

// libpng's own handlers would write to the host's standard error.
void Fail(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, 1);
}

void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

}  // namespace

PngCodec::PngCodec(Direction direction)
    : m_direction(direction), m_png((direction == kRead ? png_create_read_struct : png_create_write_struct)(
                                  PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore)),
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
