#pragma once

#include "platform/Exceptions.h"
#include "toolkit/Form.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The one application object: owns the forms, runs the message loop and
// shows errors that nobody else handled. It hands down to the window layer
// what that needs from it: the boxes' owner and title, the error handler of
// every window procedure, and the end of the loop when the main form goes.
class TApplication {
public:
    TApplication();
    // Lives as long as the process; see Application.
    ~TApplication() = delete;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    // Creates a form of type T into ref; the first one becomes the main form.
    // The application owns every form it created; they last as long as the program.
    template <typename T>
    void CreateForm(T*& ref)
    {
        auto form = std::make_unique<T>();
        ref = form.get();
        Adopt(std::move(form));
    }

    // Shows the main form and dispatches messages until Terminate is called
    // or the main form is closed.
    void Run();

    // Asks the message loop to end once the current message is handled.
    void Terminate() noexcept;

    // The default error box for an error nobody handled.
    void ShowException(const Exception& error) const noexcept;

    bool MainFormOnTaskBar = false;

private:
    void Adopt(std::unique_ptr<TForm> form);
    HWND MainWindow() const noexcept { return FMainForm ? FMainForm->Handle() : nullptr; }

    std::vector<std::unique_ptr<TForm>> FForms;
    TForm* FMainForm = nullptr;
};

extern TApplication* const Application;

// The executable's file name without directory, cut at its first full stop,
// every character after the first in lower case.
std::string ApplicationTitle(std::string_view exePath);

// The error box text: a full stop is added unless the message is empty or
// already ends in a character that sorts at or before one.
std::wstring ErrorBoxText(std::string_view message);
