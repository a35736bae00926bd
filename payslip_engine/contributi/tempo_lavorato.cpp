/*
 * Adds up contribution bases and worked hours by walking the payroll archives in key order, and
 * fills in a payslip's missing period dates. The two taxable-amount sums share one payslip
 * callback and one accumulator, and the pension-fund benefit adds their results together. The
 * hours count first has the payslip's period completed, because it takes its starting day from the
 * start date written there. Results go back through caller buffers as 7-byte decimals, which are
 * zeroed before anything can fail, so an early return leaves zero in them.
 */
#include "payslip_engine/contributi/tempo_lavorato.hpp"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace dpr = pds::dipprec;
namespace pr = pds::pres;
namespace rp = pds::ripres;
using core::Dec;

// What the payslip walk of the benefit totals carries: the hiring date the payslips must belong
// to (0: any), the flag and the running total.
struct SommaImponibile {
    int32_t dataAssunzione;
    char flag;
    Dec totale;
};

// Called by the standard payslip readers once per payslip, with the accumulator passed through the
// untyped pointer. A payslip counts when it passes both tests: the hiring date matches (or the
// accumulator holds 0) and either the accumulator's flag or the payslip's own mark is 'S'. The
// return value is 1 whether or not the payslip was added.
int sommaImponibileBusta(char* busta, void* dati) {
    auto* s = static_cast<SommaImponibile*>(dati);
    if ((s->dataAssunzione == 0 || s->dataAssunzione == pds::data(busta, bu::BU_DATA_ASSUNZIONE)) &&
        (s->flag == 'S' || pds::lettera(busta, bu::BU_MEZZO_SGRAVIO) == 'S'))
        s->totale += pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    return 1;
}

// Each decimal leaving these functions goes through here, so the 7-byte width is fixed in one
// place; a caller's buffer must hold at least 7 bytes.
void salva(Dec valore, char* campo) {
    valore.salva(campo, 7);
}

// Positions on the first payslip not below the key given and walks forward while the payslips
// are of `anno`, the employee and `mese` (and of `genere` when not blank), calling `visita` with
// each one.
template <class Visita>
void percorriBuste(isam::ArchivioAperto& buste, int anno, int dipendente, int mese, char genere,
                   Visita visita) {
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r.data(), bu::BU_GENERE, genere);
    // Number 0 places the key before the numbered payslips of the month, so the walk begins with
    // the first one.
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    if (buste.leggiDaChiave(r) != 0) return;
    // The first record outside the requested group ends the walk instead of being skipped, which
    // relies on the archive returning records in key order. The test is repeated on the first
    // record too, since positioning may land on a later key when the group is empty.
    do {
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), bu::BU_MESE) != mese ||
            (genere != ' ' && pds::lettera(r.data(), bu::BU_GENERE) != genere))
            return;
        // The visitor can end the walk early by returning false.
        if (!visita(r.data())) return;
    } while (buste.leggiSuccessivo(r) == 0);
}

// A statement flag taken from a payslip: 'S' stays once set.
void prendiFlag(char* flag, char valore) {
    // Until 'S' arrives, each payslip overwrites the flag, so the last value seen remains: ' '
    // followed by 'N', 'S', 'N' ends as 'S'. A null pointer means the caller does not want this
    // flag.
    if (flag != nullptr && *flag != 'S') *flag = valore;
}

}  // namespace

void sbSommaImponibileBusteAnno(int anno, const char* anagrafica, int mese, char* totale,
                                char flag) {
    // The master's hiring date keeps separate employments of one year apart: for someone rehired
    // in September, payslips from January to March that carry the earlier hiring date are left
    // out.
    SommaImponibile s{pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE), flag, Dec{}};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, 1, pds::intero(anagrafica, dip::DIP_NUMERO), "AB", 0, mese, ' ', 0, 0,
        sommaImponibileBusta, &s);
    salva(s.totale, totale);
}

void sbSommaImponibileAziendePrecedenti(int azienda, int anno, const char* anagrafica, int mese,
                                        char* totale, char flag) {
    // Cleared before the archive is opened, so a missing archive or an employee without rows gives
    // zero rather than the buffer's old content.
    salva(Dec{}, totale);
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dipprec", azienda);
    isam::ArchivioAperto dipprec(percorso, 'r', 'm');
    if (!dipprec) return;
    const int dipendente = pds::intero(anagrafica, dip::DIP_NUMERO);
    std::vector<char> r(static_cast<std::size_t>(dipprec.lunghezzaRecord()), 0);
    pds::setLettera(r.data(), dpr::DPR_TIPO, 'N');
    pds::setIntero(r.data(), dpr::DPR_ANNO, anno);
    pds::setIntero(r.data(), dpr::DPR_DIPENDENTE, dipendente);
    if (dipprec.leggiDaChiave(r) != 0) return;
    // The other companies' payslips belong to other employments: they count whatever their
    // hiring date.
    SommaImponibile s{0, flag, Dec{}};
    do {
        if (pds::lettera(r.data(), dpr::DPR_TIPO) != 'N' ||
            pds::intero(r.data(), dpr::DPR_ANNO) != anno ||
            pds::intero(r.data(), dpr::DPR_DIPENDENTE) != dipendente)
            break;
        const int altroDipendente = pds::intero(r.data(), dpr::DPR_ALTRO_DIPENDENTE);
        // The employee may have a different number in the other company, so that company's
        // payslips are read with the number held in this row; a row with number 0 cannot be
        // followed and is skipped.
        if (pds::lettera(r.data(), dpr::DPR_PASSAGGIO_DIRETTO) == 'S' && altroDipendente != 0) {
            char buste[64];
            std::snprintf(buste, sizeof buste, "/usr/pag/%04d/buste",
                          pds::intero(r.data(), dpr::DPR_ALTRA_AZIENDA));
            labor::files::fnLAVFunzioneStandardLetturaBusteExW32(buste, anno, 1, altroDipendente,
                                                                 "AB", 0, mese, ' ', 0, 0,
                                                                 sommaImponibileBusta, &s);
            // The accumulator runs across all the rows, so each save replaces the last with a
            // larger scope: 1,000.00 from one company and 500.00 from the next leave 1,500.00.
            salva(s.totale, totale);
        }
    } while (dipprec.leggiSuccessivo(r) == 0);
}

// With the recovery mark 'S' the alignment year decides. For a limit of June 2016, 2015 returns 1
// with the amount left at zero, 2016 returns 2 with the taxable amounts up to June, and 2017
// returns 0. Without the mark, the benefit rests on the payslips individually marked for it.
int fnBeneficioFondoPensione(int azienda, const char* anagrafica, const char* supplementari,
                             int anno, char* importo, char* percentuale) {
    salva(Dec{}, importo);
    salva(Dec{}, percentuale);
    const int meseLimite = pds::intero(supplementari, da::DA_MESE_ALLINEAMENTO);
    const int annoLimite = pds::intero(supplementari, da::DA_ANNO_ALLINEAMENTO);
    // The benefit's amount: this company's and the other employments' taxable amounts.
    auto totali = [&](int mese, char flag) {
        char qui[7], altrove[7];
        sbSommaImponibileBusteAnno(anno, anagrafica, mese, qui, flag);
        sbSommaImponibileAziendePrecedenti(azienda, anno, anagrafica, mese, altrove, flag);
        return Dec::carica(qui, 7) + Dec::carica(altrove, 7);
    };
    const char conLimite = pds::lettera(supplementari, da::DA_RECUPERO_FONDO);
    if (conLimite == 'S') {
        if (anno < annoLimite) {
            salva(Dec::daIntero(50), percentuale);
            return 1;
        }
        if (anno > annoLimite) return 0;
        salva(Dec::daIntero(50), percentuale);
        // Passing 'S' counts each payslip of the employment up to the limit month, marked or not.
        // The result is 2 even when the sum is zero, unlike the branch without the mark.
        salva(totali(meseLimite, 'S'), importo);
        return 2;
    }
    if (anno < 2014) return 0;
    const bool limitiPresenti = meseLimite != 0 && annoLimite != 0;
    // Not the opposite of the test above: when only one of month and year is filled in, both are
    // false and no benefit is given.
    const bool limitiAssenti = meseLimite == 0 && annoLimite == 0;
    const int32_t assunzione = pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
    const bool assuntoDopo2012 = assunzione > 0 && core::dataDaNumero(assunzione).anno > 2012;
    if (!limitiPresenti && !(anno == 2014 && limitiAssenti && assuntoDopo2012)) return 0;
    // The flag here is something other than 'S', so only payslips carrying their own mark are
    // added, over the whole year.
    const Dec totale = totali(12, conLimite);
    // The percentage is written only after this test, so a result of 0 always comes with both
    // outputs at zero.
    if (totale == Dec{}) return 0;
    salva(Dec::daIntero(50), percentuale);
    salva(totale, importo);
    return 2;
}

// Changes the payslip in place, in a fixed order: the end date first, since the start is later
// capped by it, then the flags from the previous month, then the start. If the payslip archive
// does not open, the end date has already been set while the start and flags are untouched.
int fnImpostaPeriodoBustaDaPrecedenti(char* malattia, char* infortunio, char* busta, int anno,
                                      int mese) {
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int32_t ultimo = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    if (pds::data(busta, bu::BU_PERIODO_FINE) == 0)
        pds::setData(busta, bu::BU_PERIODO_FINE, ultimo);
    std::vector<char> ripres(static_cast<std::size_t>(rp::tracciato.lunghezza), 0);
    fnLeggiRipres(dipendente, anno, mese, ripres.data());
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    // A termination can only bring the end forward: with an end of 31 March, a termination on 20
    // March gives 20 March. This also applies to an end date that was already filled in.
    if (pds::data(ripres.data(), rp::RP_DATA_358) == 0 && cessazione > 0 &&
        cessazione < pds::data(busta, bu::BU_PERIODO_FINE))
        pds::setData(busta, bu::BU_PERIODO_FINE, cessazione);

    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return 0;
    }
    auto flagDa = [&](const char* altra) {
        prendiFlag(malattia, pds::lettera(altra, bu::BU_MALATTIA));
        prendiFlag(infortunio, pds::lettera(altra, bu::BU_INFORTUNIO));
    };
    // January looks back to December of the year before: month 1 of 2024 reads month 12 of 2023.
    const int mesePrima = mese == 1 ? 12 : mese - 1;
    const int annoPrima = mese == 1 ? anno - 1 : anno;
    percorriBuste(buste, annoPrima, dipendente, mesePrima, 'B', [&](const char* altra) {
        flagDa(altra);
        return true;
    });

    const int numero = pds::intero(busta, bu::BU_NUMERO);
    const int32_t assunzione = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
    auto nonPrimaAssunzione = [&]() {
        if (assunzione > 0 && pds::data(busta, bu::BU_PERIODO_INIZIO) < assunzione)
            pds::setData(busta, bu::BU_PERIODO_INIZIO, assunzione);
    };
    // These payslips do not follow on from another one of the month, so the earlier payslips are
    // not walked and the flags come from the previous month alone.
    if (numero == 0 || pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5') {
        if (pds::data(busta, bu::BU_PERIODO_INIZIO) == 0)
            pds::setData(busta, bu::BU_PERIODO_INIZIO, core::numeroGiorno(anno, mese, 1));
        nonPrimaAssunzione();
        return 1;
    }
    // A later payslip of the month starts the day after the one before it.
    int32_t fineProcedente = 0;
    percorriBuste(buste, anno, dipendente, mese, pds::lettera(busta, bu::BU_GENERE),
                  [&](const char* altra) {
                      // Stops at the payslip itself or a later one, so only earlier payslips can
                      // supply the end date and the flags.
                      if (pds::intero(altra, bu::BU_NUMERO) >= numero) return false;
                      if (pds::data(altra, bu::BU_PERIODO_FINE) != 0)
                          fineProcedente = pds::data(altra, bu::BU_PERIODO_FINE);
                      flagDa(altra);
                      return true;
                  });
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    // A start already present is kept. If the previous payslip ends on 15 March this one starts on
    // the 16th; if both end on 31 March the start is held at the 31st, so that it never passes the
    // end.
    if (pds::data(busta, bu::BU_PERIODO_INIZIO) == 0 && fineProcedente != 0)
        pds::setData(busta, bu::BU_PERIODO_INIZIO,
                     fineProcedente + 1 < fine ? fineProcedente + 1 : fine);
    nonPrimaAssunzione();
    return 1;
}

int fnOreLavorateDaPresenze(int anno, int mese, char* busta, char* ore) {
    salva(Dec{}, ore);
    char malattia = ' ', infortunio = ' ';
    // Must run before the start date is read below. The two flags are required by the call but not
    // used here, and the hours are counted even when it returns 0.
    fnImpostaPeriodoBustaDaPrecedenti(&malattia, &infortunio, busta, anno, mese);
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) {
        sbErroreAperturaArchivio("pres", pres.errore());
        return 0;
    }
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const bool prima = pds::intero(busta, bu::BU_NUMERO) == 0;
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int giornoInizio = prima || inizio <= 0 ? 1 : core::dataDaNumero(inizio).giorno;
    const int32_t data = pds::data(busta, bu::BU_DATA);
    // Without a payslip date the last day is 0, so the first attendance day read ends the loop and
    // the hours stay at zero.
    const int giornoFine = data > 0 ? core::dataDaNumero(data).giorno : 0;

    // Whether an event counts as worked, asked once per event code.
    std::map<int, bool> equiparati;
    auto equiparato = [&](int codice) {
        auto it = equiparati.find(codice);
        if (it == equiparati.end())
            it = equiparati.emplace(codice, fnEventoEquiparatoLavoro(codice, nullptr) == 1).first;
        return it->second;
    };

    std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), 0);
    // The key carries employee 0, so reading begins with the first record of the starting day,
    // whoever it belongs to.
    chiaveGiornoFoglio(r.data(), 0, anno, mese, giornoInizio);
    Dec totale;
    if (pres.leggiDaChiave(r) == 0) {
        do {
            if (pds::lettera(r.data(), pr::PR_TIPO) != 'A' ||
                pds::intero(r.data(), pr::PR_ANNO) != anno ||
                pds::intero(r.data(), pr::PR_MESE) != mese ||
                pds::intero(r.data(), pr::PR_GIORNO) > giornoFine)
                break;
            // The sheet is ordered by day, with colleagues' records in between, so these are
            // passed over rather than ending the loop. In a do-while, continue goes to the
            // condition, which reads the next record.
            if (pds::intero(r.data(), pr::PR_DIPENDENTE) != dipendente ||
                pds::lettera(r.data(), pr::PR_FESTIVO) != 'N')
                continue;
            totale += pds::dec(r.data(), pr::PR_ORE);
            // Event hours come on top of the ordinary ones: a day with 6 hours worked and 2 on an
            // event equal to work adds 8, while the same 2 hours on another event leave it at 6.
            for (int i = 0; i < pr::PR_EVENTO.ripetizioni; ++i) {
                const int evento = pds::intero(r.data(), pr::PR_EVENTO, i);
                if (evento != 0 && equiparato(evento))
                    totale += pds::dec(r.data(), pr::PR_ORE_EVENTO, i);
            }
        } while (pres.leggiSuccessivo(r) == 0);
    }
    salva(totale, ore);
    // Success is -1 here, whereas the period function above returns 1; both use 0 for an archive
    // that does not open.
    return -1;
}

}  // namespace kal::payslip
