/*
 * Totals the home-work pay-item rows, folds a delivery row into an earlier one, and counts the
 * absence days of a base payslip from its rows. The routines work on the row table and the payslip
 * record held by the context, so the rows must be filled before they run. Amounts travel as 7-byte
 * decimals and are unpacked to Dec for the arithmetic. The total and the absence count stop at the
 * first row without a positive code, while the folding looks only at rows before the given one.
 */
#include "payslip_engine/calendario/lavoro_domicilio.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/domi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/conversione_euro.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace dm = pds::domi;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";

// The slots of a LADOM row: the two delivery amounts, the accumulated quantity and the link to
// the delivery (number, year, month).
constexpr int IMPORTO_CONSEGNA = 1;
constexpr int QUANTITA_ACCUMULATA = 2;
constexpr int IMPORTO_CONSEGNA_2 = 3;
// These three index the integer words of RCB_TERNA, the three above the decimals of RCB_LAVORO, so
// the numbers 1 and 2 found in both groups do not clash.
constexpr int NUMERO_CONSEGNA = 0;
constexpr int ANNO_CONSEGNA = 1;
constexpr int MESE_CONSEGNA = 2;

bool personalizzazione(const char* r, std::string_view cercata) {
    return pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, cercata);
}

// The condition under which hours of leave count as days divided by the daily hours.
bool assenzaInGiorni(const CalcoloBustaContext* ctx, char codiceQualifica) {
    const char* a = ctx->anagraficaDipendente;
    return pds::lettera(a, dip::DIP_CLASSE_ORARIO) == '1' || codiceQualifica == '2' ||
           pds::lettera(a, dip::DIP_FLAG_PART_TIME) == 'S';
}

// Class '3' is not '1', so this exclusion bites only where qualification code '2' or the part-time
// flag let the general test pass.
bool assenzaInGiorniFerie(const CalcoloBustaContext* ctx, char codiceQualifica) {
    const char* a = ctx->anagraficaDipendente;
    return assenzaInGiorni(ctx, codiceQualifica) &&
           !(pds::lettera(a, dip::DIP_CLASSE_ORARIO) == '3' &&
             pds::lettera(a, dip::DIP_MODO_RIPROPORZIONE) == 'S');
}

}  // namespace

// The rounding service works in place on a packed field, so the value is saved to one and loaded
// back afterwards.
Dec arrotondaValuta(Dec valore) {
    char campo[7];
    valore.salva(campo, 7);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, valoriModulo().flagValuta);
    return Dec::carica(campo, 7);
}

// The sum starts from what `totale` already holds, so the caller must initialise it. A value of
// `importi` other than 1 selects the unit amount.
void sbSommaRigheLadom(const CalcoloBustaContext* ctx, char* totale, int importi) {
    Dec somma = Dec::carica(totale, 7);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        const char* r = riga(ctx, n);
        if (!personalizzazione(r, "LADOM")) continue;
        somma += pds::dec(r, importi == 1 ? rcb::RCB_IMPORTO : rcb::RCB_IMPORTO_UNITARIO);
    }
    somma.salva(totale, 7);
}

int fnCumulaRigaLadom(CalcoloBustaContext* ctx, const char* consegna, const char* importo,
                      int riga_) {
    if (pds::lettera(ctx->anagraficaDipendente, dip::DIP_CUMULO_DOMICILIO) != 'S') return 0;
    if (riga_ < 0 || riga_ >= riga_causale::NUMERO_RIGHE) return 0;
    const int codice = pds::intero(consegna, dm::DO_CAUSALE);
    const int anno = pds::intero(consegna, dm::DO_ANNO);
    const int mese = pds::intero(consegna, dm::DO_MESE);
    // Row `riga_` holds its own quantity in its work decimals; it is copied here because the row
    // is deleted at the end.
    const Dec accumulata = pds::dec(riga(ctx, riga_), rcb::RCB_LAVORO, QUANTITA_ACCUMULATA);
    const Dec totale = Dec::carica(importo, 7);
    bool cumulata = false;
    for (int n = 0; n < riga_; ++n) {
        char* r = riga(ctx, n);
        if (codiceRiga(ctx, n) != codice || leggiParola(r, rcb::RCB_TERNA, ANNO_CONSEGNA) != anno ||
            leggiParola(r, rcb::RCB_TERNA, MESE_CONSEGNA) != mese)
            continue;
        // The two delivery amounts are summed in their own slots, apart from the row's priced
        // amount, which grows by `importo` below.
        pds::setDec(r, rcb::RCB_LAVORO,
                    pds::dec(r, rcb::RCB_LAVORO, IMPORTO_CONSEGNA) +
                        pds::dec(consegna, dm::DO_IMPORTO_CONSEGNA),
                    IMPORTO_CONSEGNA);
        pds::setDec(r, rcb::RCB_LAVORO,
                    pds::dec(r, rcb::RCB_LAVORO, IMPORTO_CONSEGNA_2) +
                        pds::dec(consegna, dm::DO_IMPORTO_CONSEGNA_2),
                    IMPORTO_CONSEGNA_2);
        const Dec somma = pds::dec(r, rcb::RCB_IMPORTO) + totale;
        const Dec quantita = pds::dec(r, rcb::RCB_ORE) + accumulata;
        pds::setDec(r, rcb::RCB_IMPORTO, somma);
        pds::setDec(r, rcb::RCB_ORE, quantita);
        // The unit amount becomes the average over the joined quantity: 100 for 10 pieces plus 50
        // for 5 pieces gives 150 for 15, so 10 each.
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec::dividi(somma, quantita));
        // Only the delivery number is replaced by the marker; year and month stay, so a later
        // delivery of the same item and month still finds this row.
        scriviParola(r, rcb::RCB_TERNA, CONSEGNE_CUMULATE, NUMERO_CONSEGNA);
        cumulata = true;
    }
    // The row goes only once its figures have been taken over, and after the loop, so the indices
    // do not shift during the search. Without a match it stays and the result is 0.
    if (cumulata) fnEliminaRigaCausale(ctx, riga_);
    return cumulata ? 1 : 0;
}

// Writes BU_GIORNI_ASSENZA only at the very end: a payslip not of kind 'B', or a failed table
// read, leaves the field as it was.
void sbValorizzaOreGiorniAssenze(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return;
    const char* anagrafica = ctx->anagraficaDipendente;
    char qualifica[DIMENSIONE_RECORD] = {};
    pds::setData(qualifica, pds::tabqu::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    const int letta = labor::svc4::LeggiArchivioLire_Euro(
        pds::intero(anagrafica, dip::DIP_QUALIFICA), 1, '2', ARCHIVIO_TABQU, qualifica, 1);
    if (letta < 0) {
        sbErroreLetturaArchivio(ARCHIVIO_TABQU, isam::get_iserrno());
        return;
    }
    // A qualification that is not found is no error: the blank fails the test for '2', leaving the
    // decision to the master's class and part-time flag.
    const char codiceQualifica =
        letta == 1 ? pds::lettera(qualifica, pds::tabqu::TQ_CODICE_GIORNI_ASSENZA) : ' ';
    const Dec divisore = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    // Turns hours into days by the payslip's daily hours. The callers then cut to whole days, so
    // 20 hours at 8 a day, unrounded, is 2.5 and counts 2.
    auto diviso = [&](Dec quantita, bool arrotonda) {
        const Dec giorni = Dec::dividi(quantita, divisore);
        return arrotonda ? arrotondaValuta(giorni) : giorni;
    };
    // Two totals are kept because the calendar adjustment at the end applies to `primo` alone.
    long long primo = 0;
    long long secondo = 0;
    char definizione[DIMENSIONE_RECORD];
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        const int rc = labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, ' ',
                                                           ARCHIVIO_CAUSA, definizione, 0);
        if (rc < 0) {
            sbErroreLetturaArchivio(ARCHIVIO_CAUSA, isam::get_iserrno());
            return;
        }
        // A row whose item definition is not found is passed over, whereas a read error above
        // abandons the whole count.
        if (rc != 1) continue;
        const char* r = riga(ctx, n);
        const Dec quantita = pds::dec(r, rcb::RCB_ORE);
        const std::string_view p = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE);
        auto inizia = [&](std::string_view cercata) {
            return p.substr(0, cercata.size()) == cercata;
        };
        // Rows without a personalisation are classed by the item's group. Groups 1, 5, 6 and group
        // 3 are divided only when the matching master field says 'H'; 2, 7 and 8 are always
        // divided; other groups add 0.
        if (p.find_first_not_of(' ') == std::string_view::npos) {
            const char unita = pds::lettera(definizione, ca::CA_GRUPPO);
            Dec giorni;
            if (unita == '1' || unita == '5' || unita == '6')
                giorni = pds::lettera(anagrafica, dip::DIP_PERMESSI_IN_ORE) == 'H'
                             ? diviso(quantita, true)
                             : quantita;
            else if (unita == '2' || unita == '7' || unita == '8')
                giorni = diviso(quantita, true);
            else if (unita == '3')
                giorni = pds::lettera(anagrafica, dip::DIP_UNITA_EX_FESTIVITA) == 'H'
                             ? diviso(quantita, true)
                             : quantita;
            // Each row is cut to whole days before it is added, so fractions of different rows
            // never join: two undivided rows of 1.5 give 2, not 3.
            primo += giorni.parteIntera();
        } else if (inizia("FERETG") || inizia("FERETH") || inizia("FEFIG")) {
            primo +=
                (assenzaInGiorniFerie(ctx, codiceQualifica) ? diviso(quantita, true) : quantita)
                    .parteIntera();
        } else if (inizia("DOSAN") || inizia("DOSAH")) {
            // These rows count only when BU_200 is 'N', and of the two only DOSAH can be in hours
            // to divide.
            if (pds::lettera(busta, bu::BU_200) != 'N') continue;
            const bool dividi = inizia("DOSAH") && assenzaInGiorniFerie(ctx, codiceQualifica);
            primo += (dividi ? diviso(quantita, true) : quantita).parteIntera();
        } else if (inizia("CAREN") || inizia("MCAREN") || inizia("ITMLDT") || inizia("ITMTDT")) {
            if (pds::lettera(definizione, ca::CA_ASSOGGETTATA) == '0') continue;
            Dec giorni;
            if (inizia("CAREN") || inizia("MCAREN")) {
                // Here the item's own unit decides: 'H' is divided, 'G' is taken as days, and
                // another unit leaves the row at 0.
                const char unita = pds::lettera(definizione, ca::CA_UNITA);
                if (unita == 'H')
                    giorni = diviso(quantita, false);
                else if (unita == 'G')
                    giorni = quantita;
            } else if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0) {
                // With a building-fund code on the payslip the quantity is already taken as days,
                // whatever the employee's timetable class.
                giorni = quantita;
            } else {
                giorni = assenzaInGiorni(ctx, codiceQualifica) ? diviso(quantita, false) : quantita;
            }
            secondo += giorni.parteIntera();
        }
    }
    // The payslip's own days are added before the calendar adjustment, so they are scaled together
    // with the row days.
    primo += pds::intero(busta, bu::BU_GIORNI);
    const int codiceCalendario = pds::intero(anagrafica, dip::DIP_CODICE_ORARIO);
    if (fnCalendarioHaGiorniS(ctx, codiceCalendario) == 1)
        primo = (Dec::daIntero(primo) * Dec::daScalato(120000)).arrotondato(0).parteIntera();
    pds::setIntero(busta, bu::BU_GIORNI_ASSENZA, primo + secondo);
}

}  // namespace kal::payslip
