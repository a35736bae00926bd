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
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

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
namespace is = pds::idsett;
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

// One payslip of the walk: what its steps read of it and share.
struct VisitaBusta {
    VisitaBusta(EsoneroScansioneBuste& scansione, char* b)
        : c(scansione),
          busta(b),
          azienda(pds::intero(scansione.parametri, par::PAR_AZIENDA)),
          genere(pds::posto(b, bu::BU_GENERE)[0]),
          numero(pds::intero(b, bu::BU_NUMERO)),
          baseAB(genere == 'A' || genere == 'B'),
          dal(pds::data(scansione.datiSupplementari, da::DA_DATA_ASSUNZIONE)),
          al(pds::data(scansione.datiSupplementari, da::DA_FINE_ESONERO)),
          inizio(pds::data(b, bu::BU_PERIODO_INIZIO)),
          fine(pds::data(b, bu::BU_PERIODO_FINE)) {}
    EsoneroScansioneBuste& c;
    char* busta;
    const int azienda;
    std::vector<char> posizione = std::vector<char>(LUNGHEZZA_POSIZIONE_INPS, '\0');
    const char genere;
    const int numero;
    const bool baseAB;
    // The payslip's new-adjustment data, once read.
    std::vector<char> conguaglio = std::vector<char>(LUNGHEZZA_RECORD, '\0');
    bool conConguaglio = false;
    int tipo = 0;         // the worker's exemption kind
    bool tassata = true;  // the payslip carries the exemption's relief
    const int32_t dal;    // the exemption's window
    const int32_t al;
    int32_t inizio;  // the payslip's period
    int32_t fine;
    Dec ferie, saldo;  // leave items and the 10527/10526 balance of a base payslip
    std::vector<char> voci = std::vector<char>(LUNGHEZZA_RECORD, '\0');
};

// The payslip belongs to the same declaration record as the worker's: its new-adjustment data
// are read and it is not another relationship's.
bool stessoRecord(VisitaBusta& v) {
    return lf::fnLAVAccessoDatiNuovoConguaglioW32(v.busta, v.conguaglio.data(), lf::MODO_LEGGI,
                                                  0) == 0 &&
           fnIsBustaAltroRapportoDenuncia(v.c.parametri, nullptr, v.c.recordLavoratore, v.busta,
                                          v.conguaglio.data(), v.posizione.data()) == 0;
}

// The payslip beside the one in work: 2 when a base payslip of the same record after it takes
// the exemption, 3 when it belongs to another record, else 0 (a payslip before it of the same
// record keeps its new-adjustment data).
int confrontaBustaInLavoro(VisitaBusta& v) {
    if (v.c.busta == nullptr) return 0;
    const char genereRif = pds::posto(v.c.busta, bu::BU_GENERE)[0];
    const int numeroRif = pds::intero(v.c.busta, bu::BU_NUMERO);
    // A base payslip of the same record after the one in work takes the exemption.
    if ((v.genere == 'B' && genereRif == 'A') ||
        (v.genere == 'B' && genereRif == 'B' && numeroRif < v.numero)) {
        if (stessoRecord(v)) {
            v.c.interrompi = 1;
            return 2;
        }
        return 3;
    }
    if ((v.genere == 'A' && genereRif == 'B') ||
        (v.genere == 'B' && genereRif == 'B' && v.numero < numeroRif)) {
        if (!stessoRecord(v)) return 3;
        v.conConguaglio = true;
    }
    return 0;
}

// Kinds 22 and 23 take only a base payslip of an open-ended relationship, or a payslip of
// another kind marked 'S' at its relief flag.
bool bustaTassata(const VisitaBusta& v) {
    if (v.tipo != 22 && v.tipo != 23) return true;
    return v.baseAB ? pds::posto(v.busta, bu::BU_CATEGORIA)[0] == 'I'
                    : pds::posto(v.busta, bu::BU_SGRAVIO_L)[0] == 'S';
}

// A base payslip: its leave items and 10527/10526 balance, its period (a whole month for a
// company with computed hours outside a payslip in work), then, when the period meets the
// exemption's window, the worker-share supplement of its other data and the relief amounts of its
// new-adjustment data. false when the period lies outside the window.
bool datiBustaBase(VisitaBusta& v) {
    EsoneroScansioneBuste& c = v.c;
    char* busta = v.busta;
    if (lf::fnLAVLeggiRecordCausaleW32(busta, v.voci.data(), lf::MODO_LEGGI, 0) == 0) {
        char campo[LD] = {};
        fnSommaCausaliFeriePermessi(v.voci.data(), campo);
        v.ferie = importo(campo);
        sbSaldoCausali10527_10526(c.parametri, busta, v.voci.data(), campo);
        v.saldo = importo(campo);
    } else {
        std::fill(v.voci.begin(), v.voci.end(), '\0');
    }
    if (c.recordAzienda != nullptr &&
        pds::posto(c.recordAzienda, dt::DT_ORARIO_CALCOLATO)[0] == 'S' && c.busta == nullptr &&
        v.inizio != 0 && v.fine != 0) {
        const core::DataCivile di = core::dataDaNumero(v.inizio);
        const core::DataCivile df = core::dataDaNumero(v.fine);
        if (di.giorno == 1 && df.giorno == fnGiorniMese(df.mese, df.anno)) {
            const int anno = pds::intero(busta, bu::BU_ANNO);
            const int mese = pds::intero(busta, bu::BU_MESE);
            v.inizio = core::numeroGiorno(anno, mese, 1);
            v.fine = core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno));
        }
    }
    const bool inizioNelPeriodo =
        v.inizio != 0 && v.inizio >= v.dal && (v.al == 0 || v.inizio <= v.al);
    const bool fineNelPeriodo = v.fine != 0 && v.fine >= v.dal && (v.al == 0 || v.fine <= v.al);
    if (!inizioNelPeriodo && !fineNelPeriodo) return false;
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0) {
        aggiungi(c.quotaLavoratore, pds::dec(altri.data(), ab::AB_CONTRIBUTI_LAVORATORE));
        // The leave items of an entertainment worker at the rate of the sector's INPS body.
        char aliquotaSpettacolo[LD];
        if (c.dipendente != nullptr &&
            fnAliquotaTabae(c.dipendente, busta, altri.data(), aliquotaSpettacolo) == 1)
            aggiungi(c.quotaLavoratore, percentuale(v.ferie, importo(aliquotaSpettacolo)));
    }
    if (!v.conConguaglio)
        v.conConguaglio = lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, v.conguaglio.data(),
                                                                 lf::MODO_LEGGI, 0) == 0;
    if (v.conConguaglio && v.tassata) {
        const char* conguaglio = v.conguaglio.data();
        const Dec aliquota = pds::dec(conguaglio, ab::AB_NC_ALIQUOTA);
        aggiungi(c.sgravio2, percentuale(v.ferie, aliquota) + percentuale(v.saldo, aliquota));
        if (c.arretrato && pds::posto(conguaglio, ab::AB_NC_QUOTA_DIFFERENZA_2013)[0] == 'S') {
            aggiungi(c.totaleA, pds::dec(conguaglio, ab::AB_NC_IMPORTO_FONDO_BUSTA));
            aggiungi(c.totaleB, pds::dec(conguaglio, ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE));
        }
        if (c.archivioAspi != nullptr && c.recordLavoratore != nullptr &&
            !pds::dec(conguaglio, ab::AB_NC_IMPORTO_1).zero())
            fnScriviCopiaBuste(c.archivioAspi, busta, c.recordLavoratore,
                               pds::posto(conguaglio, ab::AB_NC_IMPORTO_1));
    }
    return true;
}

// Which payslips count: not a terminated base payslip with a number; an additional payslip only
// when marked 'N' and without a base payslip of the company beside it.
bool bustaConta(const VisitaBusta& v) {
    if (v.genere == 'B' && v.numero != 0 && pds::posto(v.busta, bu::BU_MOTIVO_CESSAZIONE)[0] == '4')
        return false;
    return !(v.genere == 'A' && (pds::posto(v.busta, bu::BU_BASE_N)[0] != 'N' ||
                                 fnEsisteBustaBaseAzienda(v.busta, v.azienda) != 0));
}

// The exemption carried by a part-time payslip over its `giorni` days of the window: the main
// part proportioned to the hours (unless the exemption type keeps it whole), and the second part
// of a two-part kind.
void quotePartTime(VisitaBusta& v, int giorni) {
    EsoneroScansioneBuste& c = v.c;
    const char* busta = v.busta;
    if (c.busta == nullptr || pds::dec(c.busta, bu::BU_PERCENTUALE_PART_TIME) ==
                                  pds::dec(busta, bu::BU_PERCENTUALE_PART_TIME))
        c.giorniContati += giorni;
    if (c.arretrato)
        fnProporzioneArrotondata(c.annuoProporzionato,
                                 pds::posto(c.dipendente, dp::DIP_ORE_TEMPO_PIENO),
                                 pds::posto(busta, bu::BU_ORE));
    int principale = v.tipo;
    int secondo = 0;
    if (dueParti(v.tipo)) {
        if ((importo(c.importoLavoro).zero() &&
             secondaParteNelMese(v.tipo, pds::intero(busta, bu::BU_MESE))) ||
            c.busta != nullptr) {
            principale = 7;
            secondo = v.tipo;
        } else {
            principale = tipoSenzaSecondaParte(v.tipo);
        }
    }
    const core::DataCivile di = core::dataDaNumero(v.inizio);
    const int giorniMeseInizio = fnGiorniMese(di.mese, di.anno);
    Dec quota = quotaParte(principale, false, c, busta, v.inizio, v.fine, giorni, giorniMeseInizio);
    if (!(pds::intero(c.datiSupplementari, da::DA_TIPO_ESONERO) != 0 &&
          !proporzionataConTipo(principale))) {
        char campo[LD];
        quota.salva(campo, LD);
        fnProporzioneArrotondata(campo, pds::posto(c.dipendente, dp::DIP_ORE_TEMPO_PIENO),
                                 pds::posto(busta, bu::BU_ORE));
        quota = importo(campo);
    }
    aggiungi(c.riporto1, quota);
    if (secondo > 0)
        aggiungi(c.riporto2,
                 quotaParte(secondo, true, c, busta, v.inizio, v.fine, giorni, giorniMeseInizio));
}

// The payslip's period within the exemption's window widens the covered period; its days count
// as covered by a full-time payslip, or carry the part-time exemption.
void periodoNellaFinestra(VisitaBusta& v) {
    if (v.inizio == 0 || v.fine == 0) return;
    EsoneroScansioneBuste& c = v.c;
    v.inizio = std::max(v.inizio, v.dal);
    if (v.al != 0) v.fine = std::min(v.fine, v.al);
    if (v.inizio > v.fine) return;
    if (c.inizio == 0 || v.inizio < c.inizio) c.inizio = v.inizio;
    if (v.fine > c.fine) c.fine = v.fine;
    const int giorni = v.fine - v.inizio + 1;
    if (fnIsBustaPartTime(c.dipendente, v.busta) == 1 && !senzaGiorniPartTime(v.tipo))
        quotePartTime(v, giorni);
    else
        c.giorniCoperti += giorni;
}

// Rated items of the base payslips and the sector body's rate; the copy of a payslip of another
// kind that carries an additional ASpI amount.
void vociTassate(VisitaBusta& v) {
    EsoneroScansioneBuste& c = v.c;
    if (v.baseAB) {
        std::vector<char> tabe(LUNGHEZZA_RECORD, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_LAYOUT_TABE, "/usr/pag/base/tabe",
                                                tabe.data(), 1) > 0 &&
            pds::posto(tabe.data(), te::TE_TASSAZIONE_ITMTDT)[0] == 'S')
            aggiungi(c.importoTassato, totaleClasse(v.voci.data(), "ITMTDT"));
        if (c.aliquotaEnte != nullptr && importo(c.aliquotaEnte).zero())
            fnAliquotaEnteInpsSettore(v.busta, c.aliquotaEnte);
    } else if (c.archivioAspi != nullptr && c.recordLavoratore != nullptr &&
               !pds::dec(v.busta, bu::BU_IMPORTO_L).zero()) {
        fnScriviCopiaBuste(c.archivioAspi, v.busta, c.recordLavoratore,
                           pds::posto(v.busta, bu::BU_IMPORTO_L));
    }
}

// The solidarity-fund share of the adjustment payslips is no part of the exemption's room.
void quotaFondoSolidarieta(const VisitaBusta& v) {
    EsoneroScansioneBuste& c = v.c;
    if (v.baseAB || pds::posto(c.datiSupplementari, da::DA_SENZA_FONDO)[0] == 'S' ||
        c.recordAzienda == nullptr)
        return;
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
    if (fnLeggiFondoSolidarieta(v.azienda, pds::intero(c.recordAzienda, dt::DT_FONDO_SOLIDARIETA),
                                pds::intero(v.busta, bu::BU_NUMERO_POSIZIONE), fondo.data(),
                                v.busta) != 1)
        return;
    char aliquota[LD] = {};
    Dec{}.salva(aliquota, LD);
    sbCalcolaAliquoteContributive(v.busta, c.parametri, aliquota, nullptr, nullptr, nullptr,
                                  fondo.data());
    aggiungi(c.sgravio2,
             percentuale(pds::dec(v.busta, bu::BU_IMPORTO_CESSAZIONE), importo(aliquota)));
}

// The additional rate of the qualification is no part of the exemption's room.
void aliquotaAddizionaleQualifica(VisitaBusta& v) {
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    if (!v.tassata ||
        fnPreparaDatiQualifica(v.busta, v.baseAB && v.conConguaglio ? v.conguaglio.data() : nullptr,
                               qualifica.data()) != 1)
        return;
    const Dec aliquota = pds::dec(qualifica.data(), tq::TQ_ALIQUOTA_ADDIZIONALE);
    if (aliquota.zero() || fnIsEsoneroAssunzioneOpzione2(v.c.datiSupplementari) != 1) return;
    Dec sgravio = percentuale(
        pds::dec(v.busta, v.baseAB ? bu::BU_IMPONIBILE_CONTRIBUTI : bu::BU_IMPORTO_CESSAZIONE),
        aliquota);
    if (v.baseAB) sgravio += percentuale(v.ferie, aliquota) + percentuale(v.saldo, aliquota);
    aggiungi(v.c.sgravio1, sgravio);
}

// Kinds 35 and 37 do not cover the INAIL premium: the payslip's amount (for a base payslip also
// its leave and balance items) at the two premium rates of the sector element in force at the
// payslip's date, or at the qualification's own premium rates when the sector has no element,
// goes to the third relief total. The payslip's own exemption leaves out the same rates.
void premioInailQualifica(VisitaBusta& v) {
    if ((v.tipo != 35 && v.tipo != 37) || !v.tassata) return;
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    if (fnPreparaDatiQualifica(v.busta, v.baseAB && v.conConguaglio ? v.conguaglio.data() : nullptr,
                               qualifica.data()) != 1)
        return;
    Dec aliquota =
        pds::dec(qualifica.data(), tq::TQ_PREMIO_1) + pds::dec(qualifica.data(), tq::TQ_PREMIO_2);
    std::vector<char> elemento(lf::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
    if (lf::fnLAVTrovaDecorrenzaW32(pds::intero(qualifica.data(), tq::TQ_SETTORE),
                                    pds::intero(qualifica.data(), tq::TQ_FASCIA),
                                    pds::posto(v.busta, v.baseAB ? bu::BU_DATA : bu::BU_DATA_CIL),
                                    elemento.data()) >= 0)
        aliquota = pds::dec(elemento.data(), is::IS_ALIQUOTA_158) +
                   pds::dec(elemento.data(), is::IS_ALIQUOTA_166);
    if (aliquota.zero()) return;
    Dec premio = percentuale(
        pds::dec(v.busta, v.baseAB ? bu::BU_IMPONIBILE_CONTRIBUTI : bu::BU_IMPORTO_CESSAZIONE),
        aliquota);
    if (v.baseAB) premio += percentuale(v.ferie, aliquota) + percentuale(v.saldo, aliquota);
    aggiungi(v.c.sgravio3, premio);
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
    VisitaBusta v(*static_cast<EsoneroScansioneBuste*>(dati), busta);
    if (fnLeggiPosizioneINPS_Busta(v.azienda, busta, v.posizione.data()) <= 0) return 3;
    if (const int esito = confrontaBustaInLavoro(v); esito != 0) return esito;
    v.tipo = fnTipoEsoneroDipendente(v.c.datiSupplementari);
    v.tassata = bustaTassata(v);
    if (v.baseAB && !datiBustaBase(v)) return 1;
    if (!bustaConta(v)) return 3;
    periodoNellaFinestra(v);
    vociTassate(v);
    quotaFondoSolidarieta(v);
    aliquotaAddizionaleQualifica(v);
    premioInailQualifica(v);
    return 1;
}

}  // namespace kal::filing
