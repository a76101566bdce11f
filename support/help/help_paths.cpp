// Where a module's help file lies.
#include "support/help/help.h"
#include "support/instance/instance.h"
#include "support/kit/handle.h"
#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/language/language.h"
#include "support/path/path.h"
#include "support/path/path_text.h"
#include "support/registry/key.h"

namespace
{

// Callers append the file name directly, so this relies on the folder ending in a backslash.
std::wstring ModuleFolder(HMODULE module)
{
    wchar_t folder[MAX_PATH];
    VqGetModulePath(module, folder, MAX_PATH);
    return folder;
}

// The given file name or else the module's, without its extension.
std::wstring Stem(HMODULE module, const wchar_t* fileName)
{
    // Declared outside the block because fileName may point into it until the return.
    wchar_t modulePath[MAX_PATH]{};
    if (!fileName)
    {
        VqGetModuleFileName(module, modulePath, MAX_PATH);
        fileName = VqGetFileNamePtrW(modulePath);
    }
    // The extension is searched for only in the last part of the path, so a dot in a folder name
    // does no harm. The length counts from the start of the given text, which keeps any folder in
    // it: "docs\guide.chm" becomes "docs\guide".
    return std::wstring(fileName, VqGetFileNameExtensionPtrW(VqGetFileNamePtrW(fileName)) - fileName);
}

// The existing file for the library's language, or else for another country's form of it; empty when there is none.
std::wstring LanguageVariant(const std::wstring& base, const wchar_t* extension)
{
    wchar_t abbreviation[LOCALE_NAME_MAX_LENGTH]{};
    VqLang_GetLangAbbrev(LibraryLang(), abbreviation, std::size(abbreviation));
    const std::wstring language = abbreviation;
    // US English has no variant; it uses the plain file name.
    if (language.empty() || IsSamePath(language, L"enu"))
        return {};

    // For a base of C:\App\Guide and the language DEU, this tries GuideDEU.chm and then
    // Guide_DEU.chm. The search below drops the last letter, which stands for the country, and
    // looks for GuideDE*.chm, so an Austrian GuideDEA.chm can serve a German user.
    for (const wchar_t* joint : {L"", L"_"})
    {
        if (std::wstring path = base + joint + language + extension; IsExistingFile(path.c_str()))
            return path;
    }

    const std::wstring pattern = base + language.substr(0, language.size() - 1) + L'*' + extension;
    WIN32_FIND_DATAW found;
    const UniqueFind search(NullIfInvalid(FindFirstFileW(pattern.c_str(), &found)));
    // The search reports a bare file name, so the folder of the base is put in front again.
    return search ? std::wstring(FolderPart(base)) + found.cFileName : L"";
}

// Returns whether it took a language variant.
bool WriteHelpPath(std::span<wchar_t> buffer, VQHELPKIND kind, const std::wstring& base)
{
    const wchar_t* extension = kind == VQHELP_HTML ? L".chm" : L".hlp";
    const std::wstring variant = LanguageVariant(base, extension);
    // The size must be strictly smaller, to leave room for the terminator: a variant of 40
    // characters needs a buffer of 41. One that does not fit gives way to the plain name, and the
    // result is then false.
    const bool taken = !variant.empty() && variant.size() < buffer.size();
    CopyText(buffer, taken ? variant : base + extension);
    return taken;
}

bool NamesFile(std::span<wchar_t> buffer)
{
    // An empty span may have no memory behind it, so its data is not touched.
    return !buffer.empty() && IsExistingFile(buffer.data());
}

}  // namespace

BOOL WINAPI VqHelp_CreateHelpFilePath(VQHELPKIND kind, HMODULE module, wchar_t* buffer, int size,
                                      const wchar_t* fileName)
try
{
    return WriteHelpPath(TextSpan(buffer, size), kind, ModuleFolder(module) + Stem(module, fileName));
}
CATCH_RETURN(FALSE)

BOOL WINAPI VqHelp_CreateSharedHelpFilePath(VQHELPKIND kind, HMODULE module, wchar_t* buffer, int size,
                                            const wchar_t* fileName)
try
{
    const std::wstring folder = ReadSharedFolder(L"HelpFolder");
    if (!IsExistingFolder(folder.c_str()))
    {
        CopyText(TextSpan(buffer, size), L"");
        return FALSE;
    }
    // Whether a variant was taken is dropped here. TRUE says only that the shared folder exists,
    // not that the help file does.
    WriteHelpPath(TextSpan(buffer, size), kind, folder + Stem(module, fileName));
    return TRUE;
}
CATCH_RETURN(FALSE)

BOOL WINAPI VqHelp_CreateHelpFilePathEX(VQHELPKIND kind, HMODULE module, wchar_t* buffer, int size,
                                        const wchar_t* fileName)
{
    // When the second call decides, FALSE means that no language variant was taken; the buffer can
    // still hold a usable path.
    return VqHelp_CreateSharedHelpFilePath(kind, module, buffer, size, fileName) ||
           VqHelp_CreateHelpFilePath(kind, module, buffer, size, fileName);
}

BOOL WINAPI VqHelp_CreateUnsharedHelpFilePath(VQHELPKIND kind, HMODULE module, wchar_t* buffer, int size)
try
{
    for (const HMODULE neighbour : {module, GetModuleHandleW(nullptr)})
    {
        // Only the folder changes between the rounds; the file keeps the module's name even next
        // to the program. When neither file exists, the buffer is left with the path tried last.
        WriteHelpPath(TextSpan(buffer, size), kind, ModuleFolder(neighbour) + Stem(module, nullptr));
        if (NamesFile(TextSpan(buffer, size)))
            return TRUE;
    }
    return FALSE;
}
CATCH_RETURN(FALSE)

BOOL WINAPI VqHelp_CreatePluginHelpFilePath(VQHELPKIND kind, HMODULE module, wchar_t* buffer, int size,
                                            BOOL sharedFirst)
{
    const auto shared = [&] {
        // The shared call succeeds as soon as the folder exists, so the file itself has to be
        // checked before the unshared place is ruled out.
        return VqHelp_CreateSharedHelpFilePath(kind, module, buffer, size, nullptr) &&
               NamesFile(TextSpan(buffer, size));
    };
    const auto unshared = [&] { return VqHelp_CreateUnsharedHelpFilePath(kind, module, buffer, size); };

    // Each attempt overwrites the buffer, and short-circuiting stops at the first hit, so the
    // winner's path is the one that stays.
    if (sharedFirst ? shared() || unshared() : unshared() || shared())
        return TRUE;
    CopyText(TextSpan(buffer, size), L"");
    return FALSE;
}
