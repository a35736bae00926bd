/*
 * Settles the relief of earlier months on the current payslip. It chooses the months from the
 * company's starting month and the declaration period, lets an accumulator add up what was
 * declared and what is due for them, and posts one positive difference. The catch-up of September
 * 2022 and the reversal of January 2021 are separate steps that do not depend on that difference.
 */
#include "filing_engine/reliefs/decontribuzione_sud_arretrati.hpp"

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/employees/periodo_recupero_2021.hpp"
#include "filing_engine/employees/recupero_acas.hpp"
#include "filing_engine/employees/totale_acas_mese.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_ricalcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace dt = pds::ditte;

constexpr int LD = 7;
constexpr int ANNO_RECUPERO = 2021;
constexpr int OTTOBRE = 10;

// What was declared under "ACAS" and what is due for the months claimed.
struct Arretrati {
    // The pointers are borrowed from the caller; only the two sums below belong to this object.
    char* parametri;
    const char* recordAzienda;
    const char* dipendente;
    const char* supplementari;
    const char* recordLavoratore;
    Dec dichiarato, dovuto;

    // The month's first amounts (and, with `secondi`, its second amounts) and its recomputation.
    void mese(int m, int a, bool secondi) {
        // All three fields start at zero, so an amount that is not asked for adds nothing: without
        // `secondi` no pointer to `secondo` is passed and it is still zero when it is loaded.
        char primo[LD], secondo[LD], sgravio[LD];
        for (char* t : {primo, secondo, sgravio})
            Dec{}.salva(t, LD);
        fnTotaleACASMese(aziendaParametri(parametri), recordLavoratore, m, a, primo,
                         secondi ? secondo : nullptr);
        fnRicalcolaTeleR2Mese(parametri, recordAzienda, dipendente, supplementari, recordLavoratore,
                              m, a, sgravio);
        dichiarato += Dec::carica(primo, LD) + Dec::carica(secondo, LD);
        dovuto += Dec::carica(sgravio, LD);
    }
    // Only the second amounts of the month.
    void secondi(int m, int a) {
        // Adds to the declared side only, so these months lower the difference and bring no new
        // relief due.
        char secondo[LD];
        Dec{}.salva(secondo, LD);
        fnTotaleACASMese(aziendaParametri(parametri), recordLavoratore, m, a, nullptr, secondo);
        dichiarato += Dec::carica(secondo, LD);
    }
};

}  // namespace

void sbArretratiDecontribuzioneSud(char* parametri, const char* recordAzienda,
                                   const char* dipendente, const char* supplementari,
                                   const char* busta, const char* qualifica,
                                   const char* recordLavoratore, const char* teleR,
                                   bool conImponibileBuste) {
    if (parametri == nullptr || recordAzienda == nullptr || recordLavoratore == nullptr) return;
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    if (pds::inizia(recordAzienda, dt::DT_DECONTRIBUZIONE, "S")) {
        Arretrati a{parametri, recordAzienda, dipendente, supplementari, recordLavoratore, {}, {}};
        const int meseAzienda = pds::intero(recordAzienda, dt::DT_MESE_RECUPERO_2021);
        if (meseAzienda == 0) {
            // Without a starting month only two declaration periods recover anything; in any other
            // both sums stay zero and nothing is posted below.
            if (fnConfrontaConPeriodoDenuncia(parametri, 2, ANNO_RECUPERO, PERIODO_UGUALE) == 1) {
                a.mese(1, ANNO_RECUPERO, false);
            } else if (fnConfrontaConPeriodoDenuncia(parametri, 3, ANNO_RECUPERO, PERIODO_UGUALE) ==
                       1) {
                a.mese(1, ANNO_RECUPERO, false);
                a.mese(2, ANNO_RECUPERO, true);
            }
        } else if (fnPeriodoRecupero2021DaMeseAzienda(mese, anno, recordAzienda) == 1) {
            int m = OTTOBRE, y = ANNO_RECUPERO - 1;
            // Years and months are compared as a running month number. With the declaration in
            // 2021 and a starting month of 3, the limit is 24255 and the loop takes 24250 to
            // 24254, that is October 2020 to February 2021.
            while (y * 12 + m < anno * 12 + meseAzienda) {
                a.mese(m, y, false);
                sbMeseSuccessivo(m, y, &m, &y);
            }
            // In a December declaration this takes October and November; up to October it takes
            // nothing.
            for (int s = OTTOBRE; s < mese; ++s)
                a.secondi(s, ANNO_RECUPERO);
        }
        // The months are netted together: with 300 and 100 due against 250 and 120 declared, 30 is
        // posted, as the surplus of the second month reduces the first. A zero or negative total
        // posts nothing.
        const Dec differenza = a.dovuto - a.dichiarato;
        if (differenza.segno() > 0 && busta != nullptr) {
            char importo[LD];
            differenza.salva(importo, LD);
            sbPostaRecuperoACAS(parametri, recordLavoratore, busta, qualifica, importo);
        }
        if (conImponibileBuste && teleR != nullptr &&
            fnConfrontaConPeriodoDenuncia(parametri, 9, 2022, PERIODO_UGUALE) == 1)
            fnPostaDESULuglio2022(parametri, recordAzienda, dipendente, supplementari,
                                  recordLavoratore, teleR);
    }
    // Stands outside the test on the relief option, so a company without that option can still
    // have the reversal.
    if (pds::inizia(recordAzienda, dt::DT_STORNO_2020, "S") &&
        fnConfrontaConPeriodoDenuncia(parametri, 1, ANNO_RECUPERO, PERIODO_UGUALE) == 1)
        fnRicalcoloDecontribuzioneMese2020(
            parametri, recordAzienda, dipendente, recordLavoratore, qualifica,
            pds::intero(recordAzienda, dt::DT_MESE_STORNO_2020), 2020);
}

}  // namespace kal::filing
