/*
 * Works out tax and income figures of one payslip from records the caller has already loaded. The
 * withholding side compares the tax left after deductions with a threshold, then chooses the
 * figures by adjustment month, termination and company option; one of its termination cases
 * searches the payslip archive for an additional payslip. The No Tax Area side is separate and
 * picks between the year's income, the declared income and the termination figure by year and kind
 * of payslip. Results go out through reference parameters, cleared first by the two main
 * functions.
 */
#include "payslip_engine/imposta/causali_irpef_esterne.hpp"

#include <cstdio>
#include <vector>

#include "payslip_engine/contesto/gruppi_detrazioni.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
using core::Dec;

}  // namespace

// Walks the additional payslips of one employee and month in key order and stops at the first that
// qualifies. `importo` is written only on a 1, so the caller's value survives both a miss and an
// archive that cannot be opened, which also answers 0 after its message.
int fnImponibileBustaAggiuntivaMese(const char* busta, Dec& importo) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        base::errdisp(0, testo);
        return 0;
    }
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    char* r = record.data();
    pds::setLettera(r, bu::BU_TIPO, 'B');
    pds::copia(r, busta, bu::BU_ANNO);
    pds::copia(r, busta, bu::BU_DIPENDENTE);
    pds::copia(r, busta, bu::BU_MESE);
    pds::setLettera(r, bu::BU_GENERE, 'A');
    // Number 0 starts the read at the beginning of the month's group of additional payslips.
    pds::setIntero(r, bu::BU_NUMERO, 0);
    for (int rc = buste.leggiDaChiave(record); rc == 0; rc = buste.leggiSuccessivo(record)) {
        // The read goes on past the group, so each key field is checked again; the first record of
        // another year, employee, month or kind ends the search.
        if (pds::lettera(r, bu::BU_TIPO) != 'B' ||
            pds::intero(r, bu::BU_ANNO) != pds::intero(busta, bu::BU_ANNO) ||
            pds::intero(r, bu::BU_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE) ||
            pds::intero(r, bu::BU_MESE) != pds::intero(busta, bu::BU_MESE) ||
            pds::lettera(r, bu::BU_GENERE) != 'A')
            break;
        if (pds::lettera(r, bu::BU_CONGUAGLIO_FISCALE) == 'C' &&
            pds::dec(r, bu::BU_IRPEF_TRATTENUTA).segno() > 0) {
            importo = pds::dec(r, bu::BU_IRPEF_TRATTENUTA);
            return 1;
        }
    }
    return 0;
}

int fnCaricaCausaliIRPEFBusta(const char* busta, const char* nuovoConguaglio, const char* sBuste,
                              char* anagrafica, const char* ditta, Dec& ritenuta, Dec& imponibile) {
    ritenuta = Dec();
    imponibile = Dec();
    const int mese = pds::intero(busta, bu::BU_MESE);
    const Dec saldo = pds::dec(busta, bu::BU_SALDO_CONGUAGLIO);
    const Dec trattenuta = pds::dec(busta, bu::BU_IRPEF_TRATTENUTA);
    // In an adjustment of January or February the linked termination counts as marked.
    const char cessazioneCollegata =
        pds::lettera(anagrafica, dip::DIP_CREDITO_CESSAZIONE_COLLEGATO);
    // The company's month is compared as stored, before 0 is turned into 12 further down. The mark
    // is set in the caller's own record, so from here on each return must pass through
    // `risultato`, which puts the old letter back.
    if (cessazioneCollegata == 'N' && mese == pds::intero(ditta, dt::DT_MESE_CONGUAGLIO) &&
        (mese == 1 || mese == 2) && !saldo.zero())
        pds::setLettera(anagrafica, dip::DIP_CREDITO_CESSAZIONE_COLLEGATO, 'S');
    const auto risultato = [&](int esito) {
        pds::setLettera(anagrafica, dip::DIP_CREDITO_CESSAZIONE_COLLEGATO, cessazioneCollegata);
        return esito;
    };

    char base[7];
    pds::dec(busta, bu::BU_IMPOSTA_LORDA).salva(base, 7);
    sbSottraiCampiGruppoBusta(busta, sBuste, base, 1);
    // For example, 380 left after the group step less a table deduction of 80 gives 300; against a
    // threshold of 250 the cases using `b - soglia` answer 50. A deduction larger than the base
    // counts as a base of zero.
    Dec b = Dec::carica(base, 7) - pds::dec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA);
    if (b.segno() < 0) b = Dec();
    const Dec soglia = pds::dec(busta, bu::BU_IMPOSTA_DOVUTA);
    // Both the full gross tax and the reduced base must reach the threshold; equality is enough to
    // go on. The two results are still zero at this point.
    if (pds::dec(busta, bu::BU_IMPOSTA_LORDA) < soglia || b < soglia) return risultato(0);

    const bool cessazione = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const bool differenza = pds::lettera(busta, bu::BU_CONGUAGLIO_DIFFERENZA) == 'S';
    const bool creditoNonRimborsato =
        pds::lettera(anagrafica, dip::DIP_CREDITO_NON_RIMBORSATO) == 'S';
    // Read after the temporary change above, so a mark set for January or February is seen here.
    const bool collegata = pds::lettera(anagrafica, dip::DIP_CREDITO_CESSAZIONE_COLLEGATO) == 'S';
    const bool nonRimborsatoN = pds::lettera(anagrafica, dip::DIP_CREDITO_NON_RIMBORSATO) == 'N';
    int meseConguaglio = pds::intero(ditta, dt::DT_MESE_CONGUAGLIO);
    if (meseConguaglio == 0) meseConguaglio = 12;
    if (mese == meseConguaglio && pds::lettera(busta, bu::BU_STATO_RAPPORTO) != '5') {
        if (!cessazione) {
            const char modo = pds::lettera(busta, bu::BU_MODO_RITENUTA_IRPEF);
            const char opzione = pds::lettera(ditta, dt::DT_CONGUAGLIO_AGGIUNTIVE);
            // Option 'N' comes here with whatever mode, option 'S' only with mode 3. The next
            // branch takes other option letters and the remaining modes, which leaves modes 1 and
            // 2 under 'S' for the last one.
            if ((modo == '3' && opzione == 'S') || opzione == 'N') {
                // The annual tax of the adjustment, or what is left of it after the withholding.
                if (!saldo.zero()) {
                    if (differenza) {
                        // With a balance of 300 and 120 withheld, the taxable amount is 180 and
                        // the tax withheld 120. Without the difference mark the whole balance is
                        // the taxable amount and the withholding stays zero.
                        imponibile = saldo - trattenuta;
                        ritenuta = trattenuta;
                    } else if (!creditoNonRimborsato) {
                        imponibile = saldo;
                    }
                }
            } else if ((modo != '1' && modo != '2') || opzione != 'S') {
                imponibile = b - soglia;
                // Only a positive withholding is reported here, while outside the adjustment month
                // a negative one passes too.
                if (trattenuta.segno() > 0) ritenuta = trattenuta;
            } else if (!saldo.zero()) {
                // Withholding mode 1 or 2 under the company's option: the option's amounts
                // unless the adjustment carries the difference.
                if (differenza) {
                    imponibile = saldo - trattenuta;
                    ritenuta = trattenuta;
                } else {
                    imponibile = pds::dec(busta, bu::BU_IMPONIBILE_IRPEF_OPZIONE);
                    ritenuta = pds::dec(busta, bu::BU_IRPEF_TRATTENUTA_OPZIONE);
                }
            }
        } else if (collegata && nonRimborsatoN) {
            // A termination with no balance of its own takes the amount from the month's
            // additional payslips; if none qualifies the taxable amount stays zero.
            if (!saldo.zero())
                imponibile = saldo;
            else
                fnImponibileBustaAggiuntivaMese(busta, imponibile);
        }
    } else {
        if (!trattenuta.zero()) ritenuta = trattenuta;
        if (!cessazione) {
            if (!creditoNonRimborsato) {
                imponibile = b - soglia;
                if (imponibile.segno() < 0) imponibile = Dec();
            }
        } else if (collegata && nonRimborsatoN && !saldo.zero()) {
            imponibile = saldo;
        }
    }
    // Added after the choice of case, so it counts even where the case left the taxable amount at
    // zero, but not on the early 0 answer.
    const Dec aggiunto = pds::dec(nuovoConguaglio, ab::AB_NC_IMPONIBILE_AGGIUNTO);
    if (!aggiunto.zero()) imponibile += aggiunto;
    return risultato(-1);
}

}  // namespace kal::payslip

namespace kal::payslip {

namespace {

// The income the employee declared: the payslip's when set, else the master's.
Dec redditoDichiarato(const char* busta, const char* anagrafica) {
    const Dec proprio = pds::dec(busta, bu::BU_REDDITO_NOTAX);
    return proprio.zero() ? pds::dec(anagrafica, dip::DIP_REDDITO_PRESUNTO) : proprio;
}

// A blank or other letter counts as yes; only an explicit 'N' excludes.
bool nonN(const char* record, const pds::Campo& campo) {
    return pds::lettera(record, campo) != 'N';
}

}  // namespace

void sbImponibileIRPEFNoTaxBusta(const char* busta, const char* anagrafica, const char* altriDati,
                                 const char* nuovoConguaglio, Dec& reddito, Dec& imponibile,
                                 int conImponibile) {
    reddito = Dec{};
    imponibile = Dec{};
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const bool cessazione = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const bool conguaglio = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C';
    const bool familiari = nonN(anagrafica, dip::DIP_DETRAZIONI_FAMILIARI);
    const Dec redditoAnno = pds::dec(nuovoConguaglio, ab::AB_NC_REDDITO_DETRAZIONI);
    // The year 2007 falls on either side: without `conImponibile` it already follows the later
    // rule, with it still the earlier one.
    if (anno < 2007 || (anno == 2007 && conImponibile != 0)) {
        if (conImponibile != 0) {
            if (nonN(busta, bu::BU_CATEGORIA_LAVORATORE) || familiari) imponibile = redditoAnno;
            if (cessazione) {
                if (nonN(altriDati, ab::AB_CATEGORIA_LAVORATORE_CESSAZIONE) || familiari)
                    reddito = pds::dec(altriDati, ab::AB_REDDITO_DETRAZIONI);
                // A termination ends here even when both marks are 'N', so the income stays zero
                // and is not replaced by the declared one.
                return;
            }
        } else if (conguaglio) {
            if (nonN(busta, bu::BU_CATEGORIA_LAVORATORE) || familiari) reddito = redditoAnno;
            return;
        }
        if (!nonN(anagrafica, dip::DIP_CATEGORIA_LAVORATORE) && !familiari) return;
        reddito = redditoDichiarato(busta, anagrafica);
        return;
    }
    // One mark other than 'N' is enough to go on; with both 'N' the two results stay zero.
    if (!nonN(anagrafica, dip::DIP_DETRAZIONI_LAVORATORE) && !familiari) return;
    if (conImponibile != 0) {
        imponibile = redditoAnno;
        reddito = cessazione ? pds::dec(altriDati, ab::AB_REDDITO_DETRAZIONI)
                             : redditoDichiarato(busta, anagrafica);
    } else {
        reddito = conguaglio ? redditoAnno : redditoDichiarato(busta, anagrafica);
    }
}

}  // namespace kal::payslip
