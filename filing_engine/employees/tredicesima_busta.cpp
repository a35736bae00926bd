/*
 * Works out a payslip's thirteenth-month amount and the advance accrued from October to December.
 * The first calculation totals the payslip's own items and, if these lack the main class, searches
 * the month's payslips through a callback for a thirteenth-month one. The second takes such a
 * payslip, reads the contract table and walks the employee's payslips of each of the three months
 * through another callback, turning accruals into money. Callbacks share state with their caller
 * through a struct passed as an untyped pointer. Results are rounded once, at the end.
 */
#include "filing_engine/employees/tredicesima_busta.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace lf = labor::files;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int VOCI = pds::cbuste::CB_CODICE.ripetizioni;
constexpr int CODICE_TABELLA_CAUSALI = 32;
// Held as an int for the table reader's argument and cast back to a character when it goes into
// the record key.
constexpr int CODICE_TABELLA_CONTRATTI = '1';
// The thirteenth-month payslip: kind 'A' with 'T' at 12.
constexpr char SEGNO_TREDICESIMA = 'T';
constexpr int GIORNO_META_MESE = 15;
constexpr int MESI_ANNO = 12;
constexpr int GIORNI_CONVENZIONALI = 30;

bool classe(const char* causa, const char* nome) {
    return pds::inizia(causa, pds::causa::CA_CLASSE, nome);
}

// State shared with the search callback. `busta` must already be 2,048 bytes long, since the
// callback copies a whole record into it without resizing.
struct RicercaTredicesima {
    const char* parametri;
    const char* chiaveLavoratore;
    std::vector<char> busta;
    bool trovata = false;
};

int fnBustaTredicesima(char* busta, void* dati) {
    auto* c = static_cast<RicercaTredicesima*>(dati);
    if (pds::testo(busta, bu::BU_GENERE)[0] != 'A' ||
        pds::testo(busta, bu::BU_BASE_N)[0] != SEGNO_TREDICESIMA)
        return 1;
    // The ownership checks run only when both the parameters and the worker key are given;
    // otherwise the kind and the 'T' mark are enough.
    if (c->parametri != nullptr && c->chiaveLavoratore != nullptr) {
        std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, '\0');
        std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
        // The order matters: the first two calls fill `posizione` and `conguaglio`, which the
        // third one reads. A failure of either leaves the payslip unaccepted.
        if (fnLeggiPosizioneINPS_Busta(aziendaParametri(c->parametri), busta, posizione.data()) <=
                0 ||
            lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) !=
                0 ||
            fnIsBustaAltroRapportoDenuncia(c->parametri, nullptr, c->chiaveLavoratore, busta,
                                           conguaglio.data(), posizione.data()) != 0)
            return 3;
    }
    // A later accepted payslip overwrites an earlier one, so the last one remains.
    std::memcpy(c->busta.data(), busta, LUNGHEZZA_RECORD);
    c->trovata = true;
    return 1;
}

// One month's share of the advance, gathered from the employee's payslips of the month.
struct QuotaMese {
    Dec anticipo;
    bool trovato = false;
    Dec maturato;
    char tipo = ' ';
    char partTime = ' ';
    Dec trattenuta;
    // Points to a sum owned by the caller and shared by the three months, unlike the other fields,
    // which start afresh for each month.
    Dec* giorni = nullptr;
};

// Runs once per payslip of the month. "ANTTRE" advances are gathered from whichever kind is read;
// accruals and withheld amounts come from kind 'B' alone.
int fnQuotaTredicesimaOttDic(char* busta, void* dati) {
    auto* q = static_cast<QuotaMese*>(dati);
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) == 0) {
        char anticipo[LD];
        Dec{}.salva(anticipo, LD);
        lf::fnLAVLeggiImportoCausaleW32(voci.data(), anticipo, "ANTTRE", 0);
        q->anticipo += Dec::carica(anticipo, LD);
    }
    if (pds::testo(busta, bu::BU_GENERE)[0] != 'B') return 1;
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    // The first base payslip with a non-zero accrual fixes the month's accrual, kind and part-time
    // mark; later ones do not replace them.
    if (!q->trovato &&
        lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0 &&
        !pds::dec(altri.data(), ab::AB_TREDICESIMA_MATURATA).zero()) {
        q->maturato = pds::dec(altri.data(), ab::AB_TREDICESIMA_MATURATA);
        q->tipo = pds::testo(altri.data(), ab::AB_TIPO_TREDICESIMA)[0];
        q->partTime = pds::testo(busta, bu::BU_PART_TIME)[0];
        q->trovato = true;
    }
    // Withheld amounts are summed over all the base payslips, including those after the accrual
    // was found.
    const Dec trattenuta = pds::dec(busta, bu::BU_TRATTENUTA_TREDICESIMA);
    q->trattenuta += trattenuta;
    if (q->giorni != nullptr) {
        // Hours are brought to days before they join the shared sum: 40 withheld hours at 8 hours
        // a day add 5. Zero daily hours add nothing, which avoids a division by zero.
        if (q->tipo == 'H') {
            const Dec ore = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
            if (!ore.zero()) *q->giorni += Dec::dividi(trattenuta, ore);
        } else {
            *q->giorni += trattenuta;
        }
    }
    return 1;
}

// The factor of a kind: the daily one for 'G', the hourly one for 'H'.
Dec perFattore(Dec valore, char tipo, const char* bustaTredicesima) {
    if (tipo == 'G') return valore * pds::dec(bustaTredicesima, bu::BU_PAGA_GIORNALIERA);
    if (tipo == 'H') return valore * pds::dec(bustaTredicesima, bu::BU_PAGA_ORARIA);
    return valore;
}

// The thirteenth-month payslip's monthly amount, by the contract's divisor when it has one.
Dec importoMensile(const char* bustaTredicesima, const char* dipendente, const char* contratto) {
    Dec mensile = pds::dec(bustaTredicesima, bu::BU_RETRIBUZIONE_MENSILE);
    const Dec divisore = pds::dec(contratto, pds::tabco::TC_MESI_TREDICESIMA);
    const Dec ore = pds::dec(dipendente, pds::dip::DIP_ORE_TEMPO_PIENO);
    // A monthly 1,600 with 160 hours and a divisor of 150 gives 1,600 / 160 * 150 = 1,500. If
    // either value is zero the monthly amount stays as it is.
    if (!divisore.zero() && !ore.zero()) mensile = Dec::dividi(mensile, ore) * divisore;
    return mensile;
}

}  // namespace

// The count covers "TREDI" items alone, although the advance classes are summed too. Callers use a
// zero count to learn that the main item is missing even when `totale` has changed.
int fnTotaleVociTredicesima(const char* causali, char* totale) {
    if (causali == nullptr || totale == nullptr) return 0;
    Dec somma = Dec::carica(totale, LD);
    int numero = 0;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < VOCI; ++i) {
        const int codice = pds::intero(causali, pds::cbuste::CB_CODICE, i);
        if (codice == 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", causa.data(), 1) <= 0)
            continue;
        const Dec valore = pds::dec(causali, pds::cbuste::CB_IMPORTO, i);
        if (classe(causa.data(), "TREDI")) {
            somma += valore;
            ++numero;
        } else if (classe(causa.data(), "DANT13") || classe(causa.data(), "DAN13P")) {
            somma += valore;
        }
    }
    somma.salva(totale, LD);
    return numero;
}

void fnImportoTredicesima(const char* parametri, const char* chiaveLavoratore, const char* busta,
                          const char* causali, char* bustaTredicesima, char* importo) {
    if (busta == nullptr || importo == nullptr) return;
    Dec{}.salva(importo, LD);
    const char* usata = busta;
    RicercaTredicesima ricerca{parametri, chiaveLavoratore,
                               std::vector<char>(LUNGHEZZA_RECORD, '\0')};
    // Even with a zero count, `importo` now holds the payslip's advance items, and they are kept
    // for the sum below. With 50 of "DANT13" here and 1,000 of "TREDI" on the payslip found, the
    // result is 1,050.
    if (fnTotaleVociTredicesima(causali, importo) == 0) {
        lf::fnLAVFunzioneStandardLetturaBusteW32(
            pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
            pds::intero(busta, bu::BU_DIPENDENTE), "A", 0, pds::intero(busta, bu::BU_MESE), ' ', 0,
            0, fnBustaTredicesima, &ricerca);
        std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
        char tredicesima[LD];
        Dec{}.salva(tredicesima, LD);
        if (!ricerca.trovata ||
            lf::fnLAVLeggiRecordCausaleW32(ricerca.busta.data(), voci.data(), lf::MODO_LEGGI, 0) !=
                0 ||
            fnTotaleVociTredicesima(voci.data(), tredicesima) == 0) {
            // Without a usable thirteenth-month payslip the advance items are dropped as well, and
            // `bustaTredicesima` is left untouched.
            Dec{}.salva(importo, LD);
            return;
        }
        (Dec::carica(importo, LD) + Dec::carica(tredicesima, LD)).salva(importo, LD);
        usata = ricerca.busta.data();
    }
    if (bustaTredicesima != nullptr) std::memcpy(bustaTredicesima, usata, LUNGHEZZA_RECORD);
    arrotondatoValuta(Dec::carica(importo, LD), 1).salva(importo, LD);
}

// The return value is 0 on every path, so the outcome can be read only from `importo`, which is
// zeroed before the other arguments are checked.
int fnAnticipoTredicesimaOttDic(const char* dipendente, const char* busta,
                                const char* bustaTredicesima, char* importo) {
    if (importo == nullptr) return 0;
    Dec{}.salva(importo, LD);
    if (dipendente == nullptr || busta == nullptr || bustaTredicesima == nullptr) return 0;
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(bustaTredicesima, altri.data(), lf::MODO_LEGGI, 0) != 0)
        return 0;
    char tipo = pds::testo(altri.data(), ab::AB_TIPO_TREDICESIMA)[0];
    const int32_t cessazione = pds::data(bustaTredicesima, bu::BU_DATA_CESSAZIONE);
    // The employee's own kind is used only when the payslip has none and employment ended before
    // the 15th: a leaving date on the 14th qualifies, one on the 15th does not.
    if (cessazione != 0 && core::dataDaNumero(cessazione).giorno < GIORNO_META_MESE && tipo == ' ')
        tipo = pds::testo(dipendente, pds::dip::DIP_TIPO_TREDICESIMA)[0];

    // The buffer serves first as the search key (table kind, contract, level) and then as the
    // record read, so the key must be filled before the call.
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    namespace tc = pds::tabco;
    pds::posto(contratto.data(), tc::TC_TIPO)[0] = static_cast<char>(CODICE_TABELLA_CONTRATTI);
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    pds::posto(contratto.data(), tc::TC_LIVELLO)[0] = pds::testo(busta, bu::BU_LIVELLO)[0];
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) <= 0)
        return 0;
    const Dec mensile = importoMensile(bustaTredicesima, dipendente, contratto.data());

    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    Dec giorni;
    Dec totale;
    char tipoOttobre = ' ', tipoNovembre = ' ';
    for (int mese = 10; mese <= 12; ++mese) {
        QuotaMese q;
        q.giorni = &giorni;
        lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, numero, "AB", 0, mese, ' ', 0, 0,
                                                 fnQuotaTredicesimaOttDic, &q);
        if (mese == 10) tipoOttobre = q.tipo;
        if (mese == 11) tipoNovembre = q.tipo;
        Dec quota;
        if (q.trovato && !q.maturato.zero()) {
            // An accrual of 26 with 2 withheld gives (26 - 2) / 12 = 2; for kind 'G' at a daily
            // pay of 50 the month's share is 100.
            const Dec netto = Dec::dividi(q.maturato - q.trattenuta, Dec::daIntero(MESI_ANNO));
            if (tipo != 'M' && q.tipo != 'M') {
                quota = perFattore(netto, tipo, bustaTredicesima);
            } else if (q.tipo == 'M' || pds::testo(bustaTredicesima, bu::BU_PART_TIME)[0] != 'F' ||
                       q.partTime == 'F') {
                quota = Dec::dividi(mensile, Dec::daIntero(MESI_ANNO));
            } else {
                quota = perFattore(netto, q.tipo, bustaTredicesima);
                // This share was valued net of its withheld amount, so the days gathered are
                // cleared and do not come off again at the end. Days of earlier months are cleared
                // with them.
                giorni = Dec{};
            }
        }
        quota -= q.anticipo;
        // An advance above the month's share is not carried over: a share of 100 against an
        // advance of 130 gives 0, not -30.
        if (quota.segno() < 0) quota = Dec{};
        totale += quota;
    }
    // Withheld days are turned into months of 30 days and taken off at a twelfth each. With a
    // monthly amount of 1,200 and 45 days, 1.5 months cost 150, and the total stops at zero.
    if ((tipo == 'M' || tipoOttobre == 'M' || tipoNovembre == 'M') && !giorni.zero()) {
        const Dec mesi = Dec::dividi(giorni, Dec::daIntero(GIORNI_CONVENZIONALI)).arrotondato(2);
        totale -= Dec::dividi(mensile, Dec::daIntero(MESI_ANNO)) * mesi;
        if (totale.segno() < 0) totale = Dec{};
    }
    arrotondatoValuta(totale, 1).salva(importo, LD);
    return 0;
}

}  // namespace kal::filing
