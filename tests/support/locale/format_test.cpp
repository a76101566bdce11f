// The formatter: plain and localized conversions, its grammar, and arguments it never writes through.
#include "resources/strings/locale.h"
#include "support/kit/gdi.h"
#include "support/kit/scope.h"
#include "support/language/language.h"
#include "support/locale/format.h"
#include "support/locale/tokens.h"
#include "support/text/ellipsis.h"
#include "support/window/window_text.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/user_locale.h"
#include "tests/fixtures/windows.h"

#include <clocale>

namespace
{

std::wstring Print(const wchar_t* format, auto... arguments)
{
    wchar_t text[kFormatBufferSize];
    const int length = VqPrintF(text, format, arguments...);
    CHECK(length == lstrlenW(text));
    return text;
}

}  // namespace

TEST_CASE("conversions print plainly after a percent sign, and in the user's way after a dollar sign")
{
    const auto check = [](std::wstring_view english, std::wstring_view german, const wchar_t* format, auto... values) {
        CHECK(Print(format, values...) == english);
        const ScopedUserLocale locale(LCID_GERMAN);
        CHECK(Print(format, values...) == german);
    };
    check(L"-1200000 -1,200,000", L"-1200000 -1.200.000", L"%d $d", -1200000, -1200000);
    check(L"4,294,967,295", L"4.294.967.295", L"$u", -1);
    check(L"1,099,511,627,776 7", L"1.099.511.627.776 7", L"$I64d %d", 1LL << 40, 7);
    check(L"00100000000 7", L"00100000000 7", L"%011I64x %d", 1LL << 32, 7);
    check(L"1234.50 1,234.50", L"1234.50 1.234,50", L"%.2f $.2f", 1234.5, 1234.5);
    check(L"1234.5 1e+020", L"1234,5 1e+020", L"$g $g", 1234.5, 1e20);
    check(L"1500.000 1,500.000 1500", L"1500,000 1.500,000 1500", L"%.3z $.3z %.0z", 1500000, 1500000, 1500);
    check(L"1.500 -0.05", L"1,500 -0,05", L"%.3z %.2z", 1500, -5);
    check(L"12,345 -1,000.25", L"12.345 -1.000,25", L"$(12345) $(-1000.25)");
    check(L". , :", L", ; :", L"%* %, %:");
}

TEST_CASE("a locale that the host gives the C runtime does not reach the formatter")
{
    const ScopeExit restore([] { std::setlocale(LC_NUMERIC, "C"); });
    REQUIRE(std::setlocale(LC_NUMERIC, "German"));
    CHECK(Print(L"%.1f $.1f $.2z", 1234.5, 1234.5, 123450) == L"1234.5 1,234.5 1,234.50");
}

TEST_CASE("the formatter's grammar")
{
    const struct
    {
        const wchar_t* format;
        std::wstring_view expected;
    } cases[] = {
        {L"100%% US$$5 $%", L"100% US$5 %"},
        {L"%!:%!.%!,%&:%&.", L":.,.."},
        {L"%!x", L"x"},
        {L"at %5", L"at %5"},
        {L"at $5", L"at %5"},
        {L"$(12345", L"$(12345"},
        {L"$(12x)%%", L"$(12x)%"},
        {L"$(Unknown) $(open", L"$(Unknown) $(open"},
        {L"$(smpte.label.DROP) $(MusicTime.Label.Full)", L"hr:mn:sc,fr measures.beats.ticks"},
    };
    for (const auto& c : cases)
        CHECK(Print(c.format) == c.expected);

    CHECK(Print(L"[%5s][%-5s][%.2s][%hs][%c][%s]", L"ab", L"ab", L"abc", "narrow", L'x', nullptr) ==
          L"[   ab][ab   ][ab][narrow][x][]");
    CHECK(Print(L"[%+04d][%-4u][%#x][%hd]", 5, 6, 255, 0x1FFFF) == L"[+005][6   ][0xff][-1]");

    // Far more digits than any position or label shows: printed, only not in the locale's form.
    const ScopedUserLocale german(LCID_GERMAN);
    CHECK(Print(L"%.300z|$.300z", 5, 5) == L"0." + std::wstring(299, L'0') + L"5|0." + std::wstring(299, L'0') + L"5");
    CHECK(Print(L"$.0f", 1e300).size() == 301);
    const std::wstring nines(250, L'9');
    CHECK(Print((L"$(" + nines + L")").c_str()) == nines);
}

TEST_CASE("no format writes through an argument")
{
    int target = -1;
    CHECK(Print(L"abc%nd %hnx", &target, &target) == L"abc%nd %hnx");
    CHECK(target == -1);
}

TEST_CASE("tokens are replaced, in any case, until they are deleted")
{
    CHECK(VqPrintF_AddToken(L"Song", L"first"));
    CHECK(VqPrintF_AddToken(L"SONG", L"100%d"));
    CHECK(Print(L"<$(song)>") == L"<100%d>");
    CHECK(VqPrintF_DeleteToken(L"Song"));
    CHECK(!VqPrintF_DeleteToken(L"Song"));
    CHECK(Print(L"<$(song)>") == L"<$(song)>");

    const std::wstring endless = L"$(" + std::wstring(600, L'7') + L")";
    CHECK(Print(endless.c_str()) == endless);
}

TEST_CASE("the setters format, cut what is too long, and leave an equal text alone")
{
    constexpr int kEdit = 7;
    const TestWindow frame;
    const HWND edit = frame.AddChild(WC_EDITW, ES_MULTILINE | ES_AUTOVSCROLL, {0, 0, 300, 200}, kEdit);

    const std::wstring longText(5000, L'x');
    CHECK(VqSetWindowText(edit, L"%s%9999d", longText.c_str(), 1) == kFormatBufferSize - 1);
    CHECK(VqSetDlgItemText(frame, kEdit, longText.c_str()) == 5000);
    CHECK(VqSetDlgItemText(frame, kEdit, nullptr) == 0);
    CHECK(VqPrintF_AddToken(L"Long", longText.c_str()));
    CHECK(VqSetDlgItemTextNoFlash(frame, kEdit, L"$(Long)") == kFormatBufferSize - 1);
    CHECK(VqSetDlgItemTextNoFlash(frame, kEdit, (L"$(" + std::wstring(250, L'9') + L")%s").c_str(), longText.c_str()) ==
          kFormatBufferSize - 1);
    CHECK(VqPrintF_DeleteToken(L"Long"));

    CHECK(VqSetDlgItemTextNoFlash(frame, kEdit, L"%d", 42) == 2);
    SendMessageW(edit, EM_SETMODIFY, TRUE, 0);
    CHECK(VqSetDlgItemTextNoFlash(frame, kEdit, L"42") == 2);
    CHECK(SendMessageW(edit, EM_GETMODIFY, 0, 0));

    CHECK(VqMEditPrintF(edit, L"~~ and %d", 43) == 7);
    CHECK(VqMEditPrintF(edit, L" done") == 5);
    CHECK(WindowText(edit) == L"42 and 43 done\r\n");
    VqMEditPrintF(edit, nullptr);
    CHECK(WindowText(edit).empty());
    CHECK(VqMEditPrintF(edit, L"~%s", longText.c_str()) == kFormatBufferSize - 1);
    VqMEditPrintF(edit, nullptr);

    Unique<HVQLANG, VqLang_Close> lang;
    VqLang_Open(lang.Put(), GetModuleHandleW(L"listeditor.dll"), 0, 0);
    CHECK(VqSetDlgItemTextId(lang.Get(), frame, kEdit, IDS_MUSIC_TIME_LABEL, L"1", L"2") == 8);
    CHECK(WindowText(edit) == L"ms1bt2tk");
    CHECK(VqSetWindowTextId(lang.Get(), edit, IDS_MUSIC_TIME_LABEL, longText.c_str(), L"") == kFormatBufferSize - 1);
}

TEST_CASE("a composed text takes its inserts in any order")
{
    wchar_t text[16];
    CHECK(VqComposeStr(text, std::size(text), L"%2 of %1!d!", 12, L"two") == 9);
    CHECK(text == L"two of 12"sv);
}

TEST_CASE("a text is shortened at either end to the longest form that fits")
{
    const ClientDc dc(nullptr);
    const SelectedObject font(dc, GetStockObject(ANSI_FIXED_FONT));
    SIZE cell;
    GetTextExtentPoint32W(dc, L"0", 1, &cell);

    const struct
    {
        int width;
        bool fits;
        std::wstring_view keepStart, keepEnd;
    } cases[] = {
        {10 * cell.cx + 2, true, L"0123456789", L"0123456789"},
        {10 * cell.cx + 1, true, L"012345...", L"...456789"},
        {4 * cell.cx + 2, true, L"0...", L"...9"},
        {4 * cell.cx + 1, false, L"0123456789", L"0123456789"},
    };
    for (const auto& c : cases)
    {
        GuardedBuffer<wchar_t> text(11);
        CopyText(text, L"0123456789");
        CHECK(VqCalcStringEllipsis(dc, text.data(), 11, c.width) == c.fits);
        CHECK(text.data() == c.keepStart);
        CopyText(text, L"0123456789");
        CHECK(VqCalcStringEllipsisFromEnd(dc, text.data(), 11, c.width) == c.fits);
        CHECK(text.data() == c.keepEnd);
    }
}

TEST_CASE("dots that are narrower than the letter they replace still leave room for the terminator")
{
    const ClientDc dc(nullptr);
    const SelectedObject font(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE whole;
    GetTextExtentPoint32W(dc, L"WWWWWW", 6, &whole);

    GuardedBuffer<wchar_t> text(7);
    CopyText(text, L"WWWWWW");
    CHECK(VqCalcStringEllipsis(dc, text.data(), 7, whole.cx));
    CHECK(text.data() == L"WWW..."sv);
}
