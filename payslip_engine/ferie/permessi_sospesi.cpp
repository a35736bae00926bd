/*
 * Works out, in the contract's settlement month, the hours of untaken leave and writes them to the
 * payslip rows or removes those rows. The contract record, found by the employee's contract and
 * level, gives the option that fixes the month together with the company's own starting month. The
 * quantity comes from a given row or from the ledger, where the opening residue, the previous
 * year's residue and the accrued amount compete. One quantity then drives both items, and the row
 * table is compacted last.
 */
#include "payslip_engine/ferie/permessi_sospesi.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace da = pds::dipa;
namespace dt = pds::ditte;
namespace fp = pds::feper;
namespace tc = pds::tabco;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

// The buffer for the untaken-leave figures holds this many 7-byte decimals; the code below uses
// the first and the last of them.
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr int RISULTATI = 8;
constexpr int DECIMALI_QUANTITA = 3;

// The month in which the contract settles the leave not taken; 0 when it settles none.
int meseLiquidazione(char opzione, int meseDitta) {
    // With a company month of 4 both options settle in April; with 0 the first settles in December
    // and the second in January. Month 12 gives December under either option.
    if (opzione == '1') return meseDitta != 0 && meseDitta != 12 ? meseDitta : 12;
    if (opzione == '2') return meseDitta != 0 ? meseDitta : 1;
    return 0;
}

// The year's opening residue of the slots accrued the year before, from the ledger when it can be
// read (silently zero otherwise).
Dec residuoAnnoPrecedente(const char* busta, const char* dipendente, const char* ditta) {
    isam::ArchivioAperto libro("feper", 'r', 'm');
    // The record length is checked against the descriptor before any movement is read, because
    // fields are taken by fixed position.
    if (!libro || libro.lunghezzaRecord() != fp::tracciato.lunghezza ||
        libro.selezionaChiave(fp::CHIAVE_LIBRO_PERIODO) != 0)
        return Dec{};
    char totale[7];
    fnTotaleMovimentiAnnoFeper(
        nullptr, libro, 'P', pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
        ditta, pds::intero(busta, bu::BU_DIPENDENTE), pds::intero(busta, bu::BU_NUMERO), '$', ' ',
        ' ', totale, dipendente, busta);
    return Dec::carica(totale, 7);
}

// The payslip's month lies within the months of the supplementary data's period.
bool nelPeriodo(const char* busta, const char* supplementari) {
    const int inizio = pds::data(supplementari, da::DA_INIZIO_PERMESSI_SOSPESI);
    const int fine = pds::data(supplementari, da::DA_FINE_PERMESSI_SOSPESI);
    if (inizio <= 0 || fine <= 0) return false;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int primo = core::numeroGiorno(anno, mese, 1);
    const core::DataCivile a = core::dataDaNumero(inizio);
    const core::DataCivile b = core::dataDaNumero(fine);
    // The comparison is by whole months: a period from 15 March to 10 May covers the payslips of
    // March, April and May.
    return core::numeroGiorno(a.anno, a.mese, 1) <= primo &&
           primo <= core::numeroGiorno(b.anno, b.mese, core::giorniNelMese(b.anno, b.mese));
}

// The item's row gets the quantity: the row that carries it unless the user locked it, or a new
// row when the host allows new rows.
void scriviVoce(CalcoloBustaContext* ctx, const char* personalizzazione, Dec quantita) {
    const int trovata = fnTrovaRigaPersonalizzazione(ctx, personalizzazione);
    // A locked row stops the writing here, before the insertion call could touch it.
    if (trovata >= 0 && pds::lettera(riga(ctx, trovata), rcb::RCB_BLOCCATA) == 1) return;
    if (trovata < 0 && ctx->interruttore != 0) return;
    int n = -1;
    if (fnInserisciCausalePersonalizzazione(ctx, personalizzazione, &n, 6) != 1 || n < 0) return;
    pds::setDec(riga(ctx, n), rcb::RCB_ORE, quantita);
}

}  // namespace

void sbRegistraPermessiSospesiFeper(CalcoloBustaContext* ctx, char* busta, char* dipendente,
                                    char* supplementari, char* ditta, int rigaData) {
    // Payslips of another kind leave at once with their rows untouched, and so do those outside
    // the settlement month; the compaction is not reached either.
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return;
    std::vector<char> contratto(DIMENSIONE_RECORD, ' ');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO),
                pds::posto(dipendente, di::DIP_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), tc::TC_LIVELLO),
                pds::posto(dipendente, di::DIP_LIVELLO), tc::TC_LIVELLO.lunghezza);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, contratto.data(), 1) != 1)
        return;
    const char opzione = pds::lettera(contratto.data(), tc::TC_OPZIONE_PERMESSI_SOSPESI);
    const int meseDitta = pds::intero(ditta, dt::DT_INIZIO_PERMESSI);
    const int mese = meseLiquidazione(opzione, meseDitta);
    if (mese == 0 || pds::intero(busta, bu::BU_MESE) != mese) return;

    const int anno = pds::intero(busta, bu::BU_ANNO);
    // The quantity starts at 0 and stays there when `rigaData` is -1 but the year is not under the
    // new leave management, so the PERSOS item is then removed below.
    Dec q;
    if (rigaData >= 0 && rigaData < riga_causale::NUMERO_RIGHE) {
        q = pds::dec(riga(ctx, rigaData), rcb::RCB_ORE);
    } else if (rigaData == -1 && fnNuovaGestioneFeriePermessi(anno)) {
        char r[RISULTATI * 7];
        fnContributiFeriePermessiNonGoduti(r, busta, dipendente, ditta, 'P');
        const Dec apertura = Dec::carica(r, 7);
        const Dec maturato = Dec::carica(r + 7 * (RISULTATI - 1), 7);
        // This branch also covers the first option with a company month of 12: it settles in
        // December too, but on the residue. The accrued amount is used when the company month is
        // 0.
        if (opzione != '1' || mese != 12 || meseDitta != 0) {
            const Dec precedente = residuoAnnoPrecedente(busta, dipendente, ditta);
            // The smaller figure wins unless the previous year's residue is 0: 10 against an
            // opening of 16 gives 10, while 0 against 16 gives 16. A negative residue gives a
            // negative quantity, which removes the items.
            q = (!precedente.zero() && precedente < apertura ? precedente : apertura)
                    .arrotondato(DECIMALI_QUANTITA);
        } else {
            q = maturato.arrotondato(DECIMALI_QUANTITA);
            // A negative opening reduces the accrued hours, a positive one is left out: 32 accrued
            // with an opening of -5 gives 27, with an opening of 5 it stays 32.
            if (apertura.segno() < 0) q += apertura;
        }
    }

    // The null test comes before the period test because `nelPeriodo` reads the supplementary data
    // directly. Outside these years or that period an existing STPERM row is neither written nor
    // removed.
    const bool stperm = (anno == 2017 || anno == 2018 || (anno == 2019 && opzione == '2')) &&
                        supplementari != nullptr && nelPeriodo(busta, supplementari);
    if (q.segno() > 0) {
        if (rigaData == -1) scriviVoce(ctx, "PERSOS", q);
        if (stperm) scriviVoce(ctx, "STPERM", q);
    } else {
        if (rigaData == -1) sbEliminaRighePersonalizzazione(ctx, "PERSOS");
        if (stperm) sbEliminaRighePersonalizzazione(ctx, "STPERM");
    }
    sbCompattaRigheCausali(ctx);
}

}  // namespace kal::payslip
