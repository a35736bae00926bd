#pragma once
// The code of the suite application the desk runs in ("LAV", ...), which names the sections of
// the application's own settings.

#include <string>

namespace kal::desk {

// The suite setting "ApplicazioneAttiva" (or the variable KAL_APPLICAZIONEATTIVA); empty when
// it is not set.
std::string fnApplicazioneAttiva();

}  // namespace kal::desk
