/*
 * Pays the ANFCON item on a payslip and totals what stored payslips have paid under it.
 * `sbValorizzaCausaleAnfcon` picks a row, empties it and fills it again only when the employee's C
 * data, the allowance days and the item's definition allow it. For a month below 26 days it asks
 * `ANF_sbImpErogatoBustePrec` for the earlier amounts, which are gathered payslip by payslip in
 * the callback `sommaErogato`. Stored items are recognised by the class in their definition, while
 * the context's row is found by personalisation. Amounts cross the public functions as 7-byte
 * decimals.
 */
#include "payslip_engine/assegni/causale_anfcon.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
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
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dc = pds::dipc;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;
constexpr int GIORNI_MESE_INTERO = 26;

// The row of the personalisation, else the first free row; -1 with every row in use by others.
int rigaDellaVoce(const CalcoloBustaContext* ctx, std::string_view personalizzazione) {
    // The search for a match ends at the first free row, so a matching row beyond a hole is not
    // seen. Used rows must therefore stay contiguous, which the compaction calls further down keep
    // up.
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) > 0; ++n)
        if (pds::inizia(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE, personalizzazione)) return n;
    for (int n = 0; n < RIGHE; ++n)
        if (codiceRiga(ctx, n) <= 0) return n;
    return -1;
}

// Running totals that reach `sommaErogato` through its untyped pointer. `conAnfcon` is false when
// the caller wants no ANFCON total, which spares reading a pay-item record for each payslip.
struct Erogato {
    int azienda;
    Dec assegno;
    Dec anfcon;
    bool conAnfcon;
};

// The ANFCON items of a stored payslip's pay-item record: their amounts as stored and as
// positive amounts.
struct ImportiAnfcon {
    Dec comeRegistrato, assoluto;
    bool trovato = false;
};

ImportiAnfcon importiAnfcon(const char* causali) {
    ImportiAnfcon totali;
    char definizione[DIMENSIONE_RECORD];
    for (int k = 0; k < cb::CB_CODICE.ripetizioni; ++k) {
        const int codice = pds::intero(causali, cb::CB_CODICE, k);
        // The first zero code ends the list; items after it are not counted.
        if (codice == 0) break;
        // An item whose definition is not read is passed over and the scan goes on, so it adds
        // nothing to either total.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 32, ARCHIVIO_CAUSA, definizione, 0) != 1)
            continue;
        if (!pds::inizia(definizione, ca::CA_CLASSE, "ANFCON")) continue;
        // Opposite signs cancel in one total and add up in the other: stored amounts 30 and -10
        // give 20 in `comeRegistrato` and 40 in `assoluto`.
        const Dec importo = pds::dec(causali, cb::CB_IMPORTO, k);
        totali.comeRegistrato += importo;
        totali.assoluto += importo < Dec{} ? -importo : importo;
        totali.trovato = true;
    }
    return totali;
}

// The ANFCON amounts of a payslip of the company, each as a positive amount.
Dec anfconDellaBusta(int azienda, const char* busta) {
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), 0);
    // A payslip whose pay-item record is not read counts as zero, and the allowance total of
    // `sommaErogato` still includes it.
    if (labor::files::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), 1, azienda,
                                                             0) != 0)
        return {};
    return importiAnfcon(causali.data()).assoluto;
}

int sommaErogato(char* busta, void* dati) {
    auto* e = static_cast<Erogato*>(dati);
    e->assegno = e->assegno + pds::dec(busta, bu::BU_IMPORTO_CIG);
    if (e->conAnfcon) e->anfcon = e->anfcon + anfconDellaBusta(e->azienda, busta);
    return 1;
}

}  // namespace

void ANF_sbImpErogatoBustePrec(int azienda, const char* busta, char* assegno, char* anfcon) {
    if (assegno != nullptr) Dec{}.salva(assegno, 7);
    if (anfcon != nullptr) Dec{}.salva(anfcon, 7);
    if (busta == nullptr) return;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    Erogato erogato{azienda, {}, {}, anfcon != nullptr};
    const int mese = pds::intero(busta, bu::BU_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso, pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE),
        "AB", -1, mese, pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
        sommaErogato, &erogato);
    if (assegno != nullptr) erogato.assegno.salva(assegno, 7);
    if (anfcon != nullptr) erogato.anfcon.salva(anfcon, 7);
}

int fnImportoAnfconBusta(const char* busta, char* importo) {
    if (importo != nullptr) Dec{}.salva(importo, 7);
    if (busta == nullptr) return 0;
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), 0);
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 0;
    const ImportiAnfcon totali = importiAnfcon(causali.data());
    if (importo != nullptr) totali.comeRegistrato.salva(importo, 7);
    // The answer tells whether an item exists, not whether the amount differs from zero: items of
    // 10 and -10 give 1 with amount 0.
    return totali.trovato ? 1 : 0;
}

int ANF_fnTestSuperamentoImportoMensile(const char* a, const char* b, const char* c) {
    // Reaching the limit exactly is not exceeding it: 100 + 20 against 120 gives 0, against 119
    // gives 1.
    return Dec::carica(a, 7) + Dec::carica(b, 7) > Dec::carica(c, 7) ? 1 : 0;
}

int sbValorizzaCausaleAnfcon(CalcoloBustaContext* ctx, char* busta, const char* personalizzazione) {
    if (ctx == nullptr || busta == nullptr || personalizzazione == nullptr) return 0;
    // The exits from here to the C data check come before the row is touched, so an item already
    // on the payslip stays as it is.
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'N') return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    // The allowance year runs from July to June: January to June read the year before.
    const int annoAssegno = pds::intero(busta, bu::BU_ANNO) - (mese >= 7 ? 0 : 1);
    // The monthly amounts are indexed from July as 0: December is 5, January 6 and June 11. March
    // 2023 thus reads element 8 of year 2022.
    const int elemento = mese >= 7 ? mese - 7 : mese + 5;
    std::vector<char> datiC(static_cast<std::size_t>(dc::tracciato.lunghezza), 0);
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiC.data(), annoAssegno, pds::intero(ctx->anagraficaDipendente, pds::dip::DIP_NUMERO),
            5, 1) != 0 ||
        pds::lettera(datiC.data(), dc::DC_ASSEGNO_IN_BUSTA) != 'S')
        return 0;

    const std::string_view nome(personalizzazione, strnlen(personalizzazione, 6));
    const int n = rigaDellaVoce(ctx, nome);
    if (n < 0) return 0;
    // Must be read before the row is emptied; afterwards the code no longer tells whether the row
    // was in use.
    const bool occupata = codiceRiga(ctx, n) > 0;
    // Emptying comes before the remaining checks so that an item valued earlier does not survive
    // when the payslip has lost its right to it.
    fnEliminaRigaCausale(ctx, n);
    // A row emptied and not set again would leave a hole among the used rows.
    auto senzaVoce = [&] {
        if (occupata) sbCompattaRigheCausali(ctx);
        return 0;
    };

    const int giorni = pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI);
    if (giorni == 0) return senzaVoce();
    // A pair counts only when both its monthly and its daily amount are set.
    const Dec massimo = pds::dec(datiC.data(), dc::DC_ANF_SECONDO_MENSILE, elemento);
    const Dec giornaliero = pds::dec(datiC.data(), dc::DC_ANF_SECONDO_GIORNALIERO, elemento);
    if (giornaliero == Dec{} || massimo == Dec{}) return senzaVoce();

    char definizione[DIMENSIONE_RECORD] = {};
    const int letta = fnLeggiCausalePersonalizzazione(std::string(nome).c_str(), definizione);
    if (letta != 1) return senzaVoce();
    const int codice = pds::intero(definizione, ca::CA_CODICE);
    if (fnCausaleEsclusaTipoBusta(ctx, codice) != 0) return senzaVoce();

    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    char* r = riga(ctx, n);
    pds::setDec(r, rcb::RCB_ORE, Dec::daIntero(giorni));
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, giornaliero);

    // A month of 26 days takes the maximum as it stands, without the daily product. Otherwise,
    // with a daily amount of 5 and a maximum of 120, 20 days are due 100. On a payslip numbered
    // above 0, if earlier ones paid 30, then 30 + 100 exceeds 120 and 90 is left; had they paid
    // 20, the full 100 would stand.
    Dec importo = massimo;
    if (giorni != GIORNI_MESE_INTERO) {
        importo = giornaliero * Dec::daIntero(giorni);
        if (importo > massimo) {
            importo = massimo;
        } else if (pds::intero(busta, bu::BU_NUMERO) > 0) {
            char pagato[7], dovuto[7], limite[7];
            ANF_sbImpErogatoBustePrec(std::atoi(ctx->codiceDittaTesto), busta, nullptr, pagato);
            importo.salva(dovuto, 7);
            massimo.salva(limite, 7);
            if (ANF_fnTestSuperamentoImportoMensile(pagato, dovuto, limite) == 1)
                importo = massimo - Dec::carica(pagato, 7);
        }
    }
    // The sign is applied last because the comparisons with the maximum work on positive amounts:
    // a due amount of 90 is stored as -90 for a '-' definition.
    if (pds::lettera(definizione, ca::CA_SEGNO) == '-') importo = -importo;
    pds::setDec(r, rcb::RCB_IMPORTO, importo);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 0);
    sbCompattaRigheCausali(ctx);
    // `letta` can only be 1 here, as other answers left through `senzaVoce`.
    return letta;
}

}  // namespace kal::payslip
