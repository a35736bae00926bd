/*
 * Computes one worker's share in two scans of last year's archives, whose visitors add into totals
 * passed through an untyped pointer, then stores it and, if the company and the employee qualify,
 * posts it. The share is stored before those last checks, so it is kept even when nothing is
 * posted. Around the posting the tele_p record goes to the archive and comes back, with the
 * caller's handle closed meanwhile.
 */
#include "filing_engine/tfr_funds/voce_cf03.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/scorri_voci_tele_rv.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/tfr_funds/tfr_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace bu = pds::buste;
namespace rv = pds::tele_rv;
namespace lf = labor::files;

namespace da = pds::dipa;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int DECIMALI_PERCENTUALE = 4;
// The mark of the payslips that count.
constexpr char BUSTA_CONTATA = 'N';

// The fund's contributions and the INPS bases of the year's base payslips that count.
struct TotaliBuste {
    Dec contributi;
    Dec imponibili;
};

// Contributions and bases are added from the same payslips, which keeps their ratio consistent: a
// payslip without the mark enters neither sum. The result is 1 for skipped and counted payslips
// alike.
int visitaBusta(char* busta, void* dati) {
    if (*pds::posto(busta, bu::BU_MEZZO_SGRAVIO) != BUSTA_CONTATA) return 1;
    auto* t = static_cast<TotaliBuste*>(dati);
    t->contributi += pds::dec(busta, bu::BU_CONTRIBUTO_FONDO);
    t->imponibili += pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    return 1;
}

// `dati` must point to a Dec, which is added to and never reset here, so one total can run through
// several scans.
int visitaVoce(const char* voce, void* dati) {
    if (pds::inizia(voce, rv::RV_CODICE_O, "L431"))
        *static_cast<Dec*>(dati) += pds::dec(voce, rv::RV_IMPORTO_O);
    return 1;
}

// The share is kept in the employee's supplementary data of the year, when they are read.
void salvaQuota(int anno, int numero, Dec quota) {
    std::vector<char> dati(da::tracciato.lunghezza, 0);
    // The record is read first because the write puts back the whole image: only the share changes
    // and the other fields keep their values. When the read fails nothing is written. The share
    // replaces the stored one, so a repeated run does not add it twice.
    if (lf::fnLAVAccessoDatiSupplementariDipendentiW32(dati.data(), anno, numero, lf::MODO_LEGGI,
                                                       0) != 0)
        return;
    pds::setDec(dati.data(), da::DA_QUOTA_CF03, quota);
    lf::fnLAVAccessoDatiSupplementariDipendentiW32(dati.data(), anno, numero, lf::MODO_SCRIVI, 0);
}

}  // namespace

// A result of 0 does not mean that nothing changed: the share may have been stored, or the item
// posted and the reading back failed.
int fnVoceCF03(const char* parametri, const char* recordAzienda, const char* dipendente,
               const char* record, char* teleP, int* handleTeleP) {
    const int azienda = aziendaParametri(parametri);
    // Archives are read for the year before the declaration, while the share is stored under the
    // declaration year: a 2023 run reads 2022 and stores in 2023.
    const int anno = annoParametri(parametri) - 1;
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    std::vector<char> precedente(LUNGHEZZA_RECORD, 0), supplementari(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(precedente.data(), anno, numero, lf::MODO_LEGGI,
                                                0) != 0 ||
        lf::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari.data(), anno, numero,
                                                       lf::MODO_LEGGI, 0) != 0 ||
        *pds::posto(supplementari.data(), da::DA_RECUPERO_FONDO) != 'S')
        return 0;

    Dec l431;
    // The record kind's letter selects the worker's tele_rv and tele_p records.
    const char lettera = pds::testo(record, pds::mtele::MT_TIPO)[1];
    // A "DC" record gives 'C' and so the kind 'O', 'C'. The array has no closing zero: it is a
    // two-character key, not a string.
    const char tipo[2] = {'O', lettera};
    for (int mese = 1; mese <= 12; ++mese)
        fnScorriVociTeleRV(azienda, tipo, anno, mese, nullptr,
                           pds::posto(record, pds::mtele::MT_LAVORATORE), visitaVoce, &l431);
    TotaliBuste totali;
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, 1, numero, "B", 0, 12, ' ', 0, 0, visitaBusta,
                                             &totali);
    Dec quota;
    // With no counted payslip, or bases that sum to zero, the division is skipped and the share
    // stays zero. Otherwise contributions of 300 on bases of 18,000 give 1.6667 per cent, and an
    // L431 total of 60,000 gives 1,000.02 before the currency rounding; the unrounded percentage
    // would give 1,000.00, so the rounding step affects the result.
    if (!totali.imponibili.zero()) {
        const Dec percentuale =
            Dec::dividi(totali.contributi * Dec::daIntero(100), totali.imponibili)
                .arrotondato(DECIMALI_PERCENTUALE);
        quota = arrotondatoValuta(Dec::dividi(l431 * percentuale, Dec::daIntero(100)));
    }
    // A zero share is stored too, replacing one left by an earlier run.
    salvaQuota(annoParametri(parametri), numero, quota);
    if (*pds::posto(recordAzienda, pds::ditte::DT_FONDO_TESORERIA) != 'S' ||
        *pds::posto(precedente.data(), pds::dip::DIP_TESORERIA) != 'S' || quota.zero())
        return 0;

    // The posting reads the worker's tele_p record: it is written first and read back after.
    const bool riapri = handleTeleP != nullptr && *handleTeleP >= 0;
    // The handle reads -1 while closed, and the reopening below also runs when the write fails.
    // The caller must go on with the new value in `*handleTeleP`, not a copy taken before the
    // call.
    if (riapri) {
        isam::isamcl(*handleTeleP);
        *handleTeleP = -1;
    }
    int esito = 0;
    // The caller's pending changes in `teleP` reach the archive here, and the later read replaces
    // the image with the record as it stands after the posting. If the write fails, nothing is
    // posted.
    if (fnAccessoRecordTeleP(azienda, record, teleP, lettera, ACCESSO_SCRIVI) == 0) {
        char importo[LUNGHEZZA_DECIMALE];
        quota.salva(importo, LUNGHEZZA_DECIMALE);
        fnPostaVociFondoTFR(parametri, record, "CF03", importo, anno);
        esito = fnAccessoRecordTeleP(azienda, record, teleP, lettera, ACCESSO_LEGGI) == 0 ? 1 : 0;
    }
    if (riapri)
        *handleTeleP = isam::isamoo(percorsoArchivioLav(azienda, "tele_p").c_str(), 'u', 'm');
    return esito;
}

}  // namespace kal::filing
