#include "filing_engine/company_items/verifica_cessazione_azienda.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/nome_mese.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/aspi_fine_rapporto.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_NOME_AZIENDA = 66;
constexpr int STILE_DOMANDA = 76;

// What the walk of the month's payslips found: the total of the contributions of the terminated
// workers, and whether every examined worker ended.
struct EsitoBuste {
    core::Dec totale;
    bool visto = false;
};

EsitoBuste esaminaBuste(const char* parametri) {
    EsitoBuste esito;
    const int azienda = aziendaParametri(parametri);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) return esito;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    std::vector<char> anagrafica(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    std::vector<char> voci(LUNGHEZZA_RECORD, 0), nuovoConguaglio(LUNGHEZZA_RECORD, 0);
    int dipendenteLetto = -1, esitoAnagrafica = -1;
    for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
        const char* p = b.data();
        if (pds::lettera(p, bu::BU_TIPO) != 'B' || pds::intero(p, bu::BU_ANNO) != anno) break;
        if (pds::intero(p, bu::BU_MESE) != mese || pds::lettera(p, bu::BU_GENERE) != 'B') continue;
        const int dipendente = pds::intero(p, bu::BU_DIPENDENTE);
        if (dipendente != dipendenteLetto) {
            dipendenteLetto = dipendente;
            esitoAnagrafica = labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                anagrafica.data(), anno, dipendente, labor::files::MODO_LEGGI, 0);
        }
        if (esitoAnagrafica != 0 ||
            labor::files::fnLAVLeggiRecordCausaleWithPathNameW32(p, voci.data(), 1, azienda, 0) !=
                0 ||
            labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(p, nuovoConguaglio.data(),
                                                                         1, azienda, 0) != 0)
            continue;
        if (fnVerificaCampiBustaOpzioneN(anagrafica.data(), voci.data()) == 1 ||
            fnVerificaCampiBustaOpzioneS(anagrafica.data(), voci.data()) == 1 ||
            fnHaPosizioneINPSBusta(p) != 1)
            continue;
        if (pds::data(p, bu::BU_DATA_CESSAZIONE) > 0) {
            char totale[campi::LUNGHEZZA_DECIMALE_CAMPO];
            esito.totale.salva(totale, campi::LUNGHEZZA_DECIMALE_CAMPO);
            sbSommaContributoAspiFineRapporto(nuovoConguaglio.data(), totale);
            esito.totale = core::Dec::carica(totale, campi::LUNGHEZZA_DECIMALE_CAMPO);
            esito.visto = true;
        } else if (*pds::posto(p, bu::BU_NON_ATTIVO) != 'S') {
            // A worker still employed: the company is active.
            esito.visto = false;
            return esito;
        }
    }
    return esito;
}

}  // namespace

void sbVerificaCessazioneAzienda(const char* parametri, const char* azienda) {
    if (pds::intero(azienda, dt::DT_OPZIONE_ASPI) == 1) return;
    const EsitoBuste esito = esaminaBuste(parametri);
    if (!esito.visto || esito.totale.segno() <= 0) return;
    std::string nome(LUNGHEZZA_NOME_AZIENDA, ' ');
    base::FieldCat(pds::posto(azienda, dt::DT_RAGIONE_SOCIALE), dt::DT_RAGIONE_SOCIALE.lunghezza,
                   pds::posto(azienda, dt::DT_RAGIONE_SOCIALE_2),
                   dt::DT_RAGIONE_SOCIALE_2.lunghezza, nome.data(), LUNGHEZZA_NOME_AZIENDA);
    nome.erase(nome.find_last_not_of(' ') + 1);
    std::string mese = nomeMese(meseParametri(parametri));
    mese.erase(mese.find_last_not_of(' ') + 1);
    const std::string testo = fmt::format(
        "Per l'azienda [{:04d}] [{}], periodo {}/{}, \xe8 stata riscontrata una data di fine "
        "rapporto per tutti i dipendenti in elaborazione.\nSe l'azienda, di conseguenza, risulta "
        "cessata, occorre riportare il Contributo ASpI/NASpI per interruzione rapporto di lavoro, "
        "nell'ultimo mese di attivit\xe0 aziendale.\nSi vuole riportare detto contributo nella "
        "denuncia di questo mese?",
        pds::intero(azienda, dt::DT_DITTA), nome, mese, annoParametri(parametri));
    if (base::KalMessaggio(0, 0, 0, STILE_DOMANDA, testo.c_str()) == 0)
        statoCalcolo().fineRapportoTutti = true;
}

}  // namespace kal::filing
