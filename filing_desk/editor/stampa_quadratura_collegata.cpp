#include "filing_desk/editor/stampa_quadratura_collegata.hpp"

#include <QWidget>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "filing_desk/core/cartelle_applicazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/opzioni_stampa.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

constexpr int STILE_ERRORE = 16;
constexpr int STILE_AVVISO = 48;

void mostra(base::GenereMessaggio genere, int stile, std::string testo) {
    base::Messaggio m;
    m.genere = genere;
    m.stile = stile;
    m.testo = std::move(testo);
    m.titolo = "Attenzione!!";
    base::servizioMessaggi().mostra(m);
}

}  // namespace

bool fnStampaQuadraturaDisponibile(std::string_view progId) {
    return shell::progIdRegistrato(progId);
}

bool sbStampaQuadraturaCollegata(QWidget& finestra, std::string_view progId,
                                 const toolbox::AISRecord* opzioni, const toolbox::AISRecord* atele,
                                 int32_t codiceAzienda, std::string_view archivio) {
    const std::string titolo = ui::inAnsi(finestra.windowTitle());
    bool avviata = false;
    bool errore = false;
    try {
        std::unique_ptr<shell::IMainGest> job = shell::CreaOggetto(progId);
        // Without the options or the company-month record there is nothing to tell the job
        // which company to print: a print of every company would be the wrong one.
        if (job == nullptr || opzioni == nullptr || atele == nullptr) {
            errore = true;
        } else if (job->IsActive()) {
            mostra(base::GenereMessaggio::Avviso, STILE_AVVISO,
                   "Stampa " + titolo + " gi\xE0 attiva");
        } else {
            namespace par = pds::parametri;
            std::string buffer = opzioni->Buffer();
            const auto fine = static_cast<std::size_t>(par::PAR_FILTRO_POSIZIONE.offset +
                                                       par::PAR_FILTRO_POSIZIONE.lunghezza);
            if (buffer.size() < fine) buffer.resize(fine, ' ');
            pds::setTesto(buffer.data(), par::PAR_FILTRO_POSIZIONE,
                          pds::testo(atele->Buffer(), pds::atele::ATMATRINPS));
            if (!archivio.empty()) {
                namespace os = pds::opzioni_stampa;
                const auto inizio =
                    static_cast<std::size_t>(os::OS_PERCORSO_QUADRATURA_ENPALS.offset);
                if (archivio.size() + 1 > os::OS_PERCORSO_QUADRATURA_ENPALS.lunghezza)
                    throw std::length_error("archive path beyond its room in the options");
                if (buffer.size() < inizio + archivio.size() + 1)
                    buffer.resize(inizio + archivio.size() + 1, '\0');
                buffer.replace(inizio, archivio.size(), archivio);
                buffer[inizio + archivio.size()] = '\0';
            }
            job->setBuffer(std::move(buffer));
            const shell::ParametriShow parametri{static_cast<int32_t>(ui::hWndDi(&finestra)),
                                                 int32_t{0}, std::string("BYLINK")};
            job->Show(1, parametri);
            avviata = true;
        }
    } catch (const std::exception&) {
        errore = true;
        avviata = false;
    }
    // The job may have moved the current company folder to another company.
    fnImpostaCartellaCorrenteAzienda(codiceAzienda, "lav");
    if (errore)
        mostra(base::GenereMessaggio::Errore, STILE_ERRORE, "Errore nella stampa " + titolo);
    return avviata;
}

}  // namespace kal::desk::editor
