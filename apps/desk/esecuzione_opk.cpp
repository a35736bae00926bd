#include "apps/desk/esecuzione_opk.hpp"

#include <cstdio>
#include <filesystem>

#include "apps/desk/finestra_host.hpp"
#include "apps/desk/opzioni_opk.hpp"
#include "apps/desk/presentatori_console.hpp"
#include "platform/shell/registro_progid.hpp"

namespace kal::desk_host {

// The unattended run: the job gets the options record as its Buffer and Show's "OPK" parameters;
// the host window exists as the job's container but is never shown. Messages go to the console.
int fnEseguiOpk(const RigaComando& riga) {
    std::string errore;
    const auto buffer = fnBufferOpzioni(riga, errore);
    if (!buffer) {
        std::fprintf(stderr, "kal_desk: %s\n", errore.c_str());
        return 2;
    }
    // The engines resolve a bare name in the current company folder: the list is handed over
    // with its full path.
    const std::string lista = std::filesystem::absolute(riga.fileDitte).string();
    if (!std::filesystem::is_regular_file(lista)) {
        std::fprintf(stderr, "kal_desk: lista delle aziende non trovata: %s\n", lista.c_str());
        return 2;
    }
    const int numero = riga.numeroDitte ? *riga.numeroDitte : fnNumeroDitteLista(lista);

    PresentatoreReportConsole report;
    PresentatoreLogConsole log;
    ui::impostaPresentatoreReport(&report);
    ui::impostaPresentatoreLog(&log);
    int esito = 0;
    {
        FinestraHost host;
        auto job = shell::CreaOggetto(riga.progId, &errore);
        if (!job) {
            std::fprintf(stderr, "kal_desk: procedura non disponibile: %s (%s)\n",
                         riga.progId.c_str(), errore.c_str());
            esito = 1;
        } else {
            job->setContenitore(&host);
            job->setBuffer(*buffer);
            job->Show(0, parametriOpk(host.FinestraContenitore(), numero, lista));
        }
    }
    ui::impostaPresentatoreLog(nullptr);
    ui::impostaPresentatoreReport(nullptr);
    return esito;
}

}  // namespace kal::desk_host
