#include "filing_engine/driver/sezione_percipienti.hpp"

#include "filing_engine/archives/ced.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/declarants/cancellazioni_atele_dichiaranti.hpp"
#include "filing_engine/declarants/percipienti.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {
const ArchiviPercipientiRun* archiviDelRun = nullptr;
}  // namespace

ArchiviPercipientiRun::ArchiviPercipientiRun(bool percipienti) : precedenti_(archiviDelRun) {
    archiviDelRun = this;
    if (!percipienti) return;
    sbAggiungiChiaveAtele();
    insieme_ = fnEsisteArchivioPercipientiCin();
    const PercorsiPercipienti percorsi = percorsiPercipienti(insieme_);
    fdAnagrafica_ = isam::isamoo(percorsi.anagrafica, 'r', 'm');
    if (fdAnagrafica_ < 0) return;
    fdPagamenti_ = isam::isamoo(percorsi.pagamenti, 'r', 'm');
}

ArchiviPercipientiRun::~ArchiviPercipientiRun() {
    archiviDelRun = precedenti_;
    if (fdPagamenti_ >= 0) isam::isamcl(fdPagamenti_);
    if (fdAnagrafica_ >= 0) isam::isamcl(fdAnagrafica_);
}

const ArchiviPercipientiRun* ArchiviPercipientiRun::correnti() {
    return archiviDelRun;
}

namespace {

// The work archive of one company's payments: closed and deleted however the section ends.
class ArchivioTerzi {
  public:
    explicit ArchivioTerzi(int insieme) : fd_(fnCreaArchivioTerzi(insieme)) {}
    ~ArchivioTerzi() {
        if (fd_ < 0) return;
        isam::isamcl(fd_);
        sbCancellaArchivioTerzi();
    }
    ArchivioTerzi(const ArchivioTerzi&) = delete;
    ArchivioTerzi& operator=(const ArchivioTerzi&) = delete;
    int handle() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

void sbCalcolaSezionePercipienti(char* parametri, int azienda, const ImpostazioniSezioni& imp,
                                 uint32_t finestra, EsitoCalcolo& esito) {
    const ArchiviPercipientiRun* archivi = ArchiviPercipientiRun::correnti();
    if (!imp.percipienti || archivi == nullptr || !archivi->aperti()) return;
    const int insieme = archivi->insieme();
    const ArchivioTerzi terzi(insieme);
    if (terzi.handle() < 0) return;
    sbImpostaAziendaParametri(parametri, azienda);
    // With person sections the payee records of atele went with the month's deletions, and the
    // sender data were checked by the first section.
    const bool senzaPersone = imp.sezioniPersone.empty();
    if (senzaPersone) {
        const int cancellati = insieme == ARCHIVI_CIN ? fnCancellaRecordAtele(parametri, 2)
                                                      : fnCancellaRecordAteleRed7(parametri);
        if (esito.registra(cancellati) != 0) return;
    }
    sbMostraProgresso(finestra, "Calcolo percipienti ...| |");
    if (esito.registra(fnVerificaPersonalizzazioneCed(parametri, senzaPersone ? 1 : 0)) != 0)
        return;
    if (fnCopiaPagamentiPercipienti(insieme, terzi.handle(), archivi->anagrafica(),
                                    archivi->pagamenti(), azienda, parametri) <= 0)
        return;
    if (esito.registra(fnScriviAtelePercipienti(insieme, parametri)) != 0) return;
    sbCostruisciMtelePercipienti(insieme, terzi.handle(), parametri);
}

}  // namespace kal::filing
