#include "filing_desk/core/tabelle_condivise.hpp"

#include <fmt/format.h>

#include "filing_desk/core/titolo_applicazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc1.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/wizard_procedura.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::desk {

namespace {

constexpr const char* ARCHIVIO_DITTE = "/usr/lav/base/lavditte";
constexpr const char* ARCHIVIO_CED = "/usr/lav/base/ced";
constexpr const char* TITOLO_ERRORE = "Errore !!";
// The company list among the wizard's lists.
constexpr int LISTA_WIZARD = 2;

void erroreTabella(const std::string& testo) {
    base::Messaggio messaggio;
    messaggio.genere = base::GenereMessaggio::Errore;
    messaggio.testo = testo;
    messaggio.titolo = TITOLO_ERRORE;
    base::servizioMessaggi().mostra(messaggio);
}

}  // namespace

bool fnLeggiDittaLavoro(int32_t codiceAzienda, std::string& record) {
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable(ARCHIVIO_DITTE, 1, 1, 0)) return false;
    toolbox::AISRecord ditta(pds::lavditte::tracciato);
    ditta.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    ditta.Campo(pds::lavditte::LD_TIPO.nome)->ImpostaValore("A");
    ditta.Campo(pds::lavditte::LD_DITTA.nome)->ImpostaIntero(codiceAzienda);
    if (ditta.Reposition(true) != 0) return false;
    record = ditta.Buffer();
    return true;
}

bool fnEsisteCodiceMittenteCed(int32_t elemento) {
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable(ARCHIVIO_CED, 1, 1, 0)) {
        erroreTabella(fmt::format("Errore <{}> in apertura archivio \"\\usr\\lav\\base\\ced\"",
                                  archivio.ErroreIsam()));
        return false;
    }
    std::string chiave(512, ' ');
    chiave.replace(0, 4, "ced ");
    pds::setIntero(chiave.data(), pds::ced::CED_ANNO, 0);
    pds::setIntero(chiave.data(), pds::ced::CED_MESE, 0);
    pds::setIntero(chiave.data(), pds::ced::CED_CODICE_MITTENTE, elemento);
    toolbox::AISRecord mittente(pds::ced::tracciato);
    mittente.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    mittente.ImpostaBuffer(chiave);
    const int stato = mittente.Refresh();
    if (stato < 0) {
        erroreTabella(fmt::format("Errore <{}> in lettura record!", mittente.ErroreIsam()));
        return false;
    }
    return stato == 0;
}

bool fnLeggiRecordCed(std::string& record, int32_t elemento) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable(ARCHIVIO_CED, 1, 1, 0);
    toolbox::AISRecord mittente(pds::ced::tracciato);
    mittente.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    mittente.Campo(pds::ced::CED_TIPO.nome)->ImpostaValore("ced");
    mittente.Campo(pds::ced::CED_ANNO.nome)->ImpostaIntero(0);
    mittente.Campo(pds::ced::CED_MESE.nome)->ImpostaIntero(0);
    mittente.Campo(pds::ced::CED_CODICE_MITTENTE.nome)->ImpostaIntero(elemento);
    if (mittente.Reposition(true) != 0) return false;
    record = mittente.Buffer();
    return true;
}

int32_t fnLeggiDittaSelezionata(int32_t indice, const ui::WizardProcedura& wizard) {
    // The company list of the wizard, named as the job names it.
    const std::string lista =
        shell::ClsClientApplication().CartellaWizard() + "/" + wizard.FileAziende(LISTA_WIZARD);
    const int32_t codice = labor::svc1::fnGestDittaW32(2, indice, lista.c_str());
    toolbox::AISArchivio archivio;
    archivio.OpenTable(ARCHIVIO_DITTE, 1, 1, 0);
    toolbox::AISRecord ditta(pds::lavditte::tracciato);
    ditta.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    ditta.Campo(pds::lavditte::LD_TIPO.nome)->ImpostaValore("A");
    ditta.Campo(pds::lavditte::LD_DITTA.nome)->ImpostaIntero(codice);
    if (ditta.Refresh() != 0) {
        const int errore =
            archivio.NumeroArchivio() < 0 ? archivio.ErroreIsam() : ditta.ErroreIsam();
        if (errore != isam::ENOREC) {
            base::Messaggio messaggio;
            messaggio.genere = base::GenereMessaggio::Avviso;
            messaggio.testo =
                fmt::format("Errore {} in lettura archivio : /usr/lav/base/ditte", errore);
            messaggio.titolo = TitoloApplicazione();
            base::servizioMessaggi().mostra(messaggio);
        }
    }
    return codice;
}

}  // namespace kal::desk
