/*
 * Gathers the renewal arrears of one worker from three sources and posts them to the declaration
 * of the month being run. Earlier employments and contract details are turned into date windows,
 * and fnVociM7XXPeriodo walks the payslips of a window and passes the matching ones to
 * fnPostaVoceM7XXBusta. The stored renewal entries already hold their figures, so they are posted
 * directly, without reading payslips. The archive walks call back a visitor with a small struct
 * that carries the caller's pointers and collects whether something was posted.
 */
#include "filing_engine/posting/voci_m7xx_arretrati.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/contratti_termine.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voci_m7xx_busta.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/diptpdet.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"

namespace kal::filing {

namespace {
namespace dp = pds::dip;
using core::Dec;

namespace bu = pds::buste;
namespace dc = pds::dipc;
namespace td = pds::diptpdet;
// The stored renewal entries of the employee's C data.
constexpr int VOCI_DIPC = dc::DC_RINNOVO_CONTEGGIO.ripetizioni;

// Dates are handled as day numbers, so the windows below are compared as plain integers.
int32_t data(int anno, int mese, int giorno) {
    return core::numeroGiorno(anno, mese, giorno);
}
// The months of the arrears: July 2018 to August 2019; the renewals count from 14 July 2018.
const int32_t INIZIO_ARRETRATI = data(2018, 7, 1);
const int32_t FINE_ARRETRATI = data(2019, 8, 31);
const int32_t INIZIO_RINNOVI = data(2018, 7, 14);

// Tells which dates a payslip is judged by: kinds "A" and "B" have a period with start and end,
// the others a single date.
bool bustaBaseOAggiuntiva(const char* busta) {
    return pds::inizia(busta, bu::BU_GENERE, "A") || pds::inizia(busta, bu::BU_GENERE, "B");
}
}  // namespace

// Reads the payslips year by year, because the year comes before the employee and the month in the
// key, and stops each year at its last useful month. A payslip that posts nothing, or whose
// posting fails, does not end the walk.
int fnVociM7XXPeriodo(const char* parametri, const char* mtele, const char* dipendente,
                      const char* supplementare, int primaData, int ultimaData, int conteggio,
                      const char* aliquota, int* dataPeriodo) {
    // Windows wholly outside the arrears, or ending before they start, are refused before the
    // archive is opened. An extension moved to the next month can produce the latter, though its
    // caller already filters it.
    if (primaData > FINE_ARRETRATI || ultimaData < INIZIO_ARRETRATI || ultimaData < primaData)
        return 0;
    const std::string nome = fmt::format("/usr/pag/{:04d}/buste", aziendaParametri(parametri));
    isam::ArchivioAperto buste(nome, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), nome);
        return -1;
    }
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    const core::DataCivile prima = core::dataDaNumero(primaData);
    // The end is capped for the choice of months: a window running to December 2019 is read up to
    // month 8 of 2019.
    const core::DataCivile ultima = core::dataDaNumero(std::min(ultimaData, FINE_ARRETRATI));
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), ' ');
    const std::span<char> busta(b.data(), b.size());
    int esito = 0;
    for (int anno = std::max(prima.anno, 2018); anno <= ultima.anno; ++anno) {
        // A window from 10 November 2018 to 20 February 2019 reads months 11 to 12 of 2018, then 1
        // to 2 of 2019. One starting in March 2017 begins at month 7 of 2018.
        int primoMese = anno == prima.anno ? prima.mese : 1;
        if (anno == 2018) primoMese = std::max(primoMese, 7);
        const int ultimoMese = anno == ultima.anno ? ultima.mese : 12;
        // The same buffer is key and record, so the reads overwrite the key and it has to be built
        // anew for each year. Kind "A" and number 0 place the start at the beginning of the month.
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
        pds::setIntero(b.data(), bu::BU_MESE, primoMese);
        pds::setTesto(b.data(), bu::BU_GENERE, "A");
        pds::setIntero(b.data(), bu::BU_NUMERO, 0);
        for (int rc = buste.leggiDaChiave(busta); rc == 0; rc = buste.leggiSuccessivo(busta)) {
            // Reading on in key order runs past the employee's payslips, so the first record of
            // another type, year or employee, or of a later month, ends the year.
            if (!pds::inizia(b.data(), bu::BU_TIPO, "B") ||
                pds::intero(b.data(), bu::BU_ANNO) != anno ||
                pds::intero(b.data(), bu::BU_DIPENDENTE) != numero ||
                pds::intero(b.data(), bu::BU_MESE) > ultimoMese)
                break;
            const bool baseOAggiuntiva = bustaBaseOAggiuntiva(b.data());
            // A period needs only to overlap the window: for 10 to 20 November, a payslip of 1 to
            // 30 November counts. A payslip with a single date must have that date inside, so one
            // dated 30 November does not.
            const bool nelPeriodo =
                baseOAggiuntiva ? pds::data(b.data(), bu::BU_PERIODO_INIZIO) <= ultimaData &&
                                      pds::data(b.data(), bu::BU_PERIODO_FINE) >= primaData
                                : pds::data(b.data(), bu::BU_DATA_ALTRE_BUSTE) >= primaData &&
                                      pds::data(b.data(), bu::BU_DATA_ALTRE_BUSTE) <= ultimaData;
            if (!nelPeriodo) continue;
            if (dataPeriodo != nullptr) {
                const int32_t dataBusta =
                    pds::data(b.data(), baseOAggiuntiva ? bu::BU_DATA_ASSUNZIONE
                                                        : bu::BU_DATA_ASSUNZIONE_CIL);
                // The hiring date is fixed by the first payslip in the window even if that payslip
                // then posts nothing. The value stays with the caller, who must set it to 0 again
                // before a window that may belong to another hiring.
                if (*dataPeriodo == 0)
                    *dataPeriodo = dataBusta;
                else if (dataBusta != *dataPeriodo)
                    continue;
            }
            if (fnPostaVoceM7XXBusta(parametri, mtele, dipendente, supplementare, b.data(),
                                     conteggio, aliquota, nullptr) > 0)
                esito = 1;
        }
    }
    return esito;
}

// Works from the stored entry alone; the index is checked first because it selects the repetition
// in each of the entry's fields.
int fnPostaVoceM7XXDipc(const char* parametri, const char* mtele, const char* dipc, int voce) {
    if (dipc == nullptr || voce < 0 || voce >= VOCI_DIPC) return 0;
    const int conteggio = pds::intero(dipc, dc::DC_RINNOVO_CONTEGGIO, voce);
    const Dec imponibile = pds::dec(dipc, dc::DC_RINNOVO_IMPONIBILE, voce);
    const Dec aliquota = pds::dec(dipc, dc::DC_RINNOVO_ALIQUOTA, voce);
    const int giorni = pds::intero(dipc, dc::DC_RINNOVO_GIORNI, voce);
    VoceDM10 v;
    std::memset(&v, 0, sizeof v);
    sbInizializzaVoceDM10(&v, parametri, mtele);
    std::memcpy(v.Codice, "M7XX", 4);
    if (fnLeggiTabellaCodiceDM10(&v, v.RecordCodice) == 0) return 0;
    Dec importo;
    // With a base of 1,000.00, a rate of 0.5 and a count of 2: 1,000.00 x (0.5 x 2) / 100 = 10.00.
    // A zero rate leaves the amount at zero and the entry is dropped below.
    if (!aliquota.zero())
        importo = arrotondatoValuta(
            Dec::dividi(imponibile * (aliquota * Dec::daIntero(conteggio)), Dec::daIntero(100)));
    // Days come first: hours are read and declared only when the entry has no days, and the
    // qualifier must follow the same choice.
    if (giorni != 0) {
        v.Giorni = static_cast<int16_t>(giorni);
        v.Qualificatore = 'G';
    } else {
        pds::dec(dipc, dc::DC_RINNOVO_ORE, voce).salva(v.Ore, 7);
        v.Qualificatore = 'H';
    }
    if (conteggio == 0 || importo.zero()) return 0;
    imponibile.salva(v.Imponibile, 7);
    importo.salva(v.Importo, 7);
    v.Conteggio = conteggio;
    // A posting that fails counts as nothing posted, so the caller goes on to the next entry.
    return fnPostaVoceDM10(&v) > 0 ? 1 : 0;
}

namespace {
// What the walk of the earlier employments of one year carries.
struct Precedenti {
    // The pointers are borrowed: what they point to must outlive the walk.
    const char* parametri;
    const char* mtele;
    const char* dipendente;
    const char* supplementare;
    int esito = 0;
};

// Always asks for the next employment, so one that posts nothing does not hide the later ones; the
// outcome, once 1, stays 1.
int visitaRapportoPrecedente(char* rapporto, void* dati) {
    auto* p = static_cast<Precedenti*>(dati);
    if (fnM7XX_DipendentePrecedente(p->parametri, p->mtele, p->dipendente, p->supplementare,
                                    rapporto) > 0)
        p->esito = 1;
    return labor::svc5::VISITA_DIPPREC_PROSEGUI;
}

// The earlier employments stored for the employee in `anno`, with the employee's master and
// supplementary master of that year.
int rinnoviRapportiPrecedenti(const char* parametri, const char* mtele, const char* dipendente,
                              const char* supplementare, int anno) {
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    std::vector<char> scheda(static_cast<std::size_t>(dp::tracciato.lunghezza), '\0');
    // The employee's numeric card of that year is needed to set up the request for the earlier
    // employments. Without it the year gives nothing.
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, numero,
                                                        labor::files::MODO_LEGGI, 0) != 0)
        return 0;
    labor::svc5::StrutturaArchDipPrec richiesta;
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&richiesta);
    if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(
            &richiesta, "pag", aziendaParametri(parametri), scheda.data()) != 0)
        return 0;
    Precedenti p{parametri, mtele, dipendente, supplementare};
    if (labor::svc5::fnLetturaArchivioDipPREC_W32(&richiesta, visitaRapportoPrecedente, &p) < 0)
        return 0;
    return p.esito;
}

// One instance serves the whole walk: the count found in one detail applies to the details visited
// after it, so the result depends on the order of the visit.
struct Dettagli {
    const char* parametri;
    const char* mtele;
    const char* dipendente;
    const char* supplementare;
    int conteggio = 0;
    int esito = 0;
};

// One fixed-term contract detail: the count starts with the first renewal on or after 14 July
// 2018; an extension starting within a month counts from the next month.
int fnM7XX_DettaglioContratto(const char* dettaglio, void* dati) {
    auto* d = static_cast<Dettagli*>(dati);
    int32_t inizio = pds::data(dettaglio, td::TD_DATA_INIZIO);
    const int32_t fine = pds::data(dettaglio, td::TD_DATA_FINE);
    // Taken once: after the first qualifying renewal the count is no longer zero, and later
    // renewals do not replace it.
    if (pds::inizia(dettaglio, td::TD_LETTERA, "R") && d->conteggio == 0 &&
        inizio >= INIZIO_RINNOVI)
        d->conteggio = pds::intero(dettaglio, td::TD_NUMERO);
    // Details met before that renewal are passed over. The return value is 1 here as on the other
    // paths, so the walk goes on.
    if (d->conteggio < 1) return 1;
    if (pds::inizia(dettaglio, td::TD_LETTERA, "P")) {
        const core::DataCivile g = core::dataDaNumero(inizio);
        // An extension from 15 December 2018 counts from 1 January 2019; one from 1 March 2019
        // keeps its date.
        if (g.giorno > 1)
            inizio = g.mese == 12 ? data(g.anno + 1, 1, 1) : data(g.anno, g.mese + 1, 1);
    }
    // Moving the start can empty the window: an extension from 10 to 25 March 2019 would start on
    // 1 April, after its end.
    if (fine < inizio) return 1;
    // No hiring date is passed, so the payslips of the window count whatever their hiring date.
    // The detail supplies the rate, which makes the amount be computed rather than read from the
    // payslip.
    if (fnVociM7XXPeriodo(d->parametri, d->mtele, d->dipendente, d->supplementare, inizio, fine,
                          d->conteggio, pds::posto(dettaglio, td::TD_ALIQUOTA), nullptr) > 0)
        d->esito = 1;
    return 1;
}
}  // namespace

// Walks the payslips of the employment's own dates and, when it starts on 1 January, those of the
// second half of 2018 too. For 1 January to 30 June 2019 that makes two windows, each with the
// same count and rate.
int fnM7XX_DipendentePrecedente(const char* parametri, const char* mtele, const char* dipendente,
                                const char* supplementare, const char* rapporto) {
    const int conteggio = pds::intero(rapporto, pds::dipprec::DPR_RINNOVI_TEMPO_DETERMINATO);
    if (conteggio <= 0) return 0;
    // The earlier employment's renewals are charged at the base rate of 0.5 % each.
    char aliquota[7];
    Dec::daTesto("0.5")->salva(aliquota, 7);
    const int32_t inizio = pds::data(rapporto, pds::dipprec::DPR_DATA_INIZIO);
    // Zero lets the first payslip found set the hiring date, which keeps payslips of another
    // hiring within the same dates out.
    int dataPeriodo = 0;
    int esito = fnVociM7XXPeriodo(parametri, mtele, dipendente, supplementare, inizio,
                                  pds::data(rapporto, pds::dipprec::DPR_DATA_FINE), conteggio,
                                  aliquota, &dataPeriodo) > 0
                    ? 1
                    : 0;
    // An employment stored from 1 January runs on from the year before: the second half of 2018
    // is owed as well.
    const core::DataCivile d = core::dataDaNumero(inizio);
    if (inizio > 0 && d.giorno == 1 && d.mese == 1) {
        // Cleared again, so that the 2018 window takes its own hiring date and is not held to the
        // one found by the first walk.
        dataPeriodo = 0;
        if (fnVociM7XXPeriodo(parametri, mtele, dipendente, supplementare, INIZIO_ARRETRATI,
                              data(2018, 12, 31), conteggio, aliquota, &dataPeriodo) > 0)
            esito = 1;
    }
    return esito;
}

// Runs the three sources one after the other; a source that posts nothing does not stop the next.
// The parameters and the month's record stay those of the current run even where data of the year
// before is read.
int fnVociM7XXArretrati(const char* parametri, const char* mtele, const char* dipendente,
                        const char* supplementare) {
    if (parametri == nullptr || mtele == nullptr || dipendente == nullptr) return 0;
    if (pds::inizia(dipendente, dp::DIP_LAVORATORE_DOMESTICO, "S") ||
        pds::inizia(dipendente, dp::DIP_CLASSE_LAVORATORE, "6"))
        return 0;
    // Supplementary data may be absent; the exclusions that depend on it are then not applied.
    if (supplementare != nullptr &&
        (pds::inizia(supplementare, pds::dipa::DA_LETTERA_RAPPORTO, "T") ||
         pds::inizia(supplementare, pds::dipa::DA_TIPO_LAVORATORE, "5")))
        return 0;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    int esito = 0;

    // The renewals of the earlier employments, of the year before (with that year's masters, when
    // they read) and of this year.
    {
        std::vector<char> dipendentePrima(static_cast<std::size_t>(dp::tracciato.lunghezza), ' ');
        std::vector<char> supplementarePrima(
            static_cast<std::size_t>(pds::dipa::tracciato.lunghezza), ' ');
        // Both masters of the year before must read, since they are passed on together; if either
        // is missing, that year is left out and the current one is still processed.
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                dipendentePrima.data(), anno - 1, numero, labor::files::MODO_LEGGI, 0) == 0 &&
            labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                supplementarePrima.data(), anno - 1, numero, labor::files::MODO_LEGGI, 0) == 0 &&
            rinnoviRapportiPrecedenti(parametri, mtele, dipendentePrima.data(),
                                      supplementarePrima.data(), anno - 1) > 0)
            esito = 1;
        if (rinnoviRapportiPrecedenti(parametri, mtele, dipendente, supplementare, anno) > 0)
            esito = 1;
    }

    // The renewal entries stored in the employee's C data of the year.
    std::vector<char> dipc(labor::files::LUNGHEZZA_RECORD_DIPC, '\0');
    const std::string percorsoDipc = fmt::format("/usr/pag/{:04d}/dipc", azienda);
    // A C data record that cannot be read only leaves this source out.
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiExW32(
            percorsoDipc.c_str(), dipc.data(), anno, numero, labor::files::MODO_LEGGI_ESTESO, 0) ==
        0) {
        for (int voce = 0; voce < VOCI_DIPC; ++voce)
            if (pds::intero(dipc.data(), dc::DC_RINNOVO_CONTEGGIO, voce) != 0 &&
                fnPostaVoceM7XXDipc(parametri, mtele, dipc.data(), voce) > 0)
                esito = 1;
    }

    // The fixed-term contract details of the year.
    Dettagli d{parametri, mtele, dipendente, supplementare};
    // A negative result of this walk decides the return value, whatever the earlier sources have
    // posted.
    if (fnScorriDipTpDet(azienda, numero, anno, fnM7XX_DettaglioContratto, &d) < 0) return -1;
    if (d.esito > 0) esito = 1;
    return esito;
}

}  // namespace kal::filing
