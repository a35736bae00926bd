#include "filing_engine/declarants/elementi_contributivi_dmag.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/declarants/elementi_dmag.hpp"
#include "filing_engine/declarants/incentivo_sud_dmag.hpp"
#include "filing_engine/declarants/supporto_dmag.hpp"
#include "filing_engine/declarants/voci_dmag.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/cella_evento_dmag.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipa_deinta.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace ex = pds::exdmag;
namespace lf = labor::files;
using core::Dec;

// A 7-byte decimal work field.
struct Importo {
    char b[7] = {};
    Importo() { Dec().salva(b, 7); }
    Dec valore() const { return Dec::carica(b, 7); }
};

int annoData(int32_t giorno) {
    return giorno > 0 ? core::dataDaNumero(giorno).anno : 0;
}
int periodo(int anno, int mese) {
    return anno * 100 + mese;
}

// The supplementary record's monthly incentive: the yearly amount over its months.
Dec importoMensile(const char* supplementare) {
    const int mesi = pds::intero(supplementare, da::DA_MESI_INCENTIVO);
    if (mesi == 0) return Dec();
    return Dec::dividi(pds::dec(supplementare, da::DA_IMPORTO_INCENTIVO), Dec::daIntero(mesi));
}

// The monthly amount capped at the two monthly limits of the supplementary record.
Dec importoMensileLimitato(const char* supplementare) {
    Dec importo = importoMensile(supplementare);
    for (int k = 0; k < da::DA_LIMITE_MENSILE.ripetizioni; ++k)
        importo = std::min(importo, pds::dec(supplementare, da::DA_LIMITE_MENSILE, k));
    return importo;
}

struct Esonero {
    std::string codice;  // blank: no element
    Dec importo;
    bool soloNonZero = false;
};

// The exemption element of the worker's exemption kind for the period and hiring.
Esonero esoneroDelTipo(const ContestoElementiDmag& c, int tipo) {
    const int anno = annoParametri(c.parametri);
    const int p = periodo(anno, meseParametri(c.parametri));
    const int assunto = annoData(pds::data(c.busta, bu::BU_DATA_ASSUNZIONE));
    const int annoSupplementare = annoData(pds::data(c.supplementare, da::DA_DATA_ASSUNZIONE));
    const std::string codice(pds::testo(c.supplementare, da::DA_CODICE_AGEVOLAZIONE_DMAG));
    switch (tipo) {
        case 1:
        case 2:
            if (annoSupplementare == 2015) return {"E5", Dec()};
            if (annoSupplementare == 2016) return {"E6", Dec()};
            return {};
        case 7:
        case 8:
        case 9:
            if (anno >= 2018) return {std::string("E") + char('0' + tipo), Dec()};
            return {};
        case 10:
        case 11:
            if (anno == 2018) return {"NT", importoMensile(c.supplementare)};
            return {};
        case 12:
        case 13:
            if (anno >= 2018) return {"MZ", importoMensile(c.supplementare)};
            return {};
        case 14:
        case 15:
            if (p >= 201904 && assunto == 2019) return {"NE", importoMensile(c.supplementare)};
            return {};
        case 16:
            if (p >= 201907 && assunto == 2019) return {"OS", importoMensile(c.supplementare)};
            return {};
        case 18:
            if (p >= 201910 && assunto >= 2019)
                return {codice, importoMensileLimitato(c.supplementare), true};
            return {};
        case 19:
            if (p >= 202004 && assunto == 2018) return {codice, Dec()};
            return {};
        case 20:
        case 21:
            if (p >= 202007 && assunto >= 2018) return {codice, Dec()};
            return {};
        case 22:
        case 23:
            if (assunto == 2020) return {codice, Dec()};
            return {};
        case 27:
            if (p >= 202110 && assunto == 2021) return {codice, Dec()};
            return {};
        case 29:
        case 30:
            if (fnIsEsonero29_30(c.parametri, c.busta, tipo) != 0) return {codice, Dec()};
            return {};
        case 31:
        case 32:
            if (fnIsEsonero31_32(c.parametri, c.busta, tipo) != 0) return {codice, Dec()};
            return {};
        case 36:
            if (p >= 202210 && assunto >= 2022)
                return {codice, importoMensileLimitato(c.supplementare), true};
            return {};
        case 37:
            if (p >= 202210 && annoSupplementare == 2022) return {codice, Dec()};
            return {};
        case 38:
        case 39:
            if (fnIsEsonero38_39(c.parametri, c.busta, tipo) != 0) return {codice, Dec()};
            return {};
        case 40:
        case 41:
            if (fnIsEsonero40_41(c.parametri, c.busta, tipo) != 0) return {codice, Dec()};
            return {};
        case 42:
        case 43:
            if (fnIsEsonero42_43(c.parametri, c.busta, tipo) != 0) return {codice, Dec()};
            return {};
        default:
            return {};
    }
}

// A fresh element from the model for the labour type.
void preparaElemento(const ContestoElementiDmag& c, char manodopera) {
    std::memcpy(c.elemento, c.modello, LUNGHEZZA_ELEMENTO_DMAG);
    sbPreparaElementoDmag(c.lavoratore, c.elemento, manodopera, c.parametri, c.dipendente, c.busta);
}

// Writes the element buffer as an element of the type with its pay, days, (or null) hours and
// (or null) figurative-event cell.
void scriviElemento(const ContestoElementiDmag& c, char tipo, Dec paga, Dec giorni, const Dec* ore,
                    const char* cella) {
    sbScriviElementoRetributivoDmag(c.elemento, c.partTime, c.partTime, tipo, paga, giorni, ore,
                                    c.ulteriore, c.ulterioriGiorni, c.parametri, c.busta,
                                    c.dipendente, c.supplementare, c.azienda, c.flagImporti, cella,
                                    c.datiS);
}

bool vuoto(std::string_view t) {
    return t.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// A "Y" element with its contribution code on the buffer the previous write left.
void elementoY(const ContestoElementiDmag& c, std::string_view codice, Dec paga, Dec giorni) {
    pds::setTesto(c.elemento, ex::DMAGR_CODAGIO, codice);
    scriviElemento(c, 'Y', paga, giorni, nullptr, nullptr);
}

// The second exemption of kind 43 that the employee's dipc data name.
const char* codiceSecondoEsonero(int tipo) {
    switch (tipo) {
        case 4:
            return "E7";
        case 6:
            return "E9";
        case 14:
            return "AR";
        case 29:
            return "4H";
        case 30:
            return "U1";
        case 31:
            return "U2";
        default:
            return nullptr;
    }
}

// Step r: the exemption of the hiring.
void elementoEsonero(const ContestoElementiDmag& c, int tipo) {
    if (tipo == 3 || tipo == 4) {
        // The incentives of hirings in the South and of youth employment: computed from the
        // month's payslips into the element's incentive fields.
        const std::string codice(pds::testo(c.supplementare, da::DA_CODICE_AGEVOLAZIONE_DMAG));
        if (vuoto(codice)) return;
        pds::setTesto(c.elemento, ex::DMAGR_CODAGIO, codice);
        Importo incentivo;
        if (fnIncentivoAssunzioniSud(c.elemento, incentivo.b, c.busta, c.dipendente,
                                     c.supplementare, c.azienda, c.parametri, c.posizione) == 1)
            scriviElemento(c, 'Y', incentivo.valore(), Dec(), nullptr, nullptr);
        return;
    }
    const Esonero e = esoneroDelTipo(c, tipo);
    if (!vuoto(e.codice) && !(e.soloNonZero && e.importo.zero()))
        elementoY(c, e.codice, e.importo, Dec());
    if (tipo != 43 || vuoto(e.codice)) return;
    std::vector<char> dipc(lf::LUNGHEZZA_RECORD_DIPC, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            dipc.data(), pds::intero(c.dipendente, pds::dip::DIP_ANNO),
            pds::intero(c.dipendente, pds::dip::DIP_NUMERO), lf::MODO_LEGGI, 0) != 0)
        return;
    const int secondo = pds::intero(dipc.data(), pds::dipc::DC_TIPO_SECONDO_ESONERO);
    if (const char* codice = codiceSecondoEsonero(secondo); secondo != 0 && codice != nullptr)
        elementoY(c, codice, Dec(), Dec());
}

// Step s: the arrears of the 2022-2023 exemptions declared in September 2023.
void elementoArretrati(const ContestoElementiDmag& c, int tipo) {
    const std::string codice(pds::testo(c.supplementare, da::DA_CODICE_AGEVOLAZIONE_DMAG));
    std::string nuovo;
    int32_t dal = 0, al = 0;
    const int32_t luglio2022 = core::numeroGiorno(2022, 7, 1), dicembre2022 =
                                                                 core::numeroGiorno(2022, 12, 31);
    const int32_t gennaio2023 = core::numeroGiorno(2023, 1, 1),
                  giugno2023 = core::numeroGiorno(2023, 6, 30);
    if ((tipo == 29 || tipo == 30) && codice == "3H") {
        nuovo = "3K";
        dal = luglio2022;
        al = dicembre2022;
    } else if ((tipo == 31 || tipo == 32) && (codice == "E1" || codice == "E2")) {
        nuovo = codice == "E1" ? "E3" : "E4";
        dal = luglio2022;
        al = dicembre2022;
    } else if ((tipo == 38 || tipo == 39) && codice == "4H") {
        nuovo = "4K";
        dal = gennaio2023;
        al = giugno2023;
    } else if ((tipo == 40 || tipo == 41) && (codice == "U1" || codice == "U2")) {
        nuovo = codice == "U1" ? "U3" : "U4";
        dal = gennaio2023;
        al = giugno2023;
    }
    if (nuovo.empty()) return;
    const int32_t data = pds::data(c.supplementare, da::DA_DATA_ASSUNZIONE);
    if (data < dal || data > al) return;
    Importo rateo;
    sbRateoIncentivo2022_2023(c.parametri, c.dipendente, c.supplementare, c.busta, rateo.b, tipo);
    elementoY(c, nuovo, rateo.valore(), Dec());
}

// Step v: the incentive of a disabled worker's hiring.
void elementoDisabile(const ContestoElementiDmag& c) {
    if (pds::lettera(c.supplementare, da::DA_INCENTIVO_DISABILE) != 'S') return;
    const int p = periodo(annoParametri(c.parametri), meseParametri(c.parametri));
    const int dal = periodo(pds::intero(c.supplementare, da::DA_ANNO_INIZIO_DISABILE),
                            pds::intero(c.supplementare, da::DA_MESE_INIZIO_DISABILE));
    const int al = periodo(pds::intero(c.supplementare, da::DA_ANNO_FINE_DISABILE),
                           pds::intero(c.supplementare, da::DA_MESE_FINE_DISABILE));
    if (p < dal || p > al) return;
    const int tipo = pds::intero(c.supplementare, da::DA_TIPO_DISABILE);
    const char rapporto = pds::lettera(c.busta, bu::BU_CATEGORIA);
    const char* codice = nullptr;
    int percentuale = 0;
    if (tipo == 1 && rapporto == 'I') {
        codice = "D1";
        percentuale = 70;
    } else if (tipo == 2 && rapporto == 'I') {
        codice = "D2";
        percentuale = 35;
    } else if ((tipo == 3 || tipo == 4) &&
               (rapporto == 'D' || rapporto == 'I' || rapporto == 'S')) {
        codice = "D3";
        percentuale = 70;
    }
    if (codice == nullptr) return;
    const Dec importo = std::min(
        Dec::dividi(pds::dec(c.busta, bu::BU_IMPONIBILE_CONTRIBUTI) * Dec::daIntero(percentuale),
                    Dec::daIntero(100)),
        pds::dec(c.supplementare, da::DA_MASSIMALE_DISABILE));
    if (importo.zero()) return;
    preparaElemento(c, c.manodopera);
    elementoY(c, codice, importo, Dec());
}

// Step w: the CONOR leave items of an OTI worker.
void elementiConor(const ContestoElementiDmag& c) {
    struct Codice {
        const char* codice;
        char tipo;
        const char* agio;
    };
    static constexpr Codice codici[] = {
        {"L072", '1', nullptr}, {"L073", '2', nullptr}, {"S119", '3', nullptr},
        {"S121", '3', "Q1"},    {"S122", '3', "Q2"},    {"S123", '3', "Q3"},
        {"S124", '3', "Q3"},    {"S125", '3', "Q4"}};
    Dec precedenteTipo3;
    bool primoTipo3 = true;
    constexpr int lunghezzaCella = pds::cella_evento_dmag::tracciato.lunghezza;
    // The CONOR codes take the event cells 7 to 14 in their order; their dates go there.
    int indiceCella = 7;
    for (const Codice& k : codici) {
        Importo importo, giorni;
        char* cella = c.celle != nullptr ? c.celle + lunghezzaCella * indiceCella++ : nullptr;
        if (fnVociConorCodice(c.busta, c.causali, k.codice, importo.b, giorni.b, cella) != 1)
            continue;
        preparaElemento(c, MANODOPERA_OTI);
        if (k.agio != nullptr && vuoto(pds::testo(c.elemento, ex::DMAGR_CODAGIO)))
            pds::setTesto(c.elemento, ex::DMAGR_CODAGIO, k.agio);
        if (k.tipo == '3') {
            pds::setDec(c.elemento, ex::DMAGR_RETRPERS, primoTipo3 ? Dec() : precedenteTipo3);
            primoTipo3 = false;
        }
        scriviElemento(c, k.tipo, importo.valore(), giorni.valore(), nullptr, cella);
        if (k.tipo == '3') precedenteTipo3 = pds::dec(c.elemento, ex::DMAGR_RETRPERS);
    }
    if (pds::lettera(c.azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) != 'S') return;
    struct CodiceOre {
        const char* codice;
        char tipo;
        int maschera;
        int cella;
    };
    static constexpr CodiceOre orari[] = {{"L076", '1', 512, 7}, {"L077", '2', 1024, 8},
                                          {"S126", '3', 131072, 15}};
    const int32_t dal = pds::data(c.busta, bu::BU_PERIODO_INIZIO);
    const int32_t al = pds::data(c.busta, bu::BU_PERIODO_FINE);
    const int dipendente = pds::intero(c.busta, bu::BU_DIPENDENTE);
    for (const CodiceOre& k : orari) {
        Importo importo, giorni;
        if (fnVociConorCodice(c.busta, c.causali, k.codice, importo.b, giorni.b, nullptr) != 1)
            continue;
        Importo ore;
        for (int32_t giorno = dal; giorno > 0 && giorno <= al; ++giorno)
            fnOreConorPresenze(dipendente, giorno, 0, k.maschera, k.codice, ore.b);
        if (ore.valore().zero()) continue;
        preparaElemento(c, MANODOPERA_OTI);
        const Dec o = ore.valore();
        scriviElemento(c, k.tipo, importo.valore(), Dec(), &o,
                       c.celle != nullptr ? c.celle + lunghezzaCella * k.cella : nullptr);
    }
}

// Step x: the integrative deductions of the DEINTA items, V3 to V8, each the sum of its pair of
// the supplementary master's amounts.
void elementiDeinta(const ContestoElementiDmag& c) {
    namespace dd = pds::dipa_deinta;
    if (pds::lettera(c.supplementare, da::DA_RIDUZIONE_CONTRIBUTI) != 'S' ||
        fnTotaleVociDeinta(c.busta, nullptr) == 0)
        return;
    static constexpr const char* codici[] = {"V3", "V4", "V5", "V6", "V7", "V8"};
    for (int k = 0; k < 6; ++k) {
        const Dec primo = k < 2 ? pds::dec(c.supplementare, dd::DD_PRIMO_V3_V4, k)
                                : pds::dec(c.supplementare, dd::DD_PRIMO_V5_V8, k - 2);
        const Dec secondo = pds::dec(c.supplementare, dd::DD_SECONDO, k);
        if (primo.zero() && secondo.zero()) continue;
        elementoY(c, codici[k], primo + secondo, Dec());
    }
}

// Step ad: the parental-leave CONOR item of an OTI worker, with the child's age code at 87 and
// the leave's dates in the event cell 5.
void elementoCongedoParentale(const ContestoElementiDmag& c) {
    Importo importo, quantita;
    int32_t dal = 0, al = 0;
    char codice[2] = {' ', ' '};
    if (fnVoceConorCongedo(c.azienda, c.busta, c.causali, importo.b, &dal, &al, quantita.b,
                           codice) != 1 ||
        importo.valore().zero())
        return;
    preparaElemento(c, MANODOPERA_OTI);
    pds::setTesto(c.elemento, ex::DMAGR_CODAGIO, std::string_view(codice, 2));
    char* cella = nullptr;
    if (c.celle != nullptr) {
        cella = c.celle + 5 * pds::cella_evento_dmag::tracciato.lunghezza;
        pds::setData(cella, pds::cella_evento_dmag::CE_DATA_DAL, dal);
        pds::setData(cella, pds::cella_evento_dmag::CE_DATA_AL, al);
    }
    scriviElemento(c, 'B', importo.valore(), quantita.valore(), nullptr, cella);
}

}  // namespace

int fnIsPeriodoAgevolatoSupplementare(const char* busta, const char* supplementare,
                                      const char* elemento) {
    if (pds::lettera(supplementare, da::DA_ESONERO_PRESENTE) != 'S') return 0;
    const int32_t fine = pds::data(supplementare, da::DA_FINE_ESONERO);
    const int32_t inizio = pds::data(supplementare, da::DA_DATA_ASSUNZIONE);
    if (fine != 0) {
        const core::DataCivile f = core::dataDaNumero(fine);
        if (periodo(pds::intero(elemento, ex::EXD_ANNO), pds::intero(elemento, ex::EXD_MESE)) >
            periodo(f.anno, f.mese))
            return 0;
    }
    const int32_t dal = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t al = pds::data(busta, bu::BU_PERIODO_FINE);
    if (al < inizio) return 0;
    if (!((fine == 0 || al <= fine) || dal >= inizio)) return 0;
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    return cessazione == 0 || al <= cessazione ? 1 : 0;
}

void sbElementiCodiceContributoDmag(const ContestoElementiDmag& c) {
    const int anno = annoParametri(c.parametri);
    const int mese = meseParametri(c.parametri);
    const int tipo = fnTipoEsoneroDipendente(c.supplementare);
    // r: the exemption of the hiring; s: its arrears in September 2023.
    if (anno >= 2015 && fnIsPeriodoAgevolatoSupplementare(c.busta, c.supplementare, c.elemento))
        elementoEsonero(c, tipo);
    if (periodo(anno, mese) == 202309 &&
        pds::lettera(c.supplementare, da::DA_ESONERO_PRESENTE) == 'S')
        elementoArretrati(c, tipo);
    // t: the daily guarantee.
    if (anno >= 2015 && fnIsGaranziaSupplementare(c.busta, c.supplementare) != 0) {
        Importo garanzia;
        char codice[2] = {' ', ' '};
        sbTotaleGaranziaGiornaliera(c.busta, garanzia.b, codice);
        if (!garanzia.valore().zero() && codice[0] != ' ')
            elementoY(c, std::string_view(codice, 2), garanzia.valore(), Dec());
    }
    // u: the integration of the daily pay, or the compensation the fund refunds.
    const char codice322 = pds::lettera(c.supplementare, da::DA_CODICE_322);
    if (codice322 >= '1' && codice322 <= '3') {
        Importo integrazione;
        lf::fnLAVLeggiImportoCausaleW32(c.causali, integrazione.b, "INCGIO", 0);
        if (!integrazione.valore().zero()) {
            preparaElemento(c, c.manodopera);
            scriviElemento(c, 'Y', integrazione.valore(), Dec(), nullptr, nullptr);
        }
    } else if (fnIsFlagSupplementareInVigore(c.busta, c.supplementare) ||
               !c.totaleRiferimento.zero()) {
        preparaElemento(c, c.manodopera);
        scriviElemento(c, 'Y', c.totaleRiferimento, Dec(), nullptr, nullptr);
    }
    // v: the disabled workers' incentive; w: the CONOR leave of the OTI workers from 2020.
    elementoDisabile(c);
    if (anno > 2019 && c.manodopera == MANODOPERA_OTI) elementiConor(c);
    // x: the integrative deductions.
    elementiDeinta(c);
    // y, z: the indemnities; aa: the relief of the S data.
    if (periodo(anno, mese) == 202206 || periodo(anno, mese) == 202207) {
        Importo indennita;
        if (fnTotaleVociIndenn(c.busta, indennita.b) != 0 && !indennita.valore().zero())
            scriviElemento(c, '9', indennita.valore(), Dec(), nullptr, nullptr);
    }
    Importo indennita2;
    if (fnTotaleVociInden2(c.busta, indennita2.b) != 0 && !indennita2.valore().zero())
        scriviElemento(c, 'X', indennita2.valore(), Dec(), nullptr, nullptr);
    if (anno >= 2019 && c.datiS != nullptr && !pds::dec(c.datiS, pds::sbuste::SB_IMPORTO_1).zero())
        elementoY(c, "VX", Dec(), Dec());
    // ab, ac: the F data's period, after June 2022 and in 2022 before July.
    const int p = periodo(anno, mese);
    if ((p > 202206 || (anno == 2022 && mese < 7)) &&
        fnIsPeriodoDatiSupplementariF(c.dipendente, anno, mese) != 0)
        elementoY(c, p > 202206 ? "LM" : "LP", Dec(), Dec());
    // ad: the parental leave of an OTI worker, after March 2023.
    if (p > 202303 && c.manodopera == MANODOPERA_OTI) elementoCongedoParentale(c);
    // ae: the CIG days of the month, after April 2023.
    if (p > 202304) {
        int32_t dal = 0, al = 0;
        int giorni = 0;
        if (fnGiorniEventiCigDipendente(c.azienda, c.busta, &dal, &al, &giorni) == 1 &&
            giorni != 0) {
            preparaElemento(c, c.manodopera);
            pds::setTesto(c.elemento, ex::DMAGR_CODAGIO, "AL");
            // The events' dates go to the event cell 16.
            char* cella = nullptr;
            if (c.celle != nullptr) {
                cella = c.celle + 16 * pds::cella_evento_dmag::tracciato.lunghezza;
                pds::setData(cella, pds::cella_evento_dmag::CE_DATA_DAL, dal);
                pds::setData(cella, pds::cella_evento_dmag::CE_DATA_AL, al);
            }
            scriviElemento(c, 'J', Dec(), Dec::daIntero(giorni), nullptr, cella);
        }
    }
}

}  // namespace kal::filing
