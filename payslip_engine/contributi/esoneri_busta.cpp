#include "payslip_engine/contributi/esoneri_busta.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/letture_esoneri.hpp"
#include "payslip_engine/regole_comuni/esoneri_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dt = pds::ditte;
using core::Dec;

struct Mese {
    int anno = 0, mese = 0;
};
Mese meseDi(int32_t data) {
    if (data <= 0) return {};
    const core::DataCivile d = core::dataDaNumero(data);
    return {d.anno, d.mese};
}
int indice(Mese m) {
    return m.anno * 12 + m.mese;
}
int annoDi(int32_t data) {
    return data > 0 ? core::dataDaNumero(data).anno : 0;
}
bool tra(int v, int da, int a) {
    return v >= da && v <= a;
}

// The hiring window of July 2022 to June 2023 that keeps kinds 29 to 32 out of the months it
// covers for the employees hired in it.
bool esclusoLuglio2022Giugno2023(const char* anagrafica, int mese, int anno) {
    const int32_t dal = core::numeroGiorno(2022, 7, 1);
    const int32_t al = core::numeroGiorno(2023, 6, 30);
    const int32_t assunzione = pds::data(anagrafica, pds::dip::DIP_DATA_ASSUNZIONE);
    return fnMeseNelPeriodo(mese, anno, dal, al) == 1 && assunzione >= dal && assunzione <= al;
}

bool usaSecondoImporto(int tipo, const char* supplementari) {
    return pds::intero(supplementari, da::DA_TIPO_ESONERO) == 33 && tipo != 43 &&
           !pds::dec(supplementari, da::DA_SECONDO_IMPORTO_ANNUO).zero();
}

}  // namespace

void sbMeseAnnoPrecedente(int mese, int anno, int* mesePrecedente, int* annoPrecedente) {
    *mesePrecedente = mese > 1 ? mese - 1 : 12;
    *annoPrecedente = mese > 1 ? anno : anno - 1;
}

int fnTipoEsoneroAssunzione(const char* anagrafica, const char* supplementari, int tipo) {
    if (pds::lettera(supplementari, da::DA_PIANO_R668) == 'S') return 6;
    if (pds::lettera(supplementari, da::DA_RIDUZIONE_CONTRIBUTI) == 'S') return 14;
    const int anno = annoDi(pds::data(supplementari, da::DA_DATA_ASSUNZIONE));
    if (anno == 2015) return 1;
    if (anno == 2016) return 2;
    if (anno == 2017) return tipo >= 1 && tipo <= 3 ? tipo + 2 : 0;
    if (anno < 2018) return 0;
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
            return anno == 2018 ? 10 : 14;
        case 8:
            return anno == 2018 ? 11 : 15;
        case 9:
            return anno == 2019 ? 16 : 12;
        case 10:
            return 13;
        case 11:
            return pds::testo(supplementari, da::DA_CODICE_ESONERO) == "RDCM" ? 36 : 18;
        case 12:
            return annoDi(pds::data(anagrafica, pds::dip::DIP_DATA_ASSUNZIONE)) == 2021 ? 27 : 19;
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
    // Types 19 to 26 give kinds 28 to 35, types 27 to 33 kinds 37 to 43 (36 is type 11's).
    if (tipo >= 19 && tipo <= 26) return tipo + 9;
    if (tipo >= 27 && tipo <= 33) return tipo + 10;
    return 0;
}

int fnTipoEsoneroDipendente(const char* anagrafica, const char* supplementari) {
    return fnTipoEsoneroAssunzione(anagrafica, supplementari,
                                   pds::intero(supplementari, da::DA_TIPO_ESONERO));
}

int fnTipoEsoneroCompleto(const char* anagrafica, const char* supplementari, const char* dipc) {
    const int tipo = fnTipoEsoneroDipendente(anagrafica, supplementari);
    if (tipo != 43 || dipc == nullptr) return tipo;
    return fnTipoEsoneroAssunzione(anagrafica, supplementari,
                                   pds::intero(dipc, pds::dipc::DC_TIPO_SECONDO_ESONERO));
}

std::string fnDescrizioneTipoEsonero(int tipo) {
    switch (tipo) {
        case 1:
            return "Esonero triennale L. 190/2014";
        case 2:
            return "Esonero biennale L. 208/2015";
        case 3:
            return "Incentivo assunzioni SUD";
        case 4:
            return "Incentivo occupazione giovani";
        case 5:
            return "Esonero \"Altern.scuola-lavoro\"";
        case 6:
            return "Esonero contributivo trasporto internazionale";
        case 7:
        case 8:
        case 9:
            return "Esonero L. 205/2017";
        case 10:
        case 11:
        case 14:
        case 15:
            return "Decreto direttoriale n. 2/2018";
        case 12:
        case 13:
            return "Decreto direttoriale n. 3/2018";
        case 16:
            return "Decreto direttoriale n. 178/2019";
        case 18:
        case 36:
            return "Incentivo percettori Rdc";
        case 19:
            return "Incentivo vittime violenza di genere 2018";
        case 20:
        case 21:
            return "Esonero contributivo percettori AdR";
        case 22:
        case 23:
            return "Incentivo IO Lavoro";
        case 25:
        case 26:
            return "Esonero art.6 e 7 DL n.104/2020";
        case 27:
            return "Incentivo vittime violenza di genere 2021";
        case 28:
            return "Esonero art.41 DL n.73/2021";
        case 29:
        case 30:
            return "Esonero L.178/2020 art.1 commi 16-19";
        case 31:
        case 32:
            return "Esonero L.178/2020 giovani under 36";
        case 33:
        case 34:
            return "Esonero articolo 4, comma 2 DL 4/2022";
        case 35:
            return "Esonero art.1, comma 253 L.234/2021";
        case 37:
            return "Esonero art.1, comma 119 L.234/2021";
        case 38:
        case 39:
            return "Esonero art.1, comma 298 L.197/2022";
        case 40:
        case 41:
            return "Esonero art.1, comma 297 L.197/2022";
        default:
            return {};
    }
}

int fnEsoneroAmmessoNelPeriodo(const char* anagrafica, int tipo, int32_t dallaData, int mese,
                               int anno, int modoEsportazione) {
    const int da = indice(meseDi(dallaData));
    const int paghe = anno * 12 + mese;
    switch (tipo) {
        case 16:
            return da <= indice({2021, 1}) ? 1 : 0;
        case 18:
            return da >= indice({2019, 11}) ? 1 : 0;
        case 19:
            return tra(da, indice({2020, 4}), indice({2020, 11})) ? 1 : 0;
        case 29:
        case 30:
            return paghe >= indice({2021, 12}) &&
                           !esclusoLuglio2022Giugno2023(anagrafica, mese, anno)
                       ? 1
                       : 0;
        case 31:
        case 32:
            return (modoEsportazione == 1 || paghe >= indice({2021, 10})) &&
                           !esclusoLuglio2022Giugno2023(anagrafica, mese, anno)
                       ? 1
                       : 0;
        case 33:
        case 34:
            return modoEsportazione == 1 || anno >= 2022 ? 1 : 0;
        case 42:
            return 0;
        default:
            return 1;
    }
}

int fnEsoneroAttivoNelPeriodo(const char* supplementari, int32_t dallaData, int32_t allaData) {
    const int inizio = indice(meseDi(pds::data(supplementari, da::DA_DATA_ASSUNZIONE)));
    const int fine = indice(meseDi(pds::data(supplementari, da::DA_FINE_ESONERO)));
    const int da = indice(meseDi(dallaData));
    const int a = indice(meseDi(allaData));
    return da >= inizio && da <= fine && a >= inizio ? 1 : 0;
}

int fnMesiEsonero(int tipo, const char* supplementari) {
    const int codice = pds::intero(supplementari, da::DA_TIPO_ESONERO);
    const int mesi = pds::intero(supplementari, da::DA_MESI_INCENTIVO);
    if (codice == 0 || mesi == 0) return 12;
    const int secondi = pds::intero(supplementari, da::DA_SECONDI_MESI);
    if (secondi != 0 && (tipo == 7 || (codice == 33 && tipo != 43))) return secondi;
    return mesi;
}

int fnGiorniAnnoEsonero(int tipo, const char* supplementari) {
    if (tipo == 5) return 1095;
    if (tipo == 19) return 1064;
    if (tipo == 4) {
        const int32_t fine = pds::data(supplementari, da::DA_FINE_ESONERO);
        const int32_t inizio = pds::data(supplementari, da::DA_DATA_ASSUNZIONE);
        if (fine == 0 || inizio == 0) return 365;
        return fine - inizio - pds::intero(supplementari, da::DA_GIORNI_512) -
               pds::intero(supplementari, da::DA_GIORNI_518) + 1;
    }
    return 365;
}

int fnImportoAnnuoEsonero(int tipo, const char* ditta, const char* supplementari, char* importo) {
    Dec{}.salva(importo, 7);
    if (tipo == 1 || tipo == 2) {
        std::vector<char> tabe(2048, '\0');
        const int letto =
            labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", tabe.data(), 1);
        if (letto != 1) return letto;
        Dec v = pds::dec(tabe.data(), pds::tabe::TE_IMPORTO_ESONERO_TIPO_1);
        if (tipo == 2) {
            v = pds::dec(ditta, dt::DT_IMPORTO_ANNUO_ESONERO_2);
            if (v.zero()) v = pds::dec(tabe.data(), pds::tabe::TE_IMPORTO_ESONERO_TIPO_2);
        }
        v.salva(importo, 7);
        return 1;
    }
    if (tipo == 6 || tipo == 17 || tipo == 24 || tipo < 3 || tipo > 43) return 1;
    const Dec secondo = pds::dec(supplementari, da::DA_SECONDO_IMPORTO_ANNUO);
    if ((tipo == 7 && !secondo.zero()) || usaSecondoImporto(tipo, supplementari))
        secondo.salva(importo, 7);
    else
        pds::dec(supplementari, da::DA_IMPORTO_ANNUO).salva(importo, 7);
    return 1;
}

namespace {
int opzioneEsonero(const char* supplementari, const pds::Campo& flag) {
    const int anno = annoDi(pds::data(supplementari, da::DA_DATA_ASSUNZIONE));
    const int codice = pds::intero(supplementari, da::DA_TIPO_ESONERO);
    const bool ammesso =
        anno == 2015 || anno == 2016 || (codice >= 1 && codice <= 31) || codice == 33;
    return ammesso && pds::lettera(supplementari, flag) == 'S' ? 1 : 0;
}
}  // namespace

int fnIsEsoneroAssunzioneOpzione1(const char* supplementari) {
    return opzioneEsonero(supplementari, da::DA_OPZIONE_ESONERO_1);
}

int fnIsEsoneroAssunzioneOpzione2(const char* supplementari) {
    return opzioneEsonero(supplementari, da::DA_OPZIONE_ESONERO_2);
}

void fnProporzioneArrotondata(char* importo, const char* divisore, const char* moltiplicatore) {
    const Dec d = Dec::carica(divisore, 7);
    const Dec v =
        d.zero() ? Dec{} : Dec::dividi(Dec::carica(importo, 7), d) * Dec::carica(moltiplicatore, 7);
    v.salva(importo, 7);
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, valoriModulo().flagValuta != 0 ? 1 : 0);
}

int fnIsRapportoGBXDaSettembre2020(int mese, int anno, const char* supplementari) {
    const char l = pds::lettera(supplementari, da::DA_LETTERA_RAPPORTO);
    return anno * 12 + mese >= indice({2020, 9}) && (l == 'G' || l == 'B' || l == 'X') ? 1 : 0;
}

void sbMeseAnnoPaghe(const char* ditta, const char* busta, int* mese, int* anno) {
    *mese = pds::intero(busta, bu::BU_MESE);
    *anno = pds::intero(busta, bu::BU_ANNO);
    if (pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' &&
        pds::lettera(ditta, dt::DT_ORARIO_CALCOLATO) == 'S')
        sbMeseAnnoPrecedente(*mese, *anno, mese, anno);
}

int fnSecondoTipoEsonero(int tipo, const char* supplementari, int mese, int anno) {
    if (tipo != 11 && tipo != 13 && tipo != 15 && tipo != 23) return 0;
    const Mese fine = meseDi(pds::data(supplementari, da::DA_FINE_SECONDA_PARTE));
    if (fine.anno < anno || (fine.anno == anno && fine.mese < mese)) return -1;
    return tipo;
}

void sbRegistraTipoEsoneroBusta(const char* ditta, const char* anagrafica,
                                const char* supplementari, const char* dipc, const char* busta,
                                char* sBuste, int modoEsportazione) {
    int mese = 0, anno = 0;
    sbMeseAnnoPaghe(ditta, busta, &mese, &anno);
    int32_t dallaData = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t allaData = pds::data(busta, bu::BU_PERIODO_FINE);
    fnSommaEsoneriBusteMese(busta, &dallaData, pds::data(busta, bu::BU_DATA_ASSUNZIONE), nullptr,
                            nullptr, nullptr);
    if (fnEsoneroAttivoNelPeriodo(supplementari, dallaData, allaData) == 0) return;
    int tipo = fnTipoEsoneroCompleto(anagrafica, supplementari, dipc);
    if (tipo == 0 ||
        fnEsoneroAmmessoNelPeriodo(anagrafica, tipo, dallaData, mese, anno, modoEsportazione) == 0)
        return;
    const int secondo = fnSecondoTipoEsonero(tipo, supplementari, mese, anno);
    char importoSecondo[7] = {};
    if (secondo != 0) {
        fnImportoAnnuoEsonero(secondo, ditta, supplementari, importoSecondo);
        tipo = 7;
    }
    namespace sb = pds::sbuste;
    pds::setIntero(sBuste, sb::SB_TIPO_ESONERO, tipo);
    fnImportoAnnuoEsonero(tipo, ditta, supplementari,
                          pds::posto(sBuste, sb::SB_IMPORTO_ANNUO_ESONERO));
    if (secondo >= 1) {
        pds::setIntero(sBuste, sb::SB_TIPO_ESONERO, secondo);
        std::memcpy(pds::posto(sBuste, sb::SB_IMPORTO_ANNUO_DUE_PARTI), importoSecondo, 7);
    }
}

}  // namespace kal::payslip
