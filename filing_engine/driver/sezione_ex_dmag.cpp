#include "filing_engine/driver/sezione_ex_dmag.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/ced.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/declarants/aziende_dmag.hpp"
#include "filing_engine/declarants/posizioni_dmag.hpp"
#include "filing_engine/reliefs/buste_dopo_busta_base.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

constexpr const char* POSIZIONI_AGRICOLE = "/usr/pag/base/posagr";
// The late-payslip check's kind of the agricultural section.
constexpr int CONTROLLO_DMAG = 6;

// Whether the practice computes the agricultural declaration for the run's year. The practice's
// personalisation record is read without a message: a practice that never set it up simply has
// no agricultural section, and every run of a declaration kind that includes it would otherwise
// report the missing record once per company.
bool sezioneAttiva(const char* parametri) {
    isam::ArchivioAperto archivio("/usr/base/studio", 'r', 'm');
    if (!archivio) return false;
    std::vector<char> studio(
        static_cast<std::size_t>(std::max(archivio.lunghezzaRecord(),
                                          pds::studio::tracciato.lunghezza)),
        '\0');
    pds::setTesto(studio.data(), pds::studio::ST_PROCEDURA, "lav ");
    if (archivio.leggiEsatto(std::span<char>(
            studio.data(), static_cast<std::size_t>(archivio.lunghezzaRecord()))) != 0)
        return false;
    const int primoAnno = pds::intero(studio.data(), pds::studio::ST_ANNO_DMAG);
    return primoAnno != 0 && annoParametri(parametri) >= primoAnno;
}

}  // namespace

void calcolaSezioneExDmag(char* parametri, int azienda, int flagVerificaCed, uint32_t finestra,
                          EsitoCalcolo& esito) {
    if (!sezioneAttiva(parametri)) return;
    if (fnCambiaCartellaAzienda(azienda, "pag") != 0) return;
    std::vector<char> ditta(pds::MAX_LUNGHEZZA_RECORD, '\0');
    if (fnLeggiAziendaArea(azienda, ditta.data(), "pag", "ditte", 0) != 0) return;
    sbMostraProgresso(finestra, "Calcolo lavoratori ex DMAG ...| |");
    if (esito.registra(fnRecordAziendaDmag_Cancella(parametri)) != 0) return;
    if (esito.registra(fnVerificaBusteDopoBustaBase(
            ditta.data(), annoParametri(parametri), meseParametri(parametri),
            ultimoMeseParametri(parametri), CONTROLLO_DMAG)) != 0)
        return;
    if (esito.registra(
            fnScriviRecordAteleDmag(parametri, ditta.data(), POSIZIONI_AGRICOLE, 2, 1)) != 0)
        return;
    if (esito.registra(fnVerificaPersonalizzazioneCed(parametri, flagVerificaCed)) != 0) return;
    sbCalcoloPosizioniDmag(parametri, ditta.data(), finestra);
    if (esito.registra(
            fnScriviRecordAteleDmag(parametri, ditta.data(), POSIZIONI_AGRICOLE, 3, 1)) == 0)
        esito.registra(fnRecordAziendaDmag_Ricostruisci(parametri));
}

}  // namespace kal::filing
