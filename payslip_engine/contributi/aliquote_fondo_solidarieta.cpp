/*
 * Finds the total and second rate of a solidarity fund for a month. The company's size can first
 * replace the fund with the one of its band; then the dated rate sets of the chosen record are
 * searched. sbSceltaFascia takes the decisions on band and 2022 reduction for both
 * fnAliquoteFondoSolidarieta and fnRiduzione2022FondoSolidarieta, so the two agree for the same
 * arguments. The variant that takes a payslip record only works out month and year and passes them
 * on.
 */
#include "payslip_engine/contributi/aliquote_fondo_solidarieta.hpp"

#include <vector>

#include "payslip_engine/contributi/soglia_dimensionale.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/fosoltip.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace fs = pds::fonsol;
namespace ft = pds::fosoltip;
using core::Dec;

// Size of the archive records; a fund handed in by a caller is copied at this full length, so its
// buffer must be at least this long.
constexpr int LUNGHEZZA = 2048;

// The 2022 reduction of the FIS above 50 workers takes the rates of January 2023, less 0.56.
constexpr Dec RIDUZIONE_2022 = Dec::daScalato(56000);
constexpr Dec SOGLIA_RIDUZIONE_2022 = Dec::daIntero(50);

// One dated set of rates in the fund record: the month and year it starts from and its two rates.
// The members refer to field descriptors and hold no values.
struct Insieme {
    const pds::Campo& mese;
    const pds::Campo& anno;
    const pds::Campo& totale;
    const pds::Campo& seconda;
};

const Insieme INSIEMI[] = {
    {fs::FS_MESE, fs::FS_ANNO, fs::FS_ALIQUOTA, fs::FS_ALIQUOTA_DIP},
    {fs::FS_MESE_2, fs::FS_ANNO_2, fs::FS_ALIQUOTA_2, fs::FS_ALIQUOTA_DIP_2},
    {fs::FS_MESE_3, fs::FS_ANNO_3, fs::FS_ALIQUOTA_3, fs::FS_ALIQUOTA_DIP_3}};

// A null pointer marks a rate the caller does not want.
void scrivi(char* campo, Dec valore) {
    if (campo != nullptr) valore.salva(campo, 7);
}

// True only when the company record is read and its flag is 'S'; a failed read counts as no
// request.
bool riduzioneChiestaDallaDitta(int azienda) {
    if (azienda <= 0) return false;
    std::vector<char> ditta(LUNGHEZZA, ' ');
    return labor::svc4::LeggiArchivioLire_Euro(azienda, 0, 'A', "/usr/pag/base/ditte", ditta.data(),
                                               0) == 1 &&
           pds::lettera(ditta.data(), pds::ditte::DT_RIDUZIONE_FIS) == 'S';
}

// The band of the threshold and whether the 2022 reduction is on, for a fund that follows the
// company's size: the first steps of the rate selection. `fascia` -1 when the fund does not
// follow the size, no threshold is given, its type has no bands or the threshold lies in none.
struct SceltaFascia {
    int fascia = -1;
    bool riduzione2022 = false;
    // Kept with the band because the caller reads the band's fund code from it.
    std::vector<char> tipologia;
};

SceltaFascia sbSceltaFascia(int azienda, int mese, int anno, const char* fondo, char flag,
                            const char* soglia, int modo2022) {
    SceltaFascia s;
    s.tipologia.assign(LUNGHEZZA, '\0');
    if (flag != 'S' || soglia == nullptr ||
        fnLeggiTipologiaFondo(pds::posto(fondo, fs::FS_TIPO_FONDO), 2, s.tipologia.data()) != 1)
        return s;
    const Dec valore = Dec::carica(soglia, 7);
    const int codice = pds::intero(fondo, fs::FS_CODICE);
    // Only the copy in memory changes. Band 0 now ends at 3.00 and leads to fund 10016, and band 1
    // starts at 3.01; this has to happen before fnFasciaSoglia reads the limits.
    if (modo2022 != 0 && anno == 2021 && (codice == 10018 || codice == 10019)) {
        // In 2021 the two smallest FIS funds split at three workers.
        char* t = s.tipologia.data();
        pds::setDec(t, ft::FT_FASCIA0_A, Dec::daScalato(300000));
        pds::setIntero(t, ft::FT_FASCIA0_FONDO, 10016);
        pds::setDec(t, ft::FT_FASCIA1_DA, Dec::daScalato(301000));
    }
    s.fascia = fnFasciaSoglia(s.tipologia.data(), valore);
    // A nonzero `modo2022` covers January to June 2022 and zero covers July to December: June 2022
    // qualifies only with the first, July only with the second.
    const bool mesi2022 = anno == 2022 && (modo2022 != 0 ? mese <= 6 : mese >= 7);
    // A threshold of exactly 50 does not qualify. The company archive is read last, only when all
    // the other conditions hold.
    s.riduzione2022 = azienda > 0 && fnIsFondoTipo11(fondo) == 1 && s.fascia == 2 &&
                      valore > SOGLIA_RIDUZIONE_2022 && mesi2022 &&
                      riduzioneChiestaDallaDitta(azienda);
    return s;
}

}  // namespace

int fnAliquoteFondoSolidarieta(int azienda, int mese, int anno, const char* fondo, char flag,
                               const char* soglia, char* aliquotaTotale, char* aliquotaSeconda,
                               int modo2022) {
    // Cleared first, so both rates are 0 when there is no fund or no set has started yet.
    scrivi(aliquotaTotale, Dec{});
    scrivi(aliquotaSeconda, Dec{});
    if (fondo == nullptr) return 0;
    std::vector<char> usato(fondo, fondo + LUNGHEZZA);
    int codice = pds::intero(usato.data(), fs::FS_CODICE);

    // The choice needs the payslip's real period, so it comes before month and year are moved to
    // January 2023.
    const SceltaFascia s = sbSceltaFascia(azienda, mese, anno, fondo, flag, soglia, modo2022);
    if (s.riduzione2022) {
        mese = 1;
        anno = 2023;
    }
    if (s.fascia >= 0) {
        const pds::Campo* fondi[] = {&ft::FT_FASCIA0_FONDO, &ft::FT_FASCIA1_FONDO,
                                     &ft::FT_FASCIA2_FONDO};
        const int codiceFascia = pds::intero(s.tipologia.data(), *fondi[s.fascia]);
        std::vector<char> record(LUNGHEZZA, ' ');
        // A band without a fund code, or one whose record cannot be read, leaves the caller's fund
        // and its code in use.
        if (codiceFascia != 0 &&
            labor::svc4::LeggiArchivioLire_Euro(codiceFascia, 0, 'F', "/usr/pag/base/fonsol",
                                                record.data(), 0) == 1) {
            usato.swap(record);
            codice = codiceFascia;
        }
    }

    Dec totale, seconda;
    for (const Insieme& i : INSIEMI) {
        const int m = pds::intero(usato.data(), i.mese);
        const int a = pds::intero(usato.data(), i.anno);
        // Sets without a start or starting after the period are skipped, and the last one left in
        // list order wins. For March 2022 with starts 1/2020, 1/2022 and 7/2022, the second set's
        // rates remain.
        if (m == 0 || a == 0 || a > anno || (a == anno && m > mese)) continue;
        totale = pds::dec(usato.data(), i.totale);
        seconda = pds::dec(usato.data(), i.seconda);
    }
    // The second rate of the record is replaced by a third of the reduced total: 0.80 - 0.56 =
    // 0.24 gives 0.08.
    if (s.riduzione2022) {
        totale -= RIDUZIONE_2022;
        seconda = Dec::dividi(totale, Dec::daIntero(3)).arrotondato(2);
    }
    scrivi(aliquotaTotale, totale);
    scrivi(aliquotaSeconda, seconda);
    // The code of the fund whose rates were used, which may differ from the one passed in.
    return codice;
}

int fnRiduzione2022FondoSolidarieta(int azienda, int mese, int anno, const char* fondo, char flag,
                                    const char* soglia, int modo2022) {
    if (fondo == nullptr) return 0;
    return sbSceltaFascia(azienda, mese, anno, fondo, flag, soglia, modo2022).riduzione2022 ? 1 : 0;
}

int fnAliquoteFondoSolidarietaDaRecord(int azienda, const char* record, const char* fondo,
                                       char flag, const char* soglia, char* aliquotaTotale,
                                       char* aliquotaSeconda, int modo2022) {
    int anno = pds::intero(record, bu::BU_ANNO);
    int mese = pds::intero(record, bu::BU_MESE);
    const char genere = pds::lettera(record, bu::BU_GENERE);
    const pds::Campo* data = genere == 'A' || genere == 'B'                    ? &bu::BU_DATA
                             : genere == 'C' || genere == 'I' || genere == 'L' ? &bu::BU_DATA_CIL
                                                                               : nullptr;
    // A date in the record overrides its year and month: a payslip of May dated 30 April takes the
    // April rates. Other kinds, or a date of 0, keep the record's own period.
    if (data != nullptr && pds::data(record, *data) != 0) {
        const core::DataCivile d = core::dataDaNumero(pds::data(record, *data));
        anno = d.anno;
        mese = d.mese;
    }
    return fnAliquoteFondoSolidarieta(azienda, mese, anno, fondo, flag, soglia, aliquotaTotale,
                                      aliquotaSeconda, modo2022);
}

}  // namespace kal::payslip
