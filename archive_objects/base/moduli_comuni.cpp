#include "archive_objects/base/moduli_comuni.hpp"

#include "platform/env/ambiente.hpp"

namespace kal::archivi {

std::string fnTagliaAlNul(std::string_view testo) {
    const auto nul = testo.find('\0');
    std::string r(testo.substr(0, nul));
    while (!r.empty() && r.back() == ' ')
        r.pop_back();
    return r;
}

std::string fnApplicazioneAttiva() {
    return fnTagliaAlNul(env::KalGetEnv32("ApplicazioneAttiva"));
}

}  // namespace kal::archivi
