/*
 * Sets, refills, reads and removes pay-item rows that are found by the start of their
 * personalisation text. The setters share one path: choose a row, empty it, read the definition,
 * reject items the payslip kind excludes, fill the row, write the amount, lock and compact. The
 * removers collect their deletions and compact once. Since compacting can move rows, row numbers
 * and pointers held by a caller are good only until the next setting or removal.
 */
#include "payslip_engine/causali/righe_causali.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/ammissibilita_causale.hpp"
#include "payslip_engine/causali/preparazione_causali.hpp"
#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_automatiche.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/eventi/valorizzazione_conor.hpp"
#include "payslip_engine/presenze/valore_assind.hpp"
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;
namespace bu = pds::buste;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;
// An entry laid out as the payslip's pay-item record, as the admission check reads it.
constexpr std::size_t DIMENSIONE_VOCE_CAUSALE = 2100;

bool iniziaCon(const char* r, std::string_view testo) {
    return pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, testo);
}

void copiaLettera(char* r, const pds::Campo& versoRiga, const char* definizione,
                  const pds::Campo& daDefinizione) {
    pds::setLettera(r, versoRiga, pds::lettera(definizione, daDefinizione));
}

}  // namespace

int fnRicaricaRigaCausale(CalcoloBustaContext* ctx, int n) {
    // The context's shared work record receives the definition, so whatever a caller had left
    // there is lost.
    char* definizione = ctx->recordLavoro;
    const int rc = labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, ' ', ARCHIVIO_CAUSA,
                                                       definizione, 0);
    if (rc != 1) return rc;
    char* r = riga(ctx, n);
    std::memcpy(pds::posto(r, rcb::RCB_DESCRIZIONE), pds::posto(definizione, ca::CA_DESCRIZIONE),
                rcb::RCB_DESCRIZIONE.lunghezza);
    // Works on the description just copied, so it has to follow the copy, which would otherwise
    // overwrite its result.
    sbDescrizioneRigaITMLDT(definizione, ctx->recordBusta, pds::posto(r, rcb::RCB_DESCRIZIONE));
    copiaLettera(r, rcb::RCB_TIPO_CALCOLO, definizione, ca::CA_TIPO_CALCOLO);
    copiaLettera(r, rcb::RCB_UNITA, definizione, ca::CA_UNITA);
    fnCaricaRigaCausale(ctx, n, definizione);
    return 1;
}

void fnImpostaRigaPersonalizzazione(CalcoloBustaContext* ctx, const char* testo, char tipoRiga,
                                    const char* importo) {
    // Returns before a row is searched: an amount of zero or less leaves an existing row of this
    // personalisation as it stands. Null is different and means that the row is to be set without
    // an amount.
    if (importo != nullptr && Dec::carica(importo, 7) <= Dec{}) return;
    const std::string_view cercato = vista(testo, 0);
    int n = -1;
    // Two passes, so that an existing row wins even when a free one stands before it; the second
    // pass runs only if the first found nothing. With all rows used and no match, nothing is
    // changed.
    for (int i = 0; i < RIGHE && n < 0; ++i)
        if (iniziaCon(riga(ctx, i), cercato)) n = i;
    for (int i = 0; i < RIGHE && n < 0; ++i)
        if (codiceRiga(ctx, i) <= 0) n = i;
    if (n < 0) return;
    // Emptied before the refill so that no figure of the old item, such as its quantity or amount,
    // is carried into the new one.
    fnEliminaRigaCausale(ctx, n);
    char definizione[DIMENSIONE_RECORD] = {};
    if (fnLeggiCausalePersonalizzazione(std::string(cercato).c_str(), definizione) != 1) return;
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) != 0) return;
    char* r = riga(ctx, n);
    intestaRiga(r, definizione, tipoRiga);
    fnCaricaRigaCausale(ctx, n, definizione);
    if (importo != nullptr) {
        char arrotondato[7];
        // The rounding changes its argument in place, so it gets a copy and the caller's amount is
        // left alone. The result is written after the definition is loaded and therefore stands
        // over what the loading put there.
        std::memcpy(arrotondato, importo, 7);
        labor::svc4::fnArrotondLire_EuroW32(arrotondato, 0, valoriModulo().flagValuta);
        std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), arrotondato, 7);
        std::memcpy(pds::posto(r, rcb::RCB_IMPORTO), arrotondato, 7);
    }
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    sbCompattaRigheCausali(ctx);
    // The integrative deduction of 2018 paid as arrears taxed separately: the admission check
    // marks the payslip's arrears of earlier years, and the payslip records the deduction's year.
    if (pds::lettera(definizione, ca::CA_CODICE_FISCALE) == '2' && cercato == "DEINTA") {
        // Scratch entry for the check to fill; it is dropped afterwards, as only the marks left on
        // the context matter here.
        std::vector<char> voce(DIMENSIONE_VOCE_CAUSALE, 0);
        fnControlloAmmissibilitaCausale(ctx, definizione, voce.data());
        pds::setIntero(ctx->recordBusta, bu::BU_ANNO_DETRAZIONE_ARRETRATA, 2018);
    }
}

// Unlike the method above, it has no test for null or zero: `valore` must point to a 7-byte
// decimal, and a value of zero still sets the row. Only the unit value is written here, not the
// amount.
void sbImpostaRigaCausalePersonalizzazione(CalcoloBustaContext* ctx, const char* testo,
                                           const char* valore) {
    const std::string_view cercato = vista(testo, 6);
    int n = -1;
    for (int i = 0; i < RIGHE && n < 0; ++i)
        if (iniziaCon(riga(ctx, i), cercato)) n = i;
    for (int i = 0; i < RIGHE && n < 0; ++i)
        if (codiceRiga(ctx, i) <= 0) n = i;
    if (n < 0) return;
    fnEliminaRigaCausale(ctx, n);
    char definizione[DIMENSIONE_RECORD] = {};
    // The sign is part of the lookup, so an item that exists only with '+' is not taken.
    if (fnLeggiCausalePersonalizzazioneTipo(std::string(cercato).c_str(), '-', definizione) != 1)
        return;
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) != 0) return;
    char* r = riga(ctx, n);
    intestaRiga(r, definizione, 'C');
    fnCaricaRigaCausale(ctx, n, definizione);
    char arrotondato[7];
    std::memcpy(arrotondato, valore, 7);
    labor::svc4::fnArrotondLire_EuroW32(arrotondato, 0, valoriModulo().flagValuta);
    std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), arrotondato, 7);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    sbCompattaRigheCausali(ctx);
}

// Returns the row number, or -1 when no row carries the personalisation; the outputs are then left
// untouched, so a caller must preset them or test the answer.
int fnImportoRigaPersonalizzazione(const CalcoloBustaContext* ctx, const char* testo,
                                   char* unitario, char* importo) {
    const int n = fnTrovaRigaPersonalizzazione(ctx, testo);
    if (n < 0) return -1;
    if (unitario != nullptr)
        std::memcpy(unitario, pds::posto(riga(ctx, n), rcb::RCB_IMPORTO_UNITARIO), 7);
    if (importo != nullptr) std::memcpy(importo, pds::posto(riga(ctx, n), rcb::RCB_IMPORTO), 7);
    return n;
}

namespace {
void eliminaPerPersonalizzazione(CalcoloBustaContext* ctx, const char* testo, bool conSegno,
                                 char segno) {
    const std::string_view cercato = vista(testo, 0);
    bool tolte = false;
    // The used rows are counted first: a removed row becomes free and must not end the walk.
    int usate = 0;
    while (usate < RIGHE && codiceRiga(ctx, usate) != 0)
        ++usate;
    // Matching is by prefix, so a short text can remove rows of several personalisations.
    for (int n = 0; n < usate; ++n) {
        const char* r = riga(ctx, n);
        if (!iniziaCon(r, cercato)) continue;
        if (conSegno && pds::lettera(r, rcb::RCB_SEGNO) != segno) continue;
        fnEliminaRigaCausale(ctx, n);
        tolte = true;
    }
    // Compacting inside the walk would shift rows under the index: with matches in rows 1 and 2,
    // removing row 1 would bring the second match into row 1 while the walk went on to row 2, and
    // it would stay.
    if (tolte) sbCompattaRigheCausali(ctx);
}
}  // namespace

void sbEliminaRighePersonalizzazione(CalcoloBustaContext* ctx, const char* testo) {
    // The sign passed here is not looked at, because the sign test is switched off.
    eliminaPerPersonalizzazione(ctx, testo, false, 0);
}

void sbEliminaRighePersonalizzazioneTipo(CalcoloBustaContext* ctx, const char* testo, char segno) {
    eliminaPerPersonalizzazione(ctx, testo, true, segno);
}

}  // namespace kal::payslip
