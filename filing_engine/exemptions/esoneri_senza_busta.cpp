#include "filing_engine/exemptions/esoneri_senza_busta.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/employees/esoneri_tipi.hpp"
#include "filing_engine/exemptions/arretrati_incentivo.hpp"
#include "filing_engine/exemptions/esoneri_arretrati_mesi.hpp"
#include "filing_engine/exemptions/esoneri_mese_arretrato.hpp"
#include "filing_engine/exemptions/esoneri_progressivi.hpp"
#include "filing_engine/exemptions/finestre_esoneri.hpp"
#include "filing_engine/exemptions/gruppi_evento_esonero.hpp"
#include "filing_engine/exemptions/mesi_esonero_dichiarati.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace mt = pds::mtele;
namespace lf = labor::files;

constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;
constexpr int LUNGHEZZA_TELE_R2 = 4096;
// The tele_r work record of the payslip builder.
constexpr int LUNGHEZZA_TELE_R_BUILDER = 2252;
namespace da = pds::dipa;
namespace dp = pds::dip;
// The section flags of the exemption arrears and of their recovery items.
constexpr int INDICATORE_ARRETRATI = 91;
constexpr int INDICATORE_RECUPERO = 43;

// A claim window: the reference year, the due months, the first month whose records count and
// the recovery code of the kind (blank none).
struct Finestra {
    int anno = 0;
    int primoDovuto = 1;
    int ultimoDovuto = 0;
    int primoMeseRecord = 1;
    bool daVoci = false;  // evidence from the worker's items (kinds 27, 28, 31, 32)
    std::string recupero = "    ";
    // Evidence from the records and items of the scan months (kinds 29, 30, 33 to 41).
    int annoScansione = 0;
    int scansioneDa = 0;
    int scansioneA = 0;
    bool claim2023 = false;     // kinds 29 to 32 in September and October 2023
    bool condizionato = false;  // kinds 7, 9, 13 and 15 claimed in May and June 2020
};

bool finestra(const char* parametri, const char* datiSupplementari, int tipo, Finestra* f) {
    const int mese = meseParametri(parametri);
    const int anno = annoParametri(parametri);
    const std::string codice(pds::testo(datiSupplementari, da::DA_CODICE_ESONERO));
    if (fnIsFinestraTipo3_2017(parametri, datiSupplementari, tipo)) {
        *f = {2017, 1, mese == 10 ? 8 : 10, 4};
    } else if (fnIsFinestraTipiCondizionati2020(parametri, datiSupplementari, tipo)) {
        *f = {2020, 1, 6, 1};
        f->recupero = tipo == 9 ? "L477" : "L473";
        f->condizionato = true;
    } else if (fnIsFinestraTipi7_9(parametri, tipo)) {
        *f = {2018, 1, 2, 3};
    } else if (fnIsFinestraTipi10_13(parametri, tipo)) {
        *f = {2018, 1, 3, 4};
    } else if (fnIsFinestraTipi14_15(parametri, tipo)) {
        *f = {2019, 1, 3, 4};
    } else if (fnIsFinestraTipo16(parametri, tipo)) {
        *f = {2019, 1, mese == 7 ? 6 : 7, 7};
    } else if (fnIsFinestraTipo19(parametri, tipo)) {
        *f = {2020, 1, 3, 4};
    } else if (fnIsFinestraTipi20_21(parametri, tipo)) {
        *f = {2020, 1, 5, 1};
        f->recupero = "L527";
    } else if (fnIsPeriodoNov2020Gen2021(parametri, tipo)) {
        *f = {2020, 1, anno == 2020 && mese == 11 ? 10 : 11, 1};
        if (codice == "IOLA") f->recupero = "L529";
        if (codice == "ILAV") f->recupero = "L531";
        if (codice == "IOLC") f->recupero = "L533";
        if (codice == "ILAC") f->recupero = "L535";
    } else if (fnIsFinestraTipi25_26(parametri, tipo)) {
        *f = {2020, 1, anno == 2021 ? 12 : mese - 1, 8};
        if (codice == "IREC") f->recupero = "L537";
        if (codice == "IRST") f->recupero = "L539";
    } else if (fnIsFinestraTipo27(parametri, tipo) || fnIsFinestraTipi31_32(parametri, tipo)) {
        *f = {2021, 1, mese - 1, 1, true};
    } else if (fnIsFinestraTipo28(parametri, tipo)) {
        *f = {2021, 7, mese - 1, 1, true};
    } else if (fnIsFinestraTipi29_30(parametri, tipo)) {
        *f = {2021, 1, anno == 2022 ? 12 : mese - 1, 1};
        f->annoScansione = 2021;
        f->scansioneDa = 11;
        f->scansioneA = 12;
    } else if (fnIsFinestraTipi33_34(parametri, tipo) || fnIsFinestraTipo35(parametri, tipo) ||
               fnIsFinestraTipo36(parametri, tipo) || fnIsFinestraTipo37(parametri, tipo)) {
        *f = {2022, 1, tipo == 36 ? 8 : mese - 1, 1};
        f->annoScansione = 2022;
        f->scansioneDa = tipo <= 34 ? 6 : tipo == 37 ? 10 : 9;
        f->scansioneA = tipo <= 34 ? 9 : tipo == 35 ? 10 : tipo == 36 ? 9 : 12;
    } else if (fnEsonero38_39Set2023(parametri, tipo) || fnEsonero40_41Set2023(parametri, tipo)) {
        *f = {2023, 1, 6, 1};
        f->annoScansione = 2023;
        f->scansioneDa = 9;
        f->scansioneA = 10;
    } else if (fnEsonero29_30Set2023(parametri, tipo) || fnEsonero31_32Set2023(parametri, tipo)) {
        *f = {2022, 7, 12, 7};
        f->claim2023 = true;
    } else {
        return false;
    }
    return true;
}

bool gruppoConImporti(const char* teleR, int g) {
    return fnHaImportiEventi(teleR, 1 << (g - 1), 0) != 0;
}

// The codes whose items show that kinds 22 and 23 were declared.
ListaCodici codiciDichiarati(int tipo) {
    static const char* const tipo22[] = {"IOLA", "ILAV"};
    static const char* const tipo23[] = {"IOLC", "ILAC"};
    if (tipo == 22) return tipo22;
    if (tipo == 23) return tipo23;
    return {};
}

struct Tabelle {
    int dovuti[13] = {-1};
    int eventi[13] = {-1};
    int dichiarati[13] = {-1};
    // The 2019 arrears of the conditional kinds are still to be claimed.
    bool arretrati2019 = true;
};

// Marks the months the worker's records already carry (kinds 3 and 7 to 26).
void segnaDaiRecord(int azienda, int tipo, const Finestra& f, int anno, int meseRun,
                    const char* lavoratore, Tabelle* t) {
    std::vector<char> record(mt::tracciato.lunghezza, '\0');
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    std::vector<char> teleR2(LUNGHEZZA_TELE_R2, '\0');
    auto segna = [&](int k, const char* r) {
        t->eventi[k] = 1;
        const ListaCodici codici = codiciDichiarati(tipo);
        if (codici.empty()) {
            t->dichiarati[k] = 1;
            return;
        }
        char totale[7] = {};
        Dec{}.salva(totale, 7);
        fnTotaleVociCodiceTeleRV(azienda, pds::intero(r, mt::MT_ANNO), pds::intero(r, mt::MT_MESE),
                                 pds::posto(r, mt::MT_LAVORATORE),
                                 pds::intero(r, mt::MT_PROGRESSIVO), totale, totale, codici);
        if (!Dec::carica(totale, 7).zero()) t->dichiarati[k] = 1;
    };
    auto leggiMese = [&](int a, int m, bool conGruppiAltri) {
        for (int p = 1;
             fnCercaRecordMteleDC(azienda, a, m, nullptr, lavoratore, p, record.data()) == 1; ++p) {
            if (fnAccessoRecordTeleR(azienda, record.data(), teleR.data(), record[1],
                                     ACCESSO_LEGGI) != 0)
                continue;
            if (conGruppiAltri) {
                if (fnAccessoRecordTeleR2(azienda, record.data(), teleR2.data(), record[1],
                                          ACCESSO_LEGGI) != 0)
                    continue;
                sbCopiaGruppiEvento11_12In(teleR.data(), teleR2.data());
            }
            if (f.condizionato && meseRun == 6 && gruppoConImporti(teleR.data(), 10))
                t->arretrati2019 = false;
            const int limite = a == f.anno ? m : 13;
            for (int k = f.primoDovuto; k <= f.ultimoDovuto && k < limite; ++k)
                if (gruppoConImporti(teleR.data(), k)) segna(k, record.data());
            if (a == f.anno && m >= f.primoDovuto && m <= f.ultimoDovuto &&
                fnHaImportiEventi(teleR.data(), 0, 1) != 0)
                segna(m, record.data());
        }
    };
    if (anno == f.anno)
        for (int m = f.primoMeseRecord; m < meseRun; ++m)
            leggiMese(anno, m, false);
    // Kinds 22 to 26 in 2021 read the records of November and December 2020 as well.
    if (anno == 2021 && tipo >= 22 && tipo <= 26) {
        leggiMese(2020, 11, true);
        leggiMese(2020, 12, true);
    }
}

// Marks the months whose items of the claim months already carry the code (kinds 27 to 32).
void segnaDalleVoci(int azienda, const Finestra& f, const char* lavoratore,
                    const char* datiSupplementari, Tabelle* t) {
    const std::string codice(pds::testo(datiSupplementari, da::DA_CODICE_ESONERO));
    for (int m = 10; m <= 12; ++m)
        for (int u = f.primoDovuto; u <= f.ultimoDovuto; ++u)
            if (fnTotaleVociTeleRV(azienda, f.anno, m, nullptr, lavoratore, -1, -1, codice.c_str(),
                                   u, f.anno, nullptr) == 1)
                t->eventi[u] = t->dichiarati[u] = 1;
}

// Kinds 29 to 32 claimed in September or October 2023 for a start from July 2022 to June 2023:
// the months of July to December 2022 and of January to June 2023 not yet declared.
bool claim2023(const char* parametri, const char* recordAzienda, const char* dipendente,
               const char* datiSupplementari, const char* busta, const char* conguaglio,
               const char* recordLavoratore, char* teleR, char* teleR2, int tipo, int mese) {
    int32_t inizio = pds::data(dipendente, dp::DIP_DATA_ASSUNZIONE);
    const int32_t seconda = pds::data(dipendente, dp::DIP_SECONDA_DATA);
    if ((tipo == 31 || tipo == 32) && seconda > inizio) inizio = seconda;
    if (inizio < core::numeroGiorno(2022, 7, 1) || inizio > core::numeroGiorno(2023, 6, 30))
        return false;
    const std::string codice(pds::testo(datiSupplementari, da::DA_CODICE_ESONERO));
    const char* lavoratore = pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE);
    struct Anno {
        int anno, da, a, scansioneA;
    } anni[] = {{2022, 7, 12, 12}, {2023, 1, 6, mese - 1}};
    for (const Anno& a : anni) {
        Tabelle t;
        for (int k = a.da; k <= a.a; ++k)
            t.dovuti[k] = 1;
        sbSegnaMesiEsonero(parametri, a.anno, lavoratore, codice.c_str(), t.eventi, t.dichiarati,
                           a.anno == 2022 ? 7 : 1, a.scansioneA, a.da, a.a, a.anno, tipo, -1);
        int giaDichiarati[13] = {-1};
        for (int k = 1; k <= 12; ++k)
            giaDichiarati[k] = t.eventi[k] != 0 && t.dichiarati[k] != 0 ? 1 : 0;
        fnEsoneriArretratiMesi(parametri, recordAzienda, dipendente, datiSupplementari, busta,
                               conguaglio, recordLavoratore, teleR, teleR2, a.anno, t.dovuti,
                               giaDichiarati);
    }
    for (int j = 1; j <= 12; ++j)
        if (fnHaImportiEventi(teleR, 1 << (j - 1), 0) != 0) {
            pds::setIntero(teleR, pds::tele_r::TR_TIPO_ESONERO, tipo);
            return true;
        }
    return false;
}

// The claims of the kinds of 2016 and 2017 (2 to 5): the first quarter of the hiring year, and
// for kinds 5 and 3 (with the supplementary 2017 recovery flag) April to June 2017, each while no
// record of the worker declared it yet. -1 when the kind and month are not such a claim (the other
// rules hold); else 1 when something was posted, 0 when not.

struct Segni2016_2017 {
    bool primoTrimestre = true;  // M1
    bool aprile = true;          // M4
    bool maggio = true;          // M5
    bool giugno = true;          // M6
};

bool finestra2016_2017(int tipo, int anno, int mese, bool recupero2017) {
    switch (tipo) {
        case 2:
            return anno == 2016 && (mese == 4 || mese == 5);
        case 3:
            return anno == 2017 &&
                   (mese == 4 || mese == 5 || ((mese == 6 || mese == 8) && recupero2017));
        case 4:
            return anno == 2017 && (mese == 4 || mese == 5);
        case 5:
            return anno == 2017 && mese >= 7 && mese <= 9;
        default:
            return false;
    }
}

// Calls `visita` for every "DC" record of the worker in the month with its tele_r record, the
// progressives from 1 up to (excluding) `finoA` (0: all); stops when `visita` gives false.
template <typename Visita>
void perRecordConTeleR(int azienda, int anno, int mese, const char* lavoratore, int finoA,
                       Visita visita) {
    std::vector<char> record(mt::tracciato.lunghezza, '\0');
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    for (int p = 1;
         (finoA == 0 || p < finoA) &&
         fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore, p, record.data()) == 1;
         ++p) {
        if (fnAccessoRecordTeleR(azienda, record.data(), teleR.data(),
                                 pds::testo(record.data(), mt::MT_TIPO)[1], ACCESSO_LEGGI) != 0)
            continue;
        if (!visita(teleR.data())) return;
    }
}

void segni2016_2017(int azienda, int tipo, int anno, int mese, bool recupero2017,
                    const char* recordLavoratore, Segni2016_2017* s) {
    const char* lavoratore = pds::posto(recordLavoratore, mt::MT_LAVORATORE);
    constexpr int PRIMO_TRIMESTRE = 7;
    if (tipo == 3 && recupero2017 && (mese == 6 || mese == 8)) {
        const bool agosto = mese == 8;
        for (int m = 5; m <= mese; ++m) {
            const int precedente = m - 1;
            perRecordConTeleR(azienda, anno, precedente, lavoratore, 0, [&](const char* r) {
                if (precedente == 4 && fnHaImportiEventi(r, 0, 1) != 0) s->aprile = false;
                if (precedente == 5 && agosto) {
                    if (fnHaImportiEventi(r, 0, 1) != 0) s->maggio = false;
                    if (fnHaImportiEventi(r, PRIMO_TRIMESTRE, 0) != 0) {
                        s->primoTrimestre = false;
                        return false;
                    }
                }
                if (precedente == 6 && agosto) {
                    if (fnHaImportiEventi(r, 1 << 3, 0) != 0) s->aprile = false;
                    if (fnHaImportiEventi(r, 0, 1) != 0) s->giugno = false;
                }
                if (fnHaImportiEventi(r, PRIMO_TRIMESTRE, 0) != 0) {
                    s->primoTrimestre = false;
                    return false;
                }
                return true;
            });
            if (!agosto && !s->primoTrimestre) break;
        }
        return;
    }
    const bool scansione = mese == 5 || (tipo == 5 && (mese == 8 || mese == 9));
    if (!scansione) return;
    const int maschera = tipo == 5 ? 63 : PRIMO_TRIMESTRE;
    auto visita = [&](const char* r) {
        if (fnHaImportiEventi(r, maschera, 0) == 0) return true;
        s->primoTrimestre = false;
        return false;
    };
    perRecordConTeleR(azienda, anno, mese - 1, lavoratore, 0, visita);
    if (s->primoTrimestre)
        perRecordConTeleR(azienda, anno, mese, lavoratore,
                          pds::intero(recordLavoratore, mt::MT_PROGRESSIVO), visita);
}

int arretrati2016_2017(const char* parametri, const char* recordAzienda, const char* dipendente,
                       const char* datiSupplementari, const char* busta, const char* conguaglio,
                       const char* recordLavoratore, char* teleR, int tipo) {
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const bool recupero2017 = pds::inizia(datiSupplementari, da::DA_RECUPERO_2017, "S");
    if (!finestra2016_2017(tipo, anno, mese, recupero2017)) return -1;
    const int azienda = aziendaParametri(parametri);
    Segni2016_2017 s;
    segni2016_2017(azienda, tipo, anno, mese, recupero2017, recordLavoratore, &s);
    if (!s.primoTrimestre && !s.aprile && !s.maggio) return 0;

    const core::DataCivile assunzione =
        core::dataDaNumero(pds::data(datiSupplementari, da::DA_DATA_ASSUNZIONE));
    bool daPostare[13] = {};
    if (s.primoTrimestre && (assunzione.anno == 2016 || assunzione.anno == 2017))
        for (int m = assunzione.mese; m <= 3; ++m)
            daPostare[m] = true;
    if (assunzione.anno == 2017) {
        if (tipo == 5 || (tipo == 3 && mese == 8 && recupero2017)) {
            if (s.aprile && assunzione.mese < 5) daPostare[4] = true;
            if (s.maggio && assunzione.mese < 6) daPostare[5] = true;
            if (s.giugno && assunzione.mese < 7) daPostare[6] = true;
        }
        if (tipo == 3 && recupero2017 && (mese == 6 || mese == 8) && assunzione.mese < 5) {
            if (s.aprile) daPostare[4] = true;
            if (mese == 8 && s.maggio && assunzione.mese < 6) daPostare[5] = true;
        }
    }
    bool postato = false;
    for (int m = 1; m <= 12; ++m) {
        if (!daPostare[m]) continue;
        const char indicatore = IndicatoriSezioniLavoratore[INDICATORE_ARRETRATI];
        sbEsoneroArretratoMese(parametri, recordAzienda, dipendente, datiSupplementari, busta,
                               conguaglio, recordLavoratore, teleR, assunzione.anno, m, nullptr, 0);
        // The month posted is judged by its own event group.
        bool importi = false;
        for (auto offset : {fnOffsetImportoEvento1, fnOffsetImportoEvento2, fnOffsetImportoEvento3,
                            fnOffsetImportoEvento4, fnOffsetImportoEvento6})
            importi |= !campi::decimale(teleR, offset(m)).zero();
        if (importi) {
            postato = true;
        } else {
            campi::salvaDecimale(teleR, fnOffsetImportoEvento5(m), Dec{});
            IndicatoriSezioniLavoratore[INDICATORE_ARRETRATI] = indicatore;
        }
    }
    sbProgressiviEsonero(parametri, recordAzienda, -1, recordLavoratore, teleR, dipendente,
                         datiSupplementari, busta, conguaglio, tipo);
    return postato ? 1 : 0;
}

// The stage on the worker's tele_r and tele_r2 work records (4,096 bytes each) of the month: 1
// when something was posted, else 0.
int arretratiSuRecord(const char* parametri, const char* recordAzienda, const char* dipendente,
                      const char* datiSupplementari, const char* busta, const char* conguaglio,
                      const char* recordLavoratore, char* teleR, char* teleR2) {
    if (parametri == nullptr || dipendente == nullptr || datiSupplementari == nullptr ||
        busta == nullptr || recordLavoratore == nullptr)
        return 0;
    const int tipo = fnTipoEsoneroDipendente(datiSupplementari);
    if (tipo >= 2 && tipo <= 5) {
        const int esito =
            arretrati2016_2017(parametri, recordAzienda, dipendente, datiSupplementari, busta,
                               conguaglio, recordLavoratore, teleR, tipo);
        if (esito >= 0) return esito;
    }
    Finestra f;
    if (!finestra(parametri, datiSupplementari, tipo, &f) || f.ultimoDovuto < f.primoDovuto)
        return 0;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const char* lavoratore = pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE);

    const std::string codice(pds::testo(datiSupplementari, da::DA_CODICE_ESONERO));
    Tabelle t;
    for (int k = f.primoDovuto; k <= f.ultimoDovuto; ++k)
        t.dovuti[k] = 1;
    if (f.claim2023) {
        // The tables of the two years are built by the claim itself.
    } else if (f.daVoci) {
        segnaDalleVoci(azienda, f, lavoratore, datiSupplementari, &t);
    } else if (f.annoScansione != 0) {
        sbSegnaMesiEsonero(parametri, f.annoScansione, lavoratore, codice.c_str(), t.eventi,
                           t.dichiarati, f.scansioneDa, f.scansioneA, f.primoDovuto, f.ultimoDovuto,
                           f.anno, tipo, -1);
    } else {
        segnaDaiRecord(azienda, tipo, f, anno, mese, lavoratore, &t);
    }

    // The due months not yet declared.
    const core::DataCivile assunzione =
        core::dataDaNumero(pds::data(datiSupplementari, da::DA_DATA_ASSUNZIONE));
    const bool senzaMeseAssunzione =
        (tipo == 19 || tipo == 20 || tipo == 21 || f.condizionato) && assunzione.anno < 2020;
    bool postato = false;
    // The arrears of 2018 and 2019 (kinds 19 to 21 when the first quarter was never declared) and
    // of 2019 (the conditional kinds while not yet claimed).
    int avviso = 1;
    auto arretratiAnno = [&](int annoArretrati) {
        int scritto = 0;
        fnVociArretratiIncentivo(parametri, recordAzienda, dipendente, datiSupplementari, busta,
                                 conguaglio, recordLavoratore, teleR, annoArretrati, &avviso,
                                 &scritto);
        if (scritto != 0) {
            postato = true;
            IndicatoriSezioniLavoratore[INDICATORE_RECUPERO] = 'S';
        }
    };
    if ((tipo == 19 || tipo == 20 || tipo == 21) && !f.condizionato && t.dovuti[1] != 0 &&
        t.dovuti[2] != 0 && t.dovuti[3] != 0 && t.eventi[1] == 0 && t.eventi[2] == 0 &&
        t.eventi[3] == 0) {
        arretratiAnno(2018);
        arretratiAnno(2019);
    }
    if (f.condizionato) {
        if (t.arretrati2019) arretratiAnno(2019);
        // The months claimed are those before the declaration month.
        f.ultimoDovuto = mese - 1;
    }
    if (f.claim2023) {
        postato = claim2023(parametri, recordAzienda, dipendente, datiSupplementari, busta,
                            conguaglio, recordLavoratore, teleR, teleR2, tipo, mese);
        f.ultimoDovuto = 0;
    }
    for (int j = f.primoDovuto; j <= f.ultimoDovuto; ++j) {
        if (t.dovuti[j] == 0 || (t.eventi[j] != 0 && t.dichiarati[j] != 0)) continue;
        if (!senzaMeseAssunzione && !(f.anno == assunzione.anno && j >= assunzione.mese)) continue;
        const char indicatore = IndicatoriSezioniLavoratore[INDICATORE_ARRETRATI];
        sbEsoneroArretratoMese(parametri, recordAzienda, dipendente, datiSupplementari, busta,
                               conguaglio, recordLavoratore, teleR, f.anno, j, nullptr, 0);
        bool importi = false;
        for (auto offset : {fnOffsetImportoEvento1, fnOffsetImportoEvento2, fnOffsetImportoEvento3,
                            fnOffsetImportoEvento4})
            importi |= !campi::decimale(teleR, offset(j)).zero();
        if (importi) {
            postato = true;
        } else {
            campi::salvaDecimale(teleR, fnOffsetImportoEvento5(j), Dec{});
            IndicatoriSezioniLavoratore[INDICATORE_ARRETRATI] = indicatore;
        }
        const int oApplicato = fnOffsetImportoEvento3(j);
        if (f.recupero != "    " && !campi::decimale(teleR, oApplicato).zero()) {
            fnScriviVoceTeleRV(parametri, teleR, f.recupero.c_str(), "N", j, f.anno,
                               teleR + oApplicato);
            IndicatoriSezioniLavoratore[INDICATORE_RECUPERO] = 'S';
        }
    }

    sbProgressiviEsonero(parametri, recordAzienda, -1, recordLavoratore, teleR, dipendente,
                         datiSupplementari, busta, conguaglio, tipo);
    if (tipo == 22 || tipo == 23 || tipo == 25 || tipo == 26)
        sbCopiaGruppiEvento11_12Da(teleR, teleR2);
    return postato ? 1 : 0;
}

}  // namespace

int fnArretratiEsoneroSenzaBusta(const char* parametri, const char* recordAzienda,
                                 const char* dipendente, const char* datiSupplementari,
                                 const char* busta, const char* recordLavoratore) {
    if (parametri == nullptr || busta == nullptr || recordLavoratore == nullptr) return 0;
    const int azienda = aziendaParametri(parametri);
    // The worker's records of the month, from their blank layouts when new.
    std::vector<char> conguaglio(pds::abuste::tracciato.lunghezza, '\0');
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) != 0)
        return 0;
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    std::vector<char> teleR2(LUNGHEZZA_TELE_R2, '\0');
    if (fnAccessoRecordTeleR(azienda, recordLavoratore, teleR.data(), recordLavoratore[1],
                             ACCESSO_LEGGI) != 0)
        fnAccessoRecordTeleR(azienda, recordLavoratore, teleR.data(), recordLavoratore[1],
                             ACCESSO_SOLO_CHIAVE);
    if (fnAccessoRecordTeleR2(azienda, recordLavoratore, teleR2.data(), recordLavoratore[1],
                              ACCESSO_LEGGI) != 0)
        fnAccessoRecordTeleR2(azienda, recordLavoratore, teleR2.data(), recordLavoratore[1],
                              ACCESSO_SOLO_CHIAVE);
    if (arretratiSuRecord(parametri, recordAzienda, dipendente, datiSupplementari, busta,
                          conguaglio.data(), recordLavoratore, teleR.data(), teleR2.data()) == 0)
        return 0;
    if (fnAccessoRecordTeleR(azienda, recordLavoratore, teleR.data(), recordLavoratore[1],
                             ACCESSO_SCRIVI) != 0 ||
        fnAccessoRecordTeleR2(azienda, recordLavoratore, teleR2.data(), recordLavoratore[1],
                              ACCESSO_SCRIVI) != 0)
        return 0;
    return 1;
}

int fnArretratiEsoneroBusta(const char* parametri, const char* recordAzienda,
                            const char* dipendente, const char* datiSupplementari,
                            const char* busta, const char* nuovoConguaglio,
                            const char* recordLavoratore, char* teleR, char* teleR2) {
    if (parametri == nullptr || busta == nullptr || nuovoConguaglio == nullptr ||
        recordLavoratore == nullptr || teleR == nullptr || teleR2 == nullptr)
        return 0;
    std::vector<char> lavoro(LUNGHEZZA_LAVORO_TELE_R, '\0');
    std::memcpy(lavoro.data(), teleR, LUNGHEZZA_TELE_R_BUILDER);
    const int esito =
        arretratiSuRecord(parametri, recordAzienda, dipendente, datiSupplementari, busta,
                          nuovoConguaglio, recordLavoratore, lavoro.data(), teleR2);
    std::memcpy(teleR, lavoro.data(), LUNGHEZZA_TELE_R_BUILDER);
    return esito;
}

}  // namespace kal::filing
