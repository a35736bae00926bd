/*
 * Decides whether the run's period falls in the claim window of an exemption kind. Most tests pass
 * a range of kinds and a range of months to one shared check, which compares periods as month
 * counts. Two further tests also read the employee's supplementary data, because there the period
 * and kind alone don't settle the claim. They answer 1 or 0, change nothing and can be called in
 * any order.
 */
#include "filing_engine/exemptions/finestre_esoneri.hpp"

#include <initializer_list>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::filing {

namespace {

// The run's period as a month count, to compare periods across a year's end.
int periodo(const char* parametri) {
    return pds::intero(parametri, pds::parametri::PAR_ANNO) * 12 +
           pds::intero(parametri, pds::parametri::PAR_MESE);
}

// Must use the same formula as `periodo`, or the comparisons fail. Month 12 shares no value with
// the next January: December 2020 gives 24252, January 2021 gives 24253.
constexpr int mese(int anno, int m) {
    return anno * 12 + m;
}

// 1 when the kind lies in [primo, ultimo] and the run's period in [dal, al] (month counts).
int finestra(const char* parametri, int tipo, int primo, int ultimo, int dal, int al) {
    // The null check comes first because `periodo` reads the parameters; a null block counts as
    // outside the window.
    if (parametri == nullptr || tipo < primo || tipo > ultimo) return 0;
    const int p = periodo(parametri);
    // Both ends belong to the window, so a window of a single month has `dal` equal to `al`.
    return p >= dal && p <= al ? 1 : 0;
}

bool tipoTra(int tipo, std::initializer_list<int> tipi) {
    for (int t : tipi)
        if (t == tipo) return true;
    return false;
}

}  // namespace

int fnIsFinestraTipi7_9(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 7, 9, mese(2018, 3), mese(2018, 5));
}

int fnIsFinestraTipi10_13(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 10, 13, mese(2018, 4), mese(2018, 6));
}

int fnIsFinestraTipi14_15(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 14, 15, mese(2019, 4), mese(2019, 6));
}

int fnIsFinestraTipo16(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 16, 16, mese(2019, 7), mese(2019, 10));
}

int fnIsFinestraTipo19(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 19, 19, mese(2020, 5), mese(2020, 6));
}

int fnIsFinestraTipi20_21(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 20, 21, mese(2020, 6), mese(2020, 8));
}

// Runs across the year's end: 24251 to 24253, so December 2020 (24252) is inside and February 2021
// (24254) is not.
int fnIsPeriodoNov2020Gen2021(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 22, 23, mese(2020, 11), mese(2021, 1));
}

// Same months as for kinds 22 and 23, but kind 24 lies in neither range.
int fnIsFinestraTipi25_26(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 25, 26, mese(2020, 11), mese(2021, 1));
}

int fnIsFinestraTipo27(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 27, 27, mese(2021, 10), mese(2021, 12));
}

int fnIsFinestraTipo28(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 28, 28, mese(2021, 10), mese(2021, 12));
}

int fnIsFinestraTipi29_30(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 29, 30, mese(2021, 11), mese(2022, 1));
}

int fnIsFinestraTipi31_32(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 31, 32, mese(2021, 10), mese(2021, 11));
}

int fnIsFinestraTipi33_34(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 33, 34, mese(2022, 7), mese(2022, 9));
}

int fnIsFinestraTipo35(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 35, 35, mese(2022, 9), mese(2022, 10));
}

// One month only: September 2022 answers 1, August and October 0.
int fnIsFinestraTipo36(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 36, 36, mese(2022, 9), mese(2022, 9));
}

int fnIsFinestraTipo37(const char* parametri, int tipo) {
    return finestra(parametri, tipo, 37, 37, mese(2022, 10), mese(2022, 12));
}

// A second window for kinds that also have one in 2018 or 2019 above; kinds 8, 10, 11, 12 and 14
// are left out, hence a list instead of a range.
int fnIsFinestraTipiCondizionati2020(const char* parametri, const char* datiSupplementari,
                                     int tipo) {
    if (parametri == nullptr || datiSupplementari == nullptr || !tipoTra(tipo, {7, 9, 13, 15}))
        return 0;
    const int p = periodo(parametri);
    if (p < mese(2020, 5) || p > mese(2020, 6)) return 0;
    if (*pds::posto(datiSupplementari, pds::dipa::DA_CONDIZIONATO_2020) != 'S') return 0;
    const int annoAssunzione =
        core::dataDaNumero(pds::data(datiSupplementari, pds::dipa::DA_DATA_ASSUNZIONE)).anno;
    // Only the year of hiring counts: 31 December 2018 gives 0, 1 January 2019 gives 1.
    return annoAssunzione == 2019 || annoAssunzione == 2020 ? 1 : 0;
}

int fnIsFinestraTipo3_2017(const char* parametri, const char* datiSupplementari, int tipo) {
    if (parametri == nullptr || datiSupplementari == nullptr || tipo != 3) return 0;
    if (*pds::posto(datiSupplementari, pds::dipa::DA_ESONERO_TIPO_3) != 'S') return 0;
    const int p = periodo(parametri);
    // Two separate months, not a range: October is 24214 and December 24216, so November (24215)
    // answers 0.
    return p == mese(2017, 10) || p == mese(2017, 12) ? 1 : 0;
}

}  // namespace kal::filing
