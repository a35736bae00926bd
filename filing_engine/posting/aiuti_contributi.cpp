/*
 * Derives from payslip and table records the values that contribution items need: days and hours,
 * pay-item totals, payment periods, exclusions and group codes. Most functions only read and
 * answer through their result or an output field; fnPostaVocePercentuale alone posts an item.
 * Amounts travel as 7-byte decimals, and the rounding calls take the euro setting from the shared
 * calculation state.
 */
#include "filing_engine/posting/aiuti_contributi.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
using namespace pds::buste;

// Size of the buffers handed to the library reads, which receive no length: it must not fall below
// the longest record read into them.
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DEC = 7;

Dec dec(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DEC);
}

// A quantity made a whole number the way a decimal goes through a text without decimals.
int16_t intero(Dec v) {
    return static_cast<int16_t>(v.arrotondato(0).parteIntera());
}

// Looks for a sibling payslip: same letter, year, employee and month, but another kind and number
// 0. An archive that cannot be opened is shown and answers 0, the same as a payslip not found.
int esisteBustaGenere(const char* busta, int azienda, char genere) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        char riga[400];
        std::snprintf(riga, sizeof riga, "Azienda: %d - Errore <%d> in apertura archivio: %s",
                      azienda, buste.errore(), percorso);
        base::errdisp(99, riga);
        return 0;
    }
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), ' ');
    if (r.size() < static_cast<std::size_t>(BU_NUMERO.fine())) return 0;
    // Copies everything that precedes the kind, so it relies on the key fields lying ahead of it
    // in the record.
    std::memcpy(r.data(), busta, BU_GENERE.offset);  // letter, year, employee, month
    pds::setLettera(r, BU_GENERE, genere);
    pds::setIntero(r.data(), BU_NUMERO, 0);
    return buste.leggiEsatto(r) == 0 ? 1 : 0;
}

bool classeAutotr(int codice) {
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa", causa.data(),
                                            1) < 1)
        return false;
    return std::memcmp(pds::posto(causa.data(), pds::causa::CA_CLASSE), "AUTOTR", 6) == 0;
}

}  // namespace

// Payslips of other kinds leave the item untouched.
void sbImpostaGiorniImportoVoce(VoceDM10* voce, const char* busta) {
    const char genere = pds::lettera(busta, BU_GENERE);
    if (!(genere == 'B' || (genere == 'A' && pds::lettera(busta, BU_BASE_N) == 'N'))) return;
    const auto settimane = static_cast<int16_t>(pds::intero(busta, BU_SETTIMANE));
    voce->Settimane = settimane;
    const Dec giorni = dec(pds::posto(busta, BU_GG_ORE_RETRIBUITE));
    const Dec fattore = dec(pds::posto(busta, BU_ORE_GIORNALIERE));
    // A part-time payslip with 80 and a factor of 8 gives 10 days and 80 hours; otherwise 26 and 8
    // give 26 days and 208 hours. Part-time with zero weeks takes the second path.
    if (pds::lettera(busta, BU_PART_TIME) == 'P' && settimane != 0) {
        // The part-time payslip keeps hours at 48: days are hours over hours per day; a missing
        // factor gives no days rather than a division by zero.
        voce->Giorni = intero(Dec::dividi(giorni, fattore));
        giorni.salva(voce->Ore, LUNGHEZZA_DEC);
    } else {
        voce->Giorni = intero(giorni);
        (giorni * fattore).salva(voce->Ore, LUNGHEZZA_DEC);
    }
}

// Sums the amounts of the pay items whose class starts with "AUTOTR". The total is cleared first,
// so it is also set when the item record cannot be read and the result is 0.
int fnTotaleCausaliAUTOTR(const char* busta, char* totale) {
    std::memset(totale, 0, LUNGHEZZA_DEC);
    const char genere = pds::lettera(busta, BU_GENERE);
    std::vector<char> causali(LUNGHEZZA_RECORD, ' ');
    const char* elenco;
    const pds::Campo* campoCodice;
    const pds::Campo* campoImporto;
    // These kinds carry their pay items inside the payslip; for the others the items come from a
    // separate record. The pointers let one loop read both layouts.
    if (genere == 'C' || genere == 'I' || genere == 'L') {
        elenco = busta;
        campoCodice = &BU_VOCE_CODICE_CIL;
        campoImporto = &BU_VOCE_IMPORTO_CIL;
    } else {
        if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 0;
        elenco = causali.data();
        campoCodice = &pds::cbuste::CB_CODICE;
        campoImporto = &pds::cbuste::CB_IMPORTO;
    }
    Dec somma;
    for (int i = 0; i < campoCodice->ripetizioni; ++i) {
        const int codice = pds::intero(elenco, *campoCodice, i);
        // The first zero code ends the list, so items after a gap are not counted.
        if (codice == 0) break;
        if (!classeAutotr(codice)) continue;
        char importo[LUNGHEZZA_DEC];
        // The rounding works in place, so it gets a copy and the payslip stays unchanged.
        std::memcpy(importo, pds::posto(elenco, *campoImporto, i), LUNGHEZZA_DEC);
        labor::svc4::fnArrotondLire_EuroW32(importo, 1, statoCalcolo().gestioneEuro);
        const Dec v = dec(importo);
        // Magnitudes are added: 100 and -30 give 130, not 70.
        somma += v.segno() < 0 ? -v : v;
    }
    somma.salva(totale, LUNGHEZZA_DEC);
    return 1;
}

int fnEsisteBustaBaseAzienda(const char* busta, int azienda) {
    return esisteBustaGenere(busta, azienda, 'B');
}

int fnEsisteBustaTipoAAzienda(const char* busta, int azienda) {
    return esisteBustaGenere(busta, azienda, 'A');
}

int fnMesiPeriodicitaVersamento(const char* tcosol) {
    switch (pds::lettera(tcosol, pds::tcosol::TS_PERIODICITA)) {
        case '1':
            return 1;
        case '2':
            return 3;
        case '3':
            return 4;
        case '4':
            return 6;
        case '5':
            return 12;
        default:
            return 0;
    }
}

// Answers 1 when `mese` is one of the payment months, and only then sets `primoMese`. With
// three-month periods, month 6 starts at 4; month 2 would start at 0 and is held at 1.
int fnPeriodoContributo(const char* tcosol, int mese, int* primoMese) {
    const int n = fnMesiPeriodicitaVersamento(tcosol);
    for (int k = 0; k < pds::tcosol::TS_MESE_VERSAMENTO.ripetizioni; ++k)
        if (pds::intero(tcosol, pds::tcosol::TS_MESE_VERSAMENTO, k) == mese) {
            *primoMese = mese - n + 1 < 1 ? 1 : mese - n + 1;
            return 1;
        }
    return 0;
}

int fnCodiceEsclusoTabellaTabe(const char* tabqu, int anno, const char* codice) {
    if (anno < 2006 || tabqu == nullptr) return 0;
    std::vector<char> tabe(LUNGHEZZA_RECORD, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, 'N', "/usr/pag/base/tabe", tabe.data(), 0) < 1)
        return 0;
    using namespace pds::tabe;
    // The first entry with this code decides and later duplicates are ignored. It is excluded by
    // its own 'X' or by the 'S' that the qualification record applies to all listed codes; an
    // unlisted code is never excluded.
    for (int i = 0; i < TE_CODICE_ESCLUSO.ripetizioni; ++i)
        if (pds::inizia(tabe, TE_CODICE_ESCLUSO, std::string_view(codice, 4), i))
            return pds::lettera(tabe, TE_FLAG_ESCLUSO, i) == 'X' ||
                           pds::lettera(tabqu, pds::tabqu::TQ_ESCLUSI_TUTTI) == 'S'
                       ? 1
                       : 0;
    return 0;
}

// A given nonzero amount is posted as it stands, without the euro rounding; null or zero makes it
// computed from base and rate. Gives 1 when posted, 0 for a zero amount, -1 when posting fails.
int fnPostaVocePercentuale(const char* parametri, const char* mtele, const char* tabqu,
                           const char* base, const char* aliquota, const char* importo,
                           const char* codice) {
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    // Only the pointer is kept, so the record must stay valid until the posting call returns.
    voce.RecordQualifica = tabqu;
    std::memcpy(voce.Codice, codice, 4);
    if (importo != nullptr && !dec(importo).zero()) {
        std::memcpy(voce.Importo, importo, LUNGHEZZA_DEC);
    } else {
        // base x rate / 100, rounded once.
        char calcolato[LUNGHEZZA_DEC];
        // Both factors carry the decimal scale, so the product holds it twice; dividing by the
        // scale times 100 removes one and applies the percentage. A base of 2000 at 9.19 gives
        // 183.80.
        const Dec v = Dec::daScalato(
            core::dividiArrotondando(dec(base).scalato() * dec(aliquota).scalato(),
                                     Dec::SCALA * 100, core::ModoArrotondamento::Vicino));
        v.salva(calcolato, LUNGHEZZA_DEC);
        labor::svc4::fnArrotondLire_EuroW32(calcolato, 1, statoCalcolo().gestioneEuro);
        std::memcpy(voce.Importo, calcolato, LUNGHEZZA_DEC);
    }
    // Tested after rounding, so a computed amount that rounds to zero posts nothing.
    if (dec(voce.Importo).zero()) return 0;
    return fnPostaVoceDM10(&voce) < 0 ? -1 : 1;
}

// Writes three characters without a terminator. Only the listed codes have a group: "D150" gives
// "D50", while "D350" leaves blanks.
void sbCodiceGruppoD(const char* codice, char* gruppo) {
    static constexpr const char* gruppi[][2] = {{"D150", "D50"}, {"D250", "D50"}, {"D450", "D50"},
                                                {"D160", "D60"}, {"D260", "D60"}, {"D175", "D75"},
                                                {"D275", "D75"}, {"D400", "D00"}};
    std::memset(gruppo, ' ', 3);
    for (const auto& g : gruppi)
        if (std::memcmp(codice, g[0], 4) == 0) {
            std::memcpy(gruppo, g[1], 3);
            return;
        }
}

// "H401" to "H421" and "H431" to "H451" share the groups "H01" to "H21": both "H405" and "H435"
// give "H05". Other codes, such as "H425", leave three blanks; no terminator is written.
void sbCodiceGruppoH(const char* codice, char* gruppo) {
    std::memset(gruppo, ' ', 3);
    if (codice[0] != 'H' || codice[1] != '4') return;
    if (codice[2] < '0' || codice[2] > '9' || codice[3] < '0' || codice[3] > '9') return;
    int d = (codice[2] - '0') * 10 + (codice[3] - '0');
    if (d >= 31 && d <= 51)
        d -= 30;
    else if (d < 1 || d > 21)
        return;
    gruppo[0] = 'H';
    gruppo[1] = static_cast<char>('0' + d / 10);
    gruppo[2] = static_cast<char>('0' + d % 10);
}

}  // namespace kal::filing
