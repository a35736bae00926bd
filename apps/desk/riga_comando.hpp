#pragma once
// The command line of the desk host.
//
//   kal_desk [--radice DIR] [--job PROGID] [--mese N] [--ditta N]
//       opens the job in the host window (by default the monthly declaration job); --mese hands
//       the job a single month, --ditta makes a company the host's current one.
//   kal_desk [--radice DIR] --opk PROGID --ditte FILE [--numero-ditte N]
//            (--opzioni FILE | [--descrittore NOME] --campo NOME=VALORE ...)
//       runs the job unattended, without any window: the options record is the image in FILE, or
//       the empty record of layout 0 of the descriptor (by default "lavmente") with the fields
//       given; the companies are those of the list FILE (all of them unless --numero-ditte).
//
// --radice is the suite's program root (its settings file etc/kal.ini names the data root and
// the work folder); without it the root comes from the environment.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kal::desk_host {

enum class ModoHost { Finestra, Opk, Aiuto };

struct RigaComando {
    ModoHost modo = ModoHost::Finestra;
    std::string radice;
    std::string progId = "KalFilingDesk.cLavMenTe";
    std::optional<int> mese;
    int ditta = 0;
    std::string fileOpzioni;
    std::string descrittore = "lavmente";
    std::vector<std::pair<std::string, std::string>> campi;
    std::string fileDitte;
    std::optional<int> numeroDitte;
};

// The command line read; empty with the reason in `errore` when it is not valid.
std::optional<RigaComando> leggiRigaComando(const std::vector<std::string>& argomenti,
                                            std::string& errore);

// The usage text.
const char* testoUso();

}  // namespace kal::desk_host
