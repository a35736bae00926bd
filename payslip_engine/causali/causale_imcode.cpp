/*
 * Rebuilds the IMCODE row of the payslip in work from payslips already stored. The entry point
 * clears the old rows, finds the first base payslip of the current employment in the year, sums
 * the IMCODE amounts through a visitor, and sets that sum against the RICODE total of the first
 * payslip. What remains decides the sign, and so the definition, of the new row. Totals pass
 * between the functions as 7-byte decimals and records as buffers of DIMENSIONE_RECORD bytes.
 */
#include "payslip_engine/causali/causale_imcode.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

struct TotaleIMCODE {
    Dec totale;
};

// Returns 1 on every path, so a payslip whose items cannot be read, or that has no IMCODE amount,
// adds nothing and does not end the walk.
int fnVisitaBustaIMCODE(char* busta, void* dati) {
    auto* t = static_cast<TotaleIMCODE*>(dati);
    std::vector<char> causali(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 1;
    char importo[7];
    if (labor::files::fnLAVLeggiImportoCausaleW32(causali.data(), importo, "IMCODE", 0) != 0)
        return 1;
    const Dec d = Dec::carica(importo, 7);
    // Amounts are added without their sign: items of -30 and 20 make 50. The caller decides the
    // direction from the RICODE total.
    t->totale += d < Dec{} ? -d : d;
    return 1;
}

}  // namespace

int fnMesePrimaBustaRapportoCorrente(CalcoloBustaContext* ctx, int dipendente, char* busta) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return 0;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return -1;
    }
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    const int mese = pds::intero(ctx->recordBusta, bu::BU_MESE);
    const int32_t assunzione = pds::data(ctx->anagraficaDipendente, pds::dip::DIP_DATA_ASSUNZIONE);
    // The buffer is never shorter than DIMENSIONE_RECORD because that many bytes are copied out
    // below, whatever the archive's record length; the span handed to the reads covers the
    // archive's length only.
    std::vector<char> r(std::max<std::size_t>(static_cast<std::size_t>(buste.lunghezzaRecord()),
                                              DIMENSIONE_RECORD),
                        '\0');
    std::span<char> immagine(r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, 1);
    // Relies on the key order of type, year, employee and month: the first record outside them
    // ends the walk. For a March payslip only months 1 to 3 are considered.
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        const char* b = r.data();
        if (pds::lettera(b, bu::BU_TIPO) != 'B' || pds::intero(b, bu::BU_ANNO) != anno ||
            pds::intero(b, bu::BU_DIPENDENTE) != dipendente || pds::intero(b, bu::BU_MESE) > mese)
            break;
        if (pds::lettera(b, bu::BU_GENERE) != 'B') continue;
        // With a rehiring in the year, payslips of the earlier employment carry another hiring
        // date and are passed over.
        if (assunzione != 0 && pds::data(b, bu::BU_DATA_ASSUNZIONE) != assunzione) continue;
        if (busta != nullptr) std::memcpy(busta, b, DIMENSIONE_RECORD);
        return pds::intero(b, bu::BU_MESE);
    }
    return 0;
}

void sbTotaleIMCODEBustePrecedenti(CalcoloBustaContext* ctx, const char* busta, char* totale) {
    if (totale == nullptr) return;
    TotaleIMCODE t;
    // A null context or payslip still writes a total, which is then zero.
    if (ctx != nullptr && busta != nullptr)
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1,
            pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
            pds::intero(busta, bu::BU_NUMERO), 0, fnVisitaBustaIMCODE, &t);
    t.totale.salva(totale, 7);
}

int fnTotaleRICODEPrimaBusta(CalcoloBustaContext* ctx, const char* prima, char* totale) {
    if (totale == nullptr) return 0;
    Dec().salva(totale, 7);
    if (ctx == nullptr || prima == nullptr) return 0;
    std::vector<char> causali(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(prima, causali.data(), 1, 0) != 0) return 0;
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    Dec somma;
    int trovata = 0;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        // The item codes are filled from the front, so the first zero ends the list.
        if (codice == 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                                0) != 1)
            continue;
        if (pds::testo(definizione.data(), ca::CA_CLASSE) != "RICODE") continue;
        somma -= pds::dec(causali.data(), cb::CB_IMPORTO, i);
        // Kept apart from the sum: RICODE items that cancel out still count as found.
        trovata = 1;
    }
    somma.salva(totale, 7);
    return trovata;
}

// The year and month of the search come from the context's payslip, the employee and the IMCODE
// total from `busta`, so both must stand for the same payslip.
void sbInserisciCausaleIMCODE(CalcoloBustaContext* ctx, char* busta) {
    if (ctx == nullptr || busta == nullptr) return;
    std::vector<char> prima(DIMENSIONE_RECORD, '\0');
    const int mese =
        fnMesePrimaBustaRapportoCorrente(ctx, pds::intero(busta, bu::BU_DIPENDENTE), prima.data());
    // Comes before every later exit, so an old row does not survive when no new one is due.
    sbEliminaRighePersonalizzazione(ctx, "IMCODE");
    const int n = fnPrimaRigaLibera(ctx);
    if (n < 0 || mese <= 0) return;
    char imcode[7];
    sbTotaleIMCODEBustePrecedenti(ctx, busta, imcode);
    char ricode[7];
    if (fnTotaleRICODEPrimaBusta(ctx, prima.data(), ricode) == 0) return;
    const Dec totaleRicode = Dec::carica(ricode, 7);
    const Dec totaleImcode = Dec::carica(imcode, 7);
    // A stored RICODE of -100 arrives here as 100; with 30 of IMCODE, 70 is left and a '+' item is
    // sought. A stored 100 arrives as -100, leaves -70 and takes a '-' item of 70.
    const Dec saldo =
        totaleRicode < Dec{} ? totaleRicode + totaleImcode : totaleRicode - totaleImcode;
    if (saldo.zero()) return;
    const char segno = saldo > Dec{} ? '+' : '-';
    char definizione[DIMENSIONE_RECORD] = {};
    if (fnLeggiCausalePersonalizzazioneTipo("IMCODE", segno, definizione) != 1) return;
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) != 0) return;
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    char importo[7];
    (saldo < Dec{} ? -saldo : saldo).salva(importo, 7);
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, valoriModulo().flagValuta);
    const Dec valore = Dec::carica(importo, 7);
    char* r = riga(ctx, n);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
    // The unit value stays positive; the amount takes the sign held in the row, which is why the
    // row is set up from its definition first.
    pds::setDec(r, rcb::RCB_IMPORTO, pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -valore : valore);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    sbCompattaRigheCausali(ctx);
}

}  // namespace kal::payslip
