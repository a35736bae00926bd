/*
 * Recomputes items 10445 and 10446 on the payslip in memory: both rows are removed first and set
 * again only when the payslip qualifies and has allowance days. The amounts come from the monthly
 * and daily pairs of the F data, or from the number of children for a qualification without INPS
 * amounts. On a further payslip of the month, the pay-item records of the earlier ones are
 * totalled first and limit the new amount. One scan of a pay-item record serves both that total
 * and the reading of a single stored payslip. Amounts pass between functions as 7-byte decimals
 * and are worked on as Dec.
 */
#include "payslip_engine/assegni/incremento_assegni.hpp"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "payslip_engine/assegni/anf_arretrati_busta.hpp"
#include "payslip_engine/assegni/assegni_dati_dipendente.hpp"
#include "payslip_engine/assegni/incremento_assegni_dati_f.hpp"
#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace lf = labor::files;
using core::Dec;

constexpr int CAUSALE_INCREMENTO = 10445;
constexpr int CAUSALE_SECONDO_INCREMENTO = 10446;
// Plays two parts: the number of days that earns the full monthly amount, and the divisor that
// turns a monthly amount by children into a daily one.
constexpr int GIORNI_MESE = 26;
constexpr int LUNGHEZZA_DATI_F = 4096;

// Both members start at zero, so an empty value is what clears the outputs and starts a total.
struct ImportiIncremento {
    Dec primo, secondo;
};

// The item slots are read up to the first zero code, so an item stored after an empty slot would
// not be counted. A code that appears in several slots is added up.
ImportiIncremento importiDelRecord(const char* causali) {
    ImportiIncremento importi;
    for (int k = 0; k < cb::CB_CODICE.ripetizioni; ++k) {
        const int codice = pds::intero(causali, cb::CB_CODICE, k);
        if (codice == 0) break;
        if (codice == CAUSALE_INCREMENTO) importi.primo += pds::dec(causali, cb::CB_IMPORTO, k);
        if (codice == CAUSALE_SECONDO_INCREMENTO)
            importi.secondo += pds::dec(causali, cb::CB_IMPORTO, k);
    }
    return importi;
}

// A null output is skipped, which lets a caller ask for one of the two amounts only.
void salva(const ImportiIncremento& importi, char* primo, char* secondo) {
    if (primo != nullptr) importi.primo.salva(primo, 7);
    if (secondo != nullptr) importi.secondo.salva(secondo, 7);
}

// What the archive reader hands back to sommaErogato through its untyped pointer: the company
// whose records must be read and the totals so far.
struct Erogato {
    int azienda;
    ImportiIncremento totali;
};

// Called by the archive reader for a payslip it selected. It returns 1 even when the pay-item
// record cannot be read, so such a payslip adds nothing to the totals.
int sommaErogato(char* busta, void* dati) {
    auto* e = static_cast<Erogato*>(dati);
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    if (lf::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), 1, e->azienda, 0) != 0)
        return 1;
    const ImportiIncremento importi = importiDelRecord(causali.data());
    e->totali.primo += importi.primo;
    // The sign is dropped payslip by payslip, before adding: a stored -12.00 counts as 12.00
    // already paid, and -12.00 and 12.00 on two payslips give 24.00, not zero.
    e->totali.secondo += importi.secondo < Dec{} ? -importi.secondo : importi.secondo;
    return 1;
}

// One item of the increase from its pair: the days at the daily amount (26 days, the monthly
// amount), never past the monthly amount and, on a further payslip of the month, never past it
// with what the earlier payslips paid.
void impostaCausale(CalcoloBustaContext* ctx, char* busta, int codice, Dec mensile, Dec giornaliero,
                    Dec giorni, Dec giaPagato) {
    const bool meseIntero = giorni == Dec::daIntero(GIORNI_MESE);
    Dec importo = meseIntero ? mensile : giornaliero * giorni;
    // With 100.00 a month and 3.85 a day, 26 days give 100.00 and not 100.10. Ten days give 38.50;
    // if an earlier payslip paid 70.00, the sum of 108.50 passes the month and 30.00 is left to
    // pay. The earlier payments count only on a payslip numbered above 0.
    if (meseIntero || importo > mensile)
        importo = mensile;
    else if (pds::intero(busta, bu::BU_NUMERO) > 0 && giaPagato + importo > mensile)
        importo = mensile - giaPagato;
    // Days and daily amount go into the row uncut, so when the total was limited it differs from
    // quantity times unit amount.
    char quantita[7], unitario[7], totale[7];
    giorni.salva(quantita, 7);
    giornaliero.salva(unitario, 7);
    importo.salva(totale, 7);
    sbImpostaRigaCausaleCodice(ctx, busta, codice, quantita, unitario, totale);
}

// A qualification without INPS amounts: the fixed amount by the children, 26 days the month.
void incrementoPerFigli(CalcoloBustaContext* ctx, char* busta, const char* datiF, Dec giorni) {
    // The number of children kept in the F data comes first; the family archive is counted only
    // when that number is 0.
    int figli = pds::intero(datiF, pds::dipf::DF_FIGLI_INCREMENTO);
    if (figli == 0) fnContaFigliDetrfam(std::atoi(ctx->codiceDittaTesto), busta, &figli);
    char testo[7];
    sbImportoIncrementoPerFigli(figli, testo);
    const Dec mensile = Dec::carica(testo, 7);
    // Without children no row is set, and the row removed by the caller stays away.
    if (mensile.zero()) return;
    // Three children give 165.00 a month, about 6.35 a day, so ten days pay about 63.46. The limit
    // below keeps the daily amount times the days from passing the monthly amount.
    const Dec giornaliero = Dec::dividi(mensile, Dec::daIntero(GIORNI_MESE));
    Dec importo = giorni == Dec::daIntero(GIORNI_MESE) ? mensile : giornaliero * giorni;
    if (importo > mensile) importo = mensile;
    char quantita[7], unitario[7], totale[7];
    giorni.salva(quantita, 7);
    giornaliero.salva(unitario, 7);
    importo.salva(totale, 7);
    sbImpostaRigaCausaleCodice(ctx, busta, CAUSALE_INCREMENTO, quantita, unitario, totale);
}

}  // namespace

// The rate depends on the total number and applies to each child, not only to those from the third
// on: two children give 75.00, three give 165.00. A negative number counts as none.
void sbImportoIncrementoPerFigli(int figli, char* importo) {
    const char* perFiglio = figli >= 3 ? "55.00" : "37.50";
    const Dec totale = figli > 0 ? *Dec::daTesto(perFiglio) * Dec::daIntero(figli) : Dec{};
    totale.salva(importo, 7);
}

// Walks the employee's family records in key order, so the count depends on them lying together
// under type, year and employee.
int fnContaFigliDetrfam(int azienda, const char* busta, int* figli) {
    namespace dt = pds::detrfam;
    *figli = 0;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/detrfam", azienda);
    isam::ArchivioAperto detrfam(percorso, 'r', 'm');
    // A record shorter than the layout is treated like an archive that did not open, since the
    // field reads below would run past the buffer. The buffer takes the archive's own length,
    // which may be greater than the layout's.
    if (!detrfam || detrfam.lunghezzaRecord() < dt::tracciato.lunghezza) return 0;
    std::vector<char> immagine(static_cast<std::size_t>(detrfam.lunghezzaRecord()), '\0');
    char* r = immagine.data();
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    pds::setLettera(r, dt::DF_TIPO, 'A');
    pds::setIntero(r, dt::DF_ANNO, anno);
    pds::setIntero(r, dt::DF_DIPENDENTE, dipendente);
    // Progressive 0 places the start ahead of the employee's numbered members; the loop then stops
    // at the first record of another type, year or employee.
    pds::setIntero(r, dt::DF_PROGRESSIVO, 0);
    for (int rc = detrfam.leggiDaChiave(immagine); rc == 0;
         rc = detrfam.leggiSuccessivo(immagine)) {
        if (pds::lettera(r, dt::DF_TIPO) != 'A' || pds::intero(r, dt::DF_ANNO) != anno ||
            pds::intero(r, dt::DF_DIPENDENTE) != dipendente)
            break;
        const char parentela = pds::lettera(r, dt::DF_PARENTELA);
        if ((parentela == 'P' || parentela == 'F') &&
            pds::lettera(r, dt::DF_A_CARICO_ASSEGNI) == 'S')
            ++*figli;
    }
    return *figli;
}

void sbCalcolaCausaliIncrementoAssegni(CalcoloBustaContext* ctx, const char* ditta,
                                       const char* anagrafica, char* busta) {
    (void)ditta;
    if (ctx == nullptr || busta == nullptr || anagrafica == nullptr) return;
    // This exit comes before the removal, so a payslip marked 'N' keeps the rows it has.
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'N') return;
    // Removal precedes the check of the period, so a payslip that no longer qualifies loses its
    // rows, and a repeated calculation does not add them twice.
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_INCREMENTO);
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_SECONDO_INCREMENTO);
    if (fnBustaIncrementoAssegni(busta) == 0) return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    char mensile[7] = {}, giornaliero[7] = {};
    // Captures the two buffers by reference, so it must be called only after
    // fnImportiIncrementoDatiF has filled them.
    auto primaCoppiaInSBuste = [&] {
        if (ctx->datiSBuste == nullptr) return;
        pds::setDec(ctx->datiSBuste, pds::sbuste::SB_MASSIMALE_SECONDO, Dec::carica(mensile, 7));
        pds::setDec(ctx->datiSBuste, pds::sbuste::SB_SECONDO_GIORNALIERO,
                    Dec::carica(giornaliero, 7));
    };
    // Cleared before anything is looked up, so no pair of an earlier calculation remains when this
    // month has none.
    if (ctx->datiSBuste != nullptr) {
        pds::setDec(ctx->datiSBuste, pds::sbuste::SB_MASSIMALE_SECONDO, Dec{});
        pds::setDec(ctx->datiSBuste, pds::sbuste::SB_SECONDO_GIORNALIERO, Dec{});
    }
    const bool coppia = fnImportiIncrementoDatiF(anno, mese, dipendente, mensile, giornaliero) == 1;
    // Done before the exit for zero allowance days: for an employee who passes this check the pair
    // reaches the statement record even when no row is set.
    if (fnAssegniFamiliariDaQualificaDipendente(7, 2021, dipendente) == 1 && coppia)
        primaCoppiaInSBuste();

    const int giorniAssegni = pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI);
    if (giorniAssegni == 0) return;
    std::vector<char> datiF(LUNGHEZZA_DATI_F, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipFDipendentiW32(datiF.data(), anno, dipendente,
                                                           lf::MODO_LEGGI_ESTESO, 1) != 0)
        return;
    const Dec giorni = Dec::daIntero(giorniAssegni);
    // This branch replaces the rest: neither the F data pairs nor the second item are used for
    // such a qualification.
    if (fnQualificaSenzaImportiINPS(anagrafica) == 1) {
        incrementoPerFigli(ctx, busta, datiF.data(), giorni);
        return;
    }
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    char giaPrimo[7] = {}, giaSecondo[7] = {};
    if (pds::intero(busta, bu::BU_NUMERO) > 0)
        sbImportiIncrementoErogatiBustePrec(azienda, busta, giaPrimo, giaSecondo);
    if (coppia) {
        primaCoppiaInSBuste();
        impostaCausale(ctx, busta, CAUSALE_INCREMENTO, Dec::carica(mensile, 7),
                       Dec::carica(giornaliero, 7), giorni, Dec::carica(giaPrimo, 7));
    }
    char secondoMensile[7] = {}, secondoGiornaliero[7] = {};
    // The second item does not depend on the first: it is set whenever its own check and its own
    // pair allow it, even if the month has no first pair.
    if (fnIncrementoSecondaVoce(2021, dipendente) == 1 &&
        fnImportiIncrementoDatiFSecondaVoce(anno, mese, dipendente, secondoMensile,
                                            secondoGiornaliero) == 1)
        impostaCausale(ctx, busta, CAUSALE_SECONDO_INCREMENTO, Dec::carica(secondoMensile, 7),
                       Dec::carica(secondoGiornaliero, 7), giorni, Dec::carica(giaSecondo, 7));
}

int fnMeseIncrementoAssegni(int mese, int anno) {
    return (anno == 2021 && mese >= 7 && mese <= 12) || (anno == 2022 && mese >= 1 && mese <= 2)
               ? 1
               : 0;
}

int fnBustaIncrementoAssegni(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'B' &&
                   fnMeseIncrementoAssegni(pds::intero(busta, bu::BU_MESE),
                                           pds::intero(busta, bu::BU_ANNO)) == 1 &&
                   pds::lettera(busta, bu::BU_DOCUMENTAZIONE_ANF) == 'S'
               ? 1
               : 0;
}

void sbImportiIncrementoBusta(const char* busta, char* primo, char* secondo) {
    // Clearing first means that a null payslip or an unreadable record leaves zeros and not the
    // caller's old bytes.
    salva({}, primo, secondo);
    if (busta == nullptr) return;
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return;
    salva(importiDelRecord(causali.data()), primo, secondo);
}

void sbImportiIncrementoErogatiBustePrec(int azienda, const char* busta, char* primo,
                                         char* secondo) {
    salva({}, primo, secondo);
    if (busta == nullptr) return;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    // Lives on the stack and is passed by address to the reader below, which fills the totals
    // through sommaErogato; they are stored only after it returns.
    Erogato erogato{azienda, {}};
    const int mese = pds::intero(busta, bu::BU_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso, pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE),
        "AB", -1, mese, pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
        sommaErogato, &erogato);
    salva(erogato.totali, primo, secondo);
}

}  // namespace kal::payslip
