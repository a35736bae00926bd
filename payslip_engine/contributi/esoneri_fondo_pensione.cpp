#include "payslip_engine/contributi/esoneri_fondo_pensione.hpp"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/calcolo_fondo_log.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contributi/esoneri_busta.hpp"
#include "payslip_engine/contributi/fondo_pensione_esonerato.hpp"
#include "payslip_engine/contributi/letture_esoneri.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace dip = pds::dip;
namespace tq = pds::tabqu;
namespace lf = labor::files;
using core::Dec;
using fondo_log::Sezione;

constexpr int DIMENSIONE = 2048;

bool tra(int tipo, std::initializer_list<int> tipi) {
    for (int t : tipi)
        if (t == tipo) return true;
    return false;
}
bool interoTra(int tipo, int da, int a) {
    return tipo >= da && tipo <= a;
}
Dec cento() {
    return Dec::daIntero(100);
}
Dec tronca(Dec v) {
    char x[7];
    v.salva(x, 7);
    labor::svc4::sbNewTroncaDecimaliW32(x, 2);
    return Dec::carica(x, 7);
}
Dec proporziona(Dec v, const char* anagrafica) {
    char x[7];
    v.salva(x, 7);
    fnProporzioneArrotondata(x, pds::posto(anagrafica, dip::DIP_ORE_TEMPO_PIENO),
                             pds::posto(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE));
    return Dec::carica(x, 7);
}
void scrivi(char* uscita, Dec v) {
    if (uscita != nullptr) v.salva(uscita, 7);
}
Dec leggi(const char* valore) {
    return valore != nullptr ? Dec::carica(valore, 7) : Dec{};
}

// Kinds whose part month is taken as a share of the monthly instalment.
bool quotaMensileGiornaliera(int tipo) {
    return interoTra(tipo, 7, 16) || interoTra(tipo, 18, 23) || interoTra(tipo, 25, 28) ||
           interoTra(tipo, 31, 37) || tipo == 40 || tipo == 41;
}
// Kinds whose amount is the previous UniEmens month's or the year's own.
bool importoDaDichiarazione(int tipo) {
    return tra(tipo, {29, 30, 38, 39});
}

// The label of the kind, or the text of the two first exemptions that have none of their own.
std::string etichetta(int tipo) {
    std::string e = fnDescrizioneTipoEsonero(tipo);
    if (!e.empty() || (tipo != 1 && tipo != 2)) return e;
    char t[64];
    std::snprintf(t, sizeof t, "Esonero %s L. %s", tipo == 1 ? "triennale" : "biennale",
                  tipo == 1 ? "190/2014" : "208/2015");
    return t;
}

const char* etichettaSecondo(int secondo) {
    if (secondo == 13) return "Decreto direttoriale n. 3/2018";
    if (secondo == 23) return "Incentivo IO Lavoro";
    return "Decreto direttoriale n. 2/2018";
}

const char* const CODA_UNIEMENS =
    " non risulta calcolato il modello Uniemens del mese precedente.\nPer il corretto calcolo "
    "del Fondo pensione, utilizzato nel calcolo del TFR presunto, \xe8 necessario che "
    "l'Uniemens del mese precedente risulti presente.";

// The warning of the previous month's UniEmens missing for an exemption that needs it.
void avvisoMesePrecedente(char* busta, int tipo, int modo) {
    if (modo == 99) {
        pds::setLettera(busta, bu::BU_ESITO_CALCOLO, 'S');
        return;
    }
    const std::string descrizione = fnDescrizioneTipoEsonero(tipo);
    std::string testo;
    if (!descrizione.empty()) {
        testo = "Per il dipendente, soggetto ad " + descrizione + "," + CODA_UNIEMENS;
    } else {
        testo = std::string("Per il dipendente, soggetto all'esonero contributivo ") +
                (tipo == 1 ? "triennale" : "biennale") + " previsto dalla Legge " +
                (tipo == 1 ? "190/2014" : "208/2015") + "," + CODA_UNIEMENS;
    }
    if (importoDaDichiarazione(tipo) && !descrizione.empty()) {
        fnMessaggioBusta(0, 0, 0, 12, testo.c_str());
        pds::setLettera(busta, bu::BU_ESITO_CALCOLO, 'S');
        return;
    }
    testo += "\nContinuare?";
    const int risposta = fnMessaggioBusta(0, 0, 0, 76, testo.c_str());
    pds::setLettera(busta, bu::BU_ESITO_CALCOLO, risposta == 0 ? 'S' : 'N');
}

}  // namespace

void sbApplicaEsoneriFondoPensione(char* fondo, char* fondoEsonerato, char* contributiEsonerati,
                                   char* contributiEsonerati2, char* copiaFondoEsonerato,
                                   char* fondoEsoneratoAnno, char* busta, const char* altriDati,
                                   const char* nuovoConguaglio, char* sBuste,
                                   const char* anagrafica, const char* supplementari, int ditta,
                                   int applica, int modo, CalcoloBustaContext* log) {
    for (char* u : {fondoEsonerato, contributiEsonerati, contributiEsonerati2, copiaFondoEsonerato,
                    fondoEsoneratoAnno})
        scrivi(u, Dec{});
    const Sezione s{log, SEZIONE_LOG_FONDO_PENSIONE};
    // 1. The tables, the company, the qualification and the employee's dipc data.
    std::vector<char> tabe(DIMENSIONE, '\0'), azienda(DIMENSIONE, '\0'),
        qualifica(DIMENSIONE, '\0'), dipc(2 * DIMENSIONE, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", tabe.data(), 1) != 1)
        return;
    if (fnLeggiArchivioBaseAzienda(ditta, azienda.data(), "pag", "ditte", 0) != 0) return;
    pds::setData(qualifica.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    pds::setIntero(qualifica.data(), tq::TQ_CONGUAGLIO_166,
                   pds::intero(nuovoConguaglio, ab::AB_CONGUAGLIO_166));
    pds::setIntero(qualifica.data(), tq::TQ_CONGUAGLIO_168,
                   pds::intero(nuovoConguaglio, ab::AB_CONGUAGLIO_168));
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 1, '2',
                                            "/usr/pag/base/tabqu", qualifica.data(), 1) != 1)
        return;
    const int annoDipendente = pds::intero(anagrafica, dip::DIP_ANNO);
    const int dipendente = pds::intero(anagrafica, dip::DIP_NUMERO);
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc.data(), annoDipendente, dipendente,
                                                           1, 0) != 0)
        return;
    const char* ditRec = azienda.data();

    Dec fondoVal = leggi(fondo);
    Dec esonerato;
    int tipo = 0;
    Dec usato, usato2;
    int mese = 0, anno = 0;
    sbMeseAnnoPaghe(ditRec, busta, &mese, &anno);
    const int giorniMese = fnGiorniMese(mese, anno);
    const int32_t assunzione = pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
    const bool assuntoPrima = assunzione > 0 && core::numeroGiorno(anno, mese, 1) > assunzione;

    // 2-8. The exemption of the catalogue.
    [&] {
        if (pds::lettera(supplementari, da::DA_ESONERO_PRESENTE) != 'S') return;
        if (sBuste != nullptr)
            sbRegistraTipoEsoneroBusta(ditRec, anagrafica, supplementari, dipc.data(), busta,
                                       sBuste, modo == 99 ? 1 : 0);
        // 3. The period of the payslip within the month.
        int32_t dallaData = pds::data(busta, bu::BU_PERIODO_INIZIO);
        const int32_t allaData = pds::data(busta, bu::BU_PERIODO_FINE);
        char u1[7] = {}, u2[7] = {};
        fnSommaEsoneriBusteMese(busta, &dallaData, pds::data(busta, bu::BU_DATA_ASSUNZIONE),
                                nullptr, u1, u2);
        usato = Dec::carica(u1, 7);
        usato2 = Dec::carica(u2, 7);
        if (fnEsoneroAttivoNelPeriodo(supplementari, dallaData, allaData) == 0) return;
        tipo = fnTipoEsoneroCompleto(anagrafica, supplementari, dipc.data());
        if (tipo == 0 || fnEsoneroAmmessoNelPeriodo(anagrafica, tipo, dallaData, mese, anno,
                                                    modo == 99 ? 1 : 0) == 0)
            return;
        if (tra(tipo, {31, 32, 37, 40, 41}) && pds::lettera(busta, bu::BU_MEZZO_SGRAVIO) == 'S')
            return;
        // 4. The days of the exemption in the period.
        const int32_t inizioEsonero = pds::data(supplementari, da::DA_DATA_ASSUNZIONE);
        const int32_t fineEsonero = pds::data(supplementari, da::DA_FINE_ESONERO);
        const int32_t inizio = std::max(inizioEsonero, dallaData);
        const int32_t fine = fineEsonero > 0 && fineEsonero < allaData ? fineEsonero : allaData;
        const int giorni = fine - inizio + 1;
        // 5. The second incentive of a combined kind.
        const int secondo = fnSecondoTipoEsonero(tipo, supplementari, mese, anno);
        char importo[7] = {};
        Dec annuoSecondo;
        int mesiSecondo = 12;
        if (secondo != 0) {
            fnImportoAnnuoEsonero(secondo, ditRec, supplementari, importo);
            annuoSecondo = Dec::carica(importo, 7);
            mesiSecondo = fnMesiEsonero(secondo, supplementari);
            tipo = 7;
        }
        const bool conSecondo = secondo != 0;
        fnImportoAnnuoEsonero(tipo, ditRec, supplementari, importo);
        Dec annuo = Dec::carica(importo, 7);
        // 6. The theoretical amount of the month.
        Dec teorico, teoricoSecondo;
        const int mesi = fnMesiEsonero(tipo, supplementari);
        auto rataMensile = [&] {
            Dec r = fondo_log::dividi(s, annuo, "Importo annuo", Dec::daIntero(mesi), "Mesi");
            if (tipo == 27 && r > Dec::daIntero(350)) {
                r = Dec::daIntero(350);
                if (fnIsPartTime(anagrafica, qualifica.data()) != 0) r = proporziona(r, anagrafica);
            }
            return r;
        };
        if (!importoDaDichiarazione(tipo)) {
            const bool meseIntero = inizio == core::numeroGiorno(anno, mese, 1) &&
                                    fine == core::numeroGiorno(anno, mese, giorniMese);
            if (meseIntero) {
                teorico = tronca(rataMensile());
                if (secondo >= 1) {
                    teoricoSecondo = Dec::dividi(annuoSecondo, Dec::daIntero(mesiSecondo));
                    const int32_t fineSecondo = pds::data(supplementari, da::DA_FINE_SECONDA_PARTE);
                    if (fineSecondo >= inizio && fineSecondo <= fine &&
                        core::dataDaNumero(fineSecondo).anno == anno &&
                        core::dataDaNumero(fineSecondo).mese == mese)
                        teoricoSecondo =
                            tronca(Dec::dividi(teoricoSecondo, Dec::daIntero(giorniMese))) *
                            Dec::daIntero(fineSecondo - inizio + 1);
                    teoricoSecondo = tronca(teoricoSecondo);
                }
            } else if (quotaMensileGiornaliera(tipo)) {
                teorico = fondo_log::dividi(s, rataMensile(), "Importo mensile",
                                            Dec::daIntero(giorniMese), "Giorni nel mese");
                if (secondo >= 1)
                    teoricoSecondo =
                        tronca(Dec::dividi(Dec::dividi(annuoSecondo, Dec::daIntero(mesiSecondo)),
                                           Dec::daIntero(giorniMese))) *
                        Dec::daIntero(giorni);
                teorico = fondo_log::moltiplica(s, tronca(teorico), "Importo giornaliero",
                                                Dec::daIntero(giorni), "Giorni incentivo");
            } else {
                teorico = fondo_log::moltiplica(
                    s,
                    tronca(Dec::dividi(annuo,
                                       Dec::daIntero(fnGiorniAnnoEsonero(tipo, supplementari)))),
                    "Importo giornaliero", Dec::daIntero(giorni), "Giorni incentivo");
            }
        }
        // 7.1 Part time.
        if (fnIsPartTime(anagrafica, qualifica.data()) != 0) {
            if (pds::intero(supplementari, da::DA_TIPO_ESONERO) == 0 ||
                tra(tipo, {7, 8, 9, 31, 32, 40, 41}))
                teorico = proporziona(teorico, anagrafica);
            else if (importoDaDichiarazione(tipo))
                annuo = proporziona(annuo, anagrafica);
        }
        // 7.2 The two monthly ceilings of the income-support recipients.
        if (tipo == 18 || tipo == 36) {
            for (int k = 0; k < 2; ++k) {
                const Dec massimo = pds::dec(supplementari, da::DA_LIMITE_MENSILE, k);
                if (massimo.zero()) continue;
                const Dec m = fondo_log::arrotonda(
                    s, Dec::dividi(massimo, Dec::daIntero(giorniMese)) * Dec::daIntero(giorni));
                if (m < teorico) teorico = m;
            }
        }
        // 7.3 The previous month's UniEmens record.
        char precedente[7] = {};
        const bool trovato =
            fnLeggiEsoneroTeleRMesePrecedente(precedente, anagrafica, busta, ditta, nullptr) == 1;
        const Dec importoPrecedente = Dec::carica(precedente, 7);
        if (importoDaDichiarazione(tipo)) {
            if (trovato) {
                const bool stessoMese =
                    core::dataDaNumero(inizioEsonero).mese == pds::intero(busta, bu::BU_MESE);
                teorico = !stessoMese && !importoPrecedente.zero() ? importoPrecedente : annuo;
            } else {
                std::vector<char> numerica(DIMENSIONE, '\0');
                if (lf::fnLAVAccessoNumericaDipendentiW32(numerica.data(), annoDipendente,
                                                          dipendente, 1, 0) == 0)
                    teorico = pds::dec(numerica.data(), pds::numerica::NU_ESONERO_MESE);
            }
        } else {
            teorico = teorico + importoPrecedente;
        }
        // 7.4 The previous month's declaration must be there for the fund to be right.
        const int meseBusta = pds::intero(busta, bu::BU_MESE);
        const int annoBusta = pds::intero(busta, bu::BU_ANNO);
        const bool verificato =
            trovato || pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE) == '7' ||
            fnEsisteDipendentePrecedenteMese(ditta, anno, dipendente, mese) == 1 ||
            (pds::intero(anagrafica, dip::DIP_SECONDO_CODICE_QUALIFICA) != 0 &&
             pds::testo(supplementari, da::DA_CODICE_POSIZIONE_AGRICOLA) != "  " &&
             pds::testo(supplementari, da::DA_CODICE_POSIZIONE_AGRICOLA) !=
                 std::string_view("\0\0", 2) &&
             pds::lettera(anagrafica, dip::DIP_OPZIONE) != 'S') ||
            ((tipo == 3 || tipo == 4) && annoBusta == 2017 && meseBusta <= 4) ||
            (tipo == 5 && annoBusta == 2017 && meseBusta <= 7) || quotaMensileGiornaliera(tipo);
        if (verificato)
            pds::setLettera(busta, bu::BU_ESITO_CALCOLO, ' ');
        else if (modo != 0 && assuntoPrima && pds::lettera(busta, bu::BU_ESITO_CALCOLO) != 'S')
            avvisoMesePrecedente(busta, tipo, modo);
        // 7.5 What the month's other payslips already exempted.
        teorico = fondo_log::nonNegativo(teorico - usato);
        teoricoSecondo = teoricoSecondo - usato2;
        // 8.1 The company rate of the exemption.
        Dec aliquota = pds::dec(busta, bu::BU_ALIQUOTA_2) - pds::dec(busta, bu::BU_ALIQUOTA);
        if (fnIsEsoneroAssunzioneOpzione2(supplementari) != 0)
            aliquota = aliquota - pds::dec(qualifica.data(), tq::TQ_ALIQUOTA_ESCLUSA);
        if (fnIsEsoneroAssunzioneOpzione1(supplementari) != 0)
            aliquota = aliquota - pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA) +
                       pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE);
        if (tipo == 35) {
            std::vector<char> elemento(lf::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
            if (lf::fnLAVTrovaDecorrenzaW32(pds::intero(nuovoConguaglio, ab::AB_CONGUAGLIO_166),
                                            pds::intero(nuovoConguaglio, ab::AB_CONGUAGLIO_168),
                                            pds::posto(busta, bu::BU_DATA), elemento.data()) >= 0)
                aliquota = aliquota - pds::dec(elemento.data(), pds::idsett::IS_ALIQUOTA_158) -
                           pds::dec(elemento.data(), pds::idsett::IS_ALIQUOTA_166);
            else
                aliquota = aliquota - pds::dec(qualifica.data(), tq::TQ_PREMIO_1) -
                           pds::dec(qualifica.data(), tq::TQ_PREMIO_2);
        }
        // 8.2 The company contributions of the payslip.
        Dec contributi = fondo_log::perc(s, pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE),
                                         "Imponibile previdenziale", aliquota, "Aliquota azienda");
        contributi = contributi + pds::dec(altriDati, ab::AB_CONTRIBUTO_C) +
                     pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_1) +
                     pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_2);
        contributi = fondo_log::copia(s, contributi, "Contributi azienda");
        Dec limitati = contributi;
        // 8.3 The share of the contributions some kinds may cover.
        Dec quota;
        if (tipo == 2)
            quota = Dec::daIntero(40);
        else if (tra(tipo, {4, 7, 8, 20, 21}) &&
                 (pds::lettera(supplementari, da::DA_PERCENTUALE_RIDOTTA) == 'S' || conSecondo))
            quota = Dec::daIntero(50);
        if (!quota.zero()) {
            limitati = fondo_log::perc(s, contributi, "Contributi azienda", quota, "% massima");
            if (!(teorico < limitati)) teorico = limitati;
        }
        // 8.4 The exemption percentage.
        Dec percentuale, coperti;
        const Dec divisore = conSecondo ? limitati : contributi;
        if (!(teorico < contributi)) {
            fondo_log::copia(s, teorico, "Importo teorico maggiore di Contributi azienda");
            percentuale = cento();
            coperti = conSecondo ? limitati : contributi;
        } else {
            percentuale = fondo_log::dividi(
                s, fondo_log::moltiplica(s, teorico, "Importo teorico", cento(), "100"),
                "Importo teorico", divisore, "Contributi azienda");
            coperti = teorico;
        }
        // 8.5 The fund exempted.
        esonerato = fondo_log::perc(s, fondoVal, "Fondo pensione", percentuale, "% esonero");
        scrivi(contributiEsonerati, coperti);
        if (applica == 1) {
            const std::string e = etichetta(tipo);
            fondoVal = fondo_log::nonNegativo(
                fondo_log::meno(s, fondoVal, "Fondo pensione", esonerato, e.c_str()));
        }
        // 8.6 The second incentive on the contributions the first leaves.
        if (secondo >= 1) {
            const Dec residui = contributi - coperti;
            Dec percentuale2, coperti2;
            if (!(teoricoSecondo < residui)) {
                percentuale2 = cento();
                coperti2 = residui;
            } else {
                percentuale2 = residui.zero() ? Dec{}
                                              : fondo_log::dividi(s, teoricoSecondo * cento(),
                                                                  "Importo teorico", residui,
                                                                  "Contributi azienda");
                coperti2 = teoricoSecondo;
            }
            fondo_log::copia(s, percentuale2, "% incentivo");
            const Dec esonerato2 =
                fondo_log::perc(s, fondoVal, "Fondo pensione", percentuale2, "% incentivo");
            esonerato = esonerato + esonerato2;
            scrivi(contributiEsonerati2, coperti2);
            if (applica == 1)
                fondoVal = fondo_log::nonNegativo(fondo_log::meno(
                    s, fondoVal, "Fondo pensione", esonerato2, etichettaSecondo(secondo)));
        }
        scrivi(fondoEsonerato, esonerato);
        scrivi(copiaFondoEsonerato, esonerato);
    }();

    // 9. The 30% SUD decontribution.
    const bool esclusoConEsonero =
        tra(tipo, {28, 29, 30, 31, 32, 37, 38, 39, 40, 41}) && !esonerato.zero();
    const bool esclusoConUsato = tra(tipo, {28, 31, 32, 37, 40, 41}) && !usato.zero();
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int32_t fineSud = pds::data(dipc.data(), dc::DC_FINE_DECONTRIBUZIONE);
    if (fnDecontribuzioneSudAttiva(ditRec, dipc.data(), annoDipendente, dipendente) == 1 &&
        !esclusoConEsonero && !esclusoConUsato &&
        fnMeseNelPeriodo(meseBusta, annoBusta,
                         pds::data(dipc.data(), dc::DC_INIZIO_DECONTRIBUZIONE), fineSud) == 1) {
        pds::setLettera(busta, bu::BU_ESITO_CALCOLO, ' ');
        const bool conEsonero = pds::lettera(supplementari, da::DA_ESONERO_PRESENTE) == 'S';
        Dec sud;
        if (conEsonero) {
            sud = fondo_log::perc(s, fondoVal, "Fondo pensione", Dec::daIntero(30),
                                  "30% Decontribuzione SUD");
        } else {
            Dec base = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
            if (pds::lettera(ditRec, pds::ditte::DT_MODO_ALIQUOTE) == 'N' &&
                pds::lettera(busta, bu::BU_MEZZO_SGRAVIO) == 'S')
                base = Dec::dividi(base, Dec::daIntero(2));
            char p[7] = {};
            fnPercentualeFondoPensione(anagrafica, supplementari, busta, p);
            const Dec percentuale = Dec::dividi(Dec::carica(p, 7) * Dec::daIntero(30), cento());
            sud = fondo_log::perc(s, base, "Imponibile INPS", percentuale, "% Fondo pensione SUD");
        }
        if (fineSud > 0) {
            const core::DataCivile f = core::dataDaNumero(fineSud);
            if (f.anno == annoBusta && f.mese == meseBusta &&
                f.giorno != fnGiorniMese(meseBusta, annoBusta)) {
                sud = fondo_log::dividi(s, sud, "30% Decontribuzione SUD",
                                        Dec::daIntero(fnGiorniMese(meseBusta, annoBusta)),
                                        "Giorni nel mese");
                sud = fondo_log::moltiplica(s, sud, "30% Decontribuzione SUD",
                                            Dec::daIntero(f.giorno), "Giorni incentivo");
            }
        }
        sud = fondo_log::arrotonda(s, sud);
        if (applica == 1)
            fondoVal =
                fondo_log::meno(s, fondoVal, "Fondo pensione", sud, "30% Decontribuzione SUD");
        if (conEsonero) sud = sud + esonerato;
        scrivi(fondoEsonerato, sud);
        scrivi(copiaFondoEsonerato, sud);
    }

    // 10. The international transport exemption.
    if (pds::lettera(supplementari, da::DA_PIANO_R668) == 'S') {
        const int32_t dal = core::numeroGiorno(pds::intero(supplementari, da::DA_R668_DA_ANNO),
                                               pds::intero(supplementari, da::DA_R668_DA_MESE), 1);
        const int annoA = pds::intero(supplementari, da::DA_R668_A_ANNO);
        const int meseA = pds::intero(supplementari, da::DA_R668_A_MESE);
        const int32_t al = core::numeroGiorno(annoA, meseA, fnGiorniMese(meseA, annoA));
        if (fnMeseNelPeriodo(meseBusta, annoBusta, dal, al) == 1) {
            char c[7] = {};
            const bool trovato =
                fnLeggiTrasportoTeleRMesePrecedente(c, anagrafica, busta, ditta) == 1;
            if (trovato) {
                pds::setLettera(busta, bu::BU_ESITO_CALCOLO, ' ');
            } else if (modo != 0 && assuntoPrima &&
                       pds::lettera(busta, bu::BU_ESITO_CALCOLO) != 'S') {
                if (modo == 1)
                    fnMessaggioBusta(
                        0, 0, 0, 12,
                        "Per il dipendente, soggetto all'esonero contributivo per i conducenti "
                        "prestanti attivit\xe0 in servizi di trasporto internazionale previsto "
                        "dalla Legge 208/2015, non risulta calcolato il modello Uniemens del mese "
                        "precedente.\nPer il corretto calcolo del Fondo pensione, utilizzato nel "
                        "calcolo del TFR presunto, \xe8 necessario che l'Uniemens del mese "
                        "precedente risulti presente.\n");
                pds::setLettera(busta, bu::BU_ESITO_CALCOLO, 'S');
            }
            const Dec cumulato = Dec::carica(c, 7);
            const Dec massimo = pds::dec(supplementari, da::DA_R668_MASSIMO);
            if (cumulato < massimo) {
                char questa[7] = {}, altre[7] = {};
                fnContributiTrasportoInternazionale(supplementari, busta, nuovoConguaglio, questa);
                fnSommaContributiTrasportoBuste(supplementari, busta,
                                                pds::data(busta, bu::BU_DATA_ASSUNZIONE), altre);
                const Dec q = Dec::carica(questa, 7), a = Dec::carica(altre, 7);
                Dec percentuale = cento();
                if (cumulato + q + a > massimo) {
                    const Dec ammesso = fondo_log::nonNegativo(massimo - cumulato - a);
                    percentuale = q.zero() ? Dec{} : Dec::dividi(ammesso * cento(), q);
                }
                char p[7] = {};
                fnPercentualeFondoPensione(anagrafica, supplementari, busta, p);
                Dec trasporto = fondo_log::perc(s, pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI),
                                                "Imponibile INPS", percentuale, "% esonero");
                trasporto =
                    fondo_log::perc(s, trasporto, "Imponibile esonerato",
                                    Dec::dividi(Dec::carica(p, 7) * Dec::daIntero(80), cento()),
                                    "% Fondo pensione");
                trasporto = fondo_log::arrotonda(s, trasporto);
                if (applica == 1)
                    fondoVal = fondo_log::meno(s, fondoVal, "Fondo pensione", trasporto,
                                               "Esonero contributivo trasporto internazionale");
                scrivi(fondoEsonerato, trasporto);
                scrivi(copiaFondoEsonerato, trasporto);
            }
        }
    }

    // 11. The year's exempted fund on the year-end payslip.
    if (fnIsBustaFineAnnoFondo(busta, anagrafica) == 1 && meseBusta > 1 &&
        fondoEsoneratoAnno != nullptr)
        fnSommaEsoneriBusteAnno(
            annoBusta, 1, meseBusta, pds::intero(busta, bu::BU_DIPENDENTE),
            pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), -1, assunzione,
            pds::data(anagrafica, dip::DIP_DATA_205), fondoEsoneratoAnno, nullptr, nullptr, tipo);
    if (fondo != nullptr) fondoVal.salva(fondo, 7);
}

}  // namespace kal::payslip
