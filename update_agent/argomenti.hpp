#pragma once
// The agent's command line: blank-separated tokens, each split at "="; the keys "P", "HIT",
// "AUTO" and "SHOW" are matched without regard to case. Every other token, and a "P" without a
// product code, is kept aside as not understood: the program prints its usage for them.

#include <string>
#include <string_view>
#include <vector>

namespace kal::update {

class Args {
  public:
    explicit Args(std::string_view testo);
    // From the process arguments (without the program's own name), joined by blanks.
    static Args DaProcesso(int argc, char** argv);

    std::string ProductCode;  // the text between the first and the second "=" of the last "P="
    bool IsHit = false;
    bool AutomaticUpdate = false;
    bool ShowUI = false;
    // The tokens of no key the agent knows, and "P" or "P=" without a code, in their order.
    std::vector<std::string> NonCompresi;

    // The raw argument text.
    const std::string& ToString() const { return testo_; }

  private:
    std::string testo_;
    std::vector<std::string> token_;
};

}  // namespace kal::update
