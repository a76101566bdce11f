// SMPTE time codes: frame counts, nano times, arithmetic round the clock, and reading them.
#include "support/time/smpte.h"

#include "tests/fixtures/test.h"

#include <utility>

namespace
{

// The label as the decimal number HHMMSSFF.
DWORD Label(const _smpteval& time)
{
    return ((time.hours * 100 + time.minutes) * 100 + time.seconds) * 100 + time.frames;
}

// The reverse of Label. Digit separators mark the pairs, as in 1'02'03'04 for 01:02:03:04. Leave
// out leading zeros, because a literal that starts with 0 is octal.
_smpteval At(SmpteKind kind, DWORD label)
{
    return {kind, label / 1'00'00'00, label / 1'00'00 % 100, label / 100 % 100, label % 100};
}

// The labels in a second are a whole number even where the true rate, numerator over denominator,
// is not. Dropping 2 labels in 1,296 of the day's 1,440 minutes takes 2,592 off 2,592,000 and
// leaves 2,589,408.
constexpr struct Kind
{
    SmpteKind kind;
    DWORD labels;
    DWORD framesPerDay;
    int numerator, denominator;
} kKinds[] = {
    {SMPTE_30, 30, 2'592'000, 30, 1},          {SMPTE_2997_DROP, 30, 2'589'408, 30'000, 1001},
    {SMPTE_25, 25, 2'160'000, 25, 1},          {SMPTE_24, 24, 2'073'600, 24, 1},
    {SMPTE_2997, 30, 2'592'000, 30'000, 1001}, {SMPTE_23976, 24, 2'073'600, 24'000, 1001},
};

// The textbook rule: list every label of a day, less 00 and 01 of nine minutes in ten. `visit` gets each with its
// frame count; returns the count of the first that it rejects, else the number of frames.
template <class Visit>
DWORD VisitDay(const Kind& kind, Visit visit)
{
    DWORD count = 0;
    for (DWORD second = 0; second < 24 * 3600; ++second)
    {
        // Second 60 starts a minute that drops labels, while second 600 starts a tenth minute and
        // keeps them.
        const bool drops = kind.kind == SMPTE_2997_DROP && second % 60 == 0 && second % 600 != 0;
        // The count goes up only with labels that exist, so it stays free of gaps where labels are
        // dropped.
        for (DWORD frame = drops ? 2 : 0; frame < kind.labels; ++frame, ++count)
        {
            if (!visit(_smpteval{kind.kind, second / 3600, second / 60 % 60, second % 60, frame}, count))
                return count;
        }
    }
    return count;
}

}  // namespace

TEST_CASE("frame counts and steps agree with the list of a day's labels")
{
    for (const Kind& kind : kKinds)
    {
        CAPTURE(kind.kind);
        // The last label of the day, so that stepping on to the first frame, and back from it,
        // crosses midnight.
        _smpteval previous = At(kind.kind, 23'59'59'00 + kind.labels - 1);
        const auto agrees = [&](_smpteval expected, DWORD count) {
            _smpteval counted{kind.kind}, forward = previous, back = expected;
            // A whole day is added to the count, which must wrap to the same label.
            VQSMPTE_FrameCountToSMPTE(&counted, count + kind.framesPerDay);
            VQSMPTE_IncrementByFrame(&forward, 0);
            VQSMPTE_DeccrementByFrame(&back, 0);
            // The exchange compares with the old previous and stores the new one in one step. It
            // stands first so that no failed comparison can skip it, and forward has already
            // copied the old value.
            return Label(back) == Label(std::exchange(previous, expected)) && Label(forward) == Label(expected) &&
                   Label(counted) == Label(expected) && VQSMPTE_SMPTEToFrameCount(&expected) == count;
        };
        CHECK(VisitDay(kind, agrees) == kind.framesPerDay);
    }
    const _smpteval leftOut = At(SMPTE_2997_DROP, 1'00'00);
    // 00:01:00;00 does not exist in drop-frame code, but it counts as 1800, the frame of
    // 00:01:00;02.
    CHECK(VQSMPTE_SMPTEToFrameCount(&leftOut) == 1800);
    for (const DWORD kind : {0, 7})
    {
        const _smpteval other = At(SmpteKind{kind}, 1'02'03'04);
        CHECK(VQSMPTE_SMPTEToFrameCount(&other) == 0);
    }
}

TEST_CASE("a frame's nano time is its exact start rounded up, and converts back")
{
    for (const Kind& kind : kKinds)
    {
        // 9973 is prime and shares no factor with the label counts, so the samples fall on varying
        // frames within the second.
        for (DWORD count = 0; count < kind.framesPerDay; count += 9973)
        {
            _smpteval time{kind.kind}, back{kind.kind};
            const LONGLONG nanoTime = VQSMPTE_SMPTEToNanos(VQSMPTE_FrameCountToSMPTE(&time, count));
            // Adding numerator - 1 before dividing rounds up. Frame 1 at 30,000/1001 starts at
            // 333,666.67 units and becomes 333,667; rounded down, the time would still lie in
            // frame 0.
            REQUIRE(nanoTime == (count * 10'000'000LL * kind.denominator + kind.numerator - 1) / kind.numerator);
            VQSMPTE_NanoToSMPTE(nanoTime, &back);
            REQUIRE(Label(back) == Label(time));
        }
    }
    const _smpteval time = At(SMPTE_30, 1'01'10);
    // At 50 frames a second, 10 frames are 0.2 s, which makes 61.2 s.
    CHECK(VQSMPTE_SmpteLikeToNanos(50, &time) == 612'000'000);
}

TEST_CASE("time codes add, subtract and compare round the clock")
{
    // Sums are made in frames and labelled in the first operand's kind. The 30 frames of 1'00 at
    // 30 join 50 frames at 25 to make 80, or 3 s and 5 frames. Zero less one second wraps to
    // 23:59:59:00. SMPTE_CLOCK gives zero for sum and difference but still compares.
    const struct
    {
        _smpteval a, b;
        DWORD sum, difference;
        int order;
    } cases[] = {
        {At(SMPTE_30, 0), At(SMPTE_30, 1'00), 1'00, 23'59'59'00, -1},
        {At(SMPTE_25, 12'00'00'00), At(SMPTE_25, 12'00'00'00), 0, 0, 0},
        {At(SMPTE_2997_DROP, 59'29), At(SMPTE_30, 1), 1'00'02, 59'28, 1},
        {At(SMPTE_25, 2'00), At(SMPTE_30, 1'00), 3'05, 20, 1},
        {At(SMPTE_CLOCK, 2'00), At(SMPTE_30, 2'01), 0, 0, -1},
    };
    for (const auto& c : cases)
    {
        // Both functions change their first argument and return it, so each works on its own copy.
        _smpteval sum = c.a, difference = c.a;
        CHECK(Label(*VQSMPTE_AddSMPTE(&sum, &c.b)) == c.sum);
        CHECK(Label(*VQSMPTE_SubtractSMPTE(&difference, &c.b)) == c.difference);
        CHECK(VQSMPTE_SMPTECompare(&c.a, &c.b) == c.order);
    }
}

TEST_CASE("time codes are read from fields or from pairs of digits")
{
    // Missing fields are the leading ones: 10203 is 1 min 2 s and 3 frames, and 12:: is 12
    // minutes. Excess carries upward, so 45 frames at 30 become 1 s and 15, and 24 frames at 24
    // push 25:59:59 to 26 hours, which wrap to 2. SMPTE_CLOCK carries 99 seconds but leaves 74
    // frames alone. Whatever follows four fields or eight digits is ignored.
    const struct
    {
        SmpteKind kind;
        std::wstring text;
        DWORD label;
    } cases[] = {
        {SMPTE_30, L"1:2:3:4:5", 1'02'03'04},
        {SMPTE_30, L"01020304", 1'02'03'04},
        {SMPTE_30, L" 10203 ", 1'02'03},
        {SMPTE_30, L"12::", 12'00'00},
        {SMPTE_30, L"45", 1'15},
        {SMPTE_CLOCK, L"99:74", 1'39'74},
        {SMPTE_24, L"25:59:59:24", 2'00'00'00},
        {SMPTE_30, L"none", 0},
        {SMPTE_30, std::wstring(50'000, L'1'), 11'11'11'11},
        {SMPTE_30, L"1" + std::wstring(50'000, L':'), 1'00'00'00},
    };
    for (const auto& c : cases)
    {
        // The nines show up in the label or in reserved if reading leaves a field unset.
        _smpteval time{c.kind, 9, 9, 9, 9, 9};
        VQSMPTE_TextToSMPTE(c.text.c_str(), &time);
        CHECK(Label(time) == c.label);
        CHECK(time.reserved == 0);
    }
}
