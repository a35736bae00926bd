#include "filing_desk/core/applicazione_attiva.hpp"

#include "platform/env/ambiente.hpp"

namespace kal::desk {

std::string fnApplicazioneAttiva() {
    return env::KalGetEnv32("ApplicazioneAttiva");
}

}  // namespace kal::desk
