// The button sets, which the custom box shows and the no-UI hook answers from.
#pragma once

#include "resources/strings/msgbox.h"
#include "support/msgbox/msgbox.h"

#include <algorithm>
#include <span>

namespace msgbox
{

struct Button
{
    int id;
    UINT caption;
};

// From left to right. An unknown set is that of MB_OK.
inline std::span<const Button> ButtonSet(UINT flags)
{
    constexpr Button kOk{IDOK, IDS_MSGBOX_OK};
    constexpr Button kCancel{IDCANCEL, IDS_MSGBOX_CANCEL};
    constexpr Button kAbort{IDABORT, IDS_MSGBOX_ABORT};
    constexpr Button kRetry{IDRETRY, IDS_MSGBOX_RETRY};
    constexpr Button kIgnore{IDIGNORE, IDS_MSGBOX_IGNORE};
    constexpr Button kYes{IDYES, IDS_MSGBOX_YES};
    constexpr Button kNo{IDNO, IDS_MSGBOX_NO};
    constexpr Button kYesToAll{VQID_YESTOALL, IDS_MSGBOX_YES_TO_ALL};
    constexpr Button kNoToAll{VQID_NOTOALL, IDS_MSGBOX_NO_TO_ALL};
    constexpr Button kDelete{VQID_DELETE, IDS_MSGBOX_DELETE};

    static constexpr struct Set
    {
        UINT type;
        Button buttons[5];
    } kSets[] = {
        {MB_OK, {kOk}},
        {MB_OKCANCEL, {kOk, kCancel}},
        {MB_ABORTRETRYIGNORE, {kAbort, kRetry, kIgnore}},
        {MB_YESNOCANCEL, {kYes, kNo, kCancel}},
        {MB_YESNO, {kYes, kNo}},
        {MB_RETRYCANCEL, {kRetry, kCancel}},
        {VQMB_YESALLNOCANCEL, {kYes, kYesToAll, kNo, kCancel}},
        {VQMB_YESNODELETE, {kYes, kNo, kDelete}},
        {VQMB_YESNOALLCANCEL, {kYes, kNo, kNoToAll, kCancel}},
        {VQMB_YESALLNOALLCANCEL, {kYes, kYesToAll, kNo, kNoToAll, kCancel}},
    };

    const Set* found = std::ranges::find(kSets, flags & MB_TYPEMASK, &Set::type);
    const Set& set = found == std::end(kSets) ? kSets[0] : *found;
    return {set.buttons, std::ranges::find(set.buttons, 0, &Button::id)};
}

// May lie beyond the set.
constexpr size_t DefaultButtonIndex(UINT flags)
{
    return (flags & MB_DEFMASK) / MB_DEFBUTTON2;
}

}  // namespace msgbox
