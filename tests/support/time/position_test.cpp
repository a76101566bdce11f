// Positions as text: every type, offsets and patterns, milliseconds, and typed fields.
#include "support/language/language.h"
#include "support/time/position_parse.h"
#include "support/time/position_text.h"
#include "support/time/tick_text.h"
#include "tests/fixtures/seeded.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/user_locale.h"

#include <random>

namespace
{

// Times count units of 100 ns, so a second is ten million of them and a millisecond ten thousand.
constexpr LONGLONG kSecond = 10'000'000;

// 48,000 samples and 25 frames a second, 120 quarters a minute, 4/4 time and 960 ticks to the
// quarter. A quarter therefore lasts half a second and a measure two seconds, which the expected
// values below rely on.
_vqposfmt Format(PositionType type, LONGLONG offset = 0)
{
    return {type, 48'000, 25, 120, offset, 4, 4, 960};
}

std::wstring Shown(const _vqposfmt& format, LONGLONG time, DWORD flags = 0)
{
    wchar_t text[128];
    // The returned length leaves out the terminator, as lstrlenW does.
    const int length = VqNanoTimeToTextEx(text, &format, time, flags);
    CHECK(length == lstrlenW(text));
    return text;
}

}  // namespace

TEST_CASE("every position type shows a time, and reads it back to the same text")
{
    constexpr LONGLONG kTime = 37'237'600'000;  // 1 h 2 min 3.76 s
    // An empty german or whole entry means the same text as english. The time is 93,094 frames at
    // 25 a second, which is 2,327 feet of 40 and 14 over, or 5,818 feet of 16 and 6 over. It is
    // also 7,447.52 quarters: 1,861 measures, 3 beats and 499 ticks, with measure and beat one
    // higher when counted from 1. At 30,000/1001 it is frame 111,601, labelled 01:02:00:01, and
    // 112 dropped labels move that to 01:02:03;23. Type 19 is shown like POSFMT_NANOS.
    const struct
    {
        PositionType type;
        std::wstring english, german, whole;
    } cases[] = {
        {POSFMT_SAMPLES, L"178,740,480", L"178.740.480", L"178,740,480"},
        {POSFMT_TIME, L"01:02:03.760", L"01:02:03,760", L"01:02:03"},
        {POSFMT_SECONDS, L"3,723.760", L"3.723,760", L"3,723"},
        {POSFMT_TIME_AND_FRAMES, L"01:02:03.19", L"01:02:03,19", L"01:02:03"},
        {POSFMT_FRAMES, L"93,094.000", L"93.094,000", L"93,094"},
        {POSFMT_MEASURES, L"1,862.4.499", L"1.862.4.499", L"1,862.4"},
        {POSFMT_MEASURES_FROM_ZERO, L"1,861.3.499", L"1.861.3.499", L"1,861.3"},
        {POSFMT_SMPTE_2997, L"01:02:00:01"},
        {POSFMT_SMPTE_30, L"01:02:03:22"},
        {POSFMT_SMPTE_2997_DROP, L"01:02:03;23"},
        {POSFMT_SMPTE_25, L"01:02:03:19"},
        {POSFMT_SMPTE_24, L"01:02:03:18"},
        {POSFMT_SMPTE_23976, L"01:02:00:00"},
        {POSFMT_NANOS, L"37,237,600,000", L"37.237.600.000"},
        {POSFMT_MICROSECONDS, L"3,723,760,000", L"3.723.760.000"},
        {POSFMT_BEATS, L"7,447.520", L"7.447,520", L"7,447"},
        {POSFMT_FEET_16MM, L"2,327+14", L"2.327+14"},
        {POSFMT_FEET_35MM, L"5,818+6", L"5.818+6"},
        {POSFMT_CD, L"01:02:03:57", L"", L"01:02:03"},
        {PositionType{19}, L"37,237,600,000", L"37.237.600.000"},
    };
    for (const LCID lcid : {LCID_ENGLISH, LCID_GERMAN})
    {
        const ScopedUserLocale locale(lcid);
        for (const auto& c : cases)
        {
            CAPTURE(c.type);
            const _vqposfmt format = Format(c.type);
            CHECK(Shown(format, kTime) == (lcid == LCID_GERMAN && !c.german.empty() ? c.german : c.english));
            if (lcid == LCID_ENGLISH)
                CHECK(Shown(format, kTime, POSF_WHOLE) == (c.whole.empty() ? c.english : c.whole));

            // The offset is subtracted, so some 12.3 s against an offset of 100 s shows as a
            // negative position, about -87.65 s.
            const _vqposfmt shifted = Format(c.type, 100 * kSecond);
            const std::wstring early = Shown(shifted, 123'456'789);
            const LONGLONG read = VqTextToNanoTimeToken(early.c_str(), &shifted, FALSE, nullptr);
            // VqTextToNanoTimeToken does not read these types. It answers with the offset, which
            // is position zero, so there is no round trip to check.
            if (c.type == POSFMT_BEATS || c.type > POSFMT_SMPTE_23976)
            {
                CHECK(read == shifted.offset);
                continue;
            }
            // Texts are compared, not times, because the text holds fewer digits than the time: in
            // seconds, -87.6543211 keeps only three decimals.
            CHECK(Shown(shifted, read) == early);

            // Numbers shown grouped are read back whole, in both forms.
            for (const DWORD flags : {DWORD{0}, DWORD{POSF_WHOLE}})
            {
                const std::wstring shown = Shown(format, kTime, flags);
                // Reading needs the flags used for showing, since POSF_WHOLE changes which unit
                // the last field stands for.
                CHECK(Shown(format, VqTextToNanoTimeToken2(shown.c_str(), &format, 0, 0, 0, flags, nullptr), flags) ==
                      shown);
            }
        }
    }
}

TEST_CASE("offset, rounding and a caller's pattern")
{
    CHECK(Shown(Format(POSFMT_SMPTE_30), 0) == L"00:00:00:00"sv);
    // One second of offset puts time 0 a second before the start, hence the minus sign.
    CHECK(Shown(Format(POSFMT_SMPTE_30, kSecond), 0) == L"-00:00:01:00"sv);
    CHECK(Shown(Format(POSFMT_MEASURES), 0) == L"1.1.000"sv);
    // Half a second is one quarter at 120 a minute, so the beat goes from 1 to 2.
    CHECK(Shown(Format(POSFMT_MEASURES), kSecond / 2) == L"1.2.000"sv);
    // POSF_ABSOLUTE ignores the offset and counts measures and beats from 0.
    CHECK(Shown(Format(POSFMT_MEASURES, kSecond), 0, POSF_ABSOLUTE) == L"0.0.000"sv);
    // 15 units are 1.5 microseconds, and the half rounds up.
    CHECK(Shown(Format(POSFMT_MICROSECONDS), 15) == L"2"sv);
    // One unit short of 25 hours rounds up to the full 25, and the hours then wrap at 24 to leave
    // 1.
    CHECK(Shown(Format(POSFMT_CD), 25 * 3600 * kSecond - 1) == L"01:00:00:00"sv);

    wchar_t text[32];
    const _vqposfmt seconds = Format(POSFMT_SECONDS);
    // The pattern rounds -2.9 to -3, and the result 4 is the length of the text.
    CHECK(VqNanoTimeToTextFormat(text, &seconds, -29'000'000, L"%.0f s", 0) == 4);
    CHECK(text == L"-3 s"sv);
}

TEST_CASE("every time shown in whole milliseconds as seconds reads back to itself, in every locale")
{
    // Each millisecond of the first minutes, then a seeded spread over some twelve years either side of 0.
    constexpr LONGLONG kMillisecond = kSecond / 1000;
    constexpr LONGLONG kEveryOne = 200'000;
    // In units of 100 ns this is 4 * 10^15, below 2^53, so a double can still hold such a time
    // exactly.
    constexpr LONGLONG kFarthest = 400'000'000'000;
    const LONGLONG count = kEveryOne + SeededCount(20'000);

    const _vqposfmt format = Format(POSFMT_SECONDS);
    for (const LCID lcid : {LCID_ENGLISH, LCID_GERMAN, LCID_JAPANESE})
    {
        const ScopedUserLocale locale(lcid);
        // The generator is built anew for each locale instead of carrying on where the last one
        // stopped.
        std::mt19937_64 random(FirstSeed());
        std::uniform_int_distribution<LONGLONG> spread(-kFarthest, kFarthest);
        for (LONGLONG n = 0; n < count; ++n)
        {
            const LONGLONG time = (n < kEveryOne ? n : spread(random)) * kMillisecond;
            const std::wstring shown = Shown(format, time);
            const LONGLONG read = VqTextToNanoTimeToken(shown.c_str(), &format, FALSE, nullptr);
            // CHECK runs only on a mismatch, which spares more than 200,000 assertions per locale,
            // and the break keeps one fault from being reported again and again.
            if (read != time)
            {
                CAPTURE(lcid);
                CAPTURE(shown);
                CHECK(read == time);
                break;
            }
        }
    }
    const ScopedUserLocale german(LCID_GERMAN);
    // The comma is the German decimal sign, so this is 335.989 s and not a grouped 335,989.
    CHECK(VqTextToNanoTimeToken(L"335,989", &format, FALSE, nullptr) == 3'359'890'000);
}

TEST_CASE("typed positions fill their fields from the right")
{
    const ScopedUserLocale english(LCID_ENGLISH);
    // Without POSF_WHOLE the last field of several is the finest unit: 1:30 is 1.30 s as time, and
    // 1 min 30 s with the flag. A lone 90 is still 90 s. A fifth field stays in rest, and decimals
    // past the millisecond are cut, not rounded. In 3,1 the comma is not followed by three digits,
    // so it separates measure 3 from beat 1, which is two full measures or 4 s. The dropped label
    // 00:01:00;00 counts as frame 1,800, or 60.06 s. For film, 2+20 is 100 frames at 40 to the
    // foot, or 4 s.
    const struct
    {
        PositionType type;
        DWORD flags;
        const wchar_t* text;
        LONGLONG milliseconds;
        std::wstring rest;
    } cases[] = {
        {POSFMT_TIME, 0, L"90", 90'000},
        {POSFMT_TIME, 0, L"90 ", 90'000, L" "},
        {POSFMT_TIME, 0, L".5", 500},
        {POSFMT_TIME, 0, L"1.5", 1500},
        {POSFMT_TIME, 0, L"1:30", 1300},
        {POSFMT_TIME, 0, L" -0:01:30.25999", -90'259},
        {POSFMT_TIME, 0, L"0:0:1:2:3", 1200, L":3"},
        {POSFMT_TIME, POSF_WHOLE, L"1:30", 90'000},
        {POSFMT_TIME_AND_FRAMES, 0, L"10", 400},
        {POSFMT_TIME_AND_FRAMES, 0, L"1:00", 1000},
        {POSFMT_TIME_AND_FRAMES, 0, L"12: ", 12'000, L" "},
        {POSFMT_TIME_AND_FRAMES, POSF_WHOLE, L"1:0:0:9", 3'600'000, L":9"},
        {POSFMT_SECONDS, 0, L"1.5s", 1500, L"s"},
        {POSFMT_MEASURES, 0, L"1.1.000", 0},
        {POSFMT_MEASURES, 0, L"0.0.480", 250},
        {POSFMT_MEASURES, POSF_WHOLE, L"2", 500},
        {POSFMT_MEASURES, POSF_ABSOLUTE, L"1.1.0", 2500},
        {POSFMT_MEASURES, 0, L"1,000.1.000", 1'998'000},
        {POSFMT_MEASURES, POSF_WHOLE, L"1,000.1.", 1'998'000},
        {POSFMT_MEASURES, POSF_WHOLE, L"1,000.1", 1'998'000},
        {POSFMT_MEASURES, POSF_WHOLE, L"3,1", 4000},
        {POSFMT_SMPTE_2997_DROP, 0, L"00:01:00;00", 60'060},
        {POSFMT_FEET_16MM, 0, L"2+20", 4000},
        {POSFMT_FEET_16MM, 0, L"1,000+20", 1'600'800},
        {POSFMT_CD, 0, L"01:02:03", 62'040},
        {POSFMT_CD, POSF_WHOLE, L"01:02:03", 3'723'000},
    };
    for (const auto& c : cases)
    {
        CAPTURE(std::wstring_view(c.text));
        const _vqposfmt format = Format(c.type);
        const wchar_t* stop = nullptr;
        CHECK(VqTextToNanoTimeToken2(c.text, &format, 0, 0, 0, c.flags, &stop) == c.milliseconds * 10'000);
        // The stop pointer is left at the first character not consumed. An omitted rest is empty,
        // so the whole text must have been read.
        CHECK(c.rest == stop);
    }
}

TEST_CASE("a single typed field is the smallest unit of the form")
{
    const _vqposfmt format = Format(POSFMT_MEASURES);
    // Two ticks at 960 to the quarter and 120 quarters a minute, truncated.
    CHECK(VqTextToNanoTimeToken(L"2", &format, FALSE, nullptr) == 2 * kSecond / 2 / 960);
    // With TRUE the single field is a beat, and beats count from 1, so 2 lies one quarter in. The
    // ticks above count from 0.
    CHECK(VqTextToNanoTimeToken(L"2", &format, TRUE, nullptr) == kSecond / 2);
}

TEST_CASE("a position's default and range")
{
    for (const PositionType type :
         {POSFMT_SAMPLES, POSFMT_TIME, POSFMT_SECONDS, POSFMT_TIME_AND_FRAMES, POSFMT_MICROSECONDS})
    {
        CAPTURE(type);
        const _vqposfmt format = Format(type);
        // The arguments after FALSE are the default 50, the least 10 and the greatest 99.
        const auto read = [&](const std::wstring& text) {
            return VqTextToNanoTimeTokenEx(text.c_str(), &format, FALSE, 50, 10, 99, nullptr);
        };
        // Text without a number gives the default, while a number out of range is moved to the
        // nearer limit, as 0 is to 10.
        CHECK(read(L"abc") == 50);
        CHECK(read(L"  ") == 50);
        CHECK(read(L"0") == 10);
        // Nine thousand digits overflow any integer, so the value must saturate with its sign
        // kept. Had it wrapped, it could land on the wrong limit.
        CHECK(read(std::wstring(9000, L'9')) == 99);
        CHECK(read(L"-" + std::wstring(9000, L'9')) == 10);
    }
    const _smpteval endless{SMPTE_CLOCK, UINT32_MAX};
    // That many hours come to about 1.5 * 10^20 units, more than 64 bits hold, and INT64_MIN
    // reports it.
    CHECK(VqHMSFToNanoTime(&endless, 25) == INT64_MIN);
}

TEST_CASE("ticks as measures and beats, before the first measure too")
{
    const _vqposfmt format = Format(POSFMT_MEASURES);
    // A measure is 3,840 ticks. Negative counts round down to a measure, and beat and tick run
    // forward from there: -1 is the last tick of the measure before the start, beat 4, tick 959.
    // Counted from 1 that measure is -1, as there is no measure 0. From base 0, -3841 falls in
    // measure -2. The scale divides the ticks shown, so 50 at scale 10 reads 005.
    const struct
    {
        LONGLONG ticks;
        int base, scale;
        std::wstring text;
    } cases[] = {{0, 1, 1, L"1.1.000"},
                 {3840 + 1920 + 50, 0, 10, L"1.2.005"},
                 {-1, 1, 1, L"-1.4.959"},
                 {-3841, 0, 1, L"-2.3.959"}};
    wchar_t text[64];
    for (const auto& c : cases)
    {
        VqTicksToText(text, &format, c.ticks, c.base, FALSE, c.scale);
        CHECK(c.text == text);
        CHECK(VqTextToTicks(text, &format, c.base, c.scale) == c.ticks);
    }

    _vqposfmt eighths = format;
    eighths.beatUnit = 8;
    // An eighth is 480 ticks, so 1,000 ticks are two beats and a remainder that the whole form
    // leaves out. Counting from 1 turns measure 6 and beat 2 into 7.3.
    CHECK(VqMeasuresAndTicksToText(text, &eighths, 6, 1000, 1, TRUE, 1) == 3);
    CHECK(text == L"7.3"sv);

    LONGLONG measure = 0, beat = 0, ticks = 0;
    // Counted from 1, 3.2 is two measures and one beat in, nine quarters altogether.
    CHECK(VqTextToMeasuresBeatsTicks(L"3.2", &format, 1, 2, &measure, &beat, &ticks) == 9 * 960);
    CHECK((measure == 2 && beat == 1 && ticks == 0));
    // The sign is not taken into the result, beats count from 0 here, and the scale of 2 turns 7
    // into 14 ticks.
    CHECK(VqTextToBeatsTicks(L"-5.7", &format, 2, &beat, &ticks) == 5 * 960 + 14);
    CHECK((beat == 5 && ticks == 14));
}

TEST_CASE("records of zeros or of extremes give an answer")
{
    // Zero rates invite division by zero, and the extremes overflow or give infinite values when
    // multiplied.
    const _vqposfmt records[] = {{}, {{}, UINT32_MAX, -1e300, 1e-300, INT64_MAX, UINT16_MAX, UINT16_MAX, UINT32_MAX}};
    for (_vqposfmt format : records)
    {
        wchar_t text[2048];
        for (DWORD type = 0; type <= POSFMT_SMPTE_23976; ++type)
        {
            format.type = PositionType{type};
            for (const LONGLONG time : {INT64_MIN, 0LL, INT64_MAX})
                CHECK(VqNanoTimeToText(text, &format, time, FALSE) > 0);
            const LONGLONG read =
                VqTextToNanoTimeTokenEx(L"-99999999999:99999999999:9", &format, FALSE, 0, -5, 5, nullptr);
            // Whatever the rates do to the number, the result must stay within the limits passed
            // in.
            CHECK((read >= -5 && read <= 5));
        }
        CHECK(VqTicksToText(text, &format, INT64_MIN, 1, FALSE, 0) > 0);
        CHECK(VqTextToTicks(L"99999999999.1.99999999999", &format, 1, INT32_MAX) > 0);
    }
    const _vqposfmt noRate{};
    // With no frame rate the 10 frames have no length, so only the 2 seconds count.
    CHECK(VqTextToHMSFToken(L"2:10", &noRate, FALSE, nullptr) == 2 * kSecond);

    const ScopedUserLocale english(LCID_ENGLISH);
    std::wstring grouped = L"1";
    for (int group = 0; group < 20'000; ++group)
        grouped += L",000";
    const _vqposfmt measures = Format(POSFMT_MEASURES);
    // A 1 followed by 60,000 zeros must saturate at the largest 32-bit measure, so both texts give
    // the same time.
    CHECK(VqTextToNanoTimeToken((grouped + L".1.0").c_str(), &measures, FALSE, nullptr) ==
          VqTextToNanoTimeToken(L"2147483647.1.0", &measures, FALSE, nullptr));
}
