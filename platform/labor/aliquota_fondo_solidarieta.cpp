#include "platform/labor/aliquota_fondo_solidarieta.hpp"

#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/fosoltip.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::labor {

namespace {

namespace bu = pds::buste;
namespace fs = pds::fonsol;
namespace ft = pds::fosoltip;
using core::Dec;

constexpr int LUNGHEZZA = 2048;

struct Insieme {
    const pds::Campo& mese;
    const pds::Campo& anno;
    const pds::Campo& totale;
    const pds::Campo& dipendente;
};

const Insieme INSIEMI[] = {
    {fs::FS_MESE, fs::FS_ANNO, fs::FS_ALIQUOTA, fs::FS_ALIQUOTA_DIP},
    {fs::FS_MESE_2, fs::FS_ANNO_2, fs::FS_ALIQUOTA_2, fs::FS_ALIQUOTA_DIP_2},
    {fs::FS_MESE_3, fs::FS_ANNO_3, fs::FS_ALIQUOTA_3, fs::FS_ALIQUOTA_DIP_3}};

void scrivi(char* campo, Dec valore) {
    if (campo != nullptr) valore.salva(campo, 7);
}

// The band of the average `forza` in the fund-type record: 0, 1, 2, or -1 in none.
int fascia(const char* tipo, Dec forza) {
    if (forza >= pds::dec(tipo, ft::FT_FASCIA0_DA) && forza <= pds::dec(tipo, ft::FT_FASCIA0_A))
        return 0;
    if (forza >= pds::dec(tipo, ft::FT_FASCIA1_DA) && forza <= pds::dec(tipo, ft::FT_FASCIA1_A))
        return 1;
    const Dec oltre = pds::dec(tipo, ft::FT_FASCIA2_DA);
    return !oltre.zero() && forza >= oltre ? 2 : -1;
}

bool riduzioneAnticipata(int azienda) {
    if (azienda <= 0) return false;
    std::vector<char> ditta(LUNGHEZZA, ' ');
    return svc4::LeggiArchivioLire_Euro(azienda, 0, 'A', "/usr/pag/base/ditte", ditta.data(), 0) ==
               1 &&
           pds::lettera(ditta.data(), pds::ditte::DT_RIDUZIONE_FIS) == 'S';
}

}  // namespace

int fnSelezionaAliquotaFondoSolidarietaPeriodo(int azienda, int mese, int anno, const char* fondo,
                                               char selezioneFascia, const char* forza,
                                               char* aliquotaTotale, char* aliquotaDipendente,
                                               int primoSemestre2022) {
    scrivi(aliquotaTotale, Dec{});
    scrivi(aliquotaDipendente, Dec{});
    if (fondo == nullptr) return 0;
    std::vector<char> usato(fondo, fondo + LUNGHEZZA);
    int codice = pds::intero(usato.data(), fs::FS_CODICE);
    bool riduzione2022 = false;

    std::vector<char> tipo(LUNGHEZZA, ' ');
    pds::setLettera(tipo.data(), ft::FT_TIPO, 'A');
    std::memcpy(pds::posto(tipo.data(), ft::FT_CODICE), pds::posto(usato.data(), fs::FS_TIPO_FONDO),
                ft::FT_CODICE.lunghezza);
    if (selezioneFascia == 'S' && forza != nullptr &&
        svc4::LeggiArchivioLire_Euro(0, 0, 'A', "/usr/pag/base/fosoltip", tipo.data(), 0) == 1) {
        const Dec media = Dec::carica(forza, 7);
        if (primoSemestre2022 != 0 && anno == 2021 && (codice == 10018 || codice == 10019)) {
            pds::setDec(tipo.data(), ft::FT_FASCIA0_DA, Dec{});
            pds::setDec(tipo.data(), ft::FT_FASCIA0_A, Dec::daScalato(300000));
            pds::setIntero(tipo.data(), ft::FT_FASCIA0_FONDO, 10016);
            pds::setDec(tipo.data(), ft::FT_FASCIA1_DA, Dec::daScalato(301000));
            pds::setDec(tipo.data(), ft::FT_FASCIA1_A, Dec::daIntero(9999999));
        }
        const int f = fascia(tipo.data(), media);
        if (f >= 0) {
            const bool semestre = primoSemestre2022 != 0 ? mese <= 6 : mese >= 7;
            if (pds::testo(usato.data(), fs::FS_TIPO_FONDO) == "11" && f == 2 &&
                media > Dec::daIntero(50) && anno == 2022 && semestre &&
                riduzioneAnticipata(azienda)) {
                riduzione2022 = true;
                mese = 1;
                anno = 2023;
            }
            const pds::Campo* fondi[] = {&ft::FT_FASCIA0_FONDO, &ft::FT_FASCIA1_FONDO,
                                         &ft::FT_FASCIA2_FONDO};
            const int codiceFascia = pds::intero(tipo.data(), *fondi[f]);
            std::vector<char> record(LUNGHEZZA, ' ');
            if (codiceFascia != 0 &&
                svc4::LeggiArchivioLire_Euro(codiceFascia, 0, 'F', "/usr/pag/base/fonsol",
                                             record.data(), 0) == 1) {
                usato.swap(record);
                codice = codiceFascia;
            }
        }
    }

    Dec totale, dipendente;
    for (const Insieme& s : INSIEMI) {
        const int m = pds::intero(usato.data(), s.mese);
        const int a = pds::intero(usato.data(), s.anno);
        if (m == 0 || a == 0 || a > anno || (a == anno && m > mese)) continue;
        totale = pds::dec(usato.data(), s.totale);
        dipendente = pds::dec(usato.data(), s.dipendente);
    }
    if (riduzione2022) {
        totale -= Dec::daScalato(56000);
        dipendente = Dec::dividi(totale, Dec::daIntero(3)).arrotondato(2);
    }
    scrivi(aliquotaTotale, totale);
    scrivi(aliquotaDipendente, dipendente);
    return codice;
}

int fnVerificaFondoSolidarieta2022Sopra50(int azienda, int mese, int anno, const char* fondo,
                                          char selezioneFascia, const char* forza,
                                          int primoSemestre2022) {
    if (selezioneFascia != 'S' || forza == nullptr || fondo == nullptr || anno != 2022) return 0;
    if (primoSemestre2022 != 0 ? mese > 6 : mese < 7) return 0;
    std::vector<char> tipo(LUNGHEZZA, ' ');
    pds::setLettera(tipo.data(), ft::FT_TIPO, 'A');
    std::memcpy(pds::posto(tipo.data(), ft::FT_CODICE), pds::posto(fondo, fs::FS_TIPO_FONDO),
                ft::FT_CODICE.lunghezza);
    if (svc4::LeggiArchivioLire_Euro(0, 0, 'A', "/usr/pag/base/fosoltip", tipo.data(), 0) != 1)
        return 0;
    const Dec media = Dec::carica(forza, 7);
    return fascia(tipo.data(), media) == 2 && media > Dec::daIntero(50) &&
                   riduzioneAnticipata(azienda)
               ? 1
               : 0;
}

int fnSelezionaAliquotaFondoSolidarieta(int azienda, const char* recordPaga, const char* fondo,
                                        char selezioneFascia, const char* forza,
                                        char* aliquotaTotale, char* aliquotaDipendente) {
    int anno = pds::intero(recordPaga, bu::BU_ANNO);
    int mese = pds::intero(recordPaga, bu::BU_MESE);
    const char genere = pds::lettera(recordPaga, bu::BU_GENERE);
    const pds::Campo* data = genere == 'A' || genere == 'B'                    ? &bu::BU_DATA
                             : genere == 'C' || genere == 'I' || genere == 'L' ? &bu::BU_DATA_CIL
                                                                               : nullptr;
    if (data != nullptr && pds::data(recordPaga, *data) != 0) {
        const core::DataCivile d = core::dataDaNumero(pds::data(recordPaga, *data));
        anno = d.anno;
        mese = d.mese;
    }
    return fnSelezionaAliquotaFondoSolidarietaPeriodo(azienda, mese, anno, fondo, selezioneFascia,
                                                      forza, aliquotaTotale, aliquotaDipendente, 0);
}

}  // namespace kal::labor
