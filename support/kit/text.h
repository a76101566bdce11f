// Bounded text: it goes in as a view and out through a span, is cut to fit, and always comes back terminated.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

// A caller's text; null reads as empty.
constexpr std::wstring_view TextView(const wchar_t* text)
{
    return text ? text : L"";
}

// A caller's buffer and its size in characters; null or a size below 1 gives a span that takes nothing.
template <class Char>
constexpr std::span<Char> TextSpan(Char* buffer, int size)
{
    return {buffer, buffer && size > 0 ? static_cast<size_t>(size) : 0};
}

// Builds a text piece by piece. What does not fit is dropped.
class TextWriter
{
public:
    explicit TextWriter(std::span<wchar_t> buffer) : m_buffer(buffer) { Terminate(); }

    // Goes on after the first `length` characters that the buffer holds.
    TextWriter(std::span<wchar_t> buffer, size_t length) : m_buffer(buffer)
    {
        m_length = std::min(length, Room());
        Terminate();
    }

    TextWriter& operator<<(std::wstring_view text)
    {
        const size_t count = std::min(text.size(), Room());
        std::char_traits<wchar_t>::move(m_buffer.data() + m_length, text.data(), count);
        m_length += count;
        m_cut |= count < text.size();
        Terminate();
        return *this;
    }

    TextWriter& operator<<(wchar_t character) { return *this << std::wstring_view(&character, 1); }

    int Length() const { return static_cast<int>(m_length); }
    std::wstring_view View() const { return {m_buffer.data(), m_length}; }

    // How many more characters fit.
    size_t Room() const { return m_buffer.empty() ? 0 : m_buffer.size() - 1 - m_length; }

    // Whether anything was dropped.
    bool WasCut() const { return m_cut; }

private:
    void Terminate()
    {
        if (!m_buffer.empty())
            m_buffer[m_length] = L'\0';
    }

    std::span<wchar_t> m_buffer;
    size_t m_length = 0;
    bool m_cut = false;
};

// Returns the length stored. The text may lie in the buffer itself.
inline int CopyText(std::span<wchar_t> buffer, std::wstring_view text)
{
    if (buffer.empty())
        return 0;
    const size_t length = std::min(text.size(), buffer.size() - 1);
    std::char_traits<wchar_t>::move(buffer.data(), text.data(), length);
    buffer[length] = L'\0';
    return static_cast<int>(length);
}

// Adds to the text that the buffer holds, and returns the new length.
inline int AppendText(std::span<wchar_t> buffer, std::wstring_view text)
{
    const size_t length = std::ranges::find(buffer, L'\0') - buffer.begin();
    return static_cast<int>(length) + CopyText(buffer.subspan(length), text);
}
