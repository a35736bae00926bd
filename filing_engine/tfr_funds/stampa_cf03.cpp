/*
 * Turns the yearly CF03 summaries into report records, one per worker, through a single text area
 * that lies inside the print record. The company function fills the heading fields, then goes
 * through either the selected workers or the whole employee archive. The archive walk is a control
 * break on the tax code: the summary grows over consecutive records of one code and is printed
 * when the code changes or the reading ends. Worker fields are overwritten in place, so a worker
 * has to be printed before the next one's name enters the area.
 */
#include "filing_engine/tfr_funds/stampa_cf03.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/avanzamento_stampa.hpp"
#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/tfr_funds/codice_fiscale_dipendente_lav.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/stampa_cf03.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc2.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int MESI = 12;
// Tax codes are handled as exactly 16 bytes with no terminator, which is why they are copied and
// compared by length.
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;

namespace rc = pds::stampa_cf03;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace sp = pds::stampa_parametri;

constexpr int SEZIONE_LAVORATORE = 1;
constexpr int SEZIONE_CONTRIBUTI = 2;
constexpr int PARTE_CHIUSURA = 1;

// Points into the print record itself, not at a copy: what is written through it is already in
// place for the next report call.
char* area(char* stampa) {
    return pds::posto(stampa, sp::SP_AREA_TESTO);
}
int aziendaStampa(const char* stampa) {
    return pds::intero(pds::posto(stampa, sp::SP_OPZIONI), pds::parametri::PAR_AZIENDA);
}
// `mese` is the occurrence within the field, counted from 0: January is 0 and December 11.
void salvaMese(char* a, const pds::Campo& campo, int mese, const Dec& valore) {
    pds::setDec(a, campo, valore, mese);
}

}  // namespace

// Expects the worker's number, tax code and name to be in the area already and adds the months,
// the year and the total. A zero total returns before `primo` is looked at, so the opening slot
// still waits for the first worker who is really printed.
void sbStampaCF03Dipendente(char* stampa, const RiepilogoCF03& accumulo, bool& primo) {
    if (accumulo.totaleDaRecuperare.zero()) return;
    if (primo) {
        fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
        primo = false;
    }
    fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_LAVORATORE);
    char* a = area(stampa);
    Dec somma;
    for (int m = 0; m < MESI; ++m) {
        salvaMese(a, rc::R_IMPORTI_TIPO_A, m, accumulo.importiTipoA[m]);
        salvaMese(a, rc::R_IMPORTI_ALTRI, m, accumulo.importiAltri[m]);
        salvaMese(a, rc::R_IMPORTI_TOTALI, m, accumulo.importiTipoA[m] + accumulo.importiAltri[m]);
        // The summary holds the sum of the payslips' rates: two payslips at 0.40 and 0.60 give
        // 1.00 and an average of 0.50. A month in which no payslip was counted gets zero and skips
        // the division.
        const Dec media =
            accumulo.numeroBuste[m] > 0
                ? Dec::dividi(accumulo.aliquote[m], Dec::daIntero(accumulo.numeroBuste[m]))
                : Dec{};
        salvaMese(a, rc::R_ALIQUOTE_MEDIE, m, media);
        salvaMese(a, rc::R_CONTRIBUTI, m, accumulo.importiDaRecuperare[m]);
        salvaMese(a, rc::R_IMPONIBILI, m, accumulo.importiRiproporzionati[m]);
        somma += accumulo.importiDaRecuperare[m];
    }
    pds::setIntero(a, rc::R_ANNO,
                   pds::intero(pds::posto(stampa, sp::SP_OPZIONI), pds::parametri::PAR_ANNO));
    pds::setDec(a, rc::R_TOTALE_CONTRIBUTI, somma);
    // The months and the total must be in the area before this call, and section 2 comes only
    // after it.
    fnImpostaRecordStampa(stampa, TIPO_RECORD_CF03, false, LUNGHEZZA_RECORD_CF03);
    if (!somma.zero()) fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_CONTRIBUTI);
}

int fnStampaCF03Dipendenti(char* stampa, const char* recordAzienda, const char* codiceFiscale) {
    const int azienda = aziendaStampa(stampa);
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dip", azienda);
    isam::ArchivioAperto dip(percorso, 'r', 'm');
    if (!dip) return 0;
    dip.selezionaChiave(pds::dip::CHIAVE_LAVORATORE);
    const int anno = pds::intero(pds::posto(stampa, sp::SP_OPZIONI), pds::parametri::PAR_ANNO);
    std::vector<char> r(static_cast<std::size_t>(dip.lunghezzaRecord()), ' ');
    *pds::posto(r.data(), dp::DIP_TIPO) = 'A';
    pds::setIntero(r.data(), dp::DIP_ANNO, anno);
    // With a tax code the reading starts at that worker, otherwise at the beginning of the year's
    // workers.
    if (codiceFiscale != nullptr)
        std::memcpy(pds::posto(r.data(), dp::DIP_CODICE_LAVORATORE), codiceFiscale,
                    LUNGHEZZA_CODICE_FISCALE);
    else
        std::memset(pds::posto(r.data(), dp::DIP_CODICE_LAVORATORE), 0, LUNGHEZZA_CODICE_FISCALE);
    pds::setIntero(r.data(), dp::DIP_NUMERO, 0);

    char* a = area(stampa);
    RiepilogoCF03 accumulo;
    std::string precedente;
    bool daStampare = false, primo = true;
    int risultato = 0;
    // Captures by reference, so each call sees the flag and the sums as they stand at that moment,
    // which are those of the worker just finished.
    const auto stampaPrecedente = [&](const char* dipendente) {
        if (!daStampare) return;
        sbAvanzamentoStampa(stampa, nullptr, dipendente, azienda);
        sbStampaCF03Dipendente(stampa, accumulo, primo);
        risultato = 1;
    };
    // Inside the loop `rc` is the read result, yet `rc::` still names the field descriptors,
    // because C++ considers only namespaces, types and templates for a name before `::`.
    for (int rc = dip.leggiDaChiave(r); rc == 0; rc = dip.leggiSuccessivo(r)) {
        // The records come in key order, so the first one of another type or year ends the search;
        // with a given tax code, so does the first one of another worker.
        if (*pds::posto(r.data(), dp::DIP_TIPO) != 'A' ||
            pds::intero(r.data(), dp::DIP_ANNO) != anno)
            break;
        const std::string cf(pds::testo(r.data(), dp::DIP_CODICE_LAVORATORE));
        if (codiceFiscale != nullptr &&
            std::memcmp(cf.data(), codiceFiscale, LUNGHEZZA_CODICE_FISCALE) != 0)
            break;
        if (cf != precedente) {
            // Must stay ahead of the lines below: they replace the name and code in the area and
            // clear the sums that the finished worker's print still needs.
            stampaPrecedente(r.data());
            pds::setIntero(a, rc::R_DIPENDENTE, pds::intero(r.data(), dp::DIP_NUMERO));
            std::memcpy(pds::posto(a, rc::R_CODICE_FISCALE), cf.data(), LUNGHEZZA_CODICE_FISCALE);
            base::FieldCat(pds::posto(r.data(), dp::DIP_COGNOME), dp::DIP_COGNOME.lunghezza,
                           pds::posto(r.data(), dp::DIP_NOME), dp::DIP_NOME.lunghezza,
                           pds::posto(a, rc::R_NOME), rc::R_NOME.lunghezza);
            fnImpostaRecordStampa(stampa, TIPO_RECORD_CF03, false, LUNGHEZZA_RECORD_CF03);
            sbAzzeraRiepilogoCF03(&accumulo);
            daStampare = false;
            precedente = cf;
        }
        // The options record begins with the run's parameters.
        sbCalcolaRiepilogoCF03(pds::posto(stampa, sp::SP_OPZIONI), recordAzienda, r.data(), anno,
                               &accumulo);
        if (!accumulo.totaleDaRecuperare.zero()) daStampare = true;
    }
    // The last worker has no change of code after it and is printed here.
    stampaPrecedente(nullptr);
    return risultato;
}

int fnStampaDettaglioVersamentoCF03Azienda(char* stampa, const char* recordAzienda) {
    const int azienda = aziendaStampa(stampa);
    fnImpostaRecordStampa(stampa, TIPO_RECORD_CF03, true, LUNGHEZZA_RECORD_CF03);
    char nome[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
    sbNomeAziendaStampa(recordAzienda, nome);
    sbAvanzamentoStampa(stampa, nome, nullptr, azienda);
    char* a = area(stampa);
    std::memcpy(pds::posto(a, rc::R_CODICE_STAMPA), pds::posto(stampa, sp::SP_CODICE_LAVORO),
                rc::R_CODICE_STAMPA.lunghezza);
    pds::setIntero(a, rc::R_AZIENDA, azienda);
    base::FieldCat(
        pds::posto(recordAzienda, dt::DT_RAGIONE_SOCIALE), dt::DT_RAGIONE_SOCIALE.lunghezza,
        pds::posto(recordAzienda, dt::DT_RAGIONE_SOCIALE_2), dt::DT_RAGIONE_SOCIALE_2.lunghezza,
        pds::posto(a, rc::R_NOME_AZIENDA), rc::R_NOME_AZIENDA.lunghezza);
    fnImpostaRecordStampa(stampa, TIPO_RECORD_CF03, false, LUNGHEZZA_RECORD_CF03);

    int risultato = 0;
    if (pds::intero(stampa, sp::SP_NUMERO_DITTE) == 1) {
        const char* elenco = pds::posto(stampa, sp::SP_LISTA_DIPENDENTI);
        // The list is cut at the field's length because a full field need not contain a
        // terminator.
        const std::string lista(elenco, strnlen(elenco, sp::SP_LISTA_DIPENDENTI.lunghezza));
        const int numero = pds::intero(stampa, sp::SP_NUMERO_DIPENDENTI);
        for (int j = 0; j < numero; ++j) {
            const int lavoratore = labor::svc2::fnGestDipW32(2, j, lista.c_str());
            char codiceFiscale[LUNGHEZZA_CODICE_FISCALE];
            if (fnCodiceFiscaleDipendenteLav(pds::posto(stampa, sp::SP_OPZIONI), lavoratore,
                                             codiceFiscale) != 0)
                return -1;
            // Each selected worker who is printed adds 1, while the whole-archive call below
            // answers just 0 or 1; the closing of the page needs only a non-zero result.
            risultato += fnStampaCF03Dipendenti(stampa, recordAzienda, codiceFiscale);
        }
    } else {
        risultato = fnStampaCF03Dipendenti(stampa, recordAzienda, nullptr);
    }
    if (risultato != 0) {
        fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_CHIUSURA);
        fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
    }
    return risultato;
}

}  // namespace kal::filing
