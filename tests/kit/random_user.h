// Someone who presses keys, clicks and chooses commands at random, in the page and in whatever it opens.
#pragma once

#include "tests/kit/test_editor.h"

#include <random>

class RandomUser
{
public:
    RandomUser(TestEditor& editor, TestHost& host, unsigned seed);

    // Takes so many steps, and then leaves any dialog, menu or cell that is still open.
    void Work(int steps);

    int DialogSteps() const { return m_dialogSteps; }

private:
    void OnTurn();
    void ActInPage();
    void EditSomeCell();
    void ActInDialog(HWND dialog);
    void PressSomeKey();
    void TypeSomething();
    void ClickInGrid(HWND grid);
    void PlayNote();
    bool IsInMenu() const;
    int Below(int limit) { return m_random() % limit; }

    template <class T, size_t Size>
    const T& OneOf(const T (&choices)[Size])
    {
        return choices[Below(Size)];
    }

    TestEditor& m_editor;
    TestHost& m_host;
    std::mt19937 m_random;
    std::optional<HeldKeys> m_held;
    int m_stepsLeft = 0;
    int m_dialogSteps = 0;
    bool m_meansToType = false;
    bool m_done = false;
};
