/*
 * Adds up the suspended contributions of one payslip and posts the sum as a single positive item.
 * The employee record is read once and supplies two flags, one opening the suspension items and
 * the other the sector bodies' contributions, while the amount from the R data is added whatever
 * the flags say. Each part returns zero when its own record can't be read, so the others still
 * count. Only the further payslip data are a precondition for the whole posting.
 */
#include "filing_engine/posting/sospensione_covid_busta.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/tabella_settore.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace tb = pds::tabae;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int ENTI_SETTORE = pds::tabae::TB_CODICE_ENTE.ripetizioni;
constexpr const char* ENTE_INPS = "0001";
// The second suspension flag of the employee record.
constexpr int FLAG_SOSPENSIONE_ENTI = 471;
constexpr int CODICE_R_SOSPESO = 2;

// The suspension flag at `posizioneFlag` of the payslip's employee record, read once by the
// caller for both flags (nothing writes the employee record in between); no record, no flag.
bool sospensione(int posizioneFlag, const char* busta, const std::vector<char>* dipendente) {
    // The null test must come first, because the pointer is dereferenced to reach the record. The
    // payslip's own year and month are passed, so the flag is judged for that month and not for
    // the current date.
    return dipendente != nullptr &&
           fnSospensioneCovidRecordDipendente(dipendente->data(), posizioneFlag,
                                              pds::intero(busta, bu::BU_ANNO),
                                              pds::intero(busta, bu::BU_MESE)) == 1;
}

// The suspension items of the payslip; marks the mtele record for items of kind '3'. Without
// such items the payslip's contribution counts when the employee's year is marked suspended.
Dec vociSospensione(const char* busta, char* mtele) {
    std::vector<char> voci(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) != 0) return Dec();
    // The amount is asked for class "INPSOS" as a whole; the loop below adds nothing to it and
    // only finds out whether suspension items exist.
    char importo[LUNGHEZZA_DECIMALE] = {};
    lf::fnLAVLeggiImportoCausaleW32(voci.data(), importo, "INPSOS", 0);
    Dec totale = Dec::carica(importo, LUNGHEZZA_DECIMALE);
    // Set by "ALTSOS" items as well as "INPSOS" ones, so either class keeps the payslip's own
    // contribution from being added below.
    bool segnata = false;
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < pds::cbuste::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(voci.data(), pds::cbuste::CB_CODICE, i);
        // The first zero code ends the list; codes after a gap are not looked at.
        if (codice == 0) break;
        // The cause buffer is reused from one item to the next, so a failed read must skip the
        // item or the previous cause's class would be tested again.
        if (fnLeggiCausa(codice, causa.data()) != 1) continue;
        const std::string_view classe(pds::posto(causa.data(), ca::CA_CLASSE), 6);
        if (classe != "INPSOS" && classe != "ALTSOS") continue;
        segnata = true;
        // A suspension item of kind '3' marks the worker's record.
        if (pds::lettera(causa, ca::CA_CATEGORIA) == '3')
            pds::setLettera(mtele, pds::mtele::MT_SOSPENSIONE_TROVATA, 'X');
    }
    // This is the fallback for a payslip without suspension items. Adding the contribution when
    // items exist could count the same suspension twice.
    if (!segnata) {
        std::vector<char> supplementari(LUNGHEZZA_RECORD, 0);
        if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                supplementari.data(), pds::intero(busta, bu::BU_ANNO),
                pds::intero(busta, bu::BU_DIPENDENTE), lf::MODO_LEGGI, 0) == 0 &&
            pds::lettera(supplementari, pds::dipc::DC_SOSPESO) == 'X')
            totale += pds::dec(busta, bu::BU_RITENUTE_INPS);
    }
    return totale;
}

// The amount of the R data's first code 2, less the payslip's 803.
Dec importoDatiR(const char* busta) {
    std::vector<char> r(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVAccessoDatiArchivioRBusteW32(busta, r.data(), lf::MODO_LEGGI, 0) != 0)
        return Dec();
    namespace rb = pds::rbuste;
    // The search stops at the first match. The difference may be negative: an item of 100 against
    // 130 on the payslip returns -30, which lowers the caller's total.
    for (int i = 0; i < rb::RB_CODICE_ELEMENTO.ripetizioni; ++i)
        if (pds::intero(r.data(), rb::RB_CODICE_ELEMENTO, i) == CODICE_R_SOSPESO)
            return pds::dec(r.data(), rb::RB_IMPORTO_ELEMENTO, i) -
                   pds::dec(busta, bu::BU_BASE_SOLIDARIETA);
    return Dec();
}

// The contributions of the sector's bodies held by the further data.
Dec contributiEnti(const char* busta, const char* altriDati) {
    std::vector<char> tabae;
    const int settore = pds::intero(busta, bu::BU_SETTORE);
    if (!fnLeggiTabellaSettore(settore, tabae)) return Dec();
    Dec totale;
    // The index k ties the sector table to the further data: body k of the table owns amounts k of
    // both contribution lists, so the three must be walked together.
    for (int k = 0; k < ENTI_SETTORE; ++k) {
        const Dec contributo = pds::dec(altriDati, pds::abuste::AB_CONTRIBUTI_ENTI_1, k);
        const char* codice = pds::posto(tabae.data(), tb::TB_CODICE_ENTE, k);
        // A body mapped to "0001" gives only its first amount, another body with a code gives
        // both, and one without a code gives nothing. With amounts 30 and 20 these cases add 30,
        // 50 and 0.
        if (pds::inizia(tabae.data(), tb::TB_CODICE_ENTE_MAPPATO, ENTE_INPS, k))
            totale += contributo;
        else if (std::string_view(codice, 4) != "    " &&
                 std::string_view(codice, 4) != std::string_view("\0\0\0\0", 4))
            totale += pds::dec(altriDati, pds::abuste::AB_CONTRIBUTI_ENTI_2, k) + contributo;
    }
    return totale;
}

}  // namespace

// The mark on mtele is set while the items are being summed, so it stays even when the total turns
// out too small to be posted.
void sbPostaSospensioneCovid(const char* parametri, char* mtele, const char* busta,
                             const char* qualifica, int numeroPosizione) {
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'A' && genere != 'B') return;
    std::vector<char> altriDati(LUNGHEZZA_RECORD, 0);
    // This read comes before the flags are known, so its failure also drops the suspension items
    // and the R data.
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(), lf::MODO_LEGGI, 0) != 0) return;
    std::vector<char> dipendente(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    const bool letto =
        lf::fnLAVAccessoAnagraficaDipendentiW32(dipendente.data(), pds::intero(busta, bu::BU_ANNO),
                                                pds::intero(busta, bu::BU_DIPENDENTE),
                                                lf::MODO_LEGGI, 0) == 0;
    // A missing employee record becomes a null pointer, which turns both flags off but still lets
    // the R data count.
    const std::vector<char>* d = letto ? &dipendente : nullptr;
    Dec totale;
    if (sospensione(FLAG_SOSPENSIONE_COVID, busta, d)) totale += vociSospensione(busta, mtele);
    totale += importoDatiR(busta);
    if (sospensione(FLAG_SOSPENSIONE_ENTI, busta, d))
        totale += contributiEnti(busta, altriDati.data());
    // Zero and negative totals are not posted. Items of 20 with an R difference of -30 give -10
    // and end here.
    if (totale.segno() <= 0) return;
    char importo[LUNGHEZZA_DECIMALE];
    totale.salva(importo, LUNGHEZZA_DECIMALE);
    fnPostaVoceCodicePosizione(parametri, mtele, qualifica, importo, numeroPosizione, '+');
}

}  // namespace kal::filing
