#include "filing_engine/posting/sgravi.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/monthly/ricerche_buste.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;

namespace bu = pds::buste;
namespace sg = pds::sgravi;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;

// Qualification record: the four contribution codes and their rates, the four further codes
// with their rates and flags ('P' = a rate of the payslip), and the new-adjustment values.
constexpr int QU_CODICI = 315;
constexpr int QU_ALIQUOTE_CODICI = 363;
constexpr int QU_CODICI_ULTERIORI = 1475;
constexpr int QU_ALIQUOTE_ULTERIORI = 1190;
constexpr int QU_FLAG_ULTERIORI = 532;
constexpr int NUMERO_CODICI = 4;
constexpr int QU_PERIODO_1 = 1943;
constexpr int QU_PERIODO_2 = 1315;

// Employee record.
constexpr int DIP_FLAG_SGRAVIO = 666;
constexpr int DIP_CLASSE_SGRAVIO = 642;
constexpr int DIP_ALIQUOTA_SGRAVIO = 705;
constexpr int DIP_CHIAVE_SGRAVIO = 1401;

// Company record: the company relief table in use, and the default relief class.
constexpr int DT_TABELLA_SGRAVI_CONTRATTO = 456;
constexpr int DT_CLASSE_SGRAVIO = 457;

// Company relief rates of the contract table (kind '1'), by relief class.
constexpr int TC_SGRAVIO_CLASSE_1 = 1547;
constexpr int TC_SGRAVIO_ALTRE_CLASSI = 1554;
constexpr int CODICE_TABELLA_CONTRATTI = '1';

// Payslip: relief rate of the kinds other than 'C', 'I', 'L'; half relief; period end.
constexpr int BU_ALIQUOTA_SGRAVIO = 726;
constexpr int BU_MEZZO_SGRAVIO = 1797;
constexpr int BU_DATA_PERIODO = 1973;
// The last release whose half-relief payslips still carry the full relief rate.
constexpr long ULTIMA_RELEASE_MEZZO_SGRAVIO = 13012;

constexpr int CODICE_TABELLA_SGRAVI = 65;

// Supplementary employee data: five relief keys with their end dates.
constexpr int SU_CHIAVI_SGRAVIO = 442;
constexpr int SU_FINE_SGRAVIO = 452;
constexpr int NUMERO_CHIAVI_SUPPLEMENTARI = 5;

bool isGenereAB(char genere) {
    return genere == 'A' || genere == 'B';
}
bool isGenereCIL(char genere) {
    return genere == 'C' || genere == 'I' || genere == 'L';
}

// The rates of the qualification's codes that the general table flags for the year.
core::Dec aliquoteCodiciQualifica(const char* qualifica, int anno) {
    core::Dec totale;
    if (intero(qualifica, QU_PERIODO_1) > 0 && intero(qualifica, QU_PERIODO_2) > 0) return totale;
    for (int k = 0; k < NUMERO_CODICI; ++k)
        if (fnCodiceEsclusoTabellaTabe(qualifica, anno, qualifica + QU_CODICI + 4 * k) == 1)
            totale += decimale(qualifica, QU_ALIQUOTE_CODICI + LUNGHEZZA_DECIMALE * k);
    for (int i = 0; i < NUMERO_CODICI; ++i)
        if (qualifica[QU_FLAG_ULTERIORI + i] == 'P' &&
            fnCodiceEsclusoTabellaTabe(qualifica, anno, qualifica + QU_CODICI_ULTERIORI + 4 * i) ==
                1)
            totale += decimale(qualifica, QU_ALIQUOTE_ULTERIORI + LUNGHEZZA_DECIMALE * i);
    return totale;
}

// The company's own relief rate for the employee's contract and level, subtracted from the
// relief of the codes that the company table covers; 0 when the table is not in use or has no
// record for the contract.
core::Dec sgravioAziendale(const char* recordAzienda, const char* dipendente,
                           std::string_view codice) {
    if (codice != "49  " && codice != "L390" && codice != "L410" && codice != "L370")
        return core::Dec{};
    if (recordAzienda[DT_TABELLA_SGRAVI_CONTRATTO] != 'S') return core::Dec{};
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    std::memcpy(contratto.data() + 1, dipendente + pds::dip::DIP_CONTRATTO.offset, 2);
    contratto[3] = dipendente[pds::dip::DIP_LIVELLO.offset];
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return core::Dec{};
    const char classe = dipendente[DIP_CLASSE_SGRAVIO];
    const bool primaClasse =
        classe == '1' || (classe == ' ' && recordAzienda[DT_CLASSE_SGRAVIO] == '1');
    return decimale(contratto.data(), primaClasse ? TC_SGRAVIO_CLASSE_1 : TC_SGRAVIO_ALTRE_CLASSI);
}

// The employee's relief: the fixed rate of the employee record, else the payslip's relief rate
// (for kinds 'C', 'I', 'L' the fixed rate of the relief table), less the company's own relief.
core::Dec sgravioDipendente(const char* recordAzienda, const char* dipendente, const char* busta,
                            const char* qualifica) {
    std::vector<char> sgravio(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(intero(dipendente, DIP_CHIAVE_SGRAVIO), 0,
                                            CODICE_TABELLA_SGRAVI, "/usr/pag/base/sgravi",
                                            sgravio.data(), 1) != 1)
        return core::Dec{};
    const char* codice = sgravio.data() + sg::SG_CODICE.offset;
    if (fnCodiceEsclusoTabellaTabe(qualifica, intero(busta, bu::BU_ANNO.offset), codice) != 1)
        return core::Dec{};
    core::Dec aliquota = decimale(dipendente, DIP_ALIQUOTA_SGRAVIO);
    if (aliquota.zero()) {
        if (isGenereCIL(busta[bu::BU_GENERE.offset]))
            aliquota = decimale(sgravio.data(), sg::SG_ALIQUOTA.offset);
        else
            aliquota = decimale(busta, BU_ALIQUOTA_SGRAVIO);
    }
    return aliquota - sgravioAziendale(recordAzienda, dipendente, std::string_view(codice, 4));
}

}  // namespace

void sbCalcolaSgravi(const char* parametri, const char* recordAzienda, const char* dipendente,
                     const char* datiDipendente, const char* busta, const char* qualifica,
                     char* aliquota) {
    char primo[LUNGHEZZA_DECIMALE];
    char secondo[LUNGHEZZA_DECIMALE];
    sbImportiRiferimentoTFR(parametri, recordAzienda, datiDipendente, busta, qualifica, primo,
                            secondo);
    const bool ab = isGenereAB(busta[bu::BU_GENERE.offset]);
    core::Dec totale = aliquoteCodiciQualifica(qualifica, intero(busta, bu::BU_ANNO.offset));

    if (dipendente[DIP_FLAG_SGRAVIO] == 'S') {
        // A qualification whose contributions the relief does not touch keeps only the rates of
        // its own codes, unhalved.
        const bool senzaSgravio = (qualifica[QU_TIPO_FONDO] == '3' &&
                                   core::Dec::carica(primo, LUNGHEZZA_DECIMALE) ==
                                       core::Dec::carica(secondo, LUNGHEZZA_DECIMALE)) ||
                                  qualifica[QU_TIPO_CONTRIBUZIONE] == 'A' ||
                                  qualifica[QU_TIPO_FONDO] == '4';
        if (ab && senzaSgravio) {
            totale.salva(aliquota, LUNGHEZZA_DECIMALE);
            return;
        }
        totale += sgravioDipendente(recordAzienda, dipendente, busta, qualifica);
    }
    totale.salva(aliquota, LUNGHEZZA_DECIMALE);

    if (ab && busta[BU_MEZZO_SGRAVIO] == 'S' &&
        fnReleaseBusta(busta) <= ULTIMA_RELEASE_MEZZO_SGRAVIO) {
        core::Dec::dividi(totale, core::Dec::daIntero(2)).salva(aliquota, LUNGHEZZA_DECIMALE);
        base::KalArrot(aliquota, 0, 4, LUNGHEZZA_DECIMALE, 2, base::ARROTONDA_VICINO);
    }
}

int fnChiaveSgravioSupplementare(const char* supplementare, const char* busta, int* chiave) {
    const int32_t data = core::caricaInt32(busta + BU_DATA_PERIODO);
    for (int b = 0; b < NUMERO_CHIAVI_SUPPLEMENTARI; ++b) {
        const int valore = intero(supplementare, SU_CHIAVI_SGRAVIO + 2 * b);
        if (valore == 0) continue;
        if (core::caricaInt32(supplementare + SU_FINE_SGRAVIO + 4 * b) < data) continue;
        *chiave = valore;
        return -1;
    }
    return 0;
}

}  // namespace kal::filing
