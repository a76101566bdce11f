// The blend modes: their names, ids and formulas, their limits, and opacity.
#include "imaging/overlay/overlay.h"
#include "support/kit/text.h"
#include "tests/imaging/test_image.h"

// Checks the table of blend modes through its two ways in, by index and by GUID. Each mode is a
// record of functions: getInfo gives the name, blendRun blends a row and blendPixel one pixel,
// both in place on the destination. The first test ties index, name, id and result together; the
// later ones take the formulas to their limits, set the opacity to nothing, and ask for modes that
// do not exist.
TEST_CASE("each blend mode has its name, its id and its formula")
{
    constexpr VQRGBA kDestination{30, 127, 128, 200};
    constexpr VQRGBA kSource{220, 90, 160, 100};
    // Only the low byte counts as opacity, so this acts as 180 of 255; the bit above it must be
    // ignored.
    constexpr int kOpacity = 0x100 + 180;
    // In index order, so the order is under test as well. For Lighten, blue moves from 30 towards
    // 220 by 180 / 255 and becomes 164. Screen adds the alphas, 200 + 100, and stops at 255.
    const std::tuple<std::wstring_view, DWORD, VQRGBA> modes[] = {
        {L"Cut", 0x41BBF5A0, {8, 63, 37, 100}},          {L"Screen", 0xFF881323, {166, 158, 183, 255}},
        {L"Overlay", 0x4D6F7103, {44, 100, 151, 255}},   {L"Hard Light", 0x7D97A03F, {145, 100, 151, 255}},
        {L"Dodge", 0xC7DCB7E6, {71, 160, 212, 255}},     {L"Burn", 0xF7382D2C, {12, 38, 93, 200}},
        {L"Darken", 0x12189503, {30, 100, 128, 100}},    {L"Lighten", 0x3E85B55C, {164, 127, 150, 200}},
        {L"Difference", 0xC8C5F00A, {142, 63, 60, 255}}, {L"Difference Squared", 0x7826F660, {108, 40, 40, 255}},
    };
    REQUIRE(VqOverlay_GetCompositorCount() == std::ssize(modes));

    for (int index = 0; index < std::ssize(modes); ++index)
    {
        CAPTURE(index);
        const auto& [name, firstPart, blended] = modes[index];
        const tVQOVERLAY* mode = VqOverlay_GetCompositor(index);
        wchar_t text[32];
        GUID id;
        CHECK(mode->getInfo(text, std::size(text), nullptr) == S_OK);
        CHECK(TextView(text) == name);
        REQUIRE(VqOverlay_GetCompositorGUID(index, &id));
        CHECK(id.Data1 == firstPart);
        CHECK(VqOverlay_GetCompositor(&id) == mode);

        // Five pixels are blended as a run. The sixth stays untouched and would show a run that
        // goes too far; the seventh is blended singly and must agree with the run.
        std::vector run(7, kDestination);
        mode->blendRun(run.data(), std::vector(5, kSource).data(), kOpacity, 5);
        mode->blendPixel(&run[6], &kSource, kOpacity);
        CHECK(run == std::vector{blended, blended, blended, blended, blended, kDestination, blended});
    }
}

TEST_CASE("blend modes at their limits")
{
    // Mode, destination, source and result. Cut subtracts alpha, and 100 - 101 stops at 0 instead
    // of wrapping. Dodge with a source of 255 and Burn with a source of 0 would divide by zero:
    // Dodge keeps 0 and lifts 2 to 255, Burn keeps 255 and drops 253 to 0.
    const std::tuple<VQOVERLAYMODE, VQRGBA, VQRGBA, VQRGBA> cases[] = {
        {VQOVERLAY_CUT, {200, 200, 200, 100}, {0, 0, 0, 101}, {}},
        {VQOVERLAY_DODGE, {0, 2, 255, 1}, {255, 255, 255, 2}, {0, 255, 255, 3}},
        {VQOVERLAY_BURN, {0, 253, 255, 1}, {0, 0, 0, 2}, {0, 0, 255, 1}},
        {VQOVERLAY_SCREEN, {30, 127, 128, 1}, {255, 0, 255, 2}, {255, 127, 255, 3}},
    };
    // Bound by value, because the blend overwrites the pixel.
    for (auto [mode, pixel, source, expected] : cases)
    {
        VqOverlay_GetCompositor(mode)->blendPixel(&pixel, &source, 255);
        CHECK(pixel == expected);
    }
}

TEST_CASE("at no opacity the colours stay, and the alphas follow each mode's rule")
{
    constexpr VQRGBA kDestination{30, 127, 128, 200};
    constexpr VQRGBA kSource{220, 90, 160, 100};
    const VQRGBA kept{30, 127, 128, 200}, added{30, 127, 128, 255}, least{30, 127, 128, 100};
    // In index order. Cut is the exception among the colours: its alpha falls to 200 - 100 even at
    // no opacity, and 127 and 128 are capped at that 100.
    const VQRGBA expected[] = {{30, 100, 100, 100}, added, added, added, added, kept, least, kept, added, added};
    for (int index = 0; index < std::ssize(expected); ++index)
    {
        CAPTURE(index);
        VQRGBA pixel = kDestination;
        VqOverlay_GetCompositor(index)->blendPixel(&pixel, &kSource, 0x100);
        CHECK(pixel == expected[index]);
    }
}

TEST_CASE("unknown blend modes are not found")
{
    // A mode that is not offered.
    const GUID softLight{0xCB058526, 0x8B8C, 0x46F3, {0xB3, 0x04, 0x6E, 0x16, 0x94, 0x36, 0x8F, 0xBF}};
    CHECK(VqOverlay_GetCompositor(&softLight) == nullptr);
    CHECK(VqOverlay_GetCompositorIndex(&softLight) == -1);

    GUID id{};
    CHECK(VqOverlay_GetCompositor(-1) == nullptr);
    // There are ten modes, so 10 is the first index past the end.
    CHECK(VqOverlay_GetCompositor(10) == nullptr);
    CHECK_FALSE(VqOverlay_GetCompositorGUID(10, &id));
    CHECK(VqOverlay_GetCompositorIndex(&id) == -1);
    CHECK(VqOverlay_GetCompositor(&id) == nullptr);
}
