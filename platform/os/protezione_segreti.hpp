#pragma once
// Secrets a user stores in his settings (a proxy password): kept as base64 text that only the
// same user can turn back into the secret. The text is the secret sealed (AES-256-GCM) with a key
// of the user's own, made at first use in his configuration folder and readable by him alone;
// a value sealed by another account, or altered, does not open.

#include <optional>
#include <string>
#include <string_view>

namespace kal::os {

// The sealed form of `segreto` as base64 text; empty for an empty secret, and empty when the
// user's key cannot be made (nothing is then stored in clear).
std::string fnProteggiSegreto(std::string_view segreto);
// The secret of a sealed text; none when it is not base64, was sealed with another key or was
// altered.
std::optional<std::string> fnSvelaSegreto(std::string_view protetto);

}  // namespace kal::os
