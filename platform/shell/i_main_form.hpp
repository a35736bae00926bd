#pragma once
// The form interface of the shell (`IMainForm`), in slot order. A form that the host embeds in its
// container implements it; the host finds the form's window through the user-interface layer
// (the form's class derives from its widget class as well).

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::shell {

class IMainForm {
  public:
    virtual ~IMainForm() = default;

    // True when the form runs as a window of its own, with its own toolbar and no events to its
    // job.
    virtual bool ByLink() const = 0;
    virtual void setByLink(bool perCollegamento) = 0;
    virtual std::string Buffer() const = 0;
    virtual void setBuffer(std::string buffer) = 0;
    // Runs a toolbar or host action by name ("SAVE", "NEXT", ...); the form compares the name in
    // upper case. The answer is the action's outcome.
    virtual bool Execute(std::string_view azione, std::string_view testo) = 0;
    virtual void Show() = 0;
    virtual std::string Caption() const = 0;
    virtual bool Cancel() const = 0;
    virtual int32_t Flags() const = 0;
    virtual void setFlags(int32_t flags) = 0;
};

}  // namespace kal::shell
