/*
 * Finds the two rates a solidarity fund applies in a given month. The fund record passed in may
 * first be exchanged for another one, chosen by comparing the company's workforce with the bands
 * of the fund's type; the rates then come from the dated steps of whichever record is in use. Band
 * choice therefore has to precede step choice, as does the early move of some 2022 periods to
 * January 2023. The payslip entry point only derives the period and passes the rest on.
 */
#include "filing_engine/tfr_funds/aliquote_fondo_periodo.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/fosoltip.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace fs = pds::fonsol;
namespace ft = pds::fosoltip;
using core::Dec;

// The company's payroll record flag that moves the large FIS funds to the 2023 rates early.
bool riduzioneFisAnticipata(int azienda) {
    std::vector<char> ditta(2048, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(azienda, 0, 'A', "/usr/pag/base/ditte", ditta.data(),
                                            0) != 1)
        return false;
    return pds::inizia(ditta.data(), pds::ditte::DT_RIDUZIONE_FIS, "S");
}

// Whether the period of a large FIS fund is treated as January 2023.
bool periodoComeGennaio2023(int azienda, int mese, int anno, int alternativo) {
    if (anno != 2022) return false;
    // The half-year depends on `alternativo`: October 2022 qualifies when it is 0, March 2022 when
    // it is not. The company record is read only once the month fits, and if that read fails the
    // normal rates apply.
    const bool semestre = alternativo != 0 ? mese >= 1 && mese <= 6 : mese >= 7 && mese <= 12;
    return semestre && riduzioneFisAnticipata(azienda);
}

// One dated step of a fund record: the month and year it starts, and the two rates valid from then
// on. It holds references, so the descriptors must outlive it.
struct Passo {
    const pds::Campo& mese;
    const pds::Campo& anno;
    const pds::Campo& aliquota;
    const pds::Campo& aliquotaDip;
};

// The order matters: the rate search keeps the last step that has started, without comparing the
// steps with each other.
const Passo passi[] = {{fs::FS_MESE, fs::FS_ANNO, fs::FS_ALIQUOTA, fs::FS_ALIQUOTA_DIP},
                       {fs::FS_MESE_2, fs::FS_ANNO_2, fs::FS_ALIQUOTA_2, fs::FS_ALIQUOTA_DIP_2},
                       {fs::FS_MESE_3, fs::FS_ANNO_3, fs::FS_ALIQUOTA_3, fs::FS_ALIQUOTA_DIP_3}};

void salva(char* campo, Dec valore) {
    if (campo != nullptr) valore.salva(campo, 7);
}

}  // namespace

// Returns 1 when the type is found, 0 when it is not and -1 on bad arguments or a read error;
// `record` is written only with 1. `codice` needs two readable bytes and no terminator.
int fnLeggiTipoFondoSolidarieta(const char* codice, int lunghezza, char* record) {
    if (codice == nullptr || record == nullptr || lunghezza <= 0) return -1;
    std::vector<char> letto(LUNGHEZZA_RECORD_TIPO_FONDO, ' ');
    // The kind and the two-byte code are put into the buffer before the read, whose two numeric
    // arguments are both 0.
    pds::setLettera(letto, ft::FT_TIPO, 'A');
    std::memcpy(pds::posto(letto.data(), ft::FT_CODICE), codice, 2);
    const int rc =
        labor::svc4::LeggiArchivioLire_Euro(0, 0, 'A', "/usr/pag/base/fosoltip", letto.data(), 0);
    if (rc != 1) return rc < 0 ? -1 : 0;
    // The read goes to a full-size local buffer, so a caller asking for fewer bytes gets a
    // shortened copy and no overrun.
    std::memcpy(record, letto.data(),
                static_cast<std::size_t>(std::min(lunghezza, LUNGHEZZA_RECORD_TIPO_FONDO)));
    return 1;
}

// Returns the band 0, 1 or 2 that holds the force, or -1 if none does. Both ends of bands 0 and 1
// are included and the lower band is tested first, so with 0 to 5.00 and 5.00 to 15.00 a force of
// 5.00 falls in band 0. Band 2 has no upper end, and a start of 0 means the type does not have it.
int fnFasciaForzaFondo(const char* tipoFondo, const char* forza) {
    const Dec f = Dec::carica(forza, 7);
    if (f >= pds::dec(tipoFondo, ft::FT_FASCIA0_DA) && f <= pds::dec(tipoFondo, ft::FT_FASCIA0_A))
        return 0;
    if (f >= pds::dec(tipoFondo, ft::FT_FASCIA1_DA) && f <= pds::dec(tipoFondo, ft::FT_FASCIA1_A))
        return 1;
    const Dec da2 = pds::dec(tipoFondo, ft::FT_FASCIA2_DA);
    if (!da2.zero() && f >= da2) return 2;
    return -1;
}

// Returns the code of the fund whose rates were used, which may differ from the one passed in, or
// 0 without a fund. Both outputs may be null and are zeroed first.
int fnAliquotaFondoPeriodo(int azienda, int mese, int anno, const char* fondo, char modoForza,
                           const char* forza, char* aliquota1, char* aliquota2, int alternativo) {
    salva(aliquota1, Dec());
    salva(aliquota2, Dec());
    if (fondo == nullptr) return 0;
    // A private copy of the full record length, because the band's fund may take its place and the
    // caller's record must stay as it is.
    std::vector<char> usato(fondo, fondo + LUNGHEZZA_RECORD_FONDO_SOLIDARIETA);
    int codice = pds::intero(usato.data(), fs::FS_CODICE);
    bool gennaio2023 = false;

    std::vector<char> tipo(LUNGHEZZA_RECORD_TIPO_FONDO, '\0');
    if (modoForza == 'S' && forza != nullptr &&
        fnLeggiTipoFondoSolidarieta(pds::posto(usato.data(), fs::FS_TIPO_FONDO),
                                    LUNGHEZZA_RECORD_TIPO_FONDO, tipo.data()) == 1) {
        if (alternativo != 0 && anno == 2021 && (codice == 10018 || codice == 10019)) {
            // In 2021 the declaration splits these funds at three workers: up to 3.00 the fund
            // 10016, above it the type's second band.
            Dec().salva(pds::posto(tipo.data(), ft::FT_FASCIA0_DA), 7);
            pds::setDec(tipo.data(), ft::FT_FASCIA0_A, Dec::daScalato(300000));
            pds::setIntero(tipo.data(), ft::FT_FASCIA0_FONDO, 10016);
            pds::setDec(tipo.data(), ft::FT_FASCIA1_DA, Dec::daScalato(301000));
            // With this upper end band 1 takes in the forces band 2 would otherwise get, since
            // band 2 is tested last.
            pds::setDec(tipo.data(), ft::FT_FASCIA1_A, Dec::daIntero(9999999));
        }
        const int fascia = fnFasciaForzaFondo(tipo.data(), forza);
        if (fascia >= 0) {
            // Tested on the type of the fund passed in, before `usato` can be exchanged. The force
            // must exceed 50: exactly 50.00 keeps the real period even in band 2.
            if (std::memcmp(pds::posto(usato.data(), fs::FS_TIPO_FONDO), "11", 2) == 0 &&
                fascia == 2 && Dec::carica(forza, 7) > Dec::daIntero(50) &&
                periodoComeGennaio2023(azienda, mese, anno, alternativo)) {
                gennaio2023 = true;
                mese = 1;
                anno = 2023;
            }
            const pds::Campo* fondiFascia[] = {&ft::FT_FASCIA0_FONDO, &ft::FT_FASCIA1_FONDO,
                                               &ft::FT_FASCIA2_FONDO};
            const int codiceFascia = pds::intero(tipo.data(), *fondiFascia[fascia]);
            std::vector<char> fascia_(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
            // If the band names no fund, or its record cannot be read, the fund passed in stays in
            // use with its own code.
            if (codiceFascia != 0 &&
                labor::svc4::LeggiArchivioLire_Euro(codiceFascia, 0, 'F', "/usr/pag/base/fonsol",
                                                    fascia_.data(), 0) == 1) {
                usato = fascia_;
                codice = codiceFascia;
            }
        }
    }

    Dec primo, secondo;
    // Steps without a date or starting after the period are skipped. With steps from 1/2020 at
    // 0.45 and 1/2022 at 0.80, June 2021 gives 0.45 and January 2022 gives 0.80. If no step has
    // started, both rates stay 0.
    for (const Passo& p : passi) {
        const int m = pds::intero(usato.data(), p.mese);
        const int a = pds::intero(usato.data(), p.anno);
        if (m == 0 || a == 0 || a > anno || (a == anno && m > mese)) continue;
        primo = pds::dec(usato.data(), p.aliquota);
        secondo = pds::dec(usato.data(), p.aliquotaDip);
    }
    if (gennaio2023) {
        // The 2023 rates of the large FIS: 0.56 less in total, a third of the rest for the
        // employee.
        primo -= Dec::daScalato(56000);
        // Replaces the employee rate read from the step. A total of 0.80 becomes 0.24, and the
        // employee's part 0.08.
        secondo = Dec::dividi(primo, Dec::daIntero(3)).arrotondato(2);
    }
    salva(aliquota1, primo);
    salva(aliquota2, secondo);
    return codice;
}

// Passes 0 for `alternativo`, so by this way the 2021 split at three workers is not applied and
// the early 2023 rates concern July to December 2022.
int fnElaboraPosizioniINPSAziendaV(int azienda, const char* busta, const char* fondo,
                                   char modoForza, const char* forza, char* aliquota1,
                                   char* aliquota2) {
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE);
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    // The base and other payslips date their period at BU_DATA, the severance ones at BU_DATA_CIL.
    const pds::Campo* campoData = genere == 'A' || genere == 'B' ? &bu::BU_DATA
                                  : genere == 'C' || genere == 'I' || genere == 'L'
                                      ? &bu::BU_DATA_CIL
                                      : nullptr;
    // For the known kinds the payslip's date overrides its year and month fields, which count only
    // for other kinds.
    if (campoData != nullptr) {
        const core::DataCivile data = core::dataDaNumero(pds::data(busta, *campoData));
        anno = data.anno;
        mese = data.mese;
    }
    return fnAliquotaFondoPeriodo(azienda, mese, anno, fondo, modoForza, forza, aliquota1,
                                  aliquota2, 0);
}

}  // namespace kal::filing
