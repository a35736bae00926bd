#include "platform/core/nomi.hpp"

#include <algorithm>
#include <cctype>

namespace kal::core {

bool stessoNome(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace kal::core
