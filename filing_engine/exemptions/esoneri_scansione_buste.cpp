#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/fringe_benefit.hpp"
#include "filing_engine/employees/ricerche_buste.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/employees/verifiche_lavoratore.hpp"
#include "filing_engine/exemptions/base_contributiva_dipendente.hpp"
#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_aliquota_ente.hpp"
#include "filing_engine/exemptions/esoneri_gruppi.hpp"
#include "filing_engine/exemptions/esoneri_importi.hpp"
#include "filing_engine/exemptions/esoneri_opzioni.hpp"
#include "filing_engine/exemptions/esoneri_quota.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/copia_buste.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/aliquote_contributive.hpp"
#include "filing_engine/tfr_funds/fondo_solidarieta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;
using campi::salvaDecimale;
using core::Dec;
namespace bu = pds::buste;
namespace lf = labor::files;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;

// Payslip.
constexpr int BU_ANNO = 1;
constexpr int BU_MESE = 5;
constexpr int BU_GENERE = bu::BU_GENERE.offset;
constexpr int BU_NUMERO = 8;
constexpr int BU_AGGIUNTIVA_N = bu::BU_BASE_N.offset;
constexpr int BU_TASSATA_AB = bu::BU_198.offset;
constexpr int BU_TASSATA_CIL = 1573;
constexpr int BU_IMPONIBILE_AB = bu::BU_IMPONIBILE_CONTRIBUTI.offset;
constexpr int BU_IMPONIBILE_CIL = bu::BU_437.offset;
constexpr int BU_ORE = bu::BU_ORE.offset;
constexpr int BU_CESSAZIONE = bu::BU_MOTIVO_CESSAZIONE.offset;
constexpr int BU_PERCENTUALE_PART_TIME = bu::BU_PERCENTUALE_PART_TIME.offset;
constexpr int BU_INIZIO = bu::BU_PERIODO_INIZIO.offset;
constexpr int BU_FINE = bu::BU_PERIODO_FINE.offset;
// Employee, company, other payslip data, qualification, general table.
constexpr int DIP_ORE_TEMPO_PIENO = 657;
constexpr int AZ_BUSTE_MESE_INTERO = 569;
constexpr int AZ_FONDO = 1189;
constexpr int BU_POSIZIONE_CIL = 10;
constexpr int SUP_SENZA_FONDO = 439;
constexpr int ALTRI_QUOTA_LAVORATORE = 1427;
constexpr int NC_ALIQUOTA = 1626;
constexpr int NC_IMPORTO_A = 1640;
constexpr int NC_IMPORTO_B = 1647;
constexpr int NC_SEGNO_ARRETRATO = 1797;
// The additional ASpI contribution of the payslip.
constexpr int NC_CONTRIBUTO_ASPI = 370;
constexpr int BU_CONTRIBUTO_ASPI_CIL = 1557;
constexpr int QU_ALIQUOTA_AGGIUNTIVA = 405;
constexpr int TABE_TASSAZIONE_ITMTDT = 394;
constexpr int CODICE_LAYOUT_TABE = 49;
// Supplementary data of the year.
constexpr int SUP_DAL = pds::dipa::DA_DATA_ASSUNZIONE.offset;
constexpr int SUP_AL = pds::dipa::DA_FINE_ESONERO.offset;
constexpr int SUP_FINE_SECONDA_PARTE = pds::dipa::DA_FINE_SECONDA_PARTE.offset;
constexpr int SUP_TIPO = pds::dipa::DA_TIPO_ESONERO.offset;
// Pay-item record (cbuste) and pay-item definitions.
constexpr int VOCI = 40;
constexpr int VOCI_CODICI = 10;
constexpr int VOCI_IMPORTI = 970;
constexpr int CAUSA_CLASSE = 133;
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
    char b[LD], a[LD], r[LD];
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
    for (int i = 0; i < VOCI; ++i) {
        const int codice = intero(voci, VOCI_CODICI + 2 * i);
        if (codice < 1) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", causa.data(), 1) <= 0)
            continue;
        if (std::memcmp(causa.data() + CAUSA_CLASSE, classe, 6) != 0) continue;
        totale += decimale(voci, VOCI_IMPORTI + LD * i);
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
        const int32_t fineSeconda = core::caricaInt32(c.datiSupplementari + SUP_FINE_SECONDA_PARTE);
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
        core::caricaInt16(parametri + PAR_ANNO) != 2023 ||
        core::caricaInt16(parametri + PAR_MESE) != 12)
        return;
    bool conVoce = false;
    for (int i = 0; i < VOCI && !conVoce; ++i) {
        const int codice = intero(voci, VOCI_CODICI + 2 * i);
        if (codice == 0) break;
        conVoce = codice == 10527 && !decimale(voci, VOCI_IMPORTI + LD * i).zero();
    }
    if (!conVoce) return;
    std::vector<char> copia(busta, busta + LUNGHEZZA_RECORD);
    BenefitMese benefit;
    fnSommaBenefitMese(copia.data(), &benefit);
    arrotondatoValuta(benefit.somma, 1).salva(importo, LD);
}

void sbSaldoCausali10527_10526(const char* parametri, const char* busta, const char* voci,
                               char* saldo) {
    if (saldo == nullptr) return;
    Dec dovuto, reso;
    if (voci != nullptr) {
        for (int i = 0; i < VOCI; ++i) {
            const int codice = intero(voci, VOCI_CODICI + 2 * i);
            const Dec valore = decimale(voci, VOCI_IMPORTI + LD * i);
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
    const int azienda = core::caricaInt16(c.parametri + PAR_AZIENDA);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, '\0');
    if (fnLeggiPosizioneINPS_Busta(azienda, busta, posizione.data()) <= 0) return 3;

    const char genere = busta[BU_GENERE];
    const int numero = intero(busta, BU_NUMERO);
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
        const char genereRif = c.busta[BU_GENERE];
        const int numeroRif = intero(c.busta, BU_NUMERO);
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
        tassata = baseAB ? busta[BU_TASSATA_AB] == 'I' : busta[BU_TASSATA_CIL] == 'S';

    const int32_t dal = core::caricaInt32(c.datiSupplementari + SUP_DAL);
    const int32_t al = core::caricaInt32(c.datiSupplementari + SUP_AL);
    int32_t inizio = core::caricaInt32(busta + BU_INIZIO);
    int32_t fine = core::caricaInt32(busta + BU_FINE);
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
        if (c.recordAzienda != nullptr && c.recordAzienda[AZ_BUSTE_MESE_INTERO] == 'S' &&
            c.busta == nullptr && inizio != 0 && fine != 0) {
            const core::DataCivile di = core::dataDaNumero(inizio);
            const core::DataCivile df = core::dataDaNumero(fine);
            if (di.giorno == 1 && df.giorno == fnGiorniMese(df.mese, df.anno)) {
                const int anno = intero(busta, BU_ANNO);
                const int mese = intero(busta, BU_MESE);
                inizio = core::numeroGiorno(anno, mese, 1);
                fine = core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno));
            }
        }
        const bool inizioNelPeriodo = inizio != 0 && inizio >= dal && (al == 0 || inizio <= al);
        const bool fineNelPeriodo = fine != 0 && fine >= dal && (al == 0 || fine <= al);
        if (!inizioNelPeriodo && !fineNelPeriodo) return 1;
        std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
        if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0) {
            aggiungi(c.quotaLavoratore, decimale(altri.data(), ALTRI_QUOTA_LAVORATORE));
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
            const Dec aliquota = decimale(conguaglio.data(), NC_ALIQUOTA);
            aggiungi(c.sgravio2, percentuale(ferie, aliquota) + percentuale(saldo, aliquota));
            if (c.arretrato && conguaglio[NC_SEGNO_ARRETRATO] == 'S') {
                aggiungi(c.totaleA, decimale(conguaglio.data(), NC_IMPORTO_A));
                aggiungi(c.totaleB, decimale(conguaglio.data(), NC_IMPORTO_B));
            }
            if (c.archivioAspi != nullptr && c.recordLavoratore != nullptr &&
                !decimale(conguaglio.data(), NC_CONTRIBUTO_ASPI).zero())
                fnScriviCopiaBuste(c.archivioAspi, busta, c.recordLavoratore,
                                   conguaglio.data() + NC_CONTRIBUTO_ASPI);
        }
    }

    // Which payslips count.
    if (genere == 'B' && numero != 0 && busta[BU_CESSAZIONE] == '4') return 3;
    if (genere == 'A' &&
        (busta[BU_AGGIUNTIVA_N] != 'N' || fnEsisteBustaBaseAzienda(busta, azienda) != 0))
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
                if (c.busta == nullptr || decimale(c.busta, BU_PERCENTUALE_PART_TIME) ==
                                              decimale(busta, BU_PERCENTUALE_PART_TIME))
                    c.giorniContati += giorni;
                if (c.arretrato)
                    fnProporzioneArrotondata(c.annuoProporzionato,
                                             c.dipendente + DIP_ORE_TEMPO_PIENO, busta + BU_ORE);
                int principale = tipo;
                int secondo = 0;
                if (dueParti(tipo)) {
                    if ((importo(c.importoLavoro).zero() &&
                         secondaParteNelMese(tipo, intero(busta, BU_MESE))) ||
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
                if (!(core::caricaInt16(c.datiSupplementari + SUP_TIPO) != 0 &&
                      !proporzionataConTipo(principale))) {
                    char campo[LD];
                    quota.salva(campo, LD);
                    fnProporzioneArrotondata(campo, c.dipendente + DIP_ORE_TEMPO_PIENO,
                                             busta + BU_ORE);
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
            tabe[TABE_TASSAZIONE_ITMTDT] == 'S')
            aggiungi(c.importoTassato, totaleClasse(voci.data(), "ITMTDT"));
        if (c.aliquotaEnte != nullptr && importo(c.aliquotaEnte).zero())
            fnAliquotaEnteInpsSettore(busta, c.aliquotaEnte);
    } else if (c.archivioAspi != nullptr && c.recordLavoratore != nullptr &&
               !decimale(busta, BU_CONTRIBUTO_ASPI_CIL).zero()) {
        fnScriviCopiaBuste(c.archivioAspi, busta, c.recordLavoratore,
                           busta + BU_CONTRIBUTO_ASPI_CIL);
    }

    // The solidarity-fund share of the adjustment payslips is no part of the exemption's room.
    if (!baseAB && c.datiSupplementari[SUP_SENZA_FONDO] != 'S' && c.recordAzienda != nullptr) {
        std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
        if (fnLeggiFondoSolidarieta(azienda, intero(c.recordAzienda, AZ_FONDO),
                                    intero(busta, BU_POSIZIONE_CIL), fondo.data(), busta) == 1) {
            char aliquota[LD] = {};
            Dec{}.salva(aliquota, LD);
            sbCalcolaAliquoteContributive(busta, c.parametri, aliquota, nullptr, nullptr, nullptr,
                                          fondo.data());
            aggiungi(c.sgravio2,
                     percentuale(decimale(busta, BU_IMPONIBILE_CIL), importo(aliquota)));
        }
    }

    // The additional rate of the qualification is no part of the exemption's room.
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    if (tassata &&
        fnPreparaDatiQualifica(busta, baseAB && conConguaglio ? conguaglio.data() : nullptr,
                               qualifica.data()) == 1) {
        const Dec aliquota = decimale(qualifica.data(), QU_ALIQUOTA_AGGIUNTIVA);
        if (!aliquota.zero() && fnIsEsoneroAssunzioneOpzione2(c.datiSupplementari) == 1) {
            Dec sgravio = percentuale(
                decimale(busta, baseAB ? BU_IMPONIBILE_AB : BU_IMPONIBILE_CIL), aliquota);
            if (baseAB) sgravio += percentuale(ferie, aliquota) + percentuale(saldo, aliquota);
            aggiungi(c.sgravio1, sgravio);
        }
    }
    return 1;
}

}  // namespace kal::filing
