#include "payslip_engine/causali/solidarieta_causali.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/cig/importo_cig_causale.hpp"
#include "payslip_engine/cig/solidarieta_slot.hpp"
#include "payslip_engine/contesto/causale_solidarieta.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dc = pds::dipc;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace rb = pds::rbuste;
namespace te = pds::tabe;

constexpr int LUNGHEZZA = 2048;
constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";
constexpr int CODICE_TABELLA_SOLIDARIETA = 83;
constexpr std::string_view CDSR[4] = {"CDSR13", "CDSR14", "CDSR15", "CDSR16"};

// The additional pays 13th to 16th: the company's and the employee's switches and the company's
// month of payment.
struct Mensilita {
    const pds::Campo& ditta;
    const pds::Campo& dipendente;
    const pds::Campo& mesePagamento;
};
const Mensilita MENSILITA[4] = {
    {dt::DT_TREDICESIMA, di::DIP_TREDICESIMA, dt::DT_FINE_MATURAZIONE_13},
    {dt::DT_QUATTORDICESIMA, di::DIP_QUATTORDICESIMA, dt::DT_FINE_MATURAZIONE_14},
    {dt::DT_QUINDICESIMA, di::DIP_QUINDICESIMA, dt::DT_FINE_MATURAZIONE_15},
    {dt::DT_SEDICESIMA, di::DIP_SEDICESIMA, dt::DT_FINE_MATURAZIONE_16}};

bool mensilitaAttiva(const CalcoloBustaContext* ctx, int i) {
    return pds::lettera(ctx->recordDitta, MENSILITA[i].ditta) == 'S' &&
           pds::lettera(ctx->anagraficaDipendente, MENSILITA[i].dipendente) == 'S';
}

// The contract's solidarity table of the RBuste record: true when its code is set and read.
bool tabellaSolidarieta(const char* rbuste, std::vector<char>& tabella) {
    tabella.assign(LUNGHEZZA, '\0');
    const int codice = rbuste == nullptr ? 0 : pds::intero(rbuste, rb::RB_TABELLA_FONDO);
    return codice != 0 &&
           labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_SOLIDARIETA, ARCHIVIO_TABE,
                                               tabella.data(), 1) == 1;
}

bool bustaBase(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0 &&
           pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'S';
}

// The slot (0-2) of the row's item in the RBuste record, -1 when none.
int slotRiga(const CalcoloBustaContext* ctx, int n) {
    const char* rbuste = ctx->recordRBuste;
    if (rbuste == nullptr) return -1;
    for (int k = 0; k < 3; ++k)
        if (pds::intero(rbuste, rb::RB_CAUSALE_FONDO, k) == codiceRiga(ctx, n)) return k;
    return -1;
}

bool manuale(const CalcoloBustaContext* ctx, int k) {
    return ctx->datiNuovoConguaglio != nullptr &&
           pds::lettera(ctx->datiNuovoConguaglio, ab::AB_NC_SOLIDARIETA_ESCLUSA, k) == 'X';
}

// Monday to Friday of the payslip's period.
int giorniLavorativiPeriodo(const char* busta) {
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    int giorni = 0;
    for (int32_t g = inizio; inizio > 0 && g <= fine; ++g) {
        // Day 1 (1 January 1900) was a Monday.
        if ((g - 1) % 7 < 5) ++giorni;
    }
    return giorni;
}

// The monthly accrual of an absence kind in hours.
Dec maturatoInOre(const CalcoloBustaContext* ctx, int tipo) {
    const char* dip = ctx->anagraficaDipendente;
    const MaturazioniContratto& m = ctx->maturazioni;
    const char* valore[3] = {m.rateoMensileFerie, m.rateoMensilePermessi, m.rateoMensileAltri};
    const Dec maturato = leggi(valore[tipo]);
    const bool inGiorni = (tipo == 0 && pds::lettera(dip, di::DIP_PERMESSI_IN_ORE) != 'H') ||
                          (tipo == 2 && pds::lettera(dip, di::DIP_UNITA_EX_FESTIVITA) == 'G');
    if (!inGiorni) return maturato;
    const Dec ore = fnDipendenteConImportoFisso(ctx) == 1
                        ? dec(dip, di::DIP_ORE_GIORNALIERE) + dec(dip, di::DIP_ORE_ULTERIORI)
                        : dec(dip, di::DIP_ORE_GIORNALIERE);
    return maturato * ore;
}

// The hours of a month: the employee's own for one paid a fixed amount, else the contract's.
Dec oreMensili(const CalcoloBustaContext* ctx) {
    return fnDipendenteConImportoFisso(ctx) == 1
               ? dec(ctx->anagraficaDipendente, di::DIP_ORE_MENSILI_PROPRIE)
               : dec(ctx->anagraficaDipendente, di::DIP_ORE_TEMPO_PIENO);
}

}  // namespace

void sbCalcolaSlotSolidarieta(CalcoloBustaContext* ctx, int slot, Dec ore, Dec& percentualeNetta,
                              Dec& orariaTotale) {
    percentualeNetta = Dec{};
    orariaTotale = Dec{};
    char* rbuste = ctx->recordRBuste;
    if (rbuste == nullptr || slot < 1 || slot > 3) return;
    const int k = slot - 1;
    const char* dip = ctx->anagraficaDipendente;
    // 1. The hours; 2. the hourly pay of the reference payslip.
    if (ore.zero())
        ore = Dec::daIntero(giorniLavorativiPeriodo(ctx->recordBusta)) *
              dec(dip, di::DIP_ORE_GIORNALIERE);
    const Dec paga = dec(rbuste, rb::RB_PAGA_ORARIA_SOLIDARIETA, k).arrotondato(5);
    // 3. The rates of the contract's table.
    sbRimuoviCausaliCDSR(ctx);
    std::vector<char> tabella;
    Dec lorda, netta;
    const bool conTabella = tabellaSolidarieta(rbuste, tabella);
    if (conTabella) {
        lorda = dec(tabella.data(), te::TE_ALIQUOTA_SOLIDARIETA);
        if (ctx->datiNuovoConguaglio == nullptr ||
            pds::lettera(ctx->datiNuovoConguaglio, ab::AB_NC_RIDUCI_ALIQUOTA_FONDO) != 'S')
            lorda -= dec(tabella.data(), te::TE_RIDUZIONE_SOLIDARIETA);
        netta = lorda - perc(lorda, dec(tabella.data(), te::TE_PERCENTUALE_RIDUZIONE));
        setDec(rbuste, rb::RB_PERCENTUALE_LORDA_SOLIDARIETA, lorda);
        setDec(rbuste, rb::RB_PERCENTUALE_NETTA_SOLIDARIETA, netta);
    }
    const auto flag = [&](const pds::Campo& c) {
        return conTabella ? pds::lettera(tabella.data(), c) : ' ';
    };
    const bool modoTotale = flag(te::TE_MODO_TOTALE_SOLIDARIETA) == '1';
    // 4. The lost pay.
    const Dec persa = (ore * paga).arrotondato(5);
    setDec(rbuste, rb::RB_PAGA_USATA_SOLIDARIETA, paga, k);
    setDec(rbuste, rb::RB_ORE_SOLIDARIETA, ore, k);
    setDec(rbuste, rb::RB_RETRIBUZIONE_PERSA_SOLIDARIETA, persa, k);
    orariaTotale = paga;
    // 5. The additional pays' quotas over the year's hours.
    Dec annue;
    fnOreAnnueSolidarieta(ctx, annue);
    Dec totaleMensilita;
    for (int i = 0; i < 4; ++i) {
        setDec(rbuste, rb::RB_QUOTA_MENSILITA_SOLIDARIETA, Dec{}, 3 * i + k);
        setDec(rbuste, rb::RB_ORE_MENSILITA_SOLIDARIETA, Dec{}, 3 * i + k);
        setDec(rbuste, rb::RB_IMPORTO_MENSILITA_SOLIDARIETA, Dec{}, 3 * i + k);
        if (!mensilitaAttiva(ctx, i) || flag(te::TE_MENSILITA_INTEGRATE_SOLIDARIETA) != 'S')
            continue;
        const Dec quota = dividi(paga * oreMensili(ctx), annue).arrotondato(5);
        if (quota.zero()) continue;
        const Dec importoMensilita = (quota * ore).arrotondato(5);
        setDec(rbuste, rb::RB_QUOTA_MENSILITA_SOLIDARIETA, quota, 3 * i + k);
        setDec(rbuste, rb::RB_ORE_MENSILITA_SOLIDARIETA, ore, 3 * i + k);
        setDec(rbuste, rb::RB_IMPORTO_MENSILITA_SOLIDARIETA, importoMensilita, 3 * i + k);
        totaleMensilita += importoMensilita;
        if (modoTotale) orariaTotale += quota;
    }
    setDec(rbuste, rb::RB_TOTALE_MENSILITA_SOLIDARIETA, modoTotale ? totaleMensilita : Dec{}, k);
    // 6. Holidays, leave and other absences.
    Dec totaleAssenze;
    const Dec mensili = oreMensili(ctx);
    for (int tipo = 0; tipo < 3; ++tipo) {
        Dec oreAssenza, importoAssenza;
        const Dec maturato = maturatoInOre(ctx, tipo);
        if (flag(te::TE_FERIE_INTEGRATE_SOLIDARIETA) == 'S' && !maturato.zero()) {
            oreAssenza = dividi(maturato * ore, mensili).arrotondato(3);
            importoAssenza = (oreAssenza * paga).arrotondato(5);
            orariaTotale += dividi(maturato * paga, mensili);
        }
        setDec(rbuste, rb::RB_ORE_ASSENZE_SOLIDARIETA, oreAssenza, 3 * tipo + k);
        setDec(rbuste, rb::RB_IMPORTO_ASSENZE_SOLIDARIETA, importoAssenza, 3 * tipo + k);
        totaleAssenze += importoAssenza;
    }
    setDec(rbuste, rb::RB_TOTALE_ASSENZE_SOLIDARIETA, totaleAssenze, k);
    // 7. The integrated total and the integration.
    const Dec totale = persa + (modoTotale ? totaleMensilita : Dec{}) + totaleAssenze;
    setDec(rbuste, rb::RB_TOTALE_INTEGRATO_SOLIDARIETA, totale, k);
    Dec integrazioneLorda = dividi(totale * lorda, cento());
    Dec integrazioneNetta = dividi(totale * netta, cento());
    percentualeNetta = netta;
    // The integration is held to the wage supplement's monthly ceiling in proportion to the hours
    // reduced over the contract's full-time monthly hours (a part-timer's hour has the same
    // ceiling as a full-timer's): above it the row pays the ceiling's hourly share less the
    // contribution the allowance bears.
    Dec massimale;
    if (!lorda.zero() &&
        fnMassimaleIntegrazioneSolidarieta(ctx, slot, ore, dec(dip, di::DIP_ORE_TEMPO_PIENO),
                                           massimale) == 1 &&
        integrazioneLorda > massimale) {
        integrazioneLorda = massimale;
        integrazioneNetta = dividi(massimale * netta, lorda);
        percentualeNetta = dividi(netta * cento(), lorda);
        orariaTotale = dividi(massimale, ore).arrotondato(5);
    }
    setDec(rbuste, rb::RB_INTEGRAZIONE_LORDA_SOLIDARIETA, integrazioneLorda, k);
    setDec(rbuste, rb::RB_INTEGRAZIONE_NETTA_SOLIDARIETA, integrazioneNetta, k);
    // 8. The CDSR items.
    fnValorizzaCausaliCDSR(ctx);
}

int fnValorizzaRigaSolidarieta(CalcoloBustaContext* ctx, int nuovaGestione, int n) {
    const int k = slotRiga(ctx, n);
    if (k < 0) return 0;
    char* rbuste = ctx->recordRBuste;
    if (manuale(ctx, k)) {
        if (nuovaGestione == 0) return 0;
        // The total of the manual slots, worked out again from their rows so that a second
        // valuation of the payslip gives the same total.
        Dec totale;
        for (int m = 0; m < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, m) != 0; ++m) {
            const int s = slotRiga(ctx, m);
            if (s >= 0 && manuale(ctx, s)) totale += importo(riga(ctx, m));
        }
        setDec(ctx->datiNuovoConguaglio, ab::AB_NC_TOTALE_MANUALE_SOLIDARIETA, totale);
        return 1;
    }
    if (nuovaGestione != 0) return 0;
    // An item the new wage-supplement regime records is developed from its cigsol record.
    char percorso[260] = {};
    if (fnNuovaCig_SetPathArc(0, percorso) > 0 &&
        fnLeggiRecordCigsol(percorso, codiceRiga(ctx, n), 0, ctx->recordBusta, nullptr) != 0)
        return 0;
    char* r = riga(ctx, n);
    const char* busta = ctx->recordBusta;
    if (pds::intero(rbuste, rb::RB_ANNO_SOLIDARIETA, k) == pds::intero(busta, bu::BU_ANNO) &&
        pds::intero(rbuste, rb::RB_MESE_SOLIDARIETA, k) == pds::intero(busta, bu::BU_MESE))
        setDec(rbuste, rb::RB_PAGA_ORARIA_SOLIDARIETA, dec(busta, bu::BU_PAGA_ORARIA), k);
    Dec netta, oraria;
    sbCalcolaSlotSolidarieta(ctx, k + 1, quantita(r), netta, oraria);
    setDec(rbuste, rb::RB_ORE_RIGA_SOLIDARIETA, quantita(r), k);
    // The CDSR items may have moved the rows: the SOLID row is found again by its code.
    const int codice = pds::intero(rbuste, rb::RB_CAUSALE_FONDO, k);
    for (int m = 0; m < riga_causale::NUMERO_RIGHE; ++m)
        if (codiceRiga(ctx, m) == codice) r = riga(ctx, m);
    setDec(r, rcb::RCB_PERCENTUALE, netta);
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, oraria);
    Dec valore = quantita(r) * oraria;
    if (!netta.zero()) valore = perc(valore, netta);
    setDec(r, rcb::RCB_IMPORTO, arrotonda(valore, 0));
    return 1;
}

void sbRimuoviCausaliCDSR(CalcoloBustaContext* ctx) {
    if (!bustaBase(ctx->recordBusta)) return;
    for (std::string_view cdsr : CDSR) {
        bool tolta = false;
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
            if (codiceRiga(ctx, n) == 0) continue;
            const char* r = riga(ctx, n);
            if (bloccata(r) || !personalizzazione(r, cdsr)) continue;
            fnEliminaRigaCausale(ctx, n);
            tolta = true;
        }
        if (tolta) sbCompattaRigheCausali(ctx);
    }
}

int fnValorizzaCausaliCDSR(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* rbuste = ctx->recordRBuste;
    std::vector<char> tabella;
    if (!tabellaSolidarieta(rbuste, tabella) ||
        pds::lettera(tabella.data(), te::TE_TIPO_SOLIDARIETA) != '2' || !bustaBase(busta))
        return 0;
    std::vector<char> datiC(2 * LUNGHEZZA, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiC.data(), pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE),
            labor::files::MODO_LEGGI_ESTESO, 1) != 0)
        return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool finale = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' &&
                        pds::data(busta, bu::BU_DATA_CESSAZIONE) != 0;
    const Dec netta = dec(rbuste, rb::RB_PERCENTUALE_NETTA_SOLIDARIETA);
    for (int i = 0; i < 4; ++i) {
        if (!mensilitaAttiva(ctx, i)) continue;
        const int pagamento = pds::intero(ctx->recordDitta, MENSILITA[i].mesePagamento);
        if (mese != (pagamento == 0 ? 12 : pagamento) && !finale) continue;
        Dec totale;
        for (int k = 0; k < 3; ++k)
            totale += arrotonda(
                perc(dec(rbuste, rb::RB_IMPORTO_MENSILITA_SOLIDARIETA, 3 * i + k), netta), 0);
        totale += dec(datiC.data(), dc::DC_SOLIDARIETA_MENSILITA, i);
        if (!totale.zero())
            fnImpostaImportoRigaPersonalizzazione(ctx, std::string(CDSR[i]).c_str(), totale);
    }
    return 1;
}

int fnImpostaImportoRigaPersonalizzazione(CalcoloBustaContext* ctx, const char* personalizzazione_,
                                          Dec importo_) {
    int n = -1;
    for (int m = 0; m < riga_causale::NUMERO_RIGHE && n < 0 && codiceRiga(ctx, m) != 0; ++m)
        if (personalizzazione(riga(ctx, m), personalizzazione_)) n = m;
    if (n >= 0 && bloccata(riga(ctx, n))) return 0;
    if (n < 0 && fnInserisciCausalePersonalizzazione(ctx, personalizzazione_, &n, 6) != 1) return 0;
    char* r = riga(ctx, n);
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, importo_);
    setDec(r, rcb::RCB_IMPORTO, importo_);
    return 1;
}

namespace {

constexpr const char* SOLID[3] = {"SOLID1", "SOLID2", "SOLID3"};

// The recovery of a range of base payslips: accruals and pay.
struct Recupero {
    Dec ratei;
    Dec retribuzione;
    bool conTipo = false;
};

int recuperoBusta(char* letta, void* dati) {
    auto* rec = static_cast<Recupero*>(dati);
    if (pds::lettera(letta, bu::BU_GENERE) != 'B') return 3;
    std::vector<char> causali(4096, '\0'), rbuste(LUNGHEZZA, '\0'), evento(LUNGHEZZA, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(letta, causali.data(), 1, 0) != 0 ||
        labor::files::fnLAVAccessoDatiArchivioRBusteW32(letta, rbuste.data(), 1, 0) != 0)
        return 1;
    const Dec soglia = Dec::daScalato(Dec::SCALA * 65912 / 1000);
    std::vector<char> definizione;
    for (int i = 0; i < 40; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice < 1) break;
        if (!leggiDefinizioneCausale(codice, definizione)) continue;
        const std::string_view classe = pds::testo(definizione.data(), pds::causa::CA_CLASSE);
        bool solid = false;
        for (const char* s : SOLID)
            solid = solid || classe.starts_with(s);
        if (!solid) continue;
        const int slot = fnSlotSolidarietaCausale(codice, letta, rbuste.data(), evento.data());
        if (slot < 1 || slot > 3 ||
            pds::lettera(evento.data(), pds::evcig::EC_SISTEMA_MARZO_2017) == 'X')
            continue;
        const Dec percentuale = pds::dec(causali.data(), cb::CB_PERCENTUALE, i);
        if (!(percentuale < soglia)) continue;
        const Dec d = soglia - percentuale;
        const Dec mensilita =
            rec->conTipo ? pds::dec(rbuste.data(), rb::RB_TOTALE_MENSILITA_SOLIDARIETA, slot - 1)
                         : Dec{};
        rec->ratei += arrotonda(perc(mensilita, d), 0);
        const Dec lavorato = pds::dec(causali.data(), cb::CB_QUANTITA, i) *
                             pds::dec(causali.data(), cb::CB_TARIFFA, i);
        rec->retribuzione += arrotonda(perc(lavorato - mensilita, d), 0);
    }
    return 1;
}

void recuperoPeriodo(const char* busta, int anno, int daMese, int aMese, Recupero& rec) {
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, daMese,
                                                       pds::intero(busta, bu::BU_DIPENDENTE), "B",
                                                       0, aMese, ' ', 0, 0, recuperoBusta, &rec);
}

}  // namespace

void sbRecuperoSolidarieta2015(CalcoloBustaContext* ctx, char* busta) {
    if (!bustaBase(busta)) return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool settembre2015 = anno == 2015 && mese == 9;
    const bool maggio2016 = anno == 2016 && mese == 5;
    if (!settembre2015 && !maggio2016) return;
    std::vector<char> tabella;
    Recupero primo, secondo;
    primo.conTipo = secondo.conTipo =
        tabellaSolidarieta(ctx->recordRBuste, tabella) &&
        pds::lettera(tabella.data(), te::TE_TIPO_SOLIDARIETA) != ' ' &&
        pds::lettera(tabella.data(), te::TE_TIPO_SOLIDARIETA) != '\0';
    if (settembre2015) {
        recuperoPeriodo(busta, 2015, 1, 8, primo);
    } else {
        recuperoPeriodo(busta, 2015, 9, 12, primo);
        recuperoPeriodo(busta, 2016, 1, 3, secondo);
    }
    if (!primo.ratei.zero()) fnImpostaImportoRigaPersonalizzazione(ctx, "RECSOL", primo.ratei);
    if (!primo.retribuzione.zero())
        fnImpostaImportoRigaPersonalizzazione(ctx, "RESOLM", primo.retribuzione);
    if (!secondo.ratei.zero()) fnImpostaImportoRigaPersonalizzazione(ctx, "RECSOS", secondo.ratei);
    if (!secondo.retribuzione.zero())
        fnImpostaImportoRigaPersonalizzazione(ctx, "RESOLS", secondo.retribuzione);
}

namespace {

struct Storno {
    Dec quantita[3];
    Dec importo[3];
};

int stornoBusta(char* letta, void* dati) {
    auto* s = static_cast<Storno*>(dati);
    std::vector<char> rbuste(LUNGHEZZA, '\0');
    if (labor::files::fnLAVAccessoDatiArchivioRBusteW32(letta, rbuste.data(), 1, 0) != 0) return 1;
    const Dec netta = pds::dec(rbuste.data(), rb::RB_PERCENTUALE_NETTA_SOLIDARIETA);
    for (int tipo = 0; tipo < 3; ++tipo)
        for (int k = 0; k < 3; ++k) {
            const Dec q = pds::dec(rbuste.data(), rb::RB_ORE_ASSENZE_SOLIDARIETA, 3 * tipo + k);
            s->quantita[tipo] += q;
            s->importo[tipo] += arrotonda(
                perc(pds::dec(rbuste.data(), rb::RB_IMPORTO_ASSENZE_SOLIDARIETA, 3 * tipo + k),
                     netta),
                0);
        }
    return 1;
}

}  // namespace

void sbStornoFeriePermessiNonGoduti(CalcoloBustaContext* ctx, char* busta, const char* altriDati,
                                    const char* datiC) {
    Storno s;
    const int mese = pds::intero(busta, bu::BU_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(busta, bu::BU_ANNO), mese,
                                                       pds::intero(busta, bu::BU_DIPENDENTE), "AB",
                                                       0, mese, ' ', 0, 0, stornoBusta, &s);
    constexpr const char* STORNO[3] = {"STOFER", "STOPER", "STOALT"};
    for (int tipo = 0; tipo < 3; ++tipo) {
        if (altriDati != nullptr)
            s.importo[tipo] += dec(altriDati, ab::AB_SOLIDARIETA_ASSENZE, tipo);
        if (datiC != nullptr) s.importo[tipo] += dec(datiC, dc::DC_SOLIDARIETA_ASSENZE, tipo);
        if (s.importo[tipo].zero()) continue;
        int n = -1;
        for (int m = 0; m < riga_causale::NUMERO_RIGHE && n < 0 && codiceRiga(ctx, m) != 0; ++m)
            if (personalizzazione(riga(ctx, m), STORNO[tipo])) n = m;
        if (n < 0 && fnInserisciCausalePersonalizzazione(ctx, STORNO[tipo], &n, 6) != 1) continue;
        char* r = riga(ctx, n);
        setDec(r, rcb::RCB_ORE, s.quantita[tipo]);
        setDec(r, rcb::RCB_IMPORTO, s.importo[tipo]);
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, dividi(s.importo[tipo], s.quantita[tipo]));
        pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    }
}

}  // namespace kal::payslip
