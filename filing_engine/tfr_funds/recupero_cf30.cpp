#include "filing_engine/tfr_funds/recupero_cf30.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "filing_engine/tfr_funds/scansioni_accantonamento_tfr.hpp"
#include "filing_engine/tfr_funds/tfr_fondo.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/acctfr.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace dp = pds::dip;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int TIPO_ANNO_PRECEDENTE = 2;

void impostaLavoratore(char* parametri, int dipendente, int centro, int sede, int posizione) {
    pds::setIntero(parametri, pds::parametri::PAR_DIPENDENTE, static_cast<int16_t>(dipendente));
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_1, static_cast<int16_t>(centro));
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_2, static_cast<int16_t>(sede));
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_3, static_cast<int16_t>(posizione));
}

// The employee's position carries the code of the declaration's position.
bool dellaPosizione(int azienda, const char* dipendente, const char* posizione) {
    if (fnHaPosizioneINPSDipendente(dipendente) == 0) return false;
    std::vector<char> inps(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiPosizioneINPS_Dipendente(azienda, dipendente, inps.data()) <= 0) return false;
    return std::memcmp(pds::posto(inps.data(), pds::inps::IN_CODICE), posizione,
                       static_cast<std::size_t>(pds::inps::IN_CODICE.lunghezza)) == 0;
}

}  // namespace

void sbScorriDipendentiAccantonamentoTFR(int tipo, char* totale, char* parametri,
                                         const char* /*azienda*/, const char* denuncia) {
    if (tipo != TIPO_ANNO_PRECEDENTE) return;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri) - 1;
    isam::ArchivioAperto dipendenti(fmt::format("/usr/pag/{:04d}/dip", azienda), 'r', 'm');
    if (!dipendenti || dipendenti.selezionaChiave(dp::CHIAVE_LAVORATORE) != 0) return;
    if (dipendenti.lunghezzaRecord() < LUNGHEZZA_RECORD) return;
    std::vector<char> record(static_cast<std::size_t>(dipendenti.lunghezzaRecord()), '\0');
    char* r = record.data();
    pds::setLettera(r, dp::DIP_TIPO, 'A');
    pds::setIntero(r, dp::DIP_ANNO, anno);
    std::memset(pds::posto(r, dp::DIP_CODICE_LAVORATORE), ' ', dp::DIP_CODICE_LAVORATORE.lunghezza);
    const char* posizione = pds::posto(denuncia, pds::mtele::MT_POSIZIONE);
    Dec somma = Dec::carica(totale, LD);
    std::vector<char> scheda(LUNGHEZZA_RECORD, '\0');
    for (int rc = dipendenti.leggiDaChiave(record);
         rc == 0 && pds::lettera(r, dp::DIP_TIPO) == 'A' && pds::intero(r, dp::DIP_ANNO) == anno;
         rc = dipendenti.leggiSuccessivo(record)) {
        if (!dellaPosizione(azienda, r, posizione)) continue;
        const int numero = pds::intero(r, dp::DIP_NUMERO);
        if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, numero,
                                                            labor::files::MODO_LEGGI, 1) != 0)
            continue;
        const Dec importo = pds::dec(scheda.data(), dp::DIP_SCHEDA_SALDO_TFR);
        if (importo.segno() >= 0) continue;
        somma += importo;
        char recupero[LD];
        (-importo).salva(recupero, LD);
        impostaLavoratore(parametri, numero, pds::intero(r, dp::DIP_CENTRO_COSTO),
                          pds::intero(r, dp::DIP_SEDE_LAVORO),
                          pds::intero(r, dp::DIP_POSIZIONE_INPS));
        fnAggiornaRilSal(parametri, "CF30", recupero, denuncia);
        impostaLavoratore(parametri, 0, 0, 0, 0);
    }
    somma.salva(totale, LD);
}

int sbRecuperoCF30AnnoPrecedente(char* parametri, const char* denuncia, const char* azienda) {
    namespace at = pds::acctfr;
    const int codiceAzienda = aziendaParametri(parametri);
    const int annoPrecedente = annoParametri(parametri) - 1;
    // A company that keeps no accrual archive has nothing to recover.
    if (base::Exists(fmt::format("/usr/pag/{:04d}/acctfr.dat", codiceAzienda).c_str()) != 1)
        return 0;
    std::vector<char> accantonamento(at::tracciato.lunghezza, '\0');
    if (fnLeggiAccantonamentoTFR(annoPrecedente, accantonamento.data(), codiceAzienda) != 0)
        return 0;
    if (pds::lettera(accantonamento, at::AT_SALDO_DEFINITIVO) != 'X' ||
        pds::intero(accantonamento.data(), at::AT_MESE_SALDO) != meseParametri(parametri))
        return 0;
    char totale[LD];
    Dec{}.salva(totale, LD);
    sbScorriDipendentiAccantonamentoTFR(TIPO_ANNO_PRECEDENTE, totale, parametri, azienda, denuncia);
    const Dec recupero = Dec::carica(totale, LD);
    if (recupero.segno() < 0) {
        char importo[LD];
        (-recupero).salva(importo, LD);
        fnPostaVociFondoTFR(parametri, denuncia, "CF30", importo, annoParametri(parametri));
    }
    return 0;
}

}  // namespace kal::filing
