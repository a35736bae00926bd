#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/employees/fringe_benefit.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/exemptions/base_contributiva_dipendente.hpp"
#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_aliquota_ente.hpp"
#include "filing_engine/exemptions/esoneri_importi.hpp"
#include "filing_engine/exemptions/esoneri_opzioni.hpp"
#include "filing_engine/exemptions/esoneri_quota.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/copia_buste.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/aliquote_contributive.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;
using campi::salvaDecimale;
using core::Dec;
namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace par = pds::parametri;
namespace te = pds::tabe;
namespace tq = pds::tabqu;
namespace lf = labor::files;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;

// Layout number of the general table.
constexpr int CODICE_LAYOUT_TABE = 49;
// Table code of the pay-item definitions.
constexpr int CODICE_TABELLA_CAUSALI = 32;

bool tra(int tipo, int da, int a) {
    return tipo >= da && tipo <= a;
}
bool dueParti(int tipo) {
    return tipo == 11 || tipo == 13 || tipo == 15 || tipo == 23;
}
// The main part of a two-part kind that lost its second part is the single-part kind.
int tipoSenzaSecondaParte(int tipo) {
    switch (tipo) {
        case 11:
            return 10;
        case 13:
            return 12;
        case 15:
            return 14;
        case 23:
            return 22;
        default:
            return tipo;
    }
}
// The months of the year in which a two-part kind keeps its second part.
bool secondaParteNelMese(int tipo, int mese) {
    if (tipo == 11 || tipo == 13) return mese >= 1 && mese <= 2;
    if (tipo == 15) return mese >= 1 && mese <= 3;
    return mese >= 1 && mese <= 11;
}
// Kinds whose daily share is the monthly quota divided by the days of the month.
bool giornalieraMensile(int tipo) {
    return tra(tipo, 7, 16) || tra(tipo, 20, 23) || tipo == 25 || tipo == 26 || tra(tipo, 31, 35) ||
           tipo == 37 || tipo == 40 || tipo == 41;
}
// Kinds whose main part is not proportioned to part-time when the exemption type is set.
bool proporzionataConTipo(int tipo) {
    return tra(tipo, 7, 9) || tipo == 20 || tipo == 21 || tipo == 31 || tipo == 32 || tipo == 40 ||
           tipo == 41;
}
bool senzaGiorniPartTime(int tipo) {
    return tipo == 18 || tipo == 19 || tipo == 27 || tipo == 28 || tipo == 36;
}

Dec importo(const char* campo) {
    return Dec::carica(campo, LD);
}
Dec troncato(Dec valore) {
    return valore.arrotondato(2, core::ModoArrotondamento::Difetto);
}
Dec diviso(Dec a, int b) {
    return b != 0 ? Dec::dividi(a, Dec::daIntero(b)) : Dec{};
}
Dec percentuale(Dec base, Dec aliquota) {
    char b[LD];
    char a[LD];
    char r[LD];
    base.salva(b, LD);
    aliquota.salva(a, LD);
    sbPercentualeArrotondataImporto(b, a, r);
    return Dec::carica(r, LD);
}
void aggiungi(char* campo, Dec valore) {
    (importo(campo) + valore).salva(campo, LD);
}

// The total of the payslip's items whose definition has the class.
Dec totaleClasse(const char* voci, const char* classe) {
    Dec totale;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        if (codice < 1) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", causa.data(), 1) <= 0)
            continue;
        if (std::memcmp(pds::posto(causa.data(), ca::CA_CLASSE), classe, 6) != 0) continue;
        totale += pds::dec(voci, cb::CB_IMPORTO, i);
    }
    return totale;
}

// The exemption of one part spread over the payslip's days: a whole month by the months of the
// kind (the second part ending in the month only for its days), else by the day.
Dec quotaParte(int tipo, bool secondaParte, const EsoneroScansioneBuste& c, const char* busta,
               int32_t inizio, int32_t fine, int giorni, int giorniMeseInizio) {
    char annuo[LD];
    if (tra(tipo, 29, 41) && c.busta == nullptr)
        sbImportoAnnuoEsonero(tipo, c.recordAzienda, c.datiSupplementari, busta, annuo, 1);
    else
        sbImportoAnnuoEsoneroBusta(tipo, c.recordAzienda, c.datiSupplementari, busta, annuo);
    const Dec annuale = importo(annuo);
    const core::DataCivile df = core::dataDaNumero(fine);
    const int giorniMese = fnGiorniMese(df.mese, df.anno);
    if (giorniMeseInizio == c.giorniContati) {
        Dec quota = troncato(diviso(annuale, fnMesiEsonero(tipo, c.datiSupplementari)));
        const int32_t fineSeconda = pds::data(c.datiSupplementari, da::DA_FINE_SECONDA_PARTE);
        if (secondaParte && fineSeconda != 0 && fineSeconda >= inizio && fineSeconda <= fine) {
            quota = troncato(diviso(quota, giorniMese)) * Dec::daIntero(fineSeconda - inizio + 1);
            quota = troncato(quota);
        }
        return quota;
    }
    const Dec giornaliera =
        giornalieraMensile(tipo)
            ? troncato(
                  diviso(diviso(annuale, fnMesiEsonero(tipo, c.datiSupplementari)), giorniMese))
            : troncato(diviso(annuale, fnGiorniAnnoEsonero(tipo, c.datiSupplementari)));
    return giornaliera * Dec::daIntero(giorni);
}

}  // namespace

void sbImporto10527Dicembre2023(const char* parametri, const char* busta, const char* voci,
                                char* importo) {
    if (importo == nullptr) return;
    Dec{}.salva(importo, LD);
    if (parametri == nullptr || busta == nullptr || voci == nullptr ||
        pds::intero(parametri, par::PAR_ANNO) != 2023 ||
        pds::intero(parametri, par::PAR_MESE) != 12)
        return;
    bool conVoce = false;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni && !conVoce; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        if (codice == 0) break;
        conVoce = codice == 10527 && !pds::dec(voci, cb::CB_IMPORTO, i).zero();
    }
    if (!conVoce) return;
    std::vector<char> copia(busta, busta + bu::tracciato.lunghezza);
    BenefitMese benefit;
    fnSommaBenefitMese(copia.data(), &benefit);
    arrotondatoValuta(benefit.somma, 1).salva(importo, LD);
}

void sbSaldoCausali10527_10526(const char* parametri, const char* busta, const char* voci,
                               char* saldo) {
    if (saldo == nullptr) return;
    Dec dovuto, reso;
    if (voci != nullptr) {
        for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
            const int codice = pds::intero(voci, cb::CB_CODICE, i);
            const Dec valore = pds::dec(voci, cb::CB_IMPORTO, i);
            if (codice == 10527) dovuto += valore.segno() < 0 ? -valore : valore;
            if (codice == 10526) reso += valore;
        }
        char dicembre[LD];
        sbImporto10527Dicembre2023(parametri, busta, voci, dicembre);
        dovuto -= importo(dicembre);
    }
    Dec differenza = arrotondatoValuta(dovuto - reso, 1);
    if (differenza.segno() < 0) differenza = Dec{};
    differenza.salva(saldo, LD);
}

int fnVisitaBustaEsonero(char* busta, void* dati) {
    auto& c = *static_cast<EsoneroScansioneBuste*>(dati);
    const int azienda = pds::intero(c.parametri, par::PAR_AZIENDA);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, '\0');
    if (fnLeggiPosizioneINPS_Busta(azienda, busta, posizione.data()) <= 0) return 3;

    const char genere = pds::posto(busta, bu::BU_GENERE)[0];
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    const bool baseAB = genere == 'A' || genere == 'B';
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
    auto stessoRecord = [&] {
        return lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI,
                                                      0) == 0 &&
               fnIsBustaAltroRapportoDenuncia(c.parametri, nullptr, c.recordLavoratore, busta,
                                              conguaglio.data(), posizione.data()) == 0;
    };
    bool conConguaglio = false;
    if (c.busta != nullptr) {
        const char genereRif = pds::posto(c.busta, bu::BU_GENERE)[0];
        const int numeroRif = pds::intero(c.busta, bu::BU_NUMERO);
        // A base payslip of the same record after the one in work takes the exemption.
        if ((genere == 'B' && genereRif == 'A') ||
            (genere == 'B' && genereRif == 'B' && numeroRif < numero)) {
            if (stessoRecord()) {
                c.interrompi = 1;
                return 2;
            }
            return 3;
        }
        if ((genere == 'A' && genereRif == 'B') ||
            (genere == 'B' && genereRif == 'B' && numero < numeroRif)) {
            if (!stessoRecord()) return 3;
            conConguaglio = true;
        }
    }

    const int tipo = fnTipoEsoneroDipendente(c.datiSupplementari);
    bool tassata = true;
    if (tipo == 22 || tipo == 23)
        tassata = baseAB ? pds::posto(busta, bu::BU_CATEGORIA)[0] == 'I'
                         : pds::posto(busta, bu::BU_SGRAVIO_L)[0] == 'S';

    const int32_t dal = pds::data(c.datiSupplementari, da::DA_DATA_ASSUNZIONE);
    const int32_t al = pds::data(c.datiSupplementari, da::DA_FINE_ESONERO);
    int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    Dec ferie, saldo;
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
    if (baseAB) {
        if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) == 0) {
            char campo[LD] = {};
            fnSommaCausaliFeriePermessi(voci.data(), campo);
            ferie = importo(campo);
            sbSaldoCausali10527_10526(c.parametri, busta, voci.data(), campo);
            saldo = importo(campo);
        } else {
            std::fill(voci.begin(), voci.end(), '\0');
        }
        if (c.recordAzienda != nullptr &&
            pds::posto(c.recordAzienda, dt::DT_ORARIO_CALCOLATO)[0] == 'S' && c.busta == nullptr &&
            inizio != 0 && fine != 0) {
            const core::DataCivile di = core::dataDaNumero(inizio);
            const core::DataCivile df = core::dataDaNumero(fine);
            if (di.giorno == 1 && df.giorno == fnGiorniMese(df.mese, df.anno)) {
                const int anno = pds::intero(busta, bu::BU_ANNO);
                const int mese = pds::intero(busta, bu::BU_MESE);
                inizio = core::numeroGiorno(anno, mese, 1);
                fine = core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno));
            }
        }
        const bool inizioNelPeriodo = inizio != 0 && inizio >= dal && (al == 0 || inizio <= al);
        const bool fineNelPeriodo = fine != 0 && fine >= dal && (al == 0 || fine <= al);
        if (!inizioNelPeriodo && !fineNelPeriodo) return 1;
        std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
        if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0) {
            aggiungi(c.quotaLavoratore, pds::dec(altri.data(), ab::AB_CONTRIBUTI_LAVORATORE));
            // The leave items of an entertainment worker at the rate of the sector's INPS body.
            char aliquotaSpettacolo[LD];
            if (c.dipendente != nullptr &&
                fnAliquotaTabae(c.dipendente, busta, altri.data(), aliquotaSpettacolo) == 1)
                aggiungi(c.quotaLavoratore, percentuale(ferie, importo(aliquotaSpettacolo)));
        }
        if (!conConguaglio)
            conConguaglio = lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(),
                                                                   lf::MODO_LEGGI, 0) == 0;
        if (conConguaglio && tassata) {
            const Dec aliquota = pds::dec(conguaglio.data(), ab::AB_NC_ALIQUOTA);
            aggiungi(c.sgravio2, percentuale(ferie, aliquota) + percentuale(saldo, aliquota));
            if (c.arretrato &&
                pds::posto(conguaglio.data(), ab::AB_NC_QUOTA_DIFFERENZA_2013)[0] == 'S') {
                aggiungi(c.totaleA, pds::dec(conguaglio.data(), ab::AB_NC_IMPORTO_FONDO_BUSTA));
                aggiungi(c.totaleB,
                         pds::dec(conguaglio.data(), ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE));
            }
            if (c.archivioAspi != nullptr && c.recordLavoratore != nullptr &&
                !pds::dec(conguaglio.data(), ab::AB_NC_IMPORTO_1).zero())
                fnScriviCopiaBuste(c.archivioAspi, busta, c.recordLavoratore,
                                   pds::posto(conguaglio.data(), ab::AB_NC_IMPORTO_1));
        }
    }

    // Which payslips count.
    if (genere == 'B' && numero != 0 && pds::posto(busta, bu::BU_MOTIVO_CESSAZIONE)[0] == '4')
        return 3;
    if (genere == 'A' && (pds::posto(busta, bu::BU_BASE_N)[0] != 'N' ||
                          fnEsisteBustaBaseAzienda(busta, azienda) != 0))
        return 3;

    // The period within the exemption's window.
    if (inizio != 0 && fine != 0) {
        inizio = std::max(inizio, dal);
        if (al != 0) fine = std::min(fine, al);
        if (inizio <= fine) {
            if (c.inizio == 0 || inizio < c.inizio) c.inizio = inizio;
            if (fine > c.fine) c.fine = fine;
            const int giorni = fine - inizio + 1;
            if (fnIsBustaPartTime(c.dipendente, busta) == 1 && !senzaGiorniPartTime(tipo)) {
                if (c.busta == nullptr || pds::dec(c.busta, bu::BU_PERCENTUALE_PART_TIME) ==
                                              pds::dec(busta, bu::BU_PERCENTUALE_PART_TIME))
                    c.giorniContati += giorni;
                if (c.arretrato)
                    fnProporzioneArrotondata(c.annuoProporzionato,
                                             pds::posto(c.dipendente, dp::DIP_ORE_TEMPO_PIENO),
                                             pds::posto(busta, bu::BU_ORE));
                int principale = tipo;
                int secondo = 0;
                if (dueParti(tipo)) {
                    if ((importo(c.importoLavoro).zero() &&
                         secondaParteNelMese(tipo, pds::intero(busta, bu::BU_MESE))) ||
                        c.busta != nullptr) {
                        principale = 7;
                        secondo = tipo;
                    } else {
                        principale = tipoSenzaSecondaParte(tipo);
                    }
                }
                const core::DataCivile di = core::dataDaNumero(inizio);
                const int giorniMeseInizio = fnGiorniMese(di.mese, di.anno);
                Dec quota =
                    quotaParte(principale, false, c, busta, inizio, fine, giorni, giorniMeseInizio);
                if (!(pds::intero(c.datiSupplementari, da::DA_TIPO_ESONERO) != 0 &&
                      !proporzionataConTipo(principale))) {
                    char campo[LD];
                    quota.salva(campo, LD);
                    fnProporzioneArrotondata(campo,
                                             pds::posto(c.dipendente, dp::DIP_ORE_TEMPO_PIENO),
                                             pds::posto(busta, bu::BU_ORE));
                    quota = importo(campo);
                }
                aggiungi(c.riporto1, quota);
                if (secondo > 0)
                    aggiungi(c.riporto2, quotaParte(secondo, true, c, busta, inizio, fine, giorni,
                                                    giorniMeseInizio));
            } else {
                c.giorniCoperti += giorni;
            }
        }
    }

    // Rated items of the base payslips.
    if (baseAB) {
        std::vector<char> tabe(LUNGHEZZA_RECORD, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_LAYOUT_TABE, "/usr/pag/base/tabe",
                                                tabe.data(), 1) > 0 &&
            pds::posto(tabe.data(), te::TE_TASSAZIONE_ITMTDT)[0] == 'S')
            aggiungi(c.importoTassato, totaleClasse(voci.data(), "ITMTDT"));
        if (c.aliquotaEnte != nullptr && importo(c.aliquotaEnte).zero())
            fnAliquotaEnteInpsSettore(busta, c.aliquotaEnte);
    } else if (c.archivioAspi != nullptr && c.recordLavoratore != nullptr &&
               !pds::dec(busta, bu::BU_IMPORTO_L).zero()) {
        fnScriviCopiaBuste(c.archivioAspi, busta, c.recordLavoratore,
                           pds::posto(busta, bu::BU_IMPORTO_L));
    }

    // The solidarity-fund share of the adjustment payslips is no part of the exemption's room.
    if (!baseAB && pds::posto(c.datiSupplementari, da::DA_SENZA_FONDO)[0] != 'S' &&
        c.recordAzienda != nullptr) {
        std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
        if (fnLeggiFondoSolidarieta(azienda, pds::intero(c.recordAzienda, dt::DT_FONDO_SOLIDARIETA),
                                    pds::intero(busta, bu::BU_NUMERO_POSIZIONE), fondo.data(),
                                    busta) == 1) {
            char aliquota[LD] = {};
            Dec{}.salva(aliquota, LD);
            sbCalcolaAliquoteContributive(busta, c.parametri, aliquota, nullptr, nullptr, nullptr,
                                          fondo.data());
            aggiungi(c.sgravio2,
                     percentuale(pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE), importo(aliquota)));
        }
    }

    // The additional rate of the qualification is no part of the exemption's room.
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    if (tassata &&
        fnPreparaDatiQualifica(busta, baseAB && conConguaglio ? conguaglio.data() : nullptr,
                               qualifica.data()) == 1) {
        const Dec aliquota = pds::dec(qualifica.data(), tq::TQ_ALIQUOTA_ADDIZIONALE);
        if (!aliquota.zero() && fnIsEsoneroAssunzioneOpzione2(c.datiSupplementari) == 1) {
            Dec sgravio = percentuale(
                pds::dec(busta, baseAB ? bu::BU_IMPONIBILE_CONTRIBUTI : bu::BU_IMPORTO_CESSAZIONE),
                aliquota);
            if (baseAB) sgravio += percentuale(ferie, aliquota) + percentuale(saldo, aliquota);
            aggiungi(c.sgravio1, sgravio);
        }
    }
    return 1;
}

}  // namespace kal::filing
