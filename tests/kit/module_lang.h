// A language handle on a loaded module.
#pragma once

#include "support/kit/handle.h"
#include "support/language/language.h"
#include "tests/kit/test.h"

// A language handle on a loaded module; on the test program for a null name.
class ModuleLang
{
public:
    explicit ModuleLang(const wchar_t* name)
    {
        REQUIRE(VqLang_Open(m_lang.Put(), GetModuleHandleW(name), 0, 0) == S_OK);
    }

    operator HVQLANG() const { return m_lang.Get(); }

private:
    Unique<HVQLANG, VqLang_Close> m_lang;
};
