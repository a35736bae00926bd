#pragma once
// The payroll's attendance job opened on a worker's attendance sheet of a month: the options it
// receives and the way it is started from the declaration's pay-data sections.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kal::shell {
class ContenitoreHost;
}

namespace kal::desk {

inline constexpr const char* PROGID_PRESENZE = "KalAttendanceLib.cPagVisPr";

// Whether the company keeps its attendance with the payroll's attendance module (with or
// without carrying it into the payslips).
bool fnGestionePresenzeAzienda(int32_t azienda);

// The job's options: 1,024 blanks holding, as the archives store 2-byte integers, the company,
// the payroll employee, the month and the year at the places of the run parameters, and 0 in
// the first two work integers.
std::string fnParametriPresenze(int32_t azienda, int32_t dipendente, int32_t mese, int32_t anno);

// The window a job started from the desk embeds its form in while it runs.
std::unique_ptr<shell::ContenitoreHost> fnNuovoContenitoreJob(int32_t azienda);

// Starts the attendance job with the options, the caller's window and the caller kind
// ("UNIEMENS", "UNIEMENS_MP"). A job already running gives "Gestione già attiva." and is not
// handed the options; a job that cannot be created or fails while starting ends it silently.
void sbApriVisualizzazionePresenze(const std::string& parametri, uint32_t finestra,
                                   std::string_view chiamante, int32_t azienda);

}  // namespace kal::desk
