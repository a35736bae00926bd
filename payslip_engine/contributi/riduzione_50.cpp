#include "payslip_engine/contributi/riduzione_50.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/cig/esonero_qualifica_cig.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/ente_settore.hpp"
#include "payslip_engine/eventi/integrazione_malattia.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/riduzione_50.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/aliquota_inps_dipendente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace pm = pds::prospetto_malattia;
namespace pr = pds::pres;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr int CAUSALE_RIDUZIONE = 10510;
constexpr int LOG_RIDUZIONE = 386;
constexpr int LOG_CAUSALE_MESE = 373;

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}

Dec treDecimali(Dec v) {
    return v.arrotondato(3, core::ModoArrotondamento::Difetto);
}

// Year and month as one comparable number.
int meseDi(int32_t data) {
    const core::DataCivile d = core::dataDaNumero(data);
    return d.anno * 100 + d.mese;
}

int meseBusta(const char* busta) {
    return pds::intero(busta, bu::BU_ANNO) * 100 + pds::intero(busta, bu::BU_MESE);
}

std::string percorsoDitta(const char* archivio, int ditta) {
    char p[64];
    core::componiTesto(p, sizeof p, FMT_COMPILE("/usr/pag/{:04d}/{}"), ditta, archivio);
    return p;
}

// The hours of a statement are brought into days: the employee is paid by the hour or a fixed
// amount, with no contract item of his own for the personalisation, no building-fund code and no
// unit override to days.
bool fnOreProspettoInGiorni(CalcoloBustaContext* ctx, const char* personalizzazione,
                            const char* prospetto) {
    int codice = 0;
    std::vector<char> definizione(2 * DIMENSIONE_RECORD, '\0');
    if (fnCausaleIntegrazioneContratto(ctx, personalizzazione, &codice, definizione.data(),
                                       prospetto) != 0)
        return false;
    if (pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE) != 0) return false;
    const bool orario = pds::lettera(ctx->anagraficaDipendente, di::DIP_TIPO_PAGA) == '1';
    if (!orario && fnDipendenteConImportoFisso(ctx) == 0) return false;
    return pds::lettera(ctx->datiSupplementariDipendente, pds::dipa::DA_UNITA_EVENTI) != 'G';
}

bool importoFissoMese(const CalcoloBustaContext* ctx) {
    const char* an = ctx->anagraficaDipendente;
    return fnDipendenteConImportoFisso(ctx) != 0 &&
           pds::lettera(an, di::DIP_CLASSE_ORARIO) == '3' &&
           pds::lettera(an, di::DIP_MODO_RIPROPORZIONE) == 'S';
}

}  // namespace

int fnPeriodoRiduzione50(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                         const char* busta, int32_t* inizio, int32_t* fine) {
    (void)ditta;
    (void)anagrafica;
    std::vector<char> f(2 * DIMENSIONE_RECORD, '\0');
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    const int mese = pds::intero(ctx->recordBusta, bu::BU_MESE);
    // The F data are one record of the year: the plain read gives it whole.
    if (labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
            f.data(), anno, pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) != 0)
        return 0;
    const int32_t dal = pds::data(f.data(), pds::dipf::DF_DATA_ELAM);
    const int32_t al = pds::data(f.data(), pds::dipf::DF_DATA_FINE);
    if (dal == 0 || al == 0) return 0;
    if (inizio != nullptr) *inizio = dal;
    if (fine != nullptr) *fine = al;
    if (anno < 2022 || (anno == 2022 && mese < 10)) return 0;
    const int m = anno * 100 + mese;
    return m >= meseDi(dal) && m <= meseDi(al) ? 1 : 0;
}

int fnGiorniRetribuitiNetti(const CalcoloBustaContext* ctx, int giorni) {
    if (ctx->datiSBuste == nullptr) return giorni;
    const int esclusi = pds::intero(ctx->datiSBuste, pds::sbuste::SB_GIORNI_ESCLUSI_RIDUZIONE);
    return esclusi >= 1 && esclusi <= 31 && esclusi <= giorni ? giorni - esclusi : giorni;
}

void sbImportiEsclusiProspetti(CalcoloBustaContext* ctx, int ditta, const char* busta,
                               int32_t inizio, char* importo, int* giorni, const char* oreGiorno) {
    std::memset(importo, 0, 7);
    *giorni = 0;
    if (pds::lettera(busta, bu::BU_MALATTIA) != 'S') return;
    const int fd = isam::isamoo(percorsoDitta("buste", ditta).c_str(), 'r', 'm');
    if (fd < 0) return;
    std::vector<char> p(DIMENSIONE_RECORD, '\0');
    pds::setLettera(p.data(), pm::PM_TIPO, 'B');
    pds::copia(p.data(), busta, bu::BU_ANNO);
    pds::copia(p.data(), busta, bu::BU_DIPENDENTE);
    pds::copia(p.data(), busta, bu::BU_MESE);
    pds::setLettera(p.data(), pm::PM_GENERE, 'M');
    pds::setIntero(p.data(), pm::PM_NUMERO, 0);
    pds::setIntero(p.data(), pm::PM_CHIAVE_CENTRO_COSTO, pds::intero(busta, bu::BU_CENTRO_COSTO));
    pds::setIntero(p.data(), pm::PM_CHIAVE_SOTTOCENTRO_COSTO,
                   pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO));
    Dec totale, quantita;
    bool ore = false;
    for (int e = isam::isamrg(fd, p.data(), 0); e == 0; e = isam::isamrn(fd, p.data(), 0)) {
        const char genere = pds::lettera(p.data(), pm::PM_GENERE);
        if (pds::lettera(p.data(), pm::PM_TIPO) != 'B' ||
            pds::intero(p.data(), pm::PM_ANNO) != pds::intero(busta, bu::BU_ANNO) ||
            pds::intero(p.data(), pm::PM_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE) ||
            pds::intero(p.data(), pm::PM_MESE) != pds::intero(busta, bu::BU_MESE) ||
            (genere != 'M' && genere != 'N'))
            break;
        const Dec integrazione = pds::dec(p.data(), pm::PM_IMPORTO_INTEGRAZIONE);
        if (std::memcmp(pds::posto(p.data(), pm::PM_BUSTA_COLLEGATA), busta, 10) != 0 ||
            integrazione.zero() || pds::data(p.data(), pm::PM_INIZIO_EVENTO) >= inizio)
            continue;
        totale += integrazione;
        for (int k = 0; k < 3; ++k)
            quantita += pds::dec(p.data(), pm::PM_QUANTITA_INTEGRAZIONE, k);
        if (fnOreProspettoInGiorni(ctx, "ITMTDT", p.data())) ore = true;
    }
    isam::isamcl(fd);
    totale.salva(importo, 7);
    if (quantita.zero() || totale.zero()) return;
    const Dec oreGiornata = oreGiorno != nullptr ? Dec::carica(oreGiorno, 7) : Dec{};
    if (ore && !oreGiornata.zero()) quantita = valori::dividi(quantita, oreGiornata);
    *giorni += static_cast<int>(quantita.parteIntera());
}

int fnGiorniPresenzaPeriodo(CalcoloBustaContext* ctx, int ditta, int* giorni, const char* busta,
                            int32_t dal, int32_t al) {
    *giorni = 0;
    const int fdEventi = isam::isamoo("/usr/pag/base/eventi", 'r', 'm');
    if (fdEventi < 0) return 0;
    const int fd = isam::isamoo(percorsoDitta("pres", ditta).c_str(), 'r', 'm');
    if (fd < 0) {
        isam::isamcl(fdEventi);
        return 0;
    }
    const core::DataCivile inizio = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
    const int giornoDal = core::dataDaNumero(dal).giorno;
    const int giornoAl = core::dataDaNumero(al).giorno;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const Dec divisore = pds::dec(ctx->anagraficaDipendente, di::DIP_ORE_MENSILI);
    std::vector<char> r(DIMENSIONE_RECORD, '\0');
    // The sheet is ordered by day before employee: each day of the range is read by its own key,
    // so the other employees' records of the same days are never taken for the end of the walk.
    for (int g = giornoDal; g <= giornoAl; ++g) {
        std::fill(r.begin(), r.end(), '\0');
        chiaveGiornoFoglio(r.data(), dipendente, inizio.anno, inizio.mese, g);
        if (isam::isamrk(fd, r.data(), 0) != 0) continue;
        const char genere = pds::lettera(r.data(), pr::PR_FESTIVO);
        bool conta = false;
        if (genere == 'N') {
            conta = !pds::dec(r.data(), pr::PR_ORE).zero();
            for (int k = 0; k < 5 && !conta; ++k)
                conta = fnEventoGiornoRetribuito(fdEventi, pds::intero(r.data(), pr::PR_EVENTO, k));
        } else if (genere == 'S') {
            conta = pds::testo(r.data(), pr::PR_GIORNO_SETTIMANA) != "SAB" &&
                    importoFissoMese(ctx) && divisore > Dec::daIntero(22);
        }
        if (conta) ++*giorni;
    }
    isam::isamcl(fd);
    isam::isamcl(fdEventi);
    return *giorni;
}

void fnImponibileRiduzione50(CalcoloBustaContext* ctx, int ditta, const char* busta,
                             const char* base, const char* nonArrotondato, int32_t inizio,
                             int32_t fine, char* risultato) {
    std::memcpy(risultato, base, 7);
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || inizio == 0) return;
    const int32_t periodoInizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t periodoFine = pds::data(busta, bu::BU_PERIODO_FINE);
    const int mesePeriodo = meseDi(periodoInizio);
    const bool primo = mesePeriodo == meseDi(inizio);
    const bool ultimo = fine != 0 && mesePeriodo == meseDi(fine);
    if (!primo && !ultimo) return;
    char escluso[7] = {};
    int giorniEsclusi = 0;
    sbImportiEsclusiProspetti(ctx, ditta, busta, inizio, escluso, &giorniEsclusi,
                              pds::posto(busta, bu::BU_ORE_GIORNALIERE));
    Dec r = Dec::carica(nonArrotondato, 7) - Dec::carica(escluso, 7);
    const int pagati =
        pds::lettera(busta, bu::BU_PART_TIME) == 'P'
            ? pds::intero(busta, bu::BU_GIORNI_PART_TIME)
            : static_cast<int>(pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE).parteIntera());
    const int netti = pagati - giorniEsclusi;
    int periodo = 0;
    if (mesePeriodo == meseBusta(ctx->recordBusta)) {
        periodo = fnGiorniRetribuitiNetti(ctx, pagati);
    } else {
        const int32_t dal = primo ? inizio : periodoInizio;
        const int32_t al = ultimo ? fine : periodoFine;
        fnGiorniPresenzaPeriodo(ctx, ditta, &periodo, busta, dal, al);
    }
    if ((primo && inizio <= periodoInizio) || (ultimo && fine >= periodoFine)) periodo = netti;
    r = valori::dividi(r, Dec::daIntero(netti)) * Dec::daIntero(periodo);
    valori::arrotonda(r, 1).salva(risultato, 7);
}

void sbRiduzione50Mese(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                       char* busta, char* altriDati, char* riduzione) {
    int32_t inizio = 0, fine = 0;
    if (fnPeriodoRiduzione50(ctx, ditta, anagrafica, busta, &inizio, &fine) == 0) return;
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_RIDUZIONE);
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_RIDUZIONE);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'B' && genere != 'A') return;
    const int codiceDitta = pds::intero(ditta, pds::ditte::DT_DITTA);
    const Dec aliquota = treDecimali(
        Dec::dividi(pds::dec(busta, bu::BU_ALIQUOTA) -
                        pds::dec(ctx->datiNuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE),
                    Dec::daIntero(2)));
    Dec x;
    if (aliquota > Dec{}) {
        char b[7] = {}, r[7] = {}, xx[7] = {};
        fnImponibileRiduzione50(
            ctx, codiceDitta, busta, pds::posto(busta, bu::BU_IMPONIBILE_PREVIDENZIALE),
            pds::posto(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO), inizio, fine, b);
        aliquota.salva(r, 7);
        perc_dec_log(ctx, LOG_RIDUZIONE, "", b, testoLog("Imponibile INPS"), r,
                     testoLog("% contributi c/dip. ridotta 50%"), xx, testoLog(""));
        x = Dec::carica(xx, 7);
    }
    const int ente = fnEnteDaTabellaSettore(anagrafica, busta);
    if (ente >= 0 && ente < 12) {
        char be[7] = {}, re[7] = {}, t[7] = {};
        fnImponibileRiduzione50(
            ctx, codiceDitta, busta, pds::posto(altriDati, ab::AB_IMPONIBILE_RIDOTTO),
            pds::posto(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO), inizio, fine, be);
        Dec::dividi(Dec::carica(ctx->tabelle.enti[ente].quotaLavoratore, 7), Dec::daIntero(2))
            .salva(re, 7);
        perc_dec_log(ctx, LOG_RIDUZIONE, "", be, testoLog("Imponibile ENPALS"), re,
                     testoLog("% Dipendente tab. Altri Enti ridotta 50%"), t, testoLog(""));
        x += treDecimali(Dec::carica(t, 7));
    }
    if (!(x > Dec{})) return;
    x.salva(riduzione, 7);
    char q[7] = {}, u[7] = {}, v[7] = {};
    Dec::daIntero(1).salva(q, 7);
    x.salva(u, 7);
    valori::arrotonda(x, 0).salva(v, 7);
    fnImpostaRigaCausaleDaCodice(ctx, busta, CAUSALE_RIDUZIONE, 'C', q, u, v, 1);
}

void sbRiduzioneACapienza(CalcoloBustaContext* ctx, const char* anagrafica, const char* busta,
                          const char* nuovoConguaglio) {
    int riga10465 = -1;
    Dec altre;
    bool con10510 = false;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const int codice = codiceRiga(ctx, n);
        if (codice == 10465 && riga10465 < 0) riga10465 = n;
        if (codice == 10510) con10510 = true;
        if (codice == 10510 || codice == 10466 || codice == 10467)
            altre += valori::importo(riga(ctx, n));
    }
    const Dec supplementare =
        ctx->datiSBuste != nullptr ? pds::dec(ctx->datiSBuste, pds::sbuste::SB_IMPORTO_1) : Dec{};
    if (riga10465 < 0 || (!con10510 && supplementare.zero())) return;
    char totale[7] = {};
    labor::svc5::GetPercInps_Dip_TotW32(anagrafica, busta, totale, 0);
    Dec r = Dec::carica(totale, 7) - pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE);
    r -= Dec::carica(fnPuntiRequisitoOccupazionale(ctx).valore, 7);
    Dec x = valori::arrotonda(percento(pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI), r), 0);
    x = x - altre - supplementare;
    if (x < Dec{}) x = Dec{};
    if (x.zero()) {
        fnRimuoviRigheCodiceCausale(ctx, 10465);
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_CAUSALE_MESE);
        return;
    }
    char* r10465 = riga(ctx, riga10465);
    if (!(valori::importo(r10465) > x)) return;
    char capienza[7] = {};
    x.salva(capienza, 7);
    pds::setDec(r10465, rcb::RCB_IMPORTO_UNITARIO, x);
    movebyte_log(ctx, LOG_CAUSALE_MESE, "", pds::posto(r10465, rcb::RCB_IMPORTO), testoLog(""),
                 capienza, testoLog("a capienza dei contributi c/dip."), 7);
}

}  // namespace kal::payslip
