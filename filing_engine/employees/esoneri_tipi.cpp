/*
 * Turns an employee's hire date and exemption type into an internal kind, and tells in which
 * months that kind applies. The kind found first is the key to the rest: the kind's window, its
 * split into two parts and the special months of 2023 all take it as input. Months are compared as
 * single running numbers, with 0 standing for a missing date. Other functions look up the
 * employee's supplementary F data, the solidarity fund record and the tele_rv items of an
 * exemption code, and one recasts the second exemption as a first so that the same functions can
 * be applied to it.
 */
#include "filing_engine/employees/esoneri_tipi.hpp"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dp = pds::dip;
namespace fs = pds::fonsol;
namespace par = pds::parametri;

// A month as one number, so that months compare in calendar order.
constexpr int mese(int anno, int m) {
    // September 2023 gives 2023 * 12 + 8 = 24284 and January 2024 gives 24288, so the difference
    // of two values is the number of months between them.
    return anno * 12 + (m - 1);
}

// A missing date gives 0, which is below every real month. As a start it therefore sets no limit,
// and as an end it excludes every month.
int meseDiData(int32_t giorno) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    return d.anno == 0 ? 0 : mese(d.anno, d.mese);
}

// The whole field is compared, so an entry matches only when it is exactly `lunghezza` characters
// long. The field needs no terminator.
bool inElenco(const char* codice, std::size_t lunghezza,
              std::initializer_list<std::string_view> elenco) {
    if (codice == nullptr) return false;
    const std::string_view c(codice, lunghezza);
    for (std::string_view e : elenco)
        if (e == c) return true;
    return false;
}

// The year is fixed at 2023 and both end months are included. Year and month come in the opposite
// order to that of the two Periodo functions that call it.
bool coppiaNelMese(int tipo, int primo, int secondo, int anno, int m, int daMese, int aMese) {
    return (tipo == primo || tipo == secondo) && anno == 2023 && m >= daMese && m <= aMese;
}

// The employee's supplementary F data of the master's year; true when read.
bool leggiDatiSupplementariF(const char* dipendente, char* dati) {
    // The record is looked up by the year and number in the employee master, not by the
    // declaration's period. The access function answers 0 on success.
    if (dipendente == nullptr) return false;
    return labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
               dati, pds::intero(dipendente, dp::DIP_ANNO), pds::intero(dipendente, dp::DIP_NUMERO),
               labor::files::MODO_LEGGI, 0) == 0;
}

}  // namespace

int fnTipoEsoneroAssunzione(const char* datiSupplementari, int tipo) {
    if (datiSupplementari == nullptr) return 0;
    // The hire year decides first. For 2015 and 2016 the type is not looked at, and a missing date
    // falls under the test for years before 2015.
    const int anno = core::dataDaNumero(pds::data(datiSupplementari, da::DA_DATA_ASSUNZIONE)).anno;
    if (anno < 2015) return 0;
    if (anno == 2015) return 1;
    if (anno == 2016) return 2;
    // In 2017 types 1 to 3 give kinds 3 to 5; the table below is for hires from 2018 on, where
    // types 1 and 2 give 0.
    if (anno == 2017) return tipo >= 1 && tipo <= 3 ? tipo + 2 : 0;
    switch (tipo) {
        case 3:
            return 5;
        case 4:
            return 7;
        case 5:
            return 8;
        case 6:
            return 9;
        case 7:
            // The same type changes kind with the hire year: type 7 is kind 10 for a 2018 hire and
            // 14 for a later one.
            return anno == 2018 ? 10 : 14;
        case 8:
            return anno == 2018 ? 11 : 15;
        case 9:
            return anno == 2018 ? 12 : 16;
        case 10:
            return 13;
        case 11:
            // Type 11 is the one case that also depends on the exemption code. Kind 36 comes from
            // here, which is why the ranges at the end step from 35 to 37.
            return std::memcmp(pds::posto(datiSupplementari, da::DA_CODICE_ESONERO), "RDCM", 4) == 0
                       ? 36
                       : 18;
        case 12:
            return anno == 2021 ? 27 : 19;
        case 13:
            return 20;
        case 14:
            return 21;
        case 15:
            return 22;
        case 16:
            return 23;
        case 17:
            return 25;
        case 18:
            return 26;
        default:
            break;
    }
    // Types 19 to 26 give kinds 28 to 35, types 27 to 33 kinds 37 to 43.
    if (tipo >= 19 && tipo <= 26) return tipo + 9;
    // The shift grows from 9 to 10 to pass over kind 36: type 26 gives 35 and type 27 gives 37.
    if (tipo >= 27 && tipo <= 33) return tipo + 10;
    return 0;
}

// A first year of 0 means no start and a last year of 0 no end. Kinds 1, 6, 17 and 24 have no
// entry and get the open window of the default, as does 0. The letter is blank up to kind 26 and
// set from 27 on.
FinestraEsonero fnFinestraEsonero(int tipo) {
    switch (tipo) {
        case 2:
            return {2016, 4, 0, 0, ' '};
        case 3:
        case 4:
            return {2017, 4, 0, 0, ' '};
        case 5:
            return {2017, 7, 0, 0, ' '};
        case 7:
        case 8:
        case 9:
            return {2018, 3, 0, 0, ' '};
        case 10:
        case 12:
            return {2018, 4, 2020, 1, ' '};
        case 11:
        case 13:
            return {2018, 4, 0, 0, ' '};
        case 14:
            return {2019, 4, 2021, 1, ' '};
        case 15:
            return {2019, 4, 0, 0, ' '};
        case 16:
            return {2019, 7, 2021, 1, ' '};
        case 18:
            return {2019, 11, 0, 0, ' '};
        case 19:
            return {2020, 4, 2020, 11, ' '};
        case 20:
        case 21:
            return {2020, 6, 0, 0, ' '};
        case 22:
            return {2020, 11, 2022, 1, ' '};
        case 23:
        case 25:
        case 26:
            return {2020, 11, 0, 0, ' '};
        case 27:
        case 28:
            return {2021, 10, 0, 0, 'A'};
        case 29:
        case 30:
            return {2021, 11, 0, 0, 'A'};
        case 31:
        case 32:
            return {2021, 10, 0, 0, 'B'};
        case 33:
        case 34:
            return {2022, 7, 0, 0, 'A'};
        case 35:
        case 36:
            return {2022, 9, 0, 0, 'A'};
        case 37:
            return {2022, 10, 0, 0, 'A'};
        case 38:
        case 39:
            return {2023, 7, 0, 0, 'A'};
        case 40:
        case 41:
            return {2023, 7, 0, 0, 'B'};
        case 42:
        case 43:
            return {2023, 9, 0, 0, 'C'};
        default:
            return {0, 0, 0, 0, ' '};
    }
}

// Both end months belong to the window. Kind 10 runs from April 2018 to January 2020 (24240), so
// February 2020 (24241) answers 0. A kind without a window, 0 included, answers 1 for every month,
// so the caller must check separately that there is a kind.
int fnIsMeseInFinestraEsonero(int tipo, int anno, int m) {
    const FinestraEsonero f = fnFinestraEsonero(tipo);
    const int corrente = mese(anno, m);
    if (f.annoDa != 0 && corrente < mese(f.annoDa, f.meseDa)) return 0;
    if (f.annoA != 0 && corrente > mese(f.annoA, f.meseA)) return 0;
    return 1;
}

int fnIsMeseNelPeriodoEsonero(const char* datiSupplementari, int anno, int m) {
    if (datiSupplementari == nullptr) return 0;
    const int corrente = mese(anno, m);
    // Days do not count: a hire on the 20th includes the whole of that month, and so does an end
    // on the 1st. Without an end date `fine` is 0 and the answer is 0 for every month.
    const int inizio = meseDiData(pds::data(datiSupplementari, da::DA_DATA_ASSUNZIONE));
    const int fine = meseDiData(pds::data(datiSupplementari, da::DA_FINE_ESONERO));
    return corrente >= inizio && corrente <= fine ? 1 : 0;
}

// Splits kinds 11, 13, 15 and 23 into a first part, returned as kind 7, and a second part, which
// is the kind itself while it lasts. `secondo` is 0 for a kind that has no parts and -1 when the
// second part no longer applies, so callers must tell these two apart.
int fnTipiParteEsonero(int tipo, const char* datiSupplementari, int anno, int m, int* secondo) {
    int limite = 0;
    switch (tipo) {
        case 11:
        case 13:
            limite = mese(2020, 1);
            break;
        case 15:
            limite = mese(2021, 1);
            break;
        case 23:
            limite = mese(2022, 1);
            break;
        default:
            if (secondo != nullptr) *secondo = 0;
            return tipo;
    }
    const int corrente = mese(anno, m);
    const int fineSeconda =
        datiSupplementari != nullptr
            ? meseDiData(pds::data(datiSupplementari, da::DA_FINE_SECONDA_PARTE))
            : 0;
    // The earlier of the employee's own end and the kind's limit decides. For kind 15 with an end
    // in June 2021, January 2021 still gives 15 and February 2021 gives -1. Without supplementary
    // data the end is 0 and the second part never applies.
    const bool valida = corrente <= fineSeconda && corrente <= limite;
    if (secondo != nullptr) *secondo = valida ? tipo : -1;
    return 7;
}

int fnEsonero29_30Periodo(int m, int anno, int tipo) {
    return coppiaNelMese(tipo, 29, 30, anno, m, 9, 10) ? 1 : 0;
}

int fnEsonero31_32Periodo(int m, int anno, int tipo) {
    return coppiaNelMese(tipo, 31, 32, anno, m, 9, 10) ? 1 : 0;
}

// Despite the name, October 2023 answers 1 as well; the same holds for the functions of the other
// pairs below.
int fnEsonero29_30Set2023(const char* parametri, int tipo) {
    return fnEsonero29_30Periodo(meseParametri(parametri), annoParametri(parametri), tipo);
}

int fnEsonero31_32Set2023(const char* parametri, int tipo) {
    return fnEsonero31_32Periodo(meseParametri(parametri), annoParametri(parametri), tipo);
}

int fnEsonero38_39Set2023(const char* parametri, int tipo) {
    return coppiaNelMese(tipo, 38, 39, annoParametri(parametri), meseParametri(parametri), 9, 10)
               ? 1
               : 0;
}

int fnEsonero40_41Set2023(const char* parametri, int tipo) {
    return coppiaNelMese(tipo, 40, 41, annoParametri(parametri), meseParametri(parametri), 9, 10)
               ? 1
               : 0;
}

int fnEsonero42_43Set2023(const char* parametri, int tipo) {
    // This pair runs one month longer than the others, to November 2023.
    return coppiaNelMese(tipo, 42, 43, annoParametri(parametri), meseParametri(parametri), 9, 11)
               ? 1
               : 0;
}

int fnNovembre2023(int m, int anno) {
    return anno == 2023 && m == 11 ? 1 : 0;
}

int fnPassoNovembre2023(const char* parametri, const char* dipendente, const char* busta) {
    // The month and the payslip are tested first, so the archive of supplementary F data is read
    // only for a kind 'B' payslip numbered 0 in November 2023.
    if (busta == nullptr || fnNovembre2023(meseParametri(parametri), annoParametri(parametri)) == 0)
        return 0;
    if (pds::posto(busta, bu::BU_GENERE)[0] != 'B' || pds::intero(busta, bu::BU_NUMERO) != 0)
        return 0;
    return fnDipendenteConCodiceF2(dipendente);
}

int fnDipendenteConCodiceF2(const char* dipendente) {
    if (dipendente == nullptr || pds::posto(dipendente, pds::dip::DIP_SPETTACOLO)[0] != 'S' ||
        pds::posto(dipendente, pds::dip::DIP_GRUPPO_LAVORATORE)[0] != '2')
        return 0;
    // Only the presence of a code matters here, so no output is passed.
    return fnCodiceDatiSupplementariF(dipendente, nullptr);
}

int fnCodiceDatiSupplementariF(const char* dipendente, char* codice) {
    char dati[labor::files::LUNGHEZZA_RECORD_DIPENDENTE];
    if (!leggiDatiSupplementariF(dipendente, dati)) return 0;
    bool presente = false;
    // Blanks and NULs both count as empty, so a field never filled in and one filled with spaces
    // give the same answer.
    for (const char c : pds::testo(dati, pds::dipf::DF_CODICE))
        if (c != ' ' && c != '\0') presente = true;
    if (!presente) return 0;
    // The field is copied at its full length without a terminator, and `codice` must have room for
    // it. When the answer is 0 it is left unchanged.
    if (codice != nullptr)
        std::memcpy(codice, pds::posto(dati, pds::dipf::DF_CODICE), pds::dipf::DF_CODICE.lunghezza);
    return 1;
}

int fnFlagDatiSupplementariF(const char* dipendente) {
    char dati[labor::files::LUNGHEZZA_RECORD_DIPENDENTE];
    if (!leggiDatiSupplementariF(dipendente, dati)) return 0;
    // A record that cannot be read and one with any other letter both answer 0.
    return pds::posto(dati, pds::dipf::DF_300)[0] == 'S' ? 1 : 0;
}

int fnPeriodoRecordCorrente(const char* record, const char* parametri) {
    if (record == nullptr) return 0;
    const int m = pds::intero(record, fs::FS_MESE_606), anno = pds::intero(record, fs::FS_ANNO_608);
    // A zero month or year means that the record has no period, which must not be taken for a
    // match.
    if (m == 0 || anno == 0) return 0;
    return m == meseParametri(parametri) && anno == annoParametri(parametri) ? 1 : 0;
}

int fnPeriodoRecordRaggiunto(const char* record, const char* busta) {
    if (record == nullptr || busta == nullptr) return 0;
    const int m = pds::intero(record, fs::FS_MESE_684), anno = pds::intero(record, fs::FS_ANNO_686);
    if (m == 0 || anno == 0) return 0;
    // Unlike the test above, which wants the very same month, this one holds from the record's
    // month onwards: a record of November 2023 is reached by payslips of November 2023, December
    // 2023 and later.
    const int periodoBusta = mese(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE));
    return periodoBusta >= mese(anno, m) ? 1 : 0;
}

int fnFondoSolidarietaConFlag(const char* recordAzienda, int codice, const char* busta,
                              char* fondo) {
    if (recordAzienda == nullptr) return 0;
    // The record is read into a local buffer, so `fondo` is written only when the fund is found
    // and its flag is 'S'. The caller's buffer must hold LUNGHEZZA_RECORD_FONDO_SOLIDARIETA bytes.
    std::vector<char> record(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
    if (fnLeggiFondoSolidarieta(pds::intero(recordAzienda, pds::ditte::DT_DITTA),
                                pds::intero(recordAzienda, pds::ditte::DT_FONDO_SOLIDARIETA),
                                codice, record.data(), busta) != 1 ||
        pds::posto(record.data(), fs::FS_605)[0] != 'S')
        return 0;
    if (fondo != nullptr) std::copy(record.begin(), record.end(), fondo);
    return 1;
}

// Two codes are in play: `codice` is looked up in the DM10 table, while the items totalled are
// those of the employee's own exemption code. The parameter `mese` hides the month helper of the
// same name, which cannot be called in this body.
int fnCodiceEsoneroConVociTeleRV(const char* parametri, int mese, const char* recordLavoratore,
                                 const char* datiSupplementari, const char* codice) {
    if (parametri == nullptr || recordLavoratore == nullptr || datiSupplementari == nullptr ||
        codice == nullptr ||
        !inElenco(pds::posto(datiSupplementari, da::DA_CODICE_ESONERO),
                  da::DA_CODICE_ESONERO.lunghezza,
                  {"EG48", "EG36", "ESCA", "ESWB", "GI48", "GI36", "RIOC"}))
        return 0;
    VoceDM10 voce{};
    std::memcpy(voce.Codice, codice, 4);
    // A code missing from the table and one marked 'X' both end the test before the tele_rv items
    // are read.
    if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) != 1 ||
        pds::posto(voce.RecordCodice, pds::codm10::CDM_CUMULO_INCENTIVO)[0] == 'X')
        return 0;
    // The field has no terminator of its own, so it is copied to a string before being passed as C
    // text.
    const std::string esonero(pds::testo(datiSupplementari, da::DA_CODICE_ESONERO));
    char totale[7];
    core::Dec{}.salva(totale, 7);
    if (fnTotaleVociTeleRV(pds::intero(parametri, par::PAR_AZIENDA),
                           pds::intero(parametri, par::PAR_ANNO), mese, nullptr,
                           pds::posto(recordLavoratore, pds::mtele::MT_LAVORATORE), -1, -1,
                           esonero.c_str(), 0, 0, totale) <= 0)
        return 0;
    // Items alone are not enough, their total must differ from zero: items of 100 and -100 answer
    // 0.
    return core::Dec::carica(totale, 7).zero() ? 0 : 1;
}

// Returns a copy of the supplementary data in which the second exemption takes the place of the
// first, leaving the caller's record unchanged. Neither argument may be null. The type comes from
// the C data; the code, annual amount and months come from the supplementary data itself. The
// dates are not replaced, so the hire date and exemption end are the same as in the original.
std::vector<char> fnDatiSecondoEsonero(const char* datiSupplementari, const char* datiC) {
    namespace da = pds::dipa;
    namespace dc = pds::dipc;
    std::vector<char> copia(datiSupplementari, datiSupplementari + da::tracciato.lunghezza);
    char* c = copia.data();
    std::memcpy(pds::posto(c, da::DA_TIPO_ESONERO), pds::posto(datiC, dc::DC_TIPO_SECONDO_ESONERO),
                da::DA_TIPO_ESONERO.lunghezza);
    std::memcpy(pds::posto(c, da::DA_CODICE_ESONERO),
                pds::posto(datiSupplementari, da::DA_SECONDO_CODICE_ESONERO),
                da::DA_CODICE_ESONERO.lunghezza);
    std::memcpy(pds::posto(c, da::DA_IMPORTO_ANNUO),
                pds::posto(datiSupplementari, da::DA_SECONDO_IMPORTO_ANNUO),
                da::DA_IMPORTO_ANNUO.lunghezza);
    std::memcpy(pds::posto(c, da::DA_MESI_INCENTIVO),
                pds::posto(datiSupplementari, da::DA_SECONDI_MESI),
                da::DA_MESI_INCENTIVO.lunghezza);
    // The second fields are cleared once moved, so that the copy shows a single exemption and the
    // same one is not met twice.
    pds::setTesto(c, da::DA_SECONDO_CODICE_ESONERO, "");
    pds::setDec(c, da::DA_SECONDO_IMPORTO_ANNUO, core::Dec{});
    pds::setIntero(c, da::DA_SECONDI_MESI, 0);
    return copia;
}

}  // namespace kal::filing
