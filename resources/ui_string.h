// A string is written once, with its id and all three languages on one row, so that the tables cannot drift apart.
// To C++ the row is the id's name; to the resource compiler it is an entry in each table.
#pragma once

#if defined(RC_INVOKED)
#define UI_STRING(name, id, en, de, ja)                                                                                \
    STRINGTABLE LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US BEGIN id en END                                              \
    STRINGTABLE LANGUAGE LANG_GERMAN, SUBLANG_GERMAN BEGIN id de END                                                   \
    STRINGTABLE LANGUAGE LANG_JAPANESE, SUBLANG_DEFAULT BEGIN id ja END
#elif !defined(UI_STRING)
#define UI_STRING(name, id, en, de, ja) inline constexpr unsigned name = id;
#endif
