#include "collab_payslip/imposta/prestiti_sub.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "collab_payslip/causali/buste_precedenti_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/prestiti.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/cbuste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/prestiti_rate.hpp"

namespace kal::collab {

namespace {

using core::Dec;
namespace sb = pds::sub_buste;
namespace scb = pds::sub_cbuste;
namespace ca = pds::causa;
namespace pr = pds::prestiti;

// The company's loans, in the company folder the payslip is computed in.
const std::string ARCHIVIO_PRESTITI = "prestiti";

void mostraErrore(const char* testo) {
    sbErroreSub(testo);
}

labor::BustaPrestiti chiaveBusta(const char* busta) {
    return {pds::intero(busta, sb::SB_ANNO), pds::intero(busta, sb::SB_COLLABORATORE),
            pds::intero(busta, sb::SB_MESE), pds::lettera(busta, sb::SB_GENERE),
            pds::intero(busta, sb::SB_NUMERO)};
}

Dec positivo(Dec d) {
    return d.segno() < 0 ? -d : d;
}

// One pay item's weight on the share-of-pay base: its amount made positive, added for a '-' item
// and taken away otherwise, when its definition counts it for the loan's kind.
Dec pesoCausale(int codice, Dec importo, char tipoPrestito, char* definizione) {
    if (codice <= 0 || !fnLeggiCausaleCodiceSub(codice, definizione)) return Dec{};
    const char rilevanza = pds::lettera(definizione, ca::CA_RILEVANZA_PRESTITI);
    const bool conta = rilevanza == '1' || (rilevanza == '2' && tipoPrestito == '2') ||
                       (rilevanza == '3' && (tipoPrestito == '3' || tipoPrestito == '4'));
    if (!conta) return Dec{};
    return pds::lettera(definizione, ca::CA_SEGNO) == '-' ? positivo(importo) : -positivo(importo);
}

// The share-of-pay base of the payslip's own rows.
Dec sbBaseCessioneSub(const CalcoloBustaSubContext* ctx, char tipoPrestito) {
    std::vector<char> definizione(static_cast<std::size_t>(ca::tracciato.lunghezza), '\0');
    Dec totale;
    for (int k = 0; k < NUMERO_RIGHE; ++k) {
        const int codice = codiceRiga(ctx, k);
        if (codice == 0) break;
        totale += pesoCausale(codice, importoRiga(ctx->righe[k]), tipoPrestito, definizione.data());
    }
    return totale;
}

// The share-of-pay base of a stored payslip, from its item record (none when it cannot be read).
Dec sbBaseCessioneRegistrataSub(const char* busta, char tipoPrestito) {
    constexpr std::size_t LUNGHEZZA_CHIAVE = 10;
    isam::ArchivioAperto cbuste("cbuste", 'r', 'm');
    if (!cbuste) return Dec{};
    std::vector<char> r(static_cast<std::size_t>(cbuste.lunghezzaRecord()), '\0');
    r[0] = 'C';
    std::memcpy(r.data() + 1, busta + 1, LUNGHEZZA_CHIAVE - 1);
    if (cbuste.leggiEsatto(r) != 0) return Dec{};
    std::vector<char> definizione(static_cast<std::size_t>(ca::tracciato.lunghezza), '\0');
    Dec totale;
    for (int k = 0; k < NUMERO_RIGHE; ++k)
        totale += pesoCausale(pds::intero(r.data(), scb::SCB_CODICE, k),
                              pds::dec(r.data(), scb::SCB_IMPORTO, k), tipoPrestito,
                              definizione.data());
    return totale;
}

// What the collaborator's payslips of the year before this one hold for a loan: this loan's
// deductions in the year, and of the same month the net, the share base and the loans' movements.
struct BustePrecedentiPrestito {
    Dec rimborsato;
    Dec nettoAltre;
    Dec rateQuesto;
    Dec rateAltri;
};

BustePrecedentiPrestito sbScorriBustePrestito(const char* busta, const char* prestito) {
    BustePrecedentiPrestito s;
    const int mese = pds::intero(busta, sb::SB_MESE);
    const char tipo = pds::lettera(prestito, pr::PR_TIPO);
    sbScorriBustePrecedentiSub(
        busta,
        [&](const char* x) {
            Dec questo;
            Dec altri;
            labor::sbSommaMovimentiPrestitiBusta(ARCHIVIO_PRESTITI, prestito, chiaveBusta(x),
                                                 &questo, &altri, mostraErrore);
            s.rimborsato += questo;
            if (pds::intero(x, sb::SB_MESE) != mese) return true;
            s.nettoAltre += pds::dec(x, sb::SB_NETTO_EURO);
            if (labor::fnPrestitoCessione(tipo))
                s.nettoAltre += sbBaseCessioneRegistrataSub(x, tipo);
            s.rateQuesto += questo;
            s.rateAltri += altri;
            return true;
        },
        true);
    return s;
}

// One loan: the instalment worked out against the month's payslips, its movement written and the
// net pay lowered by it.
void sbRegistraRataPrestitoSub(CalcoloBustaSubContext* ctx, const char* prestito) {
    char* b = ctx->busta;
    const Dec disponibile = pds::dec(b, sb::SB_NETTO);
    const BustePrecedentiPrestito precedenti = sbScorriBustePrestito(b, prestito);
    labor::ImportiRataPrestito importi;
    importi.disponibile = disponibile;
    importi.nettoAltre = precedenti.nettoAltre;
    importi.rateQuesto = precedenti.rateQuesto;
    importi.rateAltri = precedenti.rateAltri;
    importi.rimborsato = precedenti.rimborsato;
    importi.nettoProtetto = pds::dec(ctx->anagrafica, pds::sub_dip::SD_NETTO_PROTETTO);
    importi.tuttoIlResiduo = pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S';
    const labor::BustaPrestiti chiave = chiaveBusta(b);
    Dec rata = fnArrotondatoSub(
        labor::fnRataPrestito(ARCHIVIO_PRESTITI, prestito, chiave, importi, mostraErrore), 0);
    if (rata.segno() < 0) return;
    if (rata > disponibile) {
        if (disponibile.segno() < 0) return;
        rata = disponibile;
    }
    std::vector<char> movimento(labor::LUNGHEZZA_RECORD_PRESTITI, '\0');
    if (labor::fnPrestitoCessione(pds::lettera(prestito, pr::PR_TIPO)))
        pds::setDec(movimento.data(), pr::PR_DISPONIBILE, disponibile);
    pds::setDec(movimento.data(), pr::PR_RATA, rata);
    if (pds::lettera(prestito, pr::PR_CON_QUINTO) == 'S')
        pds::setDec(movimento.data(), pr::PR_QUINTO,
                    fnArrotondatoSub(fnPercentualeSub(rata, Dec::daIntero(20)), 0));
    if (const int32_t pagamento = pds::data(b, sb::SB_DATA_PAGAMENTO); pagamento != 0) {
        const core::DataCivile d = core::dataDaNumero(pagamento);
        pds::setIntero(movimento.data(), pr::PR_ANNO_RIFERIMENTO, d.anno);
        pds::setIntero(movimento.data(), pr::PR_MESE_RIFERIMENTO, d.mese);
    }
    if (labor::fnScriviMovimentoPrestito(ARCHIVIO_PRESTITI, movimento.data(), prestito, chiave,
                                         mostraErrore) == 0)
        pds::setDec(b, sb::SB_NETTO, disponibile - rata);
}

// The amounts the month's other share-of-pay loans already took in this payslip's month.
Dec sbPrestitiStessoMeseSub(const char* prestito, const char* busta) {
    Dec condivisi;
    labor::sbSommaRatePrestitiMese(ARCHIVIO_PRESTITI, prestito, chiaveBusta(busta), nullptr,
                                   nullptr, &condivisi, mostraErrore);
    return condivisi;
}

}  // namespace

int fnCancellaPrestitiBustaSub(const char* busta) {
    bool fallita = false;
    const int esito = labor::fnCancellaMovimentiPrestiti(ARCHIVIO_PRESTITI, chiaveBusta(busta),
                                                         mostraErrore, &fallita);
    if (esito == isam::ENOENT_ARCHIVIO) return 0;  // a company without loans
    if (esito != 0) {
        sbErroreSub("Errore <" + std::to_string(esito) + "> in apertura archivio: " +
                    ARCHIVIO_PRESTITI);
        return 1;
    }
    return fallita ? 1 : 0;
}

void sbTrattenutaPrestitiSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    bool fallita = false;
    const int esito = labor::fnCancellaMovimentiPrestiti(ARCHIVIO_PRESTITI, chiaveBusta(b),
                                                         mostraErrore, &fallita);
    if (esito == isam::ENOENT_ARCHIVIO) return;  // a company without loans
    if (esito != 0) {
        sbErroreSub("Errore <" + std::to_string(esito) + "> in apertura archivio: " +
                    ARCHIVIO_PRESTITI);
        return;
    }
    std::vector<std::vector<char>> prestiti;
    if (!labor::fnPrestitiAttiviMese(ARCHIVIO_PRESTITI, pds::intero(b, sb::SB_ANNO),
                                     pds::intero(b, sb::SB_COLLABORATORE),
                                     pds::intero(b, sb::SB_MESE), &prestiti, mostraErrore))
        return;
    for (const std::vector<char>& prestito : prestiti) {
        const char tipo = pds::lettera(prestito.data(), pr::PR_TIPO);
        // The share-of-pay kinds take their share of the month's whole pay: the items that count
        // for the loan and what the sharing loans took already go back into the net for the step.
        Dec aggiunta;
        if (labor::fnPrestitoCessione(tipo)) {
            aggiunta = sbBaseCessioneSub(ctx, tipo);
            if (pds::lettera(prestito.data(), pr::PR_PERCENTUALE_CONDIVISA) == 'S')
                aggiunta += sbPrestitiStessoMeseSub(prestito.data(), b);
        }
        pds::setDec(b, sb::SB_NETTO, pds::dec(b, sb::SB_NETTO) + aggiunta);
        sbRegistraRataPrestitoSub(ctx, prestito.data());
        pds::setDec(b, sb::SB_NETTO, pds::dec(b, sb::SB_NETTO) - aggiunta);
    }
}

}  // namespace kal::collab
