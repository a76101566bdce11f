// What a host may drive in the window of the editor's page: the ids that the host and the editor's resources share.
// Macros, so that resource scripts can use them too. A host includes them through plugin/wire/page.h.
#pragma once

// A hidden drop-down list: "All Tracks", then the tracks. Select an entry, and send the page CBN_SELCHANGE.
#define RZL_PAGE_TRACK_SELECTOR 1229

// For WM_COMMAND.
#define RZL_PAGE_EDIT_EVENT 114
#define RZL_PAGE_PREFERENCES 130
#define RZL_PAGE_STEP_RECORDING 203
#define RZL_PAGE_GO_TO_START 207
#define RZL_PAGE_GO_TO_END 208
#define RZL_PAGE_ABOUT 41001
